/*
 * Shows the hi-score rows in a list box with three column headings. The constructor builds the
 * controls from the layout table, and sync() refills the list from the model before it shows or
 * hides the window, so an opening window already holds the current lines.
 */
#include "ui/windows/hi_score_list_window.h"

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"
#include "view/main_view.h"

namespace ruvello {

HiScoreListWindow::HiScoreListWindow(MainWindow* owner) : DialogWindow(owner) {
  const HiScoreListWindowLayout& layout = HiScoreListLayout();
  beginLayout(layout.window);

  // Built back to front in the designed stacking order, so "Reset" lies in front of its stripes.
  backButton = MakeCommand(this, layout.backButton);
  resetStripes = MakeImage(this, layout.resetStripes);
  resetStripes->setPicture(PictureOf(layout.resetStripes));
  resetStripes->setStretch(true);
  resetButton = MakeCommand(this, layout.resetButton);
  placeHeading = MakeLabel(this, layout.placeHeading);
  nameHeading = MakeLabel(this, layout.nameHeading);
  pointsHeading = MakeLabel(this, layout.pointsHeading);
  // The tab stops below are differences of positions, so the headings and the list must have been
  // placed by then: "Name" at 1320 and "Points" at 2280 twips, less the list's 360, give columns
  // at 960 and 1920, in pixels.
  list = MakeListBox(this, layout.list);
  // The columns start under their headings.
  list->setTabStops({static_cast<qreal>(nameHeading->x() - list->x()),
                     static_cast<qreal>(pointsHeading->x() - list->x())});

  finishLayout(layout.window);
  setDefaultButton(backButton);
}

void HiScoreListWindow::sync(const HiScoreListWindowModel& model) {
  QStringList lines;
  lines.reserve(kHiScoreRows);
  for (const std::string& line : HiScoreListLines(model))
    lines.append(QString::fromStdString(line));
  list->setLines(lines);
  syncShown(model.visible);
}

}  // namespace ruvello
