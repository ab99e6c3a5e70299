/*
 * Builds and shows the help window: topics in a column at the left, a table of scoring categories
 * with an example throw each at the right, and the keys below that table. The constructor lays
 * everything out once, at fixed pixel places on one page inside a scroll area. The build methods
 * return the bottom edge they reach, and from these come the common height of the two frames and
 * the height of the page. fitTo then cuts the window to the room there is, letting the page scroll
 * while "Ok" stays outside it. sync shows or hides the window and picks its place at the first
 * showing.
 */
#include "ui/windows/rules_window.h"

#include "ui/windows/beside_the_game.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>

#include "ui/kit/bevel.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/main_window.h"

namespace ruvello {

namespace {

// The window in pixels: the topics at the left with "Ok" below them, the categories' table at
// the right with the keys below it. The topics' height follows from their texts.
constexpr int kMargin = 8;
constexpr int kTopicsWidth = 286;
constexpr int kTopicGap = 9;
constexpr int kHeadingHeight = 18;
constexpr int kTextLine = 15;
constexpr int kTopicPadding = 6;  // between the topics' frame and its texts
// The table starts at 8 + 286 + 10 = 304, ten pixels right of the topics' frame. Only children of
// the page add this offset; the table's lines are children of its frame and count from there.
constexpr int kTableLeft = kMargin + kTopicsWidth + 10;

// A line of the table, relative to the sunken frame that holds the lines.
constexpr int kLineHeight = 24;
constexpr int kFirstLineTop = 5;
constexpr int kCaptionLeft = 6;
constexpr int kCaptionWidth = 65;  // as wide and high as the category buttons
constexpr int kCaptionHeight = 15;
constexpr int kExampleLeft = kCaptionLeft + kCaptionWidth + 6;
constexpr int kSmallDieWidth = 17;
constexpr int kSmallDieHeight = 19;
constexpr int kScoreLeft = kExampleLeft + kDiceCount * kSmallDieWidth + 2;
constexpr int kScoreWidth = 24;
constexpr int kRuleLeft = kScoreLeft + kScoreWidth + 10;
constexpr int kRuleWidth = 440;
constexpr int kTableWidth = kRuleLeft + kRuleWidth + 4;
// With twenty categories this is 5 + 20 * 24 + 4 = 489 pixels. Nothing in a line wraps to a second
// one, so the height needs no measuring, unlike that of the topics.
constexpr int kTableHeight = kFirstLineTop + kCategoriesPerPlayer * kLineHeight + 4;
constexpr int kTableTop = kMargin + kHeadingHeight + 2;
constexpr int kClientWidth = kTableLeft + kTableWidth + kMargin;

constexpr QSize kOkSize(113, 41);  // as About's

// A text of the Rules in the player's language.
QString Shown(std::string_view english) {
  // translate reads up to a terminating zero and not to the view's length, so the view must cover
  // a whole literal, never a part of one.
  return QCoreApplication::translate("Rules", english.data());
}

}  // namespace

CategoryCaption::CategoryCaption(QWidget* parent, const QString& caption)
    : QWidget(parent), caption_(caption) {
  setAccessibleName(caption);
}

void CategoryCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect all = rect();
  painter.fillRect(all, kButtonFace);
  // Two nested frames, the second one pixel further in, give the raised edge. The caption is drawn
  // last, over the face.
  DrawFrame(painter, all, kBevelHighlight, kBevelDarkShadow);
  DrawFrame(painter, all.adjusted(1, 1, -1, -1), kBevelLight, kBevelShadow);
  painter.setFont(font());
  painter.setPen(Qt::black);
  painter.drawText(all, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

// The strip of small dice is initialised before the body runs, because buildCategories cuts the
// example throws from it. Until the window flags are set near the end, a window with a parent is a
// mere child widget; Qt::Dialog makes it a window of its own.
RulesWindow::RulesWindow(QWidget* parent)
    : QWidget(parent), smallDieStrip(Picture::FromResource(QStringLiteral("small_dice")), 6, 1) {
  setObjectName(QStringLiteral("rulesWindow"));
  setWindowTitle(QCoreApplication::translate("Window", "Rules"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  scroller = new QScrollArea(this);
  scroller->setFrameShape(QFrame::NoFrame);
  page = new QWidget;
  page->setAutoFillBackground(true);
  // The two frames end level, the keys below the table.
  const int framesBottom = std::max(buildTopics(), buildCategories());
  // Whichever column is shorter is stretched to the other's bottom. A frame at y 28 with a common
  // bottom of 517 becomes 489 high.
  for (Panel3D* frame : {topicsFrame, categoriesFrame}) {
    frame->resize(frame->width(), framesBottom - frame->y());
  }
  const int keysBottom = buildKeys(framesBottom);
  // "Ok" needs its 41 pixels and a margin below the topics, while the keys may reach further down
  // at the right; the page ends a margin below the lower of the two.
  const int height = std::max(framesBottom + kMargin + kOkSize.height(), keysBottom) + kMargin;
  page->setFixedSize(kClientWidth, height);
  // The page was made without a parent; the scroll area takes ownership of it here. Its fixed size
  // is what the scroll area scrolls over.
  scroller->setWidget(page);
  // "Ok" closes the window, at the foot of the topics; in sight however far the page scrolls.
  okButton = MakeCommand(this, QStringLiteral("okButton"), kNotInArray, QRect({}, kOkSize),
                         QCoreApplication::translate("Window", "Ok"),
                         LayoutFont(QStringLiteral("MS Sans Serif"), 13.5));
  ApplyClassicLook(this, Colour(kLightGrey));
  // A dialog of the game's, though not modal: kept above the main window, never lost behind it.
  setWindowFlags(Qt::Dialog | kFixedBorder);
  fitTo(page->size());
}

QSize RulesWindow::wholeSize() const {
  return page->size();
}

// Room for the topics' full width and about six lines of the table above the strip for "Ok": 302
// by 229 pixels.
QSize RulesWindow::smallestSize() {
  return {kTopicsWidth + 2 * kMargin, kTableTop + 6 * kLineHeight + kOkSize.height() + 2 * kMargin};
}

void RulesWindow::fitTo(const QSize& client) {
  const QSize whole = wholeSize();
  // The lower limit is applied last, so it wins: a client area smaller than smallestSize still
  // gives a window of that size, even if it then exceeds the room asked for.
  const QSize size = client.boundedTo(whole).expandedTo(smallestSize());
  if (size == whole) {
    scroller->setGeometry(QRect({}, whole));
    okButton->move(kMargin + kTopicsWidth - kOkSize.width(),
                   whole.height() - kMargin - kOkSize.height());
  } else {
    // The page scrolls above a strip of its own for "Ok" at the right.
    const int strip = kOkSize.height() + 2 * kMargin;
    // For a size of 600 by 400 the strip is 41 + 2 * 8 = 57 high, the scroller gets 343, and "Ok"
    // lies at 479, 351. The button is a child of the window, so scrolling does not move it.
    scroller->setGeometry(0, 0, size.width(), size.height() - strip);
    okButton->move(size.width() - kMargin - kOkSize.width(),
                   size.height() - kMargin - kOkSize.height());
  }
  // The size is fixed, so the player can't resize the window; a later fitTo sets new limits and
  // may shrink or enlarge it.
  setFixedSize(size);
}

// Stacks headings and texts from the top, `top` being the next free pixel within the frame. The
// frame starts with no height and gets it once the last text is placed. The label arrays are sized
// by kRulesTopicCount, so RulesTopics() must not hold more.
int RulesWindow::buildTopics() {
  const QColor grey = Colour(kLightGrey);
  const QFont heading = LayoutFont(QStringLiteral("Arial"), 9.75, kBold);
  const QFont text = LayoutFont(QStringLiteral("Arial"), 9);
  topicsHeading = MakeLabel(page, QStringLiteral("topicsHeading"),
                            QRect(kMargin + kTopicPadding, kMargin, kTopicsWidth, kHeadingHeight),
                            QCoreApplication::translate("Rules", "How to play"), heading, grey);
  topicsFrame = MakePanel(page, QStringLiteral("topicsFrame"), kNotInArray,
                          QRect(kMargin, kTableTop, kTopicsWidth, 0), {}, grey);
  topicsFrame->setBevels(Bevel::Sunken, Bevel::Flat);
  const QFont topicFont = LayoutFont(QStringLiteral("Arial"), 9, kBold);
  const int width = kTopicsWidth - 2 * kTopicPadding;
  int top = kTopicPadding;
  for (std::size_t index = 0; index < RulesTopics().size(); ++index) {
    const RulesTopic& topic = RulesTopics()[index];
    topicHeadings[index] = MakeLabel(topicsFrame, QStringLiteral("topicHeadings[%1]").arg(index),
                                     QRect(kTopicPadding, top, width, kTextLine),
                                     Shown(topic.heading), topicFont, grey);
    top += kTextLine;
    QLabel* body = MakeLabel(topicsFrame, QStringLiteral("topicTexts[%1]").arg(index),
                             QRect(kTopicPadding, top, width, 0), Shown(topic.text), text, grey);
    // The height depends on the translation, so it is asked of the label itself at the column's
    // width, and the next topic starts below it.
    body->resize(width, body->heightForWidth(width));
    topicTexts[index] = body;
    top += body->height() + kTopicGap;
  }
  // The gap added after the last topic is taken off again and replaced by the padding.
  topicsFrame->resize(kTopicsWidth, top - kTopicGap + kTopicPadding);
  // QRect::bottom() is the last row inside the rectangle; one more gives the first free row, the
  // same meaning as the value buildCategories returns.
  return topicsFrame->geometry().bottom() + 1;
}

int RulesWindow::buildCategories() {
  const QColor grey = Colour(kLightGrey);
  const QFont heading = LayoutFont(QStringLiteral("Arial"), 9.75, kBold);
  const QFont captionFont = LayoutFont(QStringLiteral("Arial"), 9, kBold);
  const QFont text = LayoutFont(QStringLiteral("Arial"), 9);
  // QT_TRANSLATE_NOOP only marks the words for the translation tool; they are translated in the
  // loop, when the labels are made. The score's heading is wider than its column, so it starts
  // further left and ends at the column's right edge, where the right alignment puts its text.
  const struct {
    const char* caption;
    int left;
    int width;
  } headings[] = {{QT_TRANSLATE_NOOP("Rules", "Category"), kCaptionLeft, kCaptionWidth + 8},
                  {QT_TRANSLATE_NOOP("Rules", "Example"), kExampleLeft, 76},
                  {QT_TRANSLATE_NOOP("Rules", "Score"), kScoreLeft + kScoreWidth - 50, 50},
                  {QT_TRANSLATE_NOOP("Rules", "Rule"), kRuleLeft, kRuleWidth}};
  for (std::size_t column = 0; column < std::size(headings); ++column) {
    tableHeadings[column] = MakeLabel(
        page, QStringLiteral("tableHeadings[%1]").arg(column),
        QRect(kTableLeft + headings[column].left, kMargin, headings[column].width, kHeadingHeight),
        QCoreApplication::translate("Rules", headings[column].caption), heading, grey);
  }
  tableHeadings[2]->setAlignment(Qt::AlignRight | Qt::AlignTop);
  categoriesFrame = MakePanel(page, QStringLiteral("categoriesFrame"), kNotInArray,
                              QRect(kTableLeft, kTableTop, kTableWidth, kTableHeight), {}, grey);
  categoriesFrame->setBevels(Bevel::Sunken, Bevel::Flat);
  // The index into CategoryRules() is also the line's place in the table and in categoryLines, so
  // reordering the rules reorders all three together.
  for (std::size_t button = 0; button < CategoryRules().size(); ++button) {
    const CategoryRule& rule = CategoryRules()[button];
    CategoryLine& line = categoryLines[button];
    const int top = kFirstLineTop + static_cast<int>(button) * kLineHeight;
    const int index = static_cast<int>(button);
    line.caption = new CategoryCaption(categoriesFrame, Text(ShownCaption(rule.category)));
    NameControl(line.caption, QStringLiteral("categoryCaptions"), index);
    line.caption->setGeometry(kCaptionLeft, top + 3, kCaptionWidth, kCaptionHeight);
    line.caption->setFont(captionFont);
    for (std::size_t die = 0; die < line.example.size(); ++die) {
      PictureBox* image = MakeImage(categoriesFrame, QStringLiteral("examples[%1]").arg(button),
                                    static_cast<int>(die),
                                    QRect(kExampleLeft + static_cast<int>(die) * kSmallDieWidth,
                                          top + 1, kSmallDieWidth, kSmallDieHeight));
      image->setPicture(smallDieStrip.graphicCell(SmallDieCell(rule.example[die])));
      line.example[die] = image;
    }
    line.score = MakeLabel(categoriesFrame, QStringLiteral("scores[%1]").arg(button),
                           QRect(kScoreLeft, top + 3, kScoreWidth, kCaptionHeight),
                           QString::number(rule.exampleScore), captionFont, grey);
    line.score->setAlignment(Qt::AlignRight | Qt::AlignTop);
    line.rule = MakeLabel(categoriesFrame, QStringLiteral("rules[%1]").arg(button),
                          QRect(kRuleLeft, top + 3, kRuleWidth, kCaptionHeight), Shown(rule.rule),
                          text, grey);
  }
  return kTableTop + kTableHeight;
}

// `top` comes in as the frames' bottom and moves down past the gap and the heading to the first
// row of keys.
int RulesWindow::buildKeys(int top) {
  const QColor grey = Colour(kLightGrey);
  top += kTopicGap;
  keysHeading = MakeLabel(page, QStringLiteral("keysHeading"),
                          QRect(kTableLeft, top, kTableWidth, kHeadingHeight),
                          QCoreApplication::translate("Rules", "Keys"),
                          LayoutFont(QStringLiteral("Arial"), 9.75, kBold), grey);
  top += kHeadingHeight;
  // In two columns, the first the longer.
  const QFont keyFont = LayoutFont(QStringLiteral("Arial"), 9, kBold);
  const QFont text = LayoutFont(QStringLiteral("Arial"), 9);
  // Rounded up, so an odd count leaves the extra key in the first column: seven keys would make
  // four rows, with indexes 0 to 3 at the left and 4 to 6 at the right.
  constexpr int kRows = (kKeyRuleCount + 1) / 2;
  constexpr struct {
    int left;
    int keyWidth;
    int width;
  } kColumns[] = {{0, 70, 212}, {212, 52, kTableWidth - 212}};
  for (std::size_t index = 0; index < KeyRules().size(); ++index) {
    const KeyRule& key = KeyRules()[index];
    // The quotient picks the column and the remainder the row. Rounding kRows up keeps the
    // quotient at 0 or 1, within the two columns.
    const auto& column = kColumns[index / kRows];
    const int left = kTableLeft + column.left;
    const int y = top + static_cast<int>(index % kRows) * kTextLine;
    keys[index] =
        MakeLabel(page, QStringLiteral("keys[%1]").arg(index),
                  QRect(left, y, column.keyWidth, kTextLine), Shown(key.key), keyFont, grey);
    keyEffects[index] =
        MakeLabel(page, QStringLiteral("keyEffects[%1]").arg(index),
                  QRect(left + column.keyWidth, y, column.width - column.keyWidth, kTextLine),
                  Shown(key.does), text, grey);
  }
  return top + kRows * kTextLine;
}

void RulesWindow::sync(const RulesWindowModel& model, const MainWindow& mainWindow,
                       const QRect& hintFrame) {
  // Placing happens once, and only while the window is still hidden, so that it never jumps under
  // the player's eyes.
  if (model.visible && !placed_ && isHidden()) {
    QRect dice;
    for (int die = 1; die <= kDiceCount; ++die) {
      const Panel3D* dieFrame = mainWindow.dieFrames[static_cast<std::size_t>(die)];
      // A union with the empty rectangle gives the other one, so this grows from the first die to
      // the box around all of them, in screen coordinates like the frames it is compared with.
      dice |= QRect(dieFrame->mapToGlobal(QPoint(0, 0)), dieFrame->size());
    }
    // ClearOf works with outer frames, so the main window's frame margins are added to both sizes.
    // They come off again below, since fitTo and setGeometry take the client area.
    const QMargins frame = FrameOf(mainWindow);
    const QRect place =
        ClearOf(mainWindow.frameGeometry(), wholeSize().grownBy(frame), AvailableBeside(mainWindow),
                {dice, hintFrame}, smallestSize().grownBy(frame));
    const QRect client = place.marginsRemoved(frame);
    fitTo(client.size());
    // size() is read after fitTo, which may have limited the size; only the position is taken from
    // the place found.
    setGeometry(QRect(client.topLeft(), size()));
    placed_ = true;
  }
  SyncVisible(this, model.visible);
}

void RulesWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      close();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace ruvello
