/*
 * Holds the designed layout of the windows as tables: for each control its place in twips,
 * caption, font, colours, edges and container. Small helpers build single lines, a Make function
 * per window assembles them, and an accessor per window keeps the finished table in a static.
 * Window classes take the table from the accessor and pass its lines to the makers in
 * controls.cpp, which fetch pixels, fonts and translated captions through the conversion functions
 * here. The controls() lists give the same lines as pointers, and the overlaps record which
 * controls are designed to cover one another and by how many pixels.
 */
#include "ui/windows/layout.h"

#include <QCoreApplication>
#include <utility>

#include "game/categories.h"
#include "ui/windows/controls.h"
#include "view/sheet_view.h"

namespace ruvello {

namespace {

// A caption or title in the designed English, which the windows show in the player's language.
QString Words(const char* english) {
  // QT_TRANSLATE_NOOP around the argument only marks the text for the translation tools and yields
  // it unchanged. The table therefore stays English, and CaptionShown() or TitleShown() translates
  // when a window is built.
  return QString::fromUtf8(english);
}

// `style` is a set of flags, joined as in kBold | kUnderline.
FontLine Arial(qreal points, int style = kPlain) {
  return {QStringLiteral("Arial"), points, style};
}
FontLine SansSerif(qreal points) {
  return {QStringLiteral("MS Sans Serif"), points};
}

// The start of each kind of line. What is not set here or by the caller keeps the default of
// ControlLine, so a new field needs a default that suits the existing lines.
ControlLine Line(ControlKind kind, const QString& name, const TwipRect& place) {
  ControlLine line;
  line.kind = kind;
  line.name = name;
  line.place = place;
  return line;
}

// An empty `font` is not an error: the button then takes its container's font when it is made.
ControlLine Command(const QString& name, const TwipRect& place, const QString& caption,
                    std::optional<FontLine> font) {
  ControlLine line = Line(ControlKind::Command, name, place);
  line.caption = caption;
  line.font = std::move(font);
  return line;
}

// Takes no font, as many panels keep the default; those that need one set line.font afterwards.
ControlLine Panel(const QString& name, const TwipRect& place, const QString& caption, Rgb back) {
  ControlLine line = Line(ControlKind::Panel, name, place);
  line.caption = caption;
  line.back = back;
  return line;
}

ControlLine Label(const QString& name, const TwipRect& place, const QString& caption,
                  std::optional<FontLine> font, Rgb back) {
  ControlLine line = Line(ControlKind::Label, name, place);
  line.caption = caption;
  line.font = std::move(font);
  line.back = back;
  return line;
}

// `picture` is the name of a resource. An empty one stands for an image without a picture of its
// own at first, as with the dice.
ControlLine Image(const QString& name, const TwipRect& place, const QString& picture) {
  ControlLine line = Line(ControlKind::Image, name, place);
  line.picture = picture;
  return line;
}

// Takes the line by value and returns the changed copy, so that Element(), Inside() and the
// builders can be nested in one expression.
ControlLine Element(ControlLine line, int index) {
  line.index = index;
  return line;
}

// Makes the line's place relative to `container`. The full name is copied at once, so the
// container must already have its name and index: giving it an index afterwards would leave the
// line pointing at a name no control has.
ControlLine Inside(ControlLine line, const ControlLine& container) {
  line.container = container.fullName();
  return line;
}

// Stores addresses of the array's elements, so the array must outlive the list; a temporary array
// would leave dangling pointers.
template <std::size_t N>
void Append(std::vector<const ControlLine*>& lines, const std::array<ControlLine, N>& array) {
  for (const ControlLine& line : array) lines.push_back(&line);
}

// Top of category button i: level with the score row of its category.
int CategoryButtonTop(int button) {
  // Buttons 0 to 5 stand on rows 1 to 6, at 420 to 1470. The rows at 1680 and 1890 belong to "Sum"
  // and "Bonus", so button 6 goes on at row 9, at 2100.
  return button < 6 ? 420 + 210 * button : 2100 + 210 * (button - 6);
}

// Mind the two ways of counting: die frames, dice and score rows carry an index from 1, while
// category buttons, name panels, preview dice and top-ten lines carry one from 0. The arrays
// themselves start at 0, hence the "- 1" in the subscripts. The index becomes part of the
// control's name and is also handed to the widgets, so changing it changes both.
MainWindowLayout MakeMainLayout() {
  MainWindowLayout l;
  l.window = {QStringLiteral("mainWindow"),
              QStringLiteral("Ruvello II   V1.0"),
              {60, 645, 8805, 5340},
              kLightGrey};

  // The frames that hold the dice, raised with a sunken ring inside.
  for (int die = 1; die <= kDiceCount; ++die) {
    // Frames are 735 wide but only 720 apart: the second starts at 720 while the first ends at
    // 735. The 15 twips they share are the one pixel noted for them in the overlaps.
    const auto at = static_cast<std::size_t>(die - 1);
    ControlLine& frame = l.dieFrames[at];
    frame = Element(
        Panel(QStringLiteral("dieFrames"), {720 * (die - 1), 1050, 735, 735}, {}, kLightGrey), die);
    frame.edges = {Bevel::Raised, Bevel::Sunken};
    // The frame has its index by now, so die 1 is placed inside "dieFrames[1]", 120 twips in from
    // the frame's left and top edges.
    l.dice[at] =
        Inside(Element(Image(QStringLiteral("dice"), {120, 120, 495, 495}, {}), die), frame);
    // MakeImage() sets colours only for a line that names a ground, so the dice have to name
    // theirs.
    l.dice[at].back = kLightGrey;
  }

  // The four score columns, player 1 at the left; player 2's rows 9..19 are a pixel taller.
  // Player 1's cells are designed with one blank; the game empties them before use.
  for (int player = 1; player <= kMaxPlayers; ++player) {
    // The column is already part of the name and the row is added as the index: player 1's third
    // row becomes "scoreColumns[0][3]", with the player counted from 0 and the row from 1.
    const QString name = QStringLiteral("scoreColumns[%1]").arg(player - 1);
    for (int row = 1; row <= kSheetRows; ++row) {
      // Rows are 210 apart, so a cell of 225 reaches 15 twips, one pixel, into the next and a cell
      // of 240 reaches two. That is why the score columns have an overlap of 2 with themselves.
      const int height = player == 2 && row >= 9 && row <= 19 ? 240 : 225;
      ControlLine& cell =
          l.scoreColumns[static_cast<std::size_t>(player - 1)][static_cast<std::size_t>(row - 1)];
      // Columns are 360 apart and rows 210: player 2's row 9 stands at 5400 + 360 = 5760 across
      // and 420 + 8 * 210 = 2100 down.
      cell = Element(Panel(name, {5400 + 360 * (player - 1), 420 + 210 * (row - 1), 375, height},
                           player == 1 ? QStringLiteral(" ") : QString(), ScoreCellColour(row)),
                     row);
      cell.edges = {Bevel::Sunken, Bevel::Flat};
    }
  }
  for (int button = 0; button < kCategoriesPerPlayer; ++button) {
    const auto at = static_cast<std::size_t>(button);
    l.categoryButtons[at] = Element(
        Command(QStringLiteral("categoryButtons"), {4440, CategoryButtonTop(button), 975, 225},
                Text(kCategories[at].caption), Arial(9, kBold)),
        button);
    // The category captions come from the game's own table and are looked up under this context,
    // not the one used for the other captions of the window.
    l.categoryButtons[at].captionContext = "Category";
  }
  // "Sum", "Bonus" and "Total sum" stand on score rows 7, 8 and 23: 420 + 6 * 210 = 1680, then
  // 1890, and 420 + 22 * 210 = 5040. Moving the score rows means moving these and
  // CategoryButtonTop() with them.
  l.sumHeading = Panel(QStringLiteral("sumHeading"), {4440, 1680, 975, 225},
                       Words(QT_TRANSLATE_NOOP("Window", "Sum")), kLabelGrey);
  l.bonusHeading = Panel(QStringLiteral("bonusHeading"), {4440, 1890, 975, 225},
                         Words(QT_TRANSLATE_NOOP("Window", "Bonus")), kLabelGrey);
  l.totalHeading = Panel(QStringLiteral("totalHeading"), {4440, 5040, 975, 225},
                         Words(QT_TRANSLATE_NOOP("Window", "Total sum")), kLabelGrey);
  // One row step above the first score row: 420 - 210 = 210.
  l.nameHeading = Panel(QStringLiteral("nameHeading"), {4440, 210, 975, 225},
                        Words(QT_TRANSLATE_NOOP("Window", "Name")), kLabelGrey);
  for (int index = 0; index < kMaxPlayers; ++index) {
    // The left edges and widths repeat those of the score columns, so each name stands over its
    // player's column.
    l.namePanels[static_cast<std::size_t>(index)] = Element(
        Panel(QStringLiteral("namePanels"), {5400 + 360 * index, 210, 375, 225}, {}, kDarkGrey),
        index);
  }

  l.previewFrame = Panel(QStringLiteral("previewFrame"), {2640, 4725, 1695, 540},
                         QStringLiteral(" "), kLightGrey);
  l.previewFrame.edges = {Bevel::Raised, Bevel::Sunken};
  for (int index = 0; index < kDiceCount; ++index) {
    // The small dice are 255 wide at steps of 240, so neighbours share 15 twips, one pixel. Their
    // places count from the corner of previewFrame.
    l.previewDice[static_cast<std::size_t>(index)] =
        Inside(Element(Image(QStringLiteral("previewDice"), {120 + 240 * index, 105, 255, 330}, {}),
                       index),
               l.previewFrame);
  }

  l.topTenCaption = Panel(QStringLiteral("topTenCaption"), {6960, 240, 1815, 5055},
                          Words(QT_TRANSLATE_NOOP("Window", "High score 1-10")), kLightGrey);
  l.topTenCaption.font = Arial(9.75, kBold | kUnderline);
  l.topTenCaption.captionAlignment = Qt::AlignHCenter | Qt::AlignTop;
  l.topTenCaption.edges = {Bevel::Raised, Bevel::Sunken, 2};
  // A wider gap after the third line.
  constexpr std::array<int, kTopTenRows> tops{525,  960,  1365, 1995, 2415,
                                              2835, 3255, 3675, 4095, 4515};
  for (int index = 0; index < kTopTenRows; ++index) {
    const auto at = static_cast<std::size_t>(index);
    ControlLine& line = l.topTenPanels[at];
    // Lines are 435 high. From 960 to 1365 is only 405, so those two overlap by 30 twips, the two
    // pixels allowed below; from 1365 to 1995 leaves a gap of 195. The tops count from the corner
    // of topTenCaption.
    line = Inside(Element(Panel(QStringLiteral("topTenPanels"), {240, tops[at], 1335, 435},
                                QStringLiteral("ABC 000"), kLightGrey),
                          index),
                  l.topTenCaption);
    line.font = Arial(9.75, kBold);
    line.edges = {Bevel::Flat, Bevel::Flat};
  }

  l.throwsLeftCaption = Panel(QStringLiteral("throwsLeftCaption"), {2880, 1920, 1455, 540},
                              Words(QT_TRANSLATE_NOOP("Window", "Throws left:")), kLightGrey);
  l.throwsLeftCaption.font = Arial(9);
  l.throwsLeftCaption.captionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  l.throwsLeftCaption.edges = {Bevel::Raised, Bevel::Sunken};
  // Lies inside the caption's panel, to the right of its left-aligned text: it ends at 1080 + 255
  // = 1335 of the panel's 1455.
  l.throwsLeftLabel = Inside(Label(QStringLiteral("throwsLeftLabel"), {1080, 150, 255, 225},
                                   QStringLiteral("0"), Arial(9), kLightGrey),
                             l.throwsLeftCaption);
  // No caption and no font, as the button shows a picture instead.
  l.resetHoldButton = Command(QStringLiteral("resetHoldButton"), {0, 1920, 450, 435}, {}, {});
  l.resetHoldButton.picture = QStringLiteral("broom");
  // The hints show only while their buttons are pointed at.
  l.undoHint = Label(QStringLiteral("undoHint"), {120, 3840, 615, 255},
                     Words(QT_TRANSLATE_NOOP("Window", "Undo")), {}, kLightYellow);
  // AsShown() hides the label when it is made, so it stays away until something shows it.
  l.undoHint.shown = false;
  l.resetHoldHint = Label(QStringLiteral("resetHoldHint"), {120, 2400, 1095, 255},
                          Words(QT_TRANSLATE_NOOP("Window", "Reset hold")), {}, kLightYellow);
  l.resetHoldHint.shown = false;
  l.throwButton = Command(QStringLiteral("throwButton"), {2640, 3120, 1560, 615},
                          Words(QT_TRANSLATE_NOOP("Window", "Throw")), Arial(11.25, kBold));
  l.throwButton.fore = kBlue;
  l.throwButton.picture = QStringLiteral("tumbling_dice");
  l.undoButton = Command(QStringLiteral("undoButton"), {0, 3120, 615, 615}, {}, {});
  l.undoButton.picture = QStringLiteral("life_buoy");
  l.undoButton.shown = false;  // only once a choice can be taken back
  l.title = Image(QStringLiteral("title"), {960, 120, 2190, 570}, QStringLiteral("title"));
  l.versionLine = Label(QStringLiteral("versionLine"), {0, 4920, 2295, 255},
                        ProgramNameAndVersion(), SansSerif(9.75), kLightGrey);

  // The sheet's cells, buttons and headings share their border lines with their neighbours,
  // at the corners too; player 2's taller rows reach a pixel further into the next. The dice
  // frames and the small dice of the example stand a pixel into each other, and some top-ten
  // lines up to two.
  l.overlaps = {
      {QStringLiteral("dieFrames"), QStringLiteral("dieFrames"), 1},
      {QStringLiteral("scoreColumns"), QStringLiteral("scoreColumns"), 2},
      {QStringLiteral("categoryButtons"), QStringLiteral("categoryButtons"), 1},
      {QStringLiteral("categoryButtons"), QStringLiteral("scoreColumns"), 1},
      {QStringLiteral("sumHeading"), QStringLiteral("categoryButtons"), 1},
      {QStringLiteral("sumHeading"), QStringLiteral("bonusHeading"), 1},
      {QStringLiteral("sumHeading"), QStringLiteral("scoreColumns"), 1},
      {QStringLiteral("bonusHeading"), QStringLiteral("categoryButtons"), 1},
      {QStringLiteral("bonusHeading"), QStringLiteral("scoreColumns"), 1},
      {QStringLiteral("totalHeading"), QStringLiteral("categoryButtons"), 1},
      {QStringLiteral("totalHeading"), QStringLiteral("scoreColumns"), 1},
      {QStringLiteral("nameHeading"), QStringLiteral("categoryButtons"), 1},
      {QStringLiteral("nameHeading"), QStringLiteral("scoreColumns"), 1},
      {QStringLiteral("nameHeading"), QStringLiteral("namePanels"), 1},
      {QStringLiteral("namePanels"), QStringLiteral("namePanels"), 1},
      {QStringLiteral("namePanels"), QStringLiteral("categoryButtons"), 1},
      {QStringLiteral("namePanels"), QStringLiteral("scoreColumns"), 1},
      {QStringLiteral("previewDice"), QStringLiteral("previewDice"), 1},
      {QStringLiteral("topTenPanels"), QStringLiteral("topTenPanels"), 2},
  };
  return l;
}

// Seats count from 1 in the control indexes and from 0 in the arrays.
SetupWindowLayout MakeSetupLayout() {
  SetupWindowLayout l;
  l.window = {QStringLiteral("setupWindow"),
              QStringLiteral("Ruvello II"),
              {720, 1845, 2835, 3315},
              kLightGrey};
  // One line per seat, player 1 at the top.
  constexpr std::array<int, kMaxPlayers> checkTops{255, 780, 1305, 1830};
  // Each frame starts 105 lower than its seat's check box, which centres the two on one line: 255
  // + 645 / 2 and 360 + 435 / 2 are both 577.5. Change both lists together.
  constexpr std::array<int, kMaxPlayers> frameTops{360, 885, 1410, 1935};
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    const auto at = static_cast<std::size_t>(seat - 1);
    ControlLine& check = l.computerBoxes[at];
    // Boxes are 645 high but 525 apart, so neighbours overlap by 120 twips: the 8 pixels noted at
    // the end.
    check = Element(Line(ControlKind::CheckBox, QStringLiteral("computerBoxes"),
                         {1680, checkTops[at], 1095, 645}),
                    seat);
    check.caption = Words(QT_TRANSLATE_NOOP("Window", "Computer"));
    check.font = Arial(9.75);
    ControlLine& frame = l.seatPanels[at];
    frame = Element(
        Panel(QStringLiteral("seatPanels"), {240, frameTops[at], 1215, 435}, {}, kLightGrey), seat);
    frame.edges = {Bevel::Sunken, Bevel::Flat};
    ControlLine& text = l.nameBoxes[at];
    // The frame must be complete before this, since Inside() copies its full name. The text box
    // leaves 120 free at both sides: 120 + 975 + 120 = 1215, the width of the frame.
    text = Inside(
        Element(Line(ControlKind::TextBox, QStringLiteral("nameBoxes"), {120, 105, 975, 285}),
                seat),
        frame);
    text.font = Arial(9);
    text.back = kLightGrey;
  }
  l.okButton = Command(QStringLiteral("okButton"), {600, 2565, 1455, 540},
                       Words(QT_TRANSLATE_NOOP("Window", "OK")), Arial(14.25));
  // A "Computer" box is clicked anywhere on its rectangle, taller than a seat's line.
  l.overlaps = {{QStringLiteral("computerBoxes"), QStringLiteral("computerBoxes"), 8}};
  return l;
}

HiScoreListWindowLayout MakeHiScoreListLayout() {
  HiScoreListWindowLayout l;
  l.window = {QStringLiteral("hiScoreListWindow"),
              Words(QT_TRANSLATE_NOOP("Window", "Hi-score list")),
              {795, 405, 4905, 6255},
              kLightGrey};
  const FontLine bold = Arial(9.75, kBold);
  const FontLine large = Arial(14.25);
  l.backButton = Command(QStringLiteral("backButton"), {120, 5520, 1575, 495},
                         Words(QT_TRANSLATE_NOOP("Window", "<< Back")), large);
  // The stripes reach 120 twips beyond the "Reset" button on all four sides: 3000 to 4575 around
  // 3120 to 4455, and 5400 to 6135 around 5520 to 6015.
  l.resetStripes = Image(QStringLiteral("resetStripes"), {3000, 5400, 1575, 735},
                         QStringLiteral("warning_stripes"));
  l.resetButton = Command(QStringLiteral("resetButton"), {3120, 5520, 1335, 495},
                          Words(QT_TRANSLATE_NOOP("Window", "Reset")), large);
  // The headings end at 240 + 255 = 495 while the list starts at 480, which gives the overlap of
  // one pixel. Their left edges also decide the list's columns, as HiScoreListWindow sets its tab
  // stops from them.
  l.placeHeading = Label(QStringLiteral("placeHeading"), {360, 240, 615, 255},
                         Words(QT_TRANSLATE_NOOP("Hi-score list", "Place")), bold, kLightGrey);
  l.nameHeading = Label(QStringLiteral("nameHeading"), {1320, 240, 615, 255},
                        Words(QT_TRANSLATE_NOOP("Hi-score list", "Name")), bold, kLightGrey);
  l.pointsHeading = Label(QStringLiteral("pointsHeading"), {2280, 240, 615, 255},
                          Words(QT_TRANSLATE_NOOP("Hi-score list", "Points")), bold, kLightGrey);
  // Their own context: the narrow headings of the list may need shorter words than the sheet's.
  for (ControlLine* heading : {&l.placeHeading, &l.nameHeading, &l.pointsHeading}) {
    // Has to equal the context given to QT_TRANSLATE_NOOP for these three captions; with a
    // different one the lookup finds nothing and the English words appear.
    heading->captionContext = "Hi-score list";
  }
  l.list = Line(ControlKind::ListBox, QStringLiteral("list"), {360, 480, 3735, 4350});
  l.list.font = bold;
  l.list.back = kLightGrey;
  // "Reset" stands on its stripes; the headings reach a pixel into the list's top edge.
  l.overlaps = {
      {QStringLiteral("resetStripes"), QStringLiteral("resetButton"), kWhollyOver},
      {QStringLiteral("placeHeading"), QStringLiteral("list"), 1},
      {QStringLiteral("nameHeading"), QStringLiteral("list"), 1},
      {QStringLiteral("pointsHeading"), QStringLiteral("list"), 1},
  };
  return l;
}

AnnouncementWindowLayout MakeAnnouncementLayout() {
  AnnouncementWindowLayout l;
  // The blank at the end of the title belongs to the text that is looked up, so removing it here
  // alone would lose the translation.
  l.window = {QStringLiteral("announcementWindow"),
              Words(QT_TRANSLATE_NOOP("Window", "Hi-score ")),
              {1275, 2040, 4380, 1935},
              kLightGrey};
  // Has no caption in the table; the text depends on the game, so the panel starts empty.
  l.message = Panel(QStringLiteral("message"), {120, 480, 4215, 495}, {}, kLightGrey);
  l.message.font = Arial(11.25, kBold);
  l.message.edges = {Bevel::Flat, Bevel::Sunken, 1, 0};
  // "Ok" and, beside it, the way to look back at the game that has just ended.
  l.okButton = Command(QStringLiteral("okButton"), {195, 1320, 1935, 495},
                       Words(QT_TRANSLATE_NOOP("Window", "Ok")), Arial(14.25));
  // The pair is centred: 195 free at the left, and 4380 - (2250 + 1935) = 195 at the right. The
  // longer caption has the smaller font so as to fit the same width.
  l.reviewButton = Command(QStringLiteral("reviewButton"), {2250, 1320, 1935, 495},
                           Words(QT_TRANSLATE_NOOP("Window", "Review the game")), Arial(9.75));
  return l;
}

ConfirmationWindowLayout MakeConfirmationLayout() {
  ConfirmationWindowLayout l;
  l.window = {QStringLiteral("confirmationWindow"),
              Words(QT_TRANSLATE_NOOP("Window", "Undo")),
              {765, 2175, 4380, 1935},
              kLightGrey};
  l.question = Panel(QStringLiteral("question"), {120, 120, 4215, 495},
                     Words(QT_TRANSLATE_NOOP("Window", "Are you satisfied with your selection?")),
                     kLightGrey);
  l.question.font = Arial(11.25, kBold);
  l.question.edges = {Bevel::Flat, Bevel::Sunken, 1, 0};
  l.noButton = Command(QStringLiteral("noButton"), {600, 840, 855, 495},
                       Words(QT_TRANSLATE_NOOP("Window", "No")), Arial(14.25));
  l.yesButton = Command(QStringLiteral("yesButton"), {2880, 840, 855, 495},
                        Words(QT_TRANSLATE_NOOP("Window", "Yes")), Arial(14.25));
  // Ends at 1680 + 255 = 1935, exactly the height of the client area. The double blank in the
  // caption is part of the translation key and must stay as long as the translations have it.
  l.settingsHint =
      Label(QStringLiteral("settingsHint"), {120, 1680, 4215, 255},
            Words(QT_TRANSLATE_NOOP("Window", "This option can  be disabled in the settings menu")),
            Arial(6.75), kLightGrey);
  return l;
}

// Over the middle of the hi-score list, whose "Reset" asks; "No", the answer it opens with, at
// the left as on the confirmation.
ResetQuestionWindowLayout MakeResetQuestionLayout() {
  ResetQuestionWindowLayout l;
  // The middles nearly agree across, 1050 + 4380 / 2 = 3240 against the list window's 795 + 4905 /
  // 2 = 3247.5, and agree exactly down, at 3532.5.
  l.window = {QStringLiteral("resetQuestionWindow"),
              Words(QT_TRANSLATE_NOOP("Window", "Hi-score list")),
              {1050, 2625, 4380, 1815},
              kLightGrey};
  // The panel is 240 higher than the confirmation's, and the buttons stand 240 lower, at 1080
  // instead of 840, which keeps the same gap of 225 between them.
  l.question = Panel(
      QStringLiteral("question"), {120, 120, 4215, 735},
      Words(QT_TRANSLATE_NOOP("Window", "Reset the hi-score list? All 100 places will be lost.")),
      kLightGrey);
  l.question.font = Arial(11.25, kBold);
  l.question.edges = {Bevel::Flat, Bevel::Sunken, 1, 0};
  l.noButton = Command(QStringLiteral("noButton"), {600, 1080, 855, 495},
                       Words(QT_TRANSLATE_NOOP("Window", "No")), Arial(14.25));
  l.yesButton = Command(QStringLiteral("yesButton"), {2880, 1080, 855, 495},
                        Words(QT_TRANSLATE_NOOP("Window", "Yes")), Arial(14.25));
  return l;
}

AboutWindowLayout MakeAboutLayout() {
  AboutWindowLayout l;
  l.window = {QStringLiteral("aboutWindow"),
              Words(QT_TRANSLATE_NOOP("Window", "About")),
              {60, 345, 6120, 3315},
              kBlack};
  l.okButton = Command(QStringLiteral("okButton"), {3600, 2520, 1695, 615},
                       Words(QT_TRANSLATE_NOOP("Window", "Ok")), SansSerif(13.5));
  const QString diceTower = QStringLiteral("dice_tower");
  l.swapPicture = Image(QStringLiteral("swapPicture"), {3600, 600, 1185, 1770}, diceTower);
  l.globe = Image(QStringLiteral("globe"), {0, 0, 1530, 1485}, QStringLiteral("globe"));
  // This image and lastPictureStore start at 6360 and 6480, beyond the client width of 6120, so
  // they are never seen in place; outsideClient marks that as intended.
  l.nextPictureStore = Image(QStringLiteral("nextPictureStore"), {6360, 3000, 2250, 1305},
                             QStringLiteral("card_table"));
  l.nextPictureStore.outsideClient = true;
  l.lastPictureStore =
      Image(QStringLiteral("lastPictureStore"), {6480, 720, 1185, 1770}, diceTower);
  l.lastPictureStore.outsideClient = true;
  l.title = Image(QStringLiteral("title"), {1560, 0, 2715, 525}, QStringLiteral("about_title"));
  // Label grounds are always painted, so both labels name the window's black; the default light
  // grey would show as a box. The first ends at 1920 + 495 = 2415, a pixel below the second's top
  // at 2400.
  l.programName = Label(QStringLiteral("programName"), {120, 1920, 2655, 495}, kProgramTitle,
                        SansSerif(12), kBlack);
  l.programName.fore = kGreen;
  // Translated here because the number has to be put into the translated pattern. CaptionShown()
  // later looks up the finished text, and a text without an entry comes back unchanged.
  l.version = Label(QStringLiteral("version"), {120, 2400, 2895, 495},
                    QCoreApplication::translate("Window", "Version %1").arg(kProgramVersion),
                    SansSerif(12), kBlack);
  l.version.fore = kGreen;
  l.overlaps = {{QStringLiteral("programName"), QStringLiteral("version"), 1}};
  return l;
}

StartWindowLayout MakeStartLayout() {
  StartWindowLayout l;
  l.window = {QStringLiteral("startWindow"),
              Words(QT_TRANSLATE_NOOP("Window", "Attention")),
              {210, 810, 5175, 5265},
              kWhite};
  l.nameAndVersion =
      Image(QStringLiteral("nameAndVersion"), {120, 3360, 3300, 1800}, QStringLiteral("contact"));
  l.notice =
      Image(QStringLiteral("notice"), {120, 120, 4965, 2820}, QStringLiteral("start_notice"));
  // The lookup goes by exact text, so "OK" here and on the setup window is a different entry from
  // "Ok" on the announcement and about windows.
  l.okButton = Command(QStringLiteral("okButton"), {3480, 3720, 1575, 1095},
                       Words(QT_TRANSLATE_NOOP("Window", "OK")), Arial(14.25));
  return l;
}

}  // namespace

QRect PixelsOf(const TwipRect& twips) {
  return Twips(twips.left, twips.top, twips.width, twips.height);
}

QFont FontOf(const FontLine& font) {
  return LayoutFont(font.face, font.points, font.style);
}

// Gives the same string as NameControl(); the two patterns must change together, or containers can
// no longer be found by name.
QString ControlLine::fullName() const {
  return index == kNotInArray ? name : QStringLiteral("%1[%2]").arg(name).arg(index);
}

// An empty caption is returned without a lookup. A caption of one blank is not empty and does go
// through translate(), which returns its source text when it has no entry for it.
QString CaptionShown(const ControlLine& line) {
  return line.caption.isEmpty()
             ? line.caption
             : QCoreApplication::translate(line.captionContext, line.caption.toUtf8().constData());
}

// Titles have no context of their own, so each must be marked under "Window" to be found.
QString TitleShown(const WindowLine& window) {
  return QCoreApplication::translate("Window", window.title.toUtf8().constData());
}

Picture PictureOf(const ControlLine& line) {
  // A line without a picture gives a default Picture, and no resource is asked for.
  return line.picture.isEmpty() ? Picture() : Picture::FromResource(line.picture);
}

// The pointers lead into this object and last only as long as it does. A container comes before
// what it holds, such as dieFrames before dice and throwsLeftCaption before throwsLeftLabel, so
// widgets made in this order find their parent ready.
std::vector<const ControlLine*> MainWindowLayout::controls() const {
  std::vector<const ControlLine*> lines;
  Append(lines, dieFrames);
  Append(lines, dice);
  for (const auto& column : scoreColumns) Append(lines, column);
  Append(lines, categoryButtons);
  lines.insert(lines.end(), {&sumHeading, &bonusHeading, &totalHeading, &nameHeading});
  Append(lines, namePanels);
  lines.push_back(&previewFrame);
  Append(lines, previewDice);
  lines.push_back(&topTenCaption);
  Append(lines, topTenPanels);
  lines.insert(lines.end(), {&throwsLeftCaption, &throwsLeftLabel, &resetHoldButton, &undoHint,
                             &resetHoldHint, &throwButton, &undoButton, &title, &versionLine});
  return lines;
}

// seatPanels must stay ahead of nameBoxes, which lie inside them.
std::vector<const ControlLine*> SetupWindowLayout::controls() const {
  std::vector<const ControlLine*> lines;
  Append(lines, computerBoxes);
  lines.push_back(&okButton);
  Append(lines, seatPanels);
  Append(lines, nameBoxes);
  return lines;
}

std::vector<const ControlLine*> HiScoreListWindowLayout::controls() const {
  // The same order in which HiScoreListWindow makes its controls. Later siblings lie in front in
  // Qt, so resetStripes has to come before resetButton.
  return {&backButton,  &resetStripes,  &resetButton, &placeHeading,
          &nameHeading, &pointsHeading, &list};
}

std::vector<const ControlLine*> AnnouncementWindowLayout::controls() const {
  return {&message, &okButton, &reviewButton};
}

std::vector<const ControlLine*> ConfirmationWindowLayout::controls() const {
  return {&question, &noButton, &yesButton, &settingsHint};
}

std::vector<const ControlLine*> ResetQuestionWindowLayout::controls() const {
  return {&question, &noButton, &yesButton};
}

std::vector<const ControlLine*> AboutWindowLayout::controls() const {
  return {&okButton,         &swapPicture, &globe,       &nextPictureStore,
          &lastPictureStore, &title,       &programName, &version};
}

std::vector<const ControlLine*> StartWindowLayout::controls() const {
  return {&nameAndVersion, &notice, &okButton};
}

// Made once, when a window is first built.
const MainWindowLayout& MainLayout() {
  // A static in a function is built at the first call and lives until the program ends, so
  // references to it and pointers from its controls() stay valid between calls. The accessors
  // below work the same way.
  static const MainWindowLayout layout = MakeMainLayout();
  return layout;
}
const SetupWindowLayout& SetupLayout() {
  static const SetupWindowLayout layout = MakeSetupLayout();
  return layout;
}
const HiScoreListWindowLayout& HiScoreListLayout() {
  static const HiScoreListWindowLayout layout = MakeHiScoreListLayout();
  return layout;
}
const AnnouncementWindowLayout& AnnouncementLayout() {
  static const AnnouncementWindowLayout layout = MakeAnnouncementLayout();
  return layout;
}
const ConfirmationWindowLayout& ConfirmationLayout() {
  static const ConfirmationWindowLayout layout = MakeConfirmationLayout();
  return layout;
}
const ResetQuestionWindowLayout& ResetQuestionLayout() {
  static const ResetQuestionWindowLayout layout = MakeResetQuestionLayout();
  return layout;
}
const AboutWindowLayout& AboutLayout() {
  // The version caption is translated during this first call, so the translator must be installed
  // by then; a later change of language does not reach that text.
  static const AboutWindowLayout layout = MakeAboutLayout();
  return layout;
}
const StartWindowLayout& StartLayout() {
  static const StartWindowLayout layout = MakeStartLayout();
  return layout;
}

}  // namespace ruvello
