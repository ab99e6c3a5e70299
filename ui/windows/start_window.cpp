#include "ui/windows/start_window.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"
#include "view/start_notice.h"

namespace ruvello {

namespace {

// Where the picture tool draws the notice's words, and in which faces (tools/pictures).
const QColor kPaper(0xFF, 0xFF, 0xF4);
const QColor kHeadingInk(0x00, 0x00, 0x50);
const QColor kTextInk(0x10, 0x10, 0x10);
constexpr QRectF kHeadingPlace(42, 8, 280, 23);
constexpr qreal kTextLeft = 12;
constexpr qreal kTextTop = 40;
constexpr qreal kTextWidth = 308;
constexpr qreal kParagraphGap = 5;
constexpr QRectF kClosingPlace(12, 160, 308, 20);
constexpr int kDesignedTextPixels = 12;

QFont NoticeFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QString Shown(std::string_view english) {
  return QCoreApplication::translate("Start notice", english.data());
}

QStringList ShownParagraphs() {
  QStringList paragraphs;
  for (const std::string_view paragraph : kNoticeParagraphs) paragraphs.append(Shown(paragraph));
  return paragraphs;
}

// The height the paragraphs take at `pixels`, one below the other with the picture's gaps.
qreal ParagraphsHeight(const QStringList& paragraphs, int pixels) {
  const QFontMetricsF metrics(NoticeFont(pixels, false));
  qreal height = 0;
  for (const QString& paragraph : paragraphs) {
    height +=
        metrics.boundingRect(QRectF(0, 0, kTextWidth, 1000), Qt::TextWordWrap, paragraph).height() +
        kParagraphGap;
  }
  return height;
}

// The words over the designed picture, its frame and die kept, at `pixels` for the paragraphs.
void DrawWords(QPainter& painter, const QStringList& paragraphs, int pixels) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.fillRect(QRectF(kHeadingPlace.left() - 2, 2, 287, 33), kPaper);
  painter.fillRect(QRectF(2, kTextTop - 4, 327, 150), kPaper);
  painter.setPen(kHeadingInk);
  painter.setFont(NoticeFont(17, true));
  painter.drawText(kHeadingPlace, Qt::AlignLeft | Qt::AlignVCenter, Shown(kNoticeHeading));
  painter.setPen(kTextInk);
  painter.setFont(NoticeFont(pixels, false));
  qreal top = kTextTop;
  for (const QString& paragraph : paragraphs) {
    const QRectF room(kTextLeft, top, kTextWidth, 200);
    top += painter.boundingRect(room, Qt::TextWordWrap, paragraph).height() + kParagraphGap;
    painter.drawText(room, Qt::TextWordWrap, paragraph);
  }
  painter.setPen(kHeadingInk);
  painter.setFont(NoticeFont(kDesignedTextPixels, true));
  painter.drawText(kClosingPlace, Qt::AlignLeft | Qt::AlignVCenter, Shown(kNoticeClosing));
}

bool InEnglish() {
  return Shown(kNoticeHeading) == QString::fromUtf8(kNoticeHeading.data());
}

// The notice: the designed picture, and in another language its words drawn again over it in
// the picture's faces and places as it is painted, like any caption. The English is the
// picture as it was drawn.
class NoticeBox : public PictureBox {
 public:
  using PictureBox::PictureBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    PictureBox::paintEvent(event);
    if (InEnglish()) return;
    if (pixels_ == 0) pixels_ = std::max(NoticeTextPixels(), 10);
    QPainter painter(this);
    DrawWords(painter, ShownParagraphs(), pixels_);
  }

 private:
  int pixels_ = 0;  // the paragraphs' size, found at the first painting
};

}  // namespace

int NoticeTextPixels() {
  const QStringList paragraphs = ShownParagraphs();
  for (int pixels = kDesignedTextPixels; pixels >= 10; --pixels) {
    if (kTextTop + ParagraphsHeight(paragraphs, pixels) <= kClosingPlace.top()) return pixels;
  }
  return 0;
}

StartWindow::StartWindow() : DialogWindow(nullptr) {
  const StartWindowLayout& layout = StartLayout();
  beginLayout(layout.window);
  nameAndVersion = MakeImage(this, layout.nameAndVersion);
  nameAndVersion->setPicture(PictureOf(layout.nameAndVersion));
  nameAndVersion->setAccessibleName(ProgramNameAndVersion());
  notice = new NoticeBox(this);
  NameControl(notice, layout.notice.name);
  notice->setGeometry(PixelsOf(layout.notice.place));
  notice->setPicture(PictureOf(layout.notice));
  // The notice is a picture of words: a screen reader gets the words themselves.
  notice->setAccessibleName(Shown(kNoticeHeading));
  QStringList noticeWords = ShownParagraphs();
  noticeWords.append(Shown(kNoticeClosing));
  notice->setAccessibleDescription(noticeWords.join(QLatin1Char('\n')));
  okButton = MakeCommand(this, layout.okButton);
  finishLayout(layout.window);
  setDefaultButton(okButton);
}

void StartWindow::sync(const StartWindowModel& model) {
  syncShown(model.visible);
}

}  // namespace ruvello
