#pragma once

// The layout of the windows, one table per window: every control's place, caption,
// font, colours, edges, first visibility and first picture. The windows build their controls
// from these tables; the layout test checks the built windows against them and against the
// rules every layout keeps (inside its container, no overlap that is not listed here).

#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "game/constants.h"
#include "ui/kit/bevel.h"
#include "ui/kit/control_index.h"
#include "ui/kit/picture.h"
#include "ui/look.h"
#include "view/sheet_view.h"

namespace ruvello {

// A rectangle in twips, 15 to the pixel.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
QRect PixelsOf(const TwipRect& twips);

enum class ControlKind { Command, Panel, Label, Image, CheckBox, TextBox, ListBox };

// A font as LayoutFont takes it: face, points and FontStyle flags.
struct FontLine {
  QString face;
  qreal points = 0;
  int style = kPlain;
};
QFont FontOf(const FontLine& font);

// A panel's edges, as Panel3D::setBevels takes them.
struct PanelEdges {
  Bevel outer = Bevel::Raised;
  Bevel inner = Bevel::Flat;
  int width = 1;
  int border = 3;
};

struct ControlLine {
  ControlKind kind = ControlKind::Panel;
  QString name;  // the role, shared by the elements of an array
  int index = kNotInArray;
  QString container;  // the full name of the control it lies in; empty for the client area
  TwipRect place;     // from the container's top-left corner
  QString caption;    // the designed English; shown by CaptionShown
  const char* captionContext = "Window";  // where the translations have it
  std::optional<FontLine> font;           // none: the window's font
  std::optional<Rgb> back;  // none: light grey, or no ground for an image or check box
  Rgb fore = kBlack;
  PanelEdges edges;                                  // panels only
  Qt::Alignment captionAlignment = Qt::AlignCenter;  // panels only
  bool shown = true;
  QString picture;  // the compiled-in picture it shows at first; empty for none
  // A store of pictures the window takes from, placed beyond the client area's edge where it
  // is never seen.
  bool outsideClient = false;

  // "throwButton", or "categoryButtons[15]" for element 15 of an array.
  QString fullName() const;
};

// Two controls of one container whose rectangles overlap by design. `first` and `second` each
// name a control, or by an array's name any of its elements. `depth` is how far at most, in
// pixels, the two reach into each other across the overlap's narrower side: 1 where
// neighbours share their border line.
struct DesignedOverlap {
  QString first;
  QString second;
  int depth = 1;
};
// The depth of a control that lies wholly on another.
inline constexpr int kWhollyOver = 1 << 20;

struct WindowLine {
  QString name;
  QString title;
  TwipRect client;  // the client area's designed place on the screen
  Rgb background = kLightGrey;
};

Picture PictureOf(const ControlLine& line);

// The caption and the title in the player's language.
QString CaptionShown(const ControlLine& line);
QString TitleShown(const WindowLine& window);

struct WindowLayout {
  WindowLine window;
  std::vector<DesignedOverlap> overlaps;
};

// Arrays by the game's own index are listed from element 0 here: die d, seat s and sheet row r
// are at d - 1, s - 1 and r - 1.
struct MainWindowLayout : WindowLayout {
  std::array<ControlLine, kDiceCount> dieFrames;
  std::array<ControlLine, kDiceCount> dice;
  std::array<std::array<ControlLine, kSheetRows>, kMaxPlayers> scoreColumns;
  std::array<ControlLine, kCategoriesPerPlayer> categoryButtons;
  ControlLine sumHeading, bonusHeading, totalHeading, nameHeading;
  std::array<ControlLine, kMaxPlayers> namePanels;
  ControlLine previewFrame;
  std::array<ControlLine, kDiceCount> previewDice;
  ControlLine topTenCaption;
  std::array<ControlLine, kTopTenRows> topTenPanels;
  ControlLine throwsLeftCaption, throwsLeftLabel, resetHoldButton, undoHint, resetHoldHint,
      throwButton, undoButton, title, versionLine;

  std::vector<const ControlLine*> controls() const;
};

struct SetupWindowLayout : WindowLayout {
  std::array<ControlLine, kMaxPlayers> computerBoxes;
  ControlLine okButton;
  std::array<ControlLine, kMaxPlayers> seatPanels;
  std::array<ControlLine, kMaxPlayers> nameBoxes;

  std::vector<const ControlLine*> controls() const;
};

struct HiScoreListWindowLayout : WindowLayout {
  ControlLine backButton, resetStripes, resetButton, placeHeading, nameHeading, pointsHeading, list;

  std::vector<const ControlLine*> controls() const;
};

struct AnnouncementWindowLayout : WindowLayout {
  ControlLine message, okButton, reviewButton;

  std::vector<const ControlLine*> controls() const;
};

struct ConfirmationWindowLayout : WindowLayout {
  ControlLine question, noButton, yesButton, settingsHint;

  std::vector<const ControlLine*> controls() const;
};

struct ResetQuestionWindowLayout : WindowLayout {
  ControlLine question, noButton, yesButton;

  std::vector<const ControlLine*> controls() const;
};

struct AboutWindowLayout : WindowLayout {
  ControlLine okButton, swapPicture, globe, nextPictureStore, lastPictureStore, title, programName,
      version;

  std::vector<const ControlLine*> controls() const;
};

struct StartWindowLayout : WindowLayout {
  ControlLine nameAndVersion, notice, okButton;

  std::vector<const ControlLine*> controls() const;
};

const MainWindowLayout& MainLayout();
const SetupWindowLayout& SetupLayout();
const HiScoreListWindowLayout& HiScoreListLayout();
const AnnouncementWindowLayout& AnnouncementLayout();
const ConfirmationWindowLayout& ConfirmationLayout();
const ResetQuestionWindowLayout& ResetQuestionLayout();
const AboutWindowLayout& AboutLayout();
const StartWindowLayout& StartLayout();

}  // namespace ruvello
