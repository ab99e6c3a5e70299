// The windows against the layout tables: every control's place, size, caption, font, colours
// and first visibility, typed here from the tables in twips (15 to the pixel).

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/categories.h"
#include "tests/ui/qt_printers.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/window_surface.h"
#include "ui/windows/window_set.h"

namespace ruvello {
namespace {

enum class Kind { Command, Panel, Label, Image, CheckBox, TextBox, ListBox };

struct Font {
  Font(QString fontFace, double fontPoints, bool isBold = false, bool isUnderlined = false)
      : face(std::move(fontFace)), points(fontPoints), bold(isBold), underline(isUnderlined) {}
  QString face;
  double points;
  bool bold;
  bool underline;
};

const Font kWindowFont{"MS Sans Serif", 8};
constexpr QRgb kGrey = 0xC0C0C0;
constexpr QRgb kPanelLabelGrey = 0xA0A0A4;

struct Twips {
  int left, top, width, height;
};

struct Control {
  Control(QString controlName, Kind controlKind, QString container, Twips twips,
          std::optional<QString> text = {}, std::optional<Font> textFont = {},
          std::optional<QRgb> backColour = {}, std::optional<QRgb> foreColour = {},
          bool shown = true, QSize pictureSize = QSize(0, 0))
      : name(std::move(controlName)),
        kind(controlKind),
        parent(std::move(container)),
        place(twips),
        caption(std::move(text)),
        font(std::move(textFont)),
        back(backColour),
        fore(foreColour),
        visible(shown),
        picture(pictureSize) {}

  QString name;  // "categoryButtons[15]" for element 15 of an array
  Kind kind;
  QString parent;  // a container control, or empty for the window's client area
  Twips place;
  std::optional<QString> caption;  // unchecked where the text is the implementer's choice
  std::optional<Font> font;
  std::optional<QRgb> back;
  std::optional<QRgb> fore;
  bool visible;
  QSize picture;  // size of the picture shown at creation, pixels
};

QString Element(const char* array, int index) {
  return QStringLiteral("%1[%2]").arg(array).arg(index);
}

// The controls by their roles.
QString CategoryButton(Category category) {
  return Element("categoryButtons", static_cast<int>(category));
}
QString ScorePanel(int player, int row) {
  return QStringLiteral("scoreColumns[%1][%2]").arg(player - 1).arg(row);
}
QString DieFrame(int die) {
  return Element("dieFrames", die);
}
QString Die(int die) {
  return Element("dice", die);
}

std::vector<Control> MainWindowControls() {
  std::vector<Control> c;
  c.push_back({"versionLine",
               Kind::Label,
               "",
               {0, 4920, 2295, 255},
               std::nullopt,
               Font{"MS Sans Serif", 9.75},
               kGrey});
  c.push_back({"title", Kind::Image, "", {960, 120, 2190, 570}, {}, {}, {}, {}, true, {146, 38}});
  c.push_back({"undoButton",
               Kind::Command,
               "",
               {0, 3120, 615, 615},
               "",
               kWindowFont,
               {},
               {},
               false,
               {33, 33}});
  c.push_back({"throwButton",
               Kind::Command,
               "",
               {2640, 3120, 1560, 615},
               "Throw",
               Font{"Arial", 11.25, true},
               {},
               0x0000FF,
               true,
               {96, 56}});
  c.push_back({"resetHoldHint",
               Kind::Label,
               "",
               {120, 2400, 1095, 255},
               "Reset hold",
               kWindowFont,
               0xFFFF80,
               {},
               false});
  c.push_back({"undoHint",
               Kind::Label,
               "",
               {120, 3840, 615, 255},
               "Undo",
               kWindowFont,
               0xFFFF80,
               {},
               false});
  c.push_back({"resetHoldButton",
               Kind::Command,
               "",
               {0, 1920, 450, 435},
               "",
               kWindowFont,
               {},
               {},
               true,
               {22, 21}});
  for (int i = 0; i <= 3; ++i) {
    c.push_back({Element("namePanels", i),
                 Kind::Panel,
                 "",
                 {5400 + 360 * i, 210, 375, 225},
                 "",
                 kWindowFont,
                 0x808080});
  }
  c.push_back({"throwsLeftCaption",
               Kind::Panel,
               "",
               {2880, 1920, 1455, 540},
               "Throws left:",
               Font{"Arial", 9},
               kGrey});
  c.push_back({"throwsLeftLabel",
               Kind::Label,
               "throwsLeftCaption",
               {1080, 150, 255, 225},
               "0",
               Font{"Arial", 9},
               kGrey});
  c.push_back({"topTenCaption",
               Kind::Panel,
               "",
               {6960, 240, 1815, 5055},
               "High score 1-10",
               Font{"Arial", 9.75, true, true},
               kGrey});
  const int topTen[] = {525, 960, 1365, 1995, 2415, 2835, 3255, 3675, 4095, 4515};
  for (int i = 0; i <= 9; ++i) {
    c.push_back({Element("topTenPanels", i),
                 Kind::Panel,
                 "topTenCaption",
                 {240, topTen[i], 1335, 435},
                 "ABC 000",
                 Font{"Arial", 9.75, true},
                 kGrey});
  }
  c.push_back({"previewFrame", Kind::Panel, "", {2640, 4725, 1695, 540}, " ", kWindowFont, kGrey});
  for (int i = 0; i <= 5; ++i) {
    c.push_back(
        {Element("previewDice", i), Kind::Image, "previewFrame", {120 + 240 * i, 105, 255, 330}});
  }
  const auto rowColour = [](int row) -> QRgb {
    if (row == 7 || row == 23) return 0xFFFF80;
    if (row == 8) return 0x80FFFF;
    return 0xFFFFFF;
  };
  const auto column = [&](int player, int left, bool tallCombinationRows, const QString& caption) {
    for (int row = 1; row <= 23; ++row) {
      const int height = tallCombinationRows && row >= 9 && row <= 19 ? 240 : 225;
      c.push_back({ScorePanel(player, row),
                   Kind::Panel,
                   "",
                   {left, 420 + 210 * (row - 1), 375, height},
                   caption,
                   kWindowFont,
                   rowColour(row)});
    }
  };
  column(4, 6480, false, "");
  c.push_back({"nameHeading",
               Kind::Panel,
               "",
               {4440, 210, 975, 225},
               "Name",
               kWindowFont,
               kPanelLabelGrey});
  c.push_back({"totalHeading",
               Kind::Panel,
               "",
               {4440, 5040, 975, 225},
               "Total sum",
               kWindowFont,
               kPanelLabelGrey});
  c.push_back({"bonusHeading",
               Kind::Panel,
               "",
               {4440, 1890, 975, 225},
               "Bonus",
               kWindowFont,
               kPanelLabelGrey});
  c.push_back(
      {"sumHeading", Kind::Panel, "", {4440, 1680, 975, 225}, "Sum", kWindowFont, kPanelLabelGrey});
  // The category buttons from the top down.
  const std::pair<Category, const char*> categories[] = {
      {Category::Ones, "1"},
      {Category::Twos, "2"},
      {Category::Threes, "3"},
      {Category::Fours, "4"},
      {Category::Fives, "5"},
      {Category::Sixes, "6"},
      {Category::OnePair, "1 Pair"},
      {Category::TwoPairs, "2 Pairs"},
      {Category::ThreePairs, "3 Pairs"},
      {Category::ThreeOfAKind, "3 of a kind"},
      {Category::FourOfAKind, "4 of a kind"},
      {Category::FiveOfAKind, "5 of a kind"},
      {Category::Small, "Small"},
      {Category::Medium, "Medium"},
      {Category::Full, "Full"},
      {Category::House, "House"},
      {Category::Cottage, "Cottage"},
      {Category::Tower, "Tower"},
      {Category::Chance, "Chance"},
      {Category::Zumbo, "Zumbo"},
  };
  for (int i = 0; i <= 19; ++i) {
    const int top = i <= 5 ? 420 + 210 * i : 2100 + 210 * (i - 6);
    const auto& [category, caption] = categories[i];
    c.push_back({CategoryButton(category),
                 Kind::Command,
                 "",
                 {4440, top, 975, 225},
                 caption,
                 Font{"Arial", 9, true},
                 {},
                 0x000000});
  }
  column(3, 6120, false, "");
  column(2, 5760, true, "");
  column(1, 5400, false, " ");  // one blank
  c.push_back({DieFrame(6), Kind::Panel, "", {3600, 1050, 735, 735}, "", kWindowFont, kGrey});
  for (int die = 1; die <= 6; ++die) {
    c.push_back({Die(die), Kind::Image, DieFrame(die), {120, 120, 495, 495}, {}, {}, kGrey});
  }
  c.push_back({DieFrame(5), Kind::Panel, "", {2880, 1050, 735, 735}, "", kWindowFont, kGrey});
  c.push_back({DieFrame(4), Kind::Panel, "", {2160, 1050, 735, 735}, "", kWindowFont, kGrey});
  c.push_back({DieFrame(3), Kind::Panel, "", {1440, 1050, 735, 735}, "", kWindowFont, kGrey});
  c.push_back({DieFrame(2), Kind::Panel, "", {720, 1050, 735, 735}, "", kWindowFont, kGrey});
  c.push_back({DieFrame(1), Kind::Panel, "", {0, 1050, 735, 735}, "", kWindowFont, kGrey});
  return c;
}

std::vector<Control> SetupWindowControls() {
  std::vector<Control> c;
  const Font check{"Arial", 9.75};
  const auto computerBox = [](int seat) { return Element("computerBoxes", seat); };
  c.push_back({computerBox(4), Kind::CheckBox, "", {1680, 1830, 1095, 645}, "Computer", check});
  c.push_back({computerBox(3), Kind::CheckBox, "", {1680, 1305, 1095, 645}, "Computer", check});
  c.push_back({computerBox(2), Kind::CheckBox, "", {1680, 780, 1095, 645}, "Computer", check});
  c.push_back({computerBox(1), Kind::CheckBox, "", {1680, 255, 1095, 645}, "Computer", check});
  c.push_back({"okButton", Kind::Command, "", {600, 2565, 1455, 540}, "OK", Font{"Arial", 14.25}});
  const int tops[] = {0, 360, 885, 1410, 1935};
  for (int seat = 4; seat >= 1; --seat) {
    const QString frame = Element("seatPanels", seat);
    c.push_back({frame, Kind::Panel, "", {240, tops[seat], 1215, 435}, "", kWindowFont, kGrey});
    c.push_back({Element("nameBoxes", seat),
                 Kind::TextBox,
                 frame,
                 {120, 105, 975, 285},
                 "",
                 Font{"Arial", 9},
                 kGrey});
  }
  return c;
}

std::vector<Control> HiScoreListWindowControls() {
  const Font bold{"Arial", 9.75, true};
  const Font large{"Arial", 14.25};
  return {
      {"list", Kind::ListBox, "", {360, 480, 3735, 4350}, {}, bold, kGrey},
      {"pointsHeading", Kind::Label, "", {2280, 240, 615, 255}, "Points", bold, kGrey},
      {"nameHeading", Kind::Label, "", {1320, 240, 615, 255}, "Name", bold, kGrey},
      {"placeHeading", Kind::Label, "", {360, 240, 615, 255}, "Place", bold, kGrey},
      {"resetButton", Kind::Command, "", {3120, 5520, 1335, 495}, "Reset", large},
      {"resetStripes", Kind::Image, "", {3000, 5400, 1575, 735}, {}, {}, {}, {}, true, {70, 23}},
      {"backButton", Kind::Command, "", {120, 5520, 1575, 495}, "<< Back", large},
  };
}

std::vector<Control> AnnouncementWindowControls() {
  return {
      {"okButton", Kind::Command, "", {1080, 1320, 2055, 495}, "Ok", Font{"Arial", 14.25}},
      {"message", Kind::Panel, "", {120, 480, 4215, 495}, "", Font{"Arial", 11.25, true}, kGrey},
  };
}

std::vector<Control> ConfirmationWindowControls() {
  return {
      {"settingsHint",
       Kind::Label,
       "",
       {120, 1680, 4215, 255},
       "This option can  be disabled in the settings menu",
       Font{"Arial", 6.75},
       kGrey},
      {"yesButton", Kind::Command, "", {2880, 840, 855, 495}, "Yes", Font{"Arial", 14.25}},
      {"noButton", Kind::Command, "", {600, 840, 855, 495}, "No", Font{"Arial", 14.25}},
      {"question",
       Kind::Panel,
       "",
       {120, 120, 4215, 495},
       "Are you satisfied with your selection?",
       Font{"Arial", 11.25, true},
       kGrey},
  };
}

std::vector<Control> AboutWindowControls() {
  const Font line{"MS Sans Serif", 12};
  return {
      {"version", Kind::Label, "", {120, 2400, 2895, 495}, std::nullopt, line, 0x000000, 0x00FF00},
      {"programName",
       Kind::Label,
       "",
       {120, 1920, 2655, 495},
       std::nullopt,
       line,
       0x000000,
       0x00FF00},
      {"title", Kind::Image, "", {1560, 0, 2715, 525}, {}, {}, {}, {}, true, {181, 35}},
      {"lastPictureStore",
       Kind::Image,
       "",
       {6480, 720, 1185, 1770},
       {},
       {},
       {},
       {},
       true,
       {79, 118}},
      {"nextPictureStore",
       Kind::Image,
       "",
       {6360, 3000, 2250, 1305},
       {},
       {},
       {},
       {},
       true,
       {150, 87}},
      {"globe", Kind::Image, "", {0, 0, 1530, 1485}, {}, {}, {}, {}, true, {102, 99}},
      {"swapPicture", Kind::Image, "", {3600, 600, 1185, 1770}, {}, {}, {}, {}, true, {79, 118}},
      {"okButton", Kind::Command, "", {3600, 2520, 1695, 615}, "Ok", Font{"MS Sans Serif", 13.5}},
  };
}

std::vector<Control> StartWindowControls() {
  return {
      {"okButton", Kind::Command, "", {3480, 3720, 1575, 1095}, "OK", Font{"Arial", 14.25}},
      {"notice", Kind::Image, "", {120, 120, 4965, 2820}, {}, {}, {}, {}, true, {331, 188}},
      {"nameAndVersion",
       Kind::Image,
       "",
       {120, 3360, 3300, 1800},
       {},
       {},
       {},
       {},
       true,
       {220, 120}},
  };
}

QRect Pixels(const Twips& twips) {
  EXPECT_EQ(twips.left % 15, 0);
  EXPECT_EQ(twips.top % 15, 0);
  EXPECT_EQ(twips.width % 15, 0);
  EXPECT_EQ(twips.height % 15, 0);
  return {twips.left / 15, twips.top / 15, twips.width / 15, twips.height / 15};
}

QRgb Rgb(const QColor& colour) {
  return colour.rgb() & 0xFFFFFF;
}

QString CaptionOf(QWidget* widget, Kind kind) {
  switch (kind) {
    case Kind::Command:
      return qobject_cast<Button3D*>(widget)->caption();
    case Kind::Panel:
      return qobject_cast<Panel3D*>(widget)->caption();
    case Kind::Label:
      return qobject_cast<QLabel*>(widget)->text();
    case Kind::CheckBox:
      return qobject_cast<QCheckBox*>(widget)->text();
    case Kind::TextBox:
      return qobject_cast<QLineEdit*>(widget)->text();
    default:
      return {};
  }
}

bool IsKind(QWidget* widget, Kind kind) {
  switch (kind) {
    case Kind::Command:
      return qobject_cast<Button3D*>(widget) != nullptr;
    case Kind::Panel:
      return qobject_cast<Panel3D*>(widget) != nullptr;
    case Kind::Label:
      return qobject_cast<QLabel*>(widget) != nullptr;
    case Kind::Image:
      return qobject_cast<PictureBox*>(widget) != nullptr;
    case Kind::CheckBox:
      return qobject_cast<QCheckBox*>(widget) != nullptr;
    case Kind::TextBox:
      return qobject_cast<QLineEdit*>(widget) != nullptr;
    case Kind::ListBox:
      return qobject_cast<ListBox*>(widget) != nullptr;
  }
  return false;
}

QSize PictureSizeOf(QWidget* widget) {
  if (auto* command = qobject_cast<Button3D*>(widget)) return command->picture().size();
  if (auto* image = qobject_cast<PictureBox*>(widget)) return image->picture().size();
  return {0, 0};
}

std::optional<QRgb> BackOf(QWidget* widget, Kind kind) {
  if (kind == Kind::Panel) return Rgb(qobject_cast<Panel3D*>(widget)->backColour());
  if (!widget->autoFillBackground()) return std::nullopt;
  const bool field = kind == Kind::TextBox || kind == Kind::ListBox;
  return Rgb(widget->palette().color(field ? QPalette::Base : QPalette::Window));
}

QRgb ForeOf(QWidget* widget, Kind kind) {
  if (kind == Kind::Command) return Rgb(qobject_cast<Button3D*>(widget)->foreColour());
  return Rgb(widget->palette().color(QPalette::WindowText));
}

// Compares every control with its line; a failure names the control.
void ExpectControls(QWidget& window, QWidget& client, const std::vector<Control>& controls) {
  QSet<QString> listed;
  for (const Control& expected : controls) {
    SCOPED_TRACE(expected.name.toStdString());
    listed.insert(expected.name);
    auto* widget = window.findChild<QWidget*>(expected.name);
    ASSERT_NE(widget, nullptr) << "missing control";
    EXPECT_TRUE(IsKind(widget, expected.kind)) << widget->metaObject()->className();
    QWidget* parent =
        expected.parent.isEmpty() ? &client : window.findChild<QWidget*>(expected.parent);
    EXPECT_EQ(widget->parentWidget(), parent);
    EXPECT_EQ(widget->geometry(), Pixels(expected.place));
    if (expected.caption) {
      EXPECT_EQ(CaptionOf(widget, expected.kind), *expected.caption);
    }
    if (expected.font) {
      const QFont font = widget->font();
      EXPECT_EQ(font.family(), expected.font->face);
      EXPECT_DOUBLE_EQ(font.pointSizeF(), expected.font->points);
      EXPECT_EQ(font.bold(), expected.font->bold);
      EXPECT_EQ(font.underline(), expected.font->underline);
    }
    if (expected.back) {
      EXPECT_EQ(BackOf(widget, expected.kind), expected.back);
    }
    if (expected.fore) {
      EXPECT_EQ(ForeOf(widget, expected.kind), *expected.fore);
    }
    EXPECT_EQ(!widget->isHidden(), expected.visible);
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_EQ(PictureSizeOf(widget), expected.picture);
  }
  // Nothing on the window beyond the table (the parts that widgets make for themselves, such
  // as a list's scroll bars, have no control name).
  for (QWidget* widget : client.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;
    EXPECT_TRUE(listed.contains(name)) << "control not in the table: " << name.toStdString();
  }
}

class LayoutTest : public ::testing::Test {
 protected:
  WindowSet forms;
};

TEST_F(LayoutTest, MainWindowControlsMatchTheTable) {
  ExpectControls(forms.mainWindow(), *forms.mainWindow().surface, MainWindowControls());
}
TEST_F(LayoutTest, SetupWindowControlsMatchTheTable) {
  ExpectControls(forms.setupWindow(), forms.setupWindow(), SetupWindowControls());
}
TEST_F(LayoutTest, HiScoreListWindowControlsMatchTheTable) {
  ExpectControls(forms.hiScoreListWindow(), forms.hiScoreListWindow(), HiScoreListWindowControls());
}
TEST_F(LayoutTest, AnnouncementWindowControlsMatchTheTable) {
  ExpectControls(forms.announcementWindow(), forms.announcementWindow(),
                 AnnouncementWindowControls());
}
TEST_F(LayoutTest, ConfirmationWindowControlsMatchTheTable) {
  ExpectControls(forms.confirmationWindow(), forms.confirmationWindow(),
                 ConfirmationWindowControls());
}
TEST_F(LayoutTest, AboutWindowControlsMatchTheTable) {
  ExpectControls(forms.aboutWindow(), forms.aboutWindow(), AboutWindowControls());
}
TEST_F(LayoutTest, StartWindowControlsMatchTheTable) {
  ExpectControls(forms.startWindow(), forms.startWindow(), StartWindowControls());
}

struct WindowLine {
  const char* name;
  QString caption;
  Twips client;
  QRgb background;
};

TEST_F(LayoutTest, WindowsHaveTheirCaptionsPlacesAndFixedBorders) {
  const WindowLine windows[] = {
      {"mainWindow", "Ruvello II   V1.0", {60, 645, 8805, 5340}, kGrey},
      {"setupWindow", "Ruvello II", {720, 1845, 2835, 3315}, kGrey},
      {"hiScoreListWindow", "Hi-score list", {795, 405, 4905, 6255}, kGrey},
      {"announcementWindow", "Hi-score ", {1275, 2040, 4380, 1935}, kGrey},
      {"confirmationWindow", "Undo", {765, 2175, 4380, 1935}, kGrey},
      {"aboutWindow", "About", {60, 345, 6120, 3315}, 0x000000},
      {"startWindow", "Attention", {210, 810, 5175, 5265}, 0xFFFFFF},
  };
  QWidget* all[] = {&forms.mainWindow(),         &forms.setupWindow(),
                    &forms.hiScoreListWindow(),  &forms.announcementWindow(),
                    &forms.confirmationWindow(), &forms.aboutWindow(),
                    &forms.startWindow()};
  for (std::size_t i = 0; i < std::size(windows); ++i) {
    const WindowLine& expected = windows[i];
    SCOPED_TRACE(expected.name);
    QWidget* window = all[i];
    EXPECT_EQ(window->objectName(), expected.name);
    EXPECT_EQ(window->windowTitle(), expected.caption);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isHidden()) << "windows start hidden until the game shows them";
    QWidget* client = i == 0 ? static_cast<QWidget*>(forms.mainWindow().surface) : window;
    const QRect place = Pixels(expected.client);
    EXPECT_EQ(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()), place);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(Rgb(client->palette().color(QPalette::Window)), expected.background);
    EXPECT_FALSE(window->windowIcon().isNull());
  }
  // The menu bar sits on top of the main window's client area.
  MainWindow& mainWindow = forms.mainWindow();
  EXPECT_EQ(mainWindow.size(), QSize(587, 356 + mainWindow.menuBar()->height()));
  EXPECT_EQ(mainWindow.menuBar()->geometry().bottom() + 1, mainWindow.surface->y());
}

TEST_F(LayoutTest, PanelEdgesFollowTheirRoles) {
  MainWindow& mainWindow = forms.mainWindow();
  struct Edge {
    Panel3D* panel;
    Bevel outer;
    Bevel inner;
    int width;
  };
  const Edge edges[] = {
      {mainWindow.scoreColumns[0][5], Bevel::Sunken, Bevel::Flat, 1},
      {mainWindow.scoreColumns[3][23], Bevel::Sunken, Bevel::Flat, 1},
      {forms.setupWindow().seatPanels[3], Bevel::Sunken, Bevel::Flat, 1},
      {mainWindow.topTenPanels[4], Bevel::Flat, Bevel::Flat, 1},
      {forms.announcementWindow().message, Bevel::Flat, Bevel::Sunken, 1},
      {forms.confirmationWindow().question, Bevel::Flat, Bevel::Sunken, 1},
      {mainWindow.dieFrames[1], Bevel::Raised, Bevel::Sunken, 1},
      {mainWindow.dieFrames[6], Bevel::Raised, Bevel::Sunken, 1},
      {mainWindow.previewFrame, Bevel::Raised, Bevel::Sunken, 1},
      {mainWindow.throwsLeftCaption, Bevel::Raised, Bevel::Sunken, 1},
      {mainWindow.topTenCaption, Bevel::Raised, Bevel::Sunken, 2},
      {mainWindow.nameHeading, Bevel::Raised, Bevel::Flat, 1},
      {mainWindow.namePanels[2], Bevel::Raised, Bevel::Flat, 1},
  };
  for (const Edge& edge : edges) {
    SCOPED_TRACE(edge.panel->objectName().toStdString());
    EXPECT_EQ(edge.panel->bevelOuter(), edge.outer);
    EXPECT_EQ(edge.panel->bevelInner(), edge.inner);
    EXPECT_EQ(edge.panel->bevelWidth(), edge.width);
  }
  EXPECT_EQ(mainWindow.throwsLeftCaption->captionAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(mainWindow.topTenCaption->captionAlignment(), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(mainWindow.nameHeading->captionAlignment(), Qt::AlignCenter);
}

TEST_F(LayoutTest, FreeTextsNameTheProgramAndItsVersion) {
  for (QLabel* label : {forms.mainWindow().versionLine, forms.aboutWindow().programName,
                        forms.aboutWindow().version}) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QString text = label->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Ruvello II")) || text.contains(QStringLiteral("1.0")))
        << text.toStdString();
  }
  const QString both =
      forms.aboutWindow().programName->text() + forms.aboutWindow().version->text();
  EXPECT_TRUE(both.contains(QStringLiteral("Ruvello II")) && both.contains(QStringLiteral("1.0")));
}

TEST_F(LayoutTest, OldFacesResolveToMetricCompatibleOnes) {
  if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
    GTEST_SKIP() << "no Liberation fonts";
  EXPECT_EQ(QFontInfo(forms.mainWindow().font()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(forms.aboutWindow().programName->font()).family(),
            QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(forms.mainWindow().throwButton->font()).family(),
            QStringLiteral("Liberation Sans"));
}

TEST_F(LayoutTest, SetUpWindowTabsThroughComputerBoxesOkThenNames) {
  SetupWindow& form = forms.setupWindow();
  form.show();
  QApplication::setActiveWindow(&form);
  form.computerBoxes[1]->setFocus();
  const QStringList expected = {"computerBoxes[2]", "computerBoxes[3]", "computerBoxes[4]",
                                "okButton",         "nameBoxes[1]",     "nameBoxes[2]",
                                "nameBoxes[3]",     "nameBoxes[4]",     "computerBoxes[1]"};
  QStringList order;
  for (int step = 0; step < expected.size(); ++step) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QWidget* next = focused->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()) {
      next = next->nextInFocusChain();
    }
    next->setFocus(Qt::TabFocusReason);
    order.append(next->objectName());
  }
  EXPECT_EQ(order, expected);
}

struct MenuLine {
  const char* name;
  const char* menu;  // the menu it stands in, "" for the menu bar
  QString caption;
  QKeySequence shortcut;
  std::optional<bool> checked;  // empty: no check mark
};

// The menu bar's button for menus that do not fit makes its icon only when it is first
// drawn; drawn, it is the classic style's own.
TEST_F(LayoutTest, MenuBarOverflowButtonDrawsTheStyleIcon) {
  forms.startWindow();  // built first, as the program does
  const auto* button = forms.mainWindow().menuBar()->findChild<QToolButton*>(
      QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(button, nullptr);
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  const QIcon expected = windows->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  for (const qreal ratio : {1.0, 2.0}) {
    const QImage shown = button->icon().pixmap(QSize(16, 16), ratio).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, expected.pixmap(QSize(16, 16), ratio).toImage()) << ratio << "x";
  }
}

TEST_F(LayoutTest, MenusFollowTheMenuTree) {
  MainWindow& form = forms.mainWindow();
  const MenuLine lines[] = {
      {"fileMenuItem", "", "&File", {}, {}},
      {"newGameItem", "fileMenuItem", "&New game", QKeySequence(Qt::Key_F2), {}},
      {"hiScoreListItem", "fileMenuItem", "&Hi-score list", QKeySequence(Qt::Key_F3), {}},
      {"fileSeparator", "fileMenuItem", "", {}, {}},
      {"exitItem", "fileMenuItem", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_F4), {}},
      {"settingsMenuItem", "", "&Settings", {}, {}},
      {"undoWithComputerItem", "settingsMenuItem", "&Undo in games with Computer", {}, true},
      {"tipItem", "settingsMenuItem", "&Tip", {}, true},
      {"diceSpeedMenuItem", "settingsMenuItem", "&Dices", {}, {}},
      {"diceSlowItem", "diceSpeedMenuItem", "Slow", {}, false},
      {"diceMediumItem", "diceSpeedMenuItem", "Medium", {}, true},
      {"diceFastItem", "diceSpeedMenuItem", "Fast", {}, false},
      {"computerDelayMenuItem", "settingsMenuItem", "&Time delay between CMP turns", {}, {}},
      {"delayLongItem", "computerDelayMenuItem", "&Long", {}, false},
      {"delayMediumItem", "computerDelayMenuItem", "&Medium", {}, true},
      {"delayShortItem", "computerDelayMenuItem", "&Short", {}, false},
      {"computerPlayersMenuItem", "settingsMenuItem", "Computer &players", {}, {}},
      {"computerClassicItem", "computerPlayersMenuItem", "&Classic", {}, true},
      {"computerStrongItem", "computerPlayersMenuItem", "&Strong", {}, false},
      {"helpMenuItem", "", "?", {}, {}},
      {"rulesItem", "helpMenuItem", "&Rules", QKeySequence(Qt::Key_F1), {}},
      {"hintItem", "helpMenuItem", "&Hint", QKeySequence(Qt::Key_H), {}},
      {"aboutItem", "helpMenuItem", "About", {}, {}},
  };
  std::map<QString, QStringList> shownIn;
  for (const MenuLine& line : lines) {
    SCOPED_TRACE(line.name);
    auto* action = form.findChild<QAction*>(QString::fromLatin1(line.name));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), line.caption);
    EXPECT_EQ(action->shortcut(), line.shortcut);
    EXPECT_EQ(action->isCheckable(), line.checked.has_value());
    if (line.checked) {
      EXPECT_EQ(action->isChecked(), *line.checked);
    }
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(action->isSeparator(),
              QString::fromLatin1(line.name) == QStringLiteral("fileSeparator"));
    shownIn[QString::fromLatin1(line.menu)].append(QString::fromLatin1(line.name));
  }
  // Display order within each menu.
  const auto namesIn = [](const QList<QAction*>& actions) {
    QStringList names;
    for (QAction* action : actions) names.append(action->objectName());
    return names;
  };
  EXPECT_EQ(namesIn(form.menuBar()->actions()), shownIn[QString()]);
  EXPECT_EQ(namesIn(form.fileMenu->actions()), shownIn[QStringLiteral("fileMenuItem")]);
  EXPECT_EQ(namesIn(form.settingsMenu->actions()), shownIn[QStringLiteral("settingsMenuItem")]);
  EXPECT_EQ(namesIn(form.diceSpeedMenu->actions()), shownIn[QStringLiteral("diceSpeedMenuItem")]);
  EXPECT_EQ(namesIn(form.computerDelayMenu->actions()),
            shownIn[QStringLiteral("computerDelayMenuItem")]);
  EXPECT_EQ(namesIn(form.computerPlayersMenu->actions()),
            shownIn[QStringLiteral("computerPlayersMenuItem")]);
  EXPECT_EQ(namesIn(form.helpMenu->actions()), shownIn[QStringLiteral("helpMenuItem")]);
}

TEST_F(LayoutTest, SpeedAndDelayItemsAreExclusiveGroups) {
  MainWindow& form = forms.mainWindow();
  struct Group {
    QList<QAction*> items;
  };
  for (const Group& group :
       {Group{{form.diceSlowItem, form.diceMediumItem, form.diceFastItem}},
        Group{{form.delayLongItem, form.delayMediumItem, form.delayShortItem}}}) {
    QActionGroup* shared = group.items.front()->actionGroup();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* item : group.items) EXPECT_EQ(item->actionGroup(), shared);
    // Choosing one item takes the mark from the others.
    group.items.front()->trigger();
    for (QAction* item : group.items) EXPECT_EQ(item->isChecked(), item == group.items.front());
  }
  EXPECT_EQ(form.undoWithComputerItem->actionGroup(), nullptr);
  EXPECT_EQ(form.tipItem->actionGroup(), nullptr);
}

}  // namespace
}  // namespace ruvello
