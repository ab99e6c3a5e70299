#pragma once

#include <QList>
#include <QListWidget>

namespace ruvello {

// A list of text lines whose TAB characters jump to fixed tab stops, so that columns line up
// under headings placed above the list.
class ListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

  // Tab stops in pixels from the list's left edge.
  const QList<qreal>& tabStops() const { return tabStops_; }
  void setTabStops(const QList<qreal>& stops);

  QStringList lines() const;
  // Makes the list hold exactly `lines`, touching only the lines that differ.
  void setLines(const QStringList& lines);

 private:
  QList<qreal> tabStops_;
};

}  // namespace ruvello
