#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

namespace ruvello::pictures {

struct PictureDesign {
  QString name;       // file name without ".png"
  QSize size;         // logical pixels
  QColor background;  // transparent where the window shows through
  void (*draw)(QPainter&);
  bool sixteenColours = false;  // reduced to the classic palette (the program icon)
};

// Every picture the windows show.
const std::vector<PictureDesign>& Designs();

}  // namespace ruvello::pictures
