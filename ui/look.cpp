#include "ui/look.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "ui/kit/picture.h"

namespace ruvello {

namespace {

void InstallFontSubstitutes() {
  static const bool installed = [] {
    // The old bitmap face is not on modern machines; these share its proportions.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"),
                                QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")});
    return true;
  }();
  (void)installed;
}

// One of the style's own icons, made when it is first drawn or measured. Qt reads its icons
// from image files, and the first file read has Qt load every image-format plugin it has.
class IconOnFirstUse : public QIconEngine {
 public:
  IconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

 private:
  const QIcon& icon() {
    if (!made_ && style_ != nullptr) icon_ = style_->standardIcon(which_);
    made_ = true;
    return icon_;
  }

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  bool made_ = false;
  QIcon icon_;
};

// The classic desktop style, with check box captions set close to their box: the layout's
// "Computer" boxes are only just wide enough for box and word.
class ClassicProxyStyle : public QProxyStyle {
 public:
  ClassicProxyStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_CheckBoxLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  // Every menu bar builds a button for menus that do not fit, with this icon; the main
  // window's menus always fit, so the icon is made only should it ever be shown.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton) {
      return QIcon(new IconOnFirstUse(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

// One style object for all windows. It is the application's style too, so that the controls
// Qt builds inside a window before the window is given its style (the menu bar's button for
// menus that do not fit) use it from the start.
QStyle* ClassicStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new ClassicProxyStyle;
    QApplication::setStyle(style);  // owned by the application
  }
  return style.data();
}

QPalette ClassicPalette(const QColor& background) {
  QPalette palette;
  const QColor face(0xC0, 0xC0, 0xC0);
  const QColor shadow(0x80, 0x80, 0x80);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, face);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Button, face);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
  palette.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA4));
  palette.setColor(QPalette::Dark, shadow);
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, shadow);
  }
  return palette;
}

}  // namespace

QRect Twips(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

QColor Colour(Rgb rgb) {
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QFont LayoutFont(const QString& face, qreal points, int style) {
  InstallFontSubstitutes();
  QFont font(face);
  font.setPointSizeF(points);
  font.setBold((style & kBold) != 0);
  font.setUnderline((style & kUnderline) != 0);
  return font;
}

QFont WindowDefaultFont() {
  return LayoutFont(QStringLiteral("MS Sans Serif"), 8);
}

void ApplyClassicLook(QWidget* window, const QColor& background) {
  const QPalette palette = ClassicPalette(background);
  window->setPalette(palette);
  QStyle* style = ClassicStyle();
  if (style != nullptr) window->setStyle(style);
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (style != nullptr) child->setStyle(style);
    // Fonts and colours do not pass on to pop-up windows such as menus.
    if (child->isWindow()) {
      child->setPalette(ClassicPalette(Colour(kLightGrey)));
      child->setFont(window->font());
    }
  }
}

void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QIcon ProgramIcon() {
  // From the compiled-in pixels: an icon read from a file would first look through every
  // image-format plugin Qt has.
  const Picture picture = Picture::FromResource(QStringLiteral("icon"));
  QIcon icon;
  icon.addPixmap(picture.pixmapFor(1.0));
  icon.addPixmap(picture.pixmapFor(2.0));
  return icon;
}

}  // namespace ruvello
