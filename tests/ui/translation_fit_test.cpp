// Every caption of every window fits its control in the control's own font at one pixel per
// pixel, in each language the game speaks: the windows are built with the translation
// installed, as the game builds them, and each text is measured as its control draws it. A
// text that does not fit is reworded in its translation, never clipped.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <filesystem>
#include <string>

#include "computer/coach.h"
#include "game/categories.h"
#include "game/text.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/translation.h"
#include "ui/windows/announcement_window.h"
#include "ui/windows/hint_window.h"
#include "ui/windows/rules_window.h"
#include "ui/windows/start_window.h"
#include "ui/windows/window_set.h"

namespace ruvello {
namespace {

// Whether `text` drawn with `flags` in `font` stays inside `room`; if not, why. A text on one
// line needs the room's width (a control lower than the font's line is the design's, in every
// language); a text that wraps needs no more lines than the room has, and it has at least one.
QString Misfit(const QString& control, const QString& text, const QFont& font, const QRect& room,
               int flags) {
  const QFontMetrics metrics(font);
  const bool wraps = (flags & Qt::TextWordWrap) != 0;
  QRect needed = metrics.boundingRect(room, flags, text);
  // On one line, the text's advance: where the next letter would start, as the line is laid out.
  if (!wraps) needed.setWidth(metrics.horizontalAdvance(text));
  const int height = wraps ? std::max(room.height(), metrics.height()) : needed.height();
  if (needed.width() <= room.width() && needed.height() <= height) return {};
  return QStringLiteral("%1: \"%2\" needs %3 x %4 pixels, has %5 x %6")
      .arg(control, text)
      .arg(needed.width())
      .arg(needed.height())
      .arg(room.width())
      .arg(room.height());
}

// A left-aligned caption ends where a control inside its panel begins (the throws-left count).
QRect RoomBesideChildren(const Panel3D& panel) {
  QRect room = panel.textRect();
  if (!(panel.captionAlignment() & Qt::AlignLeft)) return room;
  for (const QWidget* child : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isHidden()) room.setRight(std::min(room.right(), child->x() - 1));
  }
  return room;
}

QStringList MisfitsIn(const QWidget& window) {
  QStringList misfits;
  const auto note = [&misfits](const QString& misfit) {
    if (!misfit.isEmpty()) misfits.append(misfit);
  };
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (child->window() != &window) continue;  // a dialog the window owns is measured on its own
    const QString name = window.objectName() + QLatin1Char('.') + child->objectName();
    if (const auto* button = qobject_cast<const Button3D*>(child)) {
      // Centred on the whole button, clear of its bevels.
      const int bevel = button->bevelWidth();
      note(Misfit(name, button->caption(), button->font(),
                  button->rect().adjusted(bevel, bevel, -bevel, -bevel),
                  Qt::AlignCenter | Qt::TextSingleLine));
    } else if (const auto* panel = qobject_cast<const Panel3D*>(child)) {
      const int lines = panel->isOneLine() ? Qt::TextSingleLine : Qt::TextWordWrap;
      note(Misfit(name, panel->caption(), panel->font(), RoomBesideChildren(*panel),
                  static_cast<int>(panel->captionAlignment()) | lines));
    } else if (const auto* box = qobject_cast<const QCheckBox*>(child)) {
      // Beside the box, where the style puts the words.
      QStyleOptionButton option;
      option.initFrom(box);
      option.text = box->text();
      note(Misfit(name, box->text(), box->font(),
                  box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine));
    } else if (const auto* label = qobject_cast<const QLabel*>(child)) {
      const int lines = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
      note(Misfit(name, label->text(), label->font(), label->contentsRect(),
                  static_cast<int>(label->alignment()) | lines));
    } else if (const auto* header = qobject_cast<const QHeaderView*>(child)) {
      // A table's headings, each within its column, clear of the margins the style leaves.
      if (header->isHidden()) continue;
      const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        note(Misfit(window.objectName() + QLatin1Char('.') + header->parentWidget()->objectName() +
                        QStringLiteral(".heading[%1]").arg(section),
                    text, header->font(),
                    QRect(0, 0, header->sectionSize(section), header->height())
                        .adjusted(margin, 0, -margin, 0),
                    Qt::AlignCenter | Qt::TextSingleLine));
      }
    } else if (const auto* caption = qobject_cast<const CategoryCaption*>(child)) {
      note(Misfit(name, caption->caption(), caption->font(), caption->rect().adjusted(2, 2, -2, -2),
                  Qt::AlignCenter | Qt::TextSingleLine));
    }
  }
  return misfits;
}

class TranslationFitTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The windows and the core in the language, as the game has them.
  Translation translation{GetParam(), std::filesystem::path(RUVELLO_QM_DIR) /
                                          ("ruvello_" + std::string(GetParam()) + ".qm")};
};

TEST_P(TranslationFitTest, EveryCaptionFitsItsControl) {
  WindowSet forms;
  // The announcement as the end of a game words it, with a name of eight letters.
  const std::string place = QCoreApplication::translate("Game", "Player:%1 reached the %2 place!")
                                .arg(QStringLiteral("Player 4"), QStringLiteral("100"))
                                .toStdString();
  forms.announcementWindow().setText(place);
  const QWidget* windows[] = {
      &forms.mainWindow(),         &forms.setupWindow(),        &forms.hiScoreListWindow(),
      &forms.announcementWindow(), &forms.confirmationWindow(), &forms.resetQuestionWindow(),
      &forms.aboutWindow(),        &forms.startWindow(),        &forms.hintWindow(),
      &forms.rulesWindow(),        &forms.reviewWindow(),       &forms.statisticsWindow()};
  ASSERT_EQ(translation.language(), GetParam());
  QStringList misfits;
  for (const QWidget* window : windows) misfits.append(MisfitsIn(*window));
  // The hint's longer lines as a game shows them: an entry in any category that keeps four
  // throws, with a total of three digits and a difference of one. (The designed English holds no
  // more: a stock of ten throws and more runs over in it too.)
  const Panel3D& hintLine = *forms.hintWindow().lines[0];
  for (const CategoryInfo& category : kCategories) {
    CoachOption entry;
    entry.move = CoachOption::Move::Enter;
    entry.category = category.id;
    entry.score = 50;
    entry.throwsKept = 4;
    const std::string line =
        Filled(Translated("Hint", "%1, %2 less"),
               {Filled(Translated("Hint", "%1: %2"), {Describe(entry), "402.4"}), "2.7"});
    misfits.append(Misfit(QStringLiteral("hintWindow.lines"), QString::fromStdString(" " + line),
                          hintLine.font(), hintLine.textRect(),
                          static_cast<int>(hintLine.captionAlignment()) | Qt::TextWordWrap));
  }
  misfits.removeAll(QString());
  // The start notice's paragraphs, drawn in the language over the designed picture, stay above
  // its last line at a size still easily read.
  EXPECT_GE(NoticeTextPixels(), 10);
  EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

// The designed English too: the rule the translations keep is the one its windows keep.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFitTest,
                         ::testing::Values("en", "de", "fr", "sv", "es"));

}  // namespace
}  // namespace ruvello
