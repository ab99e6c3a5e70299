#include "ui/windows/hi_score_list_window.h"

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

HiScoreListWindow::HiScoreListWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("hiScoreListWindow"));
  setWindowTitle(QStringLiteral("Hi-score list"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  const QColor lightGrey = Colour(kLightGrey);
  const QFont bold = LayoutFont(QStringLiteral("Arial"), 9.75, kBold);
  const QFont large = LayoutFont(QStringLiteral("Arial"), 14.25);

  // Built from the highest control number down, so "Reset" lies in front of its stripes.
  SSCommand1 = MakeCommand(this, QStringLiteral("SSCommand1"), kNotInArray,
                           Twips(120, 5520, 1575, 495), QStringLiteral("<< Back"), large);
  Image1 = MakeImage(this, QStringLiteral("Image1"), kNotInArray, Twips(3000, 5400, 1575, 735));
  Image1->setPicture(Picture::FromResource(QStringLiteral("warning_stripes")));
  Image1->setStretch(true);
  SSCommand3 = MakeCommand(this, QStringLiteral("SSCommand3"), kNotInArray,
                           Twips(3120, 5520, 1335, 495), QStringLiteral("Reset"), large);
  Label1 = MakeLabel(this, QStringLiteral("Label1"), Twips(360, 240, 615, 255),
                     QStringLiteral("Place"), bold, lightGrey);
  Label2 = MakeLabel(this, QStringLiteral("Label2"), Twips(1320, 240, 615, 255),
                     QStringLiteral("Name"), bold, lightGrey);
  Label3 = MakeLabel(this, QStringLiteral("Label3"), Twips(2280, 240, 615, 255),
                     QStringLiteral("Points"), bold, lightGrey);
  List1 = new ListBox(this);
  NameControl(List1, QStringLiteral("List1"));
  const QRect list = Twips(360, 480, 3735, 4350);
  List1->setGeometry(list);
  List1->setFont(bold);
  SetColours(List1, lightGrey);
  // The columns start under their headings.
  List1->setTabStops(
      {static_cast<qreal>(Label2->x() - list.x()), static_cast<qreal>(Label3->x() - list.x())});

  ApplyClassicLook(this, lightGrey);
  PlaceWindow(this, Twips(795, 405, 4905, 6255));
}

void HiScoreListWindow::sync(const HiScoreListWindowModel& model) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(model.List1.size()));
  for (const std::string& line : model.List1) lines.append(QString::fromStdString(line));
  List1->setLines(lines);
  SyncVisible(this, model.visible);
}

}  // namespace ruvello
