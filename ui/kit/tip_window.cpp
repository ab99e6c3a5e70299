/*
 * Sets up a label that ignores focus and mouse, then sizes it to its text.
 */
#include "ui/kit/tip_window.h"

#include <QFontMetrics>
#include <QPalette>
#include <algorithm>

namespace ruvello {

namespace {

constexpr int kFrame = 1;
constexpr int kPadding = 2;

}  // namespace

TipWindow::TipWindow()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("tipWindow"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Markup in a tip shows as typed, and newlines stay line breaks, as the measuring in setTip
  // expects.
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kFrame);
  setMargin(kPadding);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
}

void TipWindow::setTip(const QString& text, int maxWidth) {
  setText(text);
  // Frame and padding lie on both sides: 2 * (1 + 2) = 6. A widest line of 100 pixels gives 107,
  // unless maxWidth is smaller; then the text wraps.
  const int edges = 2 * (kFrame + kPadding);
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, fontMetrics().horizontalAdvance(line));
  }
  // A pixel to spare: a line measured to fit must not wrap.
  const int width = std::min(widest + edges + 1, maxWidth);
  resize(width, heightForWidth(width));
}

}  // namespace ruvello
