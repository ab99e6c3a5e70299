#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// Readable failure messages for the Qt values the front end's tests compare.
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << " x " << size.height();
}

inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << colour.name().toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
