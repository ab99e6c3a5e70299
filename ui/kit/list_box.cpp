/*
 * Shows text lines in columns by replacing the way rows are painted. The list keeps the tab stops
 * and its delegate reads them at each paint: the style draws the row without its text, then the
 * delegate draws the text with the stops moved into the text's own coordinates.
 */
#include "ui/kit/list_box.h"

#include <algorithm>

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>

namespace ruvello {

namespace {

class TabStopDelegate : public QStyledItemDelegate {
 public:
  explicit TabStopDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // With the text taken out, the style draws only the row's background, selection and focus, and
    // the text isn't drawn twice.
    item.text.clear();
    const QWidget* view = item.widget;
    QStyle* style = view != nullptr ? view->style() : list_->style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

    // The style draws item text inside a margin; the tab stops count from the list's edge.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view)
                               .adjusted(margin, 0, -margin, 0);
    // Stops given to QTextOption count from the left of the text rectangle. With the viewport at 1
    // and the text at 4, a stop at 100 becomes 95.
    const int origin = list_->viewport()->x() + textRect.left();
    QList<qreal> stops;
    for (const qreal stop : list_->tabStops()) stops.append(stop - origin);
    QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
    textOption.setWrapMode(QTextOption::NoWrap);
    textOption.setTabArray(stops);
    painter->save();
    // Marks piled on a letter would otherwise reach into the rows around.
    painter->setClipRect(item.rect, Qt::IntersectClip);
    painter->setFont(item.font);
    const bool selected = item.state & QStyle::State_Selected;
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect, text, textOption);
    painter->restore();
  }

 private:
  ListBox* list_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  // The view doesn't own its delegate; the parent passed in the constructor deletes it.
  setItemDelegate(new TabStopDelegate(this));
  setUniformItemSizes(true);
}

void ListBox::setTabStops(const QList<qreal>& stops) {
  tabStops_ = stops;
  // Rows are painted on the viewport, so that is what must be repainted.
  viewport()->update();
}

QStringList ListBox::lines() const {
  QStringList result;
  result.reserve(count());
  for (int row = 0; row < count(); ++row) result.append(item(row)->text());
  return result;
}

void ListBox::setLines(const QStringList& lines) {
  // With 5 rows held and 3 wanted, rows 0 to 2 are compared and the last two deleted; with 2 held
  // and 4 wanted, rows 2 and 3 are appended.
  const int common = std::min(count(), static_cast<int>(lines.size()));
  for (int row = 0; row < common; ++row) {
    if (item(row)->text() != lines[row]) item(row)->setText(lines[row]);
  }
  while (count() > lines.size()) delete takeItem(count() - 1);
  for (qsizetype row = count(); row < lines.size(); ++row) addItem(lines[row]);
}

}  // namespace ruvello
