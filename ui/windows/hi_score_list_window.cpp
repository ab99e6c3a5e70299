/*
 * Builds the dialog that shows the hi-scores as lines of a list under three headings. The
 * constructor creates the controls from back to front and takes the list's column positions from
 * the headings, so these must exist before the list. Each sync replaces the lines with those that
 * HiScoreListLines makes from the model, and then opens or closes the window.
 */
#include "ui/windows/hi_score_list_window.h"

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "view/main_view.h"

namespace ruvello {

HiScoreListWindow::HiScoreListWindow(MainWindow* owner) : DialogWindow(owner) {
  setObjectName(QStringLiteral("hiScoreListWindow"));
  setWindowTitle(QStringLiteral("Hi-score list"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  const QColor lightGrey = Colour(kLightGrey);
  const QFont bold = LayoutFont(QStringLiteral("Arial"), 9.75, kBold);
  const QFont large = LayoutFont(QStringLiteral("Arial"), 14.25);

  // Built back to front in the designed stacking order, so "Reset" lies in front of its stripes.
  backButton = MakeCommand(this, QStringLiteral("backButton"), kNotInArray,
                           Twips(120, 5520, 1575, 495), QStringLiteral("<< Back"), large);
  // The stripes reach 120 units beyond the "Reset" button on all four sides, so they show as a
  // border around it.
  resetStripes =
      MakeImage(this, QStringLiteral("resetStripes"), kNotInArray, Twips(3000, 5400, 1575, 735));
  resetStripes->setPicture(Picture::FromResource(QStringLiteral("warning_stripes")));
  resetStripes->setStretch(true);
  resetButton = MakeCommand(this, QStringLiteral("resetButton"), kNotInArray,
                            Twips(3120, 5520, 1335, 495), QStringLiteral("Reset"), large);
  placeHeading = MakeLabel(this, QStringLiteral("placeHeading"), Twips(360, 240, 615, 255),
                           QStringLiteral("Place"), bold, lightGrey);
  nameHeading = MakeLabel(this, QStringLiteral("nameHeading"), Twips(1320, 240, 615, 255),
                          QStringLiteral("Name"), bold, lightGrey);
  pointsHeading = MakeLabel(this, QStringLiteral("pointsHeading"), Twips(2280, 240, 615, 255),
                            QStringLiteral("Points"), bold, lightGrey);
  list = new ListBox(this);
  NameControl(list, QStringLiteral("list"));
  // Kept in a variable because tab stops count from the list's left edge while the headings'
  // positions count from the window's. The name column starts at 1320 - 360 = 960 units and the
  // points column at 2280 - 360 = 1920. Moving a heading moves its column along.
  const QRect place = Twips(360, 480, 3735, 4350);
  list->setGeometry(place);
  list->setFont(bold);
  SetColours(list, lightGrey);
  // The columns start under their headings.
  list->setTabStops({static_cast<qreal>(nameHeading->x() - place.x()),
                     static_cast<qreal>(pointsHeading->x() - place.x())});

  ApplyClassicLook(this, lightGrey);
  placeAt(Twips(795, 405, 4905, 6255));
  // Return right after opening clicks "<< Back" and not "Reset".
  setDefaultButton(backButton);
}

// The list is refilled on each call, also while the window is hidden, so the lines are up to date
// before syncShown opens it. The reserved size is only a hint; another number of lines works as
// well.
void HiScoreListWindow::sync(const HiScoreListWindowModel& model) {
  QStringList lines;
  lines.reserve(kHiScoreRows);
  for (const std::string& line : HiScoreListLines(model))
    lines.append(QString::fromStdString(line));
  list->setLines(lines);
  syncShown(model.visible);
}

}  // namespace ruvello
