// The windows against their layout tables (ui/windows/layout.h): each control took its line's
// place, caption, font, colours and first visibility, and lies by the rules of a layout: inside
// its container, overlapping another only where the table says the overlap is designed. Then
// the menus, the tab order and what the tables do not hold.

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/qt_printers.h"
#include "ui/kit/area_check_box.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/window_surface.h"
#include "ui/windows/layout.h"
#include "ui/windows/window_set.h"

namespace ruvello {
namespace {

// The font of every window, for the controls whose line names none.
const FontLine kWindowFont{QStringLiteral("MS Sans Serif"), 8};

// The faces a layout's font may come out as: itself, or one with its proportions.
const std::map<QString, QStringList> kMetricCompatibleFaces = {
    {QStringLiteral("Arial"), {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}},
    {QStringLiteral("MS Sans Serif"),
     {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}},
};

// Pairs a window's layout with the list of its control lines, so that each test can walk any
// window in the same way. Both members only point into the layout, so the layout must outlive the
// Table.
struct Table {
  const WindowLayout* layout;
  std::vector<const ControlLine*> controls;
};

// Each layout has its own type. This template asks only that its address converts to a
// WindowLayout pointer and that it has controls(). The address is kept, so pass a layout that
// stays alive, not a temporary.
template <typename Layout>
Table TableOf(const Layout& layout) {
  return {&layout, layout.controls()};
}

// A window, its client area (the main window's lies below the menu bar) and its table.
struct WindowCase {
  // This becomes the last part of the test's name, so it must be unique among the rows and hold
  // only letters, digits and underscores, as GoogleTest demands.
  const char* name;
  // The row holds functions, not widgets: kWindows is filled before main() creates the
  // QApplication, when no widget may exist yet. Each test passes in its own WindowSet.
  QWidget& (*window)(WindowSet&);
  QWidget& (*client)(WindowSet&);
  Table (*table)();
};

// GoogleTest finds this by the argument's namespace and prints the window's name in its messages
// instead of the bytes of the struct.
void PrintTo(const WindowCase& window, std::ostream* out) {
  *out << window.name;
}

// Turns a typed getter of WindowSet into a plain function that returns QWidget&, so getters with
// different return types fit the one pointer type in WindowCase.
template <typename Window, Window& (WindowSet::*get)()>
QWidget& Get(WindowSet& forms) {
  return (forms.*get)();
}

// A new row puts its window through every WindowLayoutTest test. For the main window the two
// getters differ, since its controls stand on `surface`; in the other rows the window is its own
// client area. The lambdas capture nothing, which lets them convert to function pointers.
const WindowCase kWindows[] = {
    {"MainWindow", Get<MainWindow, &WindowSet::mainWindow>,
     [](WindowSet& forms) -> QWidget& { return *forms.mainWindow().surface; },
     [] { return TableOf(MainLayout()); }},
    {"SetupWindow", Get<SetupWindow, &WindowSet::setupWindow>,
     Get<SetupWindow, &WindowSet::setupWindow>, [] { return TableOf(SetupLayout()); }},
    {"HiScoreListWindow", Get<HiScoreListWindow, &WindowSet::hiScoreListWindow>,
     Get<HiScoreListWindow, &WindowSet::hiScoreListWindow>,
     [] { return TableOf(HiScoreListLayout()); }},
    {"AnnouncementWindow", Get<AnnouncementWindow, &WindowSet::announcementWindow>,
     Get<AnnouncementWindow, &WindowSet::announcementWindow>,
     [] { return TableOf(AnnouncementLayout()); }},
    {"ConfirmationWindow", Get<ConfirmationWindow, &WindowSet::confirmationWindow>,
     Get<ConfirmationWindow, &WindowSet::confirmationWindow>,
     [] { return TableOf(ConfirmationLayout()); }},
    {"ResetQuestionWindow", Get<ResetQuestionWindow, &WindowSet::resetQuestionWindow>,
     Get<ResetQuestionWindow, &WindowSet::resetQuestionWindow>,
     [] { return TableOf(ResetQuestionLayout()); }},
    {"AboutWindow", Get<AboutWindow, &WindowSet::aboutWindow>,
     Get<AboutWindow, &WindowSet::aboutWindow>, [] { return TableOf(AboutLayout()); }},
    {"StartWindow", Get<StartWindow, &WindowSet::startWindow>,
     Get<StartWindow, &WindowSet::startWindow>, [] { return TableOf(StartLayout()); }},
};

Rgb RgbOf(const QColor& colour) {
  // QColor::rgb() carries the alpha in its top byte, and the tables' colours are compared without
  // it: 0xFFC0C0C0 becomes 0xC0C0C0.
  return colour.rgb() & 0xFFFFFF;
}

// A place that is no whole number of pixels would be cut short without a word.
void ExpectWholePixels(const TwipRect& twips) {
  // Comparing the remainder with zero holds for negative places too, such as those left of or
  // above the container.
  EXPECT_EQ(twips.left % kTwipsPerPixel, 0);
  EXPECT_EQ(twips.top % kTwipsPerPixel, 0);
  EXPECT_EQ(twips.width % kTwipsPerPixel, 0);
  EXPECT_EQ(twips.height % kTwipsPerPixel, 0);
}

// qobject_cast also accepts a subclass, so this asks whether the widget can serve as the kind, not
// whether it is exactly that class. The switch has no default, so a compiler can warn when a new
// ControlKind lacks its case; until it gets one, its controls fail as the wrong kind.
bool IsKind(QWidget* widget, ControlKind kind) {
  switch (kind) {
    case ControlKind::Command:
      return qobject_cast<Button3D*>(widget) != nullptr;
    case ControlKind::Panel:
      return qobject_cast<Panel3D*>(widget) != nullptr;
    case ControlKind::Label:
      return qobject_cast<QLabel*>(widget) != nullptr;
    case ControlKind::Image:
      return qobject_cast<PictureBox*>(widget) != nullptr;
    case ControlKind::CheckBox:
      return qobject_cast<AreaCheckBox*>(widget) != nullptr;
    case ControlKind::TextBox:
      return qobject_cast<QLineEdit*>(widget) != nullptr;
    case ControlKind::ListBox:
      return qobject_cast<ListBox*>(widget) != nullptr;
  }
  return false;
}

// The caption of a kind that shows one.
std::optional<QString> CaptionOf(QWidget* widget) {
  if (auto* command = qobject_cast<Button3D*>(widget)) return command->caption();
  if (auto* panel = qobject_cast<Panel3D*>(widget)) return panel->caption();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* check = qobject_cast<QCheckBox*>(widget)) return check->text();
  if (auto* text = qobject_cast<QLineEdit*>(widget)) return text->text();
  // No value means that the widget has no caption to read, which is different from an empty
  // caption. ControlsTakeTheirLines then demands that the table line has none either.
  return std::nullopt;
}

// Widgets that are neither a button nor a picture box give a null picture, so a table line that
// names a picture for one of them fails the test.
Picture PictureShownBy(QWidget* widget) {
  if (auto* command = qobject_cast<Button3D*>(widget)) return command->picture();
  if (auto* image = qobject_cast<PictureBox*>(widget)) return image->picture();
  return {};
}

std::optional<Rgb> BackOf(QWidget* widget, ControlKind kind) {
  if (kind == ControlKind::Panel) return RgbOf(qobject_cast<Panel3D*>(widget)->backColour());
  // Without autoFillBackground a widget paints no ground of its own and its container shows
  // through. The table says the same by leaving `back` empty.
  if (!widget->autoFillBackground()) return std::nullopt;
  // Qt paints the ground of entry fields and lists with the Base role and that of other widgets
  // with Window, so the role to read depends on the kind.
  const bool field = kind == ControlKind::TextBox || kind == ControlKind::ListBox;
  return RgbOf(widget->palette().color(field ? QPalette::Base : QPalette::Window));
}

Rgb ForeOf(QWidget* widget, ControlKind kind) {
  if (kind == ControlKind::Command) return RgbOf(qobject_cast<Button3D*>(widget)->foreColour());
  return RgbOf(widget->palette().color(QPalette::WindowText));
}

void ExpectFont(const QFont& font, const FontLine& expected) {
  // family() gives the face that was asked for, not the one the machine supplied.
  // NoFontFallsBackToOtherProportions looks at the latter.
  EXPECT_EQ(font.family(), expected.face);
  EXPECT_DOUBLE_EQ(font.pointSizeF(), expected.points);
  // `style` is a set of bit flags. Comparing the masked value with zero makes it a bool that can
  // stand against bold() and underline().
  EXPECT_EQ(font.bold(), (expected.style & kBold) != 0);
  EXPECT_EQ(font.underline(), (expected.style & kUnderline) != 0);
}

// Whether `pattern` names the control `fullName`: itself, or its array.
bool Names(const QString& pattern, const QString& fullName) {
  // The pattern "computerBoxes" matches "computerBoxes[2]", because section() cuts the name at the
  // bracket, while the pattern "computerBoxes[2]" matches that one control alone. A name without a
  // bracket comes back whole, so both comparisons are then the same.
  return pattern == fullName || pattern == fullName.section(QLatin1Char('['), 0, 0);
}

// GoogleTest builds this fixture anew for every test and window, so each test starts with a fresh
// WindowSet. The tests reach the widgets through window(), client() and built(), which ask the
// current parameter which window is meant.
class WindowLayoutTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  QWidget& window() { return GetParam().window(forms); }
  QWidget& client() { return GetParam().client(forms); }
  QWidget* control(const ControlLine& line) {
    // findChild searches all levels, so a control inside a panel is found as well. Whether it has
    // the right parent is checked in ControlsTakeTheirLines.
    return client().findChild<QWidget*>(line.fullName());
  }
  // The built control of every line; a failure names the missing ones.
  std::vector<std::pair<const ControlLine*, QWidget*>> built() {
    std::vector<std::pair<const ControlLine*, QWidget*>> controls;
    for (const ControlLine* line : table.controls) {
      QWidget* widget = control(*line);
      // This does not stop the test: a missing control is reported and left out, and the caller
      // goes on with the others. An ASSERT could not stand here, as it needs a function that
      // returns void.
      EXPECT_NE(widget, nullptr) << "missing control " << line->fullName().toStdString();
      if (widget != nullptr) controls.emplace_back(line, widget);
    }
    return controls;
  }

  WindowSet forms;
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() may already be
  // used in a member's initialiser.
  const Table table = GetParam().table();
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowLayoutTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           // Names the instance after its window, as in
                           // Windows/WindowLayoutTest.WindowTakesItsLine/SetupWindow, so that one
                           // window can be picked with a filter.
                           return std::string(info.param.name);
                         });

TEST_P(WindowLayoutTest, WindowTakesItsLine) {
  const WindowLine& line = table.layout->window;
  QWidget& form = window();
  EXPECT_EQ(form.objectName(), line.name);
  EXPECT_EQ(form.windowTitle(), line.title);
  EXPECT_TRUE(form.isWindow());
  EXPECT_TRUE(form.isHidden()) << "windows start hidden until the game shows them";
  ExpectWholePixels(line.client);
  // The client area's own origin is mapped to the screen, so for the main window the place
  // compared is that of the surface below the menu bar, not that of the whole window.
  EXPECT_EQ(QRect(client().mapToGlobal(QPoint(0, 0)), client().size()), PixelsOf(line.client));
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not resizable";
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
  EXPECT_EQ(RgbOf(client().palette().color(QPalette::Window)), line.background);
  EXPECT_FALSE(form.windowIcon().isNull());
  ExpectFont(form.font(), kWindowFont);
}

// Each control is of its line's kind, in its container, with its place, caption, font,
// colours, edges, first visibility and first picture.
TEST_P(WindowLayoutTest, ControlsTakeTheirLines) {
  for (const auto& [line, widget] : built()) {
    SCOPED_TRACE(line->fullName().toStdString());
    EXPECT_TRUE(IsKind(widget, line->kind)) << widget->metaObject()->className();
    // An empty container name in the table stands for the client area itself.
    QWidget* container =
        line->container.isEmpty() ? &client() : client().findChild<QWidget*>(line->container);
    // This one ends the test at once, because without the container neither the parent nor the
    // place below can be judged.
    ASSERT_NE(container, nullptr) << "no container " << line->container.toStdString();
    // geometry() is relative to the parent, so the place checked next means what the table says
    // only if the parent is right.
    EXPECT_EQ(widget->parentWidget(), container);
    ExpectWholePixels(line->place);
    EXPECT_EQ(widget->geometry(), PixelsOf(line->place));
    const std::optional<QString> caption = CaptionOf(widget);
    if (caption) {
      EXPECT_EQ(*caption, line->caption);
    } else {
      EXPECT_TRUE(line->caption.isEmpty()) << "a caption it cannot show";
    }
    // Images show no text, so their font is left out. A line that names no font must have taken
    // the window's.
    if (line->kind != ControlKind::Image)
      ExpectFont(widget->font(), line->font.value_or(kWindowFont));
    // Two optionals are equal when both are empty or both hold the same colour. A ground that the
    // table does not name fails just as a wrong colour does.
    EXPECT_EQ(BackOf(widget, line->kind), line->back) << "every ground named in the table";
    EXPECT_EQ(ForeOf(widget, line->kind), line->fore);
    // isVisible() would be false for every control here, since the window has not been shown.
    // isHidden() tells whether the control itself is to stay hidden when its window appears.
    EXPECT_EQ(!widget->isHidden(), line->shown);
    EXPECT_TRUE(widget->isEnabled());

    const Picture picture = PictureShownBy(widget);
    EXPECT_EQ(picture.isNull(), line->picture.isEmpty());
    EXPECT_EQ(picture.size(), PictureOf(*line).size());
    // An image shows its picture from its top-left corner: the box is cut to the picture.
    const auto* image = qobject_cast<PictureBox*>(widget);
    // A stretched image scales its picture to the box, and a box without a first picture has no
    // size to match, so both are exempt.
    if (image != nullptr && !image->stretch() && !picture.isNull()) {
      EXPECT_EQ(widget->size(), picture.size());
    }
    if (const auto* panel = qobject_cast<Panel3D*>(widget)) {
      EXPECT_EQ(panel->bevelOuter(), line->edges.outer);
      EXPECT_EQ(panel->bevelInner(), line->edges.inner);
      EXPECT_EQ(panel->bevelWidth(), line->edges.width);
      EXPECT_EQ(panel->borderWidth(), line->edges.border);
      EXPECT_EQ(panel->captionAlignment(), line->captionAlignment);
    }
  }
}

// Nothing on the window beyond the table (the parts that widgets make for themselves, such as
// a list's scroll bars, have no control name).
TEST_P(WindowLayoutTest, NothingOnTheWindowBeyondTheTable) {
  QSet<QString> listed;
  for (const ControlLine* line : table.controls) listed.insert(line->fullName());
  // The set drops repeated names, so a smaller count shows that two lines share one. That matters
  // because findChild by name would give the same widget for both.
  EXPECT_EQ(listed.size(), static_cast<qsizetype>(table.controls.size())) << "a name twice";
  for (QWidget* widget : client().findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    // Qt gives some of its inner widgets names that begin with "qt_", such as
    // qt_menubar_ext_button. They come with a widget and are not controls of a table.
    if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;
    EXPECT_TRUE(listed.contains(name)) << "control not in the table: " << name.toStdString();
  }
}

// A font that the machine lacks would fall back to another with other proportions, and the
// captions would no longer fit their controls.
TEST_P(WindowLayoutTest, NoFontFallsBackToOtherProportions) {
  // The window's own font heads the list, and the controls' fonts follow in the order of the
  // table.
  std::vector<std::pair<QString, QFont>> fonts{{window().objectName(), window().font()}};
  for (const auto& [line, widget] : built()) fonts.emplace_back(line->fullName(), widget->font());
  for (const auto& [name, font] : fonts) {
    SCOPED_TRACE(name.toStdString());
    const auto faces = kMetricCompatibleFaces.find(font.family());
    // Must stop the test here, since the next line reads through the iterator.
    ASSERT_NE(faces, kMetricCompatibleFaces.end()) << "a face of no layout";
    // QFontInfo tells which face the machine really uses. A request for "Arial" that comes out as
    // "Liberation Sans" passes, as the map lists it; a face outside the list fails.
    EXPECT_TRUE(faces->second.contains(QFontInfo(font).family()))
        << QFontInfo(font).family().toStdString();
  }
}

// Each control lies wholly inside its container, the client area for most; a picture store
// wholly outside, where it is never seen.
TEST_P(WindowLayoutTest, ControlsLieInsideTheirContainers) {
  for (const auto& [line, widget] : built()) {
    SCOPED_TRACE(line->fullName().toStdString());
    // rect() starts at (0, 0) in the parent's own coordinates, the same ones in which the child's
    // geometry() is given.
    const QRect inside = widget->parentWidget()->rect();
    if (line->outsideClient) {
      // Even a partial overlap counts as intersecting, so a store that sticks into its container
      // by one pixel fails.
      EXPECT_FALSE(inside.intersects(widget->geometry()))
          << ::testing::PrintToString(widget->geometry());
    } else {
      // Shared edges are allowed: a control that fills its container exactly still lies inside it.
      EXPECT_TRUE(inside.contains(widget->geometry()))
          << ::testing::PrintToString(widget->geometry()) << " in "
          << ::testing::PrintToString(inside);
    }
  }
}

// Two controls of one container overlap only where the table lists the overlap, and no deeper
// than it says; and every overlap it lists is there.
TEST_P(WindowLayoutTest, ControlsOverlapOnlyWhereDesigned) {
  const std::vector<DesignedOverlap>& designed = table.layout->overlaps;
  // One flag for each listed overlap, set when a pair of controls matches it and read after the
  // loops to find the entries that matched nothing.
  std::vector<bool> seen(designed.size(), false);
  const auto controls = built();
  for (std::size_t a = 0; a < controls.size(); ++a) {
    // Starting at a + 1 takes each pair once and never sets a control against itself.
    for (std::size_t b = a + 1; b < controls.size(); ++b) {
      QWidget* first = controls[a].second;
      QWidget* second = controls[b].second;
      // Places in different containers are measured from different origins, so comparing them
      // would say nothing.
      if (first->parentWidget() != second->parentWidget()) continue;
      const QRect overlap = first->geometry().intersected(second->geometry());
      // Controls that only touch do not overlap: one at x 0 with width 10 ends at pixel 9, and its
      // neighbour at x 10 shares none of them.
      if (overlap.isEmpty()) continue;
      const QString one = first->objectName();
      const QString other = second->objectName();
      SCOPED_TRACE((one + QStringLiteral(" and ") + other).toStdString());
      // The depth is the shorter side of the shared area: a strip 40 wide and 2 high is 2 deep,
      // however long the edge along which the controls meet.
      const int depth = std::min(overlap.width(), overlap.height());
      bool listed = false;
      for (std::size_t at = 0; at < designed.size(); ++at) {
        const DesignedOverlap& pair = designed[at];
        // The table may name the two in either order. The search does not stop at a match, so when
        // several entries fit a pair, for instance through an array's name, each is marked as seen
        // and each one's depth must hold.
        if ((Names(pair.first, one) && Names(pair.second, other)) ||
            (Names(pair.first, other) && Names(pair.second, one))) {
          listed = true;
          seen[at] = true;
          EXPECT_LE(depth, pair.depth) << "overlap " << ::testing::PrintToString(overlap);
        }
      }
      EXPECT_TRUE(listed) << "an overlap not designed: " << ::testing::PrintToString(overlap);
    }
  }
  for (std::size_t at = 0; at < designed.size(); ++at) {
    // For an entry that names an array, one overlapping pair is enough; not every element has to
    // take part.
    EXPECT_TRUE(seen[at]) << "a designed overlap that is not there: "
                          << designed[at].first.toStdString() << " and "
                          << designed[at].second.toStdString();
  }
}

// For tests of a particular window, which need no table row as a parameter. Each test gets its own
// WindowSet.
class LayoutTest : public ::testing::Test {
 protected:
  WindowSet forms;
};

// The menu bar sits on top of the main window's client area, the window just as tall as both.
TEST_F(LayoutTest, MenuBarSitsOnTheMainWindowsClientArea) {
  MainWindow& mainWindow = forms.mainWindow();
  const QRect client = PixelsOf(MainLayout().window.client);
  EXPECT_EQ(mainWindow.size(),
            QSize(client.width(), client.height() + mainWindow.menuBar()->height()));
  // QRect::bottom() is the last row inside the rectangle, y + height - 1, hence the + 1: a bar 20
  // high at y 0 has its bottom at 19, and the surface must start at 20.
  EXPECT_EQ(mainWindow.menuBar()->geometry().bottom() + 1, mainWindow.surface->y());
}

TEST_F(LayoutTest, FreeTextsNameTheProgramAndItsVersion) {
  for (QLabel* label : {forms.mainWindow().versionLine, forms.aboutWindow().programName,
                        forms.aboutWindow().version}) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QString text = label->text();
    // Each label need hold only the name or the version. The check on `both` below then makes sure
    // that the About window shows the two, whichever label carries which.
    EXPECT_TRUE(text.contains(QStringLiteral("Ruvello II")) || text.contains(QStringLiteral("1.0")))
        << text.toStdString();
  }
  const QString both =
      forms.aboutWindow().programName->text() + forms.aboutWindow().version->text();
  EXPECT_TRUE(both.contains(QStringLiteral("Ruvello II")) && both.contains(QStringLiteral("1.0")));
}

// Follows Qt's focus chain by hand instead of sending Tab keys, and notes the name of each widget
// that takes the focus.
TEST_F(LayoutTest, SetUpWindowTabsThroughComputerBoxesOkThenNames) {
  SetupWindow& form = forms.setupWindow();
  // The window must be shown and active first: the walk below skips invisible widgets, and
  // focusWidget() reports the focus of the active window.
  form.show();
  QApplication::setActiveWindow(&form);
  // The walk starts on the first box, so the first name noted is computerBoxes[2]. The ninth step
  // comes round to computerBoxes[1], which shows that the order closes into a ring.
  form.computerBoxes[1]->setFocus();
  const QStringList expected = {"computerBoxes[2]", "computerBoxes[3]", "computerBoxes[4]",
                                "okButton",         "nameBoxes[1]",     "nameBoxes[2]",
                                "nameBoxes[3]",     "nameBoxes[4]",     "computerBoxes[1]"};
  QStringList order;
  for (int step = 0; step < expected.size(); ++step) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QWidget* next = focused->nextInFocusChain();
    // Passes over what the Tab key would pass over: widgets that take no focus by Tab, hidden ones
    // and disabled ones. The chain is a ring, so at the latest the search ends on the focused
    // widget itself, if that one still qualifies.
    while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()) {
      next = next->nextInFocusChain();
    }
    next->setFocus(Qt::TabFocusReason);
    order.append(next->objectName());
  }
  EXPECT_EQ(order, expected);
}

// One expected entry of the menu tree. `name` is the action's object name, and `menu` is the
// object name of the action that opens the menu it belongs to.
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
  // A style of its own gives the icon to compare with, whatever style the application runs in.
  // QStyleFactory::create leaves the ownership to the caller, hence the unique_ptr.
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  const QIcon expected = windows->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  // At ratio 2 the same 16 x 16 place asks for up to 32 x 32 pixels, so the icon is compared at
  // both sharpnesses.
  for (const qreal ratio : {1.0, 2.0}) {
    const QImage shown = button->icon().pixmap(QSize(16, 16), ratio).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, expected.pixmap(QSize(16, 16), ratio).toImage()) << ratio << "x";
  }
}

TEST_F(LayoutTest, MenusFollowTheMenuTree) {
  MainWindow& form = forms.mainWindow();
  // The rows of one menu must stand in the order in which it shows them, because the lists
  // compared at the end are built from them. In the last column {} means that the item has no
  // check mark at all, while false means one that starts unset, as for the languages.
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
      {"computerExpertItem", "computerPlayersMenuItem", "&Expert", {}, false},
      {"languageMenuItem", "settingsMenuItem", "&Language", {}, {}},
      {"languageItems[0]", "languageMenuItem", "English", {}, false},
      {"languageItems[1]", "languageMenuItem", "Deutsch", {}, false},
      {"languageItems[2]", "languageMenuItem", "Fran\u00e7ais", {}, false},
      {"languageItems[3]", "languageMenuItem", "Svenska", {}, false},
      {"languageItems[4]", "languageMenuItem", "Espa\u00f1ol", {}, false},
      {"helpMenuItem", "", "?", {}, {}},
      {"rulesItem", "helpMenuItem", "&Rules", QKeySequence(Qt::Key_F1), {}},
      {"hintItem", "helpMenuItem", "&Hint", QKeySequence(Qt::Key_H), {}},
      {"reviewItem", "helpMenuItem", "Re&view", {}, {}},
      {"statisticsItem", "helpMenuItem", "&Statistics", {}, {}},
      {"aboutItem", "helpMenuItem", "About", {}, {}},
  };
  // Collects the names of each menu's entries under the name of that menu, in the order of the
  // rows.
  std::map<QString, QStringList> shownIn;
  for (const MenuLine& line : lines) {
    SCOPED_TRACE(line.name);
    auto* action = form.findChild<QAction*>(QString::fromLatin1(line.name));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), line.caption);
    EXPECT_EQ(action->shortcut(), line.shortcut);
    // Checked before the mark's state, so that an item which cannot be marked does not pass for
    // one whose mark is merely unset.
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
  // Whole lists are compared, so an entry that is extra, missing or out of order fails, which
  // looking up each name alone would not show.
  EXPECT_EQ(namesIn(form.menuBar()->actions()), shownIn[QString()]);
  EXPECT_EQ(namesIn(form.fileMenu->actions()), shownIn[QStringLiteral("fileMenuItem")]);
  EXPECT_EQ(namesIn(form.settingsMenu->actions()), shownIn[QStringLiteral("settingsMenuItem")]);
  EXPECT_EQ(namesIn(form.diceSpeedMenu->actions()), shownIn[QStringLiteral("diceSpeedMenuItem")]);
  EXPECT_EQ(namesIn(form.computerDelayMenu->actions()),
            shownIn[QStringLiteral("computerDelayMenuItem")]);
  EXPECT_EQ(namesIn(form.computerPlayersMenu->actions()),
            shownIn[QStringLiteral("computerPlayersMenuItem")]);
  EXPECT_EQ(namesIn(form.languageMenu->actions()), shownIn[QStringLiteral("languageMenuItem")]);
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
    // The first item's group is the measure for the others. It must exist, or items without any
    // group would all agree on null.
    QActionGroup* shared = group.items.front()->actionGroup();
    ASSERT_NE(shared, nullptr);
    // Exclusive, unlike ExclusiveOptional, also keeps the marked item marked when it is chosen
    // again, so one choice stays in force.
    EXPECT_EQ(shared->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* item : group.items) EXPECT_EQ(item->actionGroup(), shared);
    // Choosing one item takes the mark from the others.
    group.items.front()->trigger();
    // The first items, diceSlowItem and delayLongItem, start without the mark, which is on the
    // medium ones. Triggering them therefore has to move it.
    for (QAction* item : group.items) EXPECT_EQ(item->isChecked(), item == group.items.front());
  }
  // These two are switches on their own. In a shared exclusive group they could not both be on, as
  // they are at the start.
  EXPECT_EQ(form.undoWithComputerItem->actionGroup(), nullptr);
  EXPECT_EQ(form.tipItem->actionGroup(), nullptr);
}

}  // namespace
}  // namespace ruvello
