/*
 * Shows the advised moves in a small tool window that follows the main window. The constructor
 * makes all the line panels once; sync() then fills them, and fitLines() hides the spare ones and
 * sizes the window to the rest. The event filter on the owner and sync() share ownerAt_, the
 * owner's last known position, from which the next movement is measured.
 */
#include "ui/windows/hint_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "ui/look.h"
#include "ui/windows/beside_the_game.h"
#include "ui/windows/controls.h"
#include "ui/windows/main_window.h"

namespace ruvello {

namespace {

constexpr int kWidth = 330;
constexpr int kLineHeight = 20;
constexpr int kMargin = 8;

// Where "Ok" goes under `count` lines.
int ButtonTop(int count) {
  // The extra line is the heading. One line gives 8 + 2 * 20 + 12 = 60 and six give 160; as the
  // lines start 4 below the heading, 8 pixels stay free above the button.
  return kMargin + (count + 1) * kLineHeight + 12;
}

constexpr int kButtonHeight = 25;

}  // namespace

HintWindow::HintWindow(QWidget* owner) : QWidget(owner, Qt::Tool), owner_(owner) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setObjectName(QStringLiteral("hintWindow"));
  setWindowTitle(QCoreApplication::translate("Window", "Hint"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  const QColor lightGrey = Colour(kLightGrey);
  const QFont lineFont = LayoutFont(QStringLiteral("Arial"), 9.75);

  heading =
      MakePanel(this, QStringLiteral("heading"), kNotInArray,
                QRect(kMargin, kMargin, kWidth - 2 * kMargin, kLineHeight),
                QCoreApplication::translate("Window", "Best moves, and the Total sum each expects"),
                lightGrey);
  heading->setFont(LayoutFont(QStringLiteral("Arial"), 9.75, kBold));
  heading->setBevels(Bevel::Flat, Bevel::Flat, 1, 0);
  for (int index = 0; index < kLines; ++index) {
    Panel3D* line = MakePanel(
        this, QStringLiteral("lines"), index,
        QRect(kMargin, kMargin + (index + 1) * kLineHeight + 4, kWidth - 2 * kMargin, kLineHeight),
        {}, Colour(kWhite));
    line->setFont(lineFont);
    line->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setBevels(Bevel::Flat, Bevel::Sunken, 1, 0);
    lines[static_cast<std::size_t>(index)] = line;
  }
  okButton = MakeCommand(
      this, QStringLiteral("okButton"), kNotInArray, QRect(0, 0, 80, kButtonHeight),
      QCoreApplication::translate("Window", "Ok"), LayoutFont(QStringLiteral("Arial"), 9.75));
  ApplyClassicLook(this, lightGrey);
  // Gives the window a valid fixed size before the first sync().
  fitLines(1);
  if (owner_ != nullptr) {
    ownerAt_ = owner_->geometry().topLeft();
    owner_->installEventFilter(this);
  }
}

QSize HintWindow::largestSize() {
  // With six lines this is 330 by 160 + 25 + 8 = 193.
  return {kWidth, ButtonTop(kLines) + kButtonHeight + kMargin};
}

// The window manager moves the main window alone: the hint goes along by as much.
bool HintWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && event->type() == QEvent::Move) {
    const QPoint at = owner_->geometry().topLeft();
    // Moving by the difference keeps an offset the player has chosen by dragging the hint. The
    // position is stored even while the hint is hidden, so old movement is not added later.
    if (isVisible()) move(pos() + (at - ownerAt_));
    ownerAt_ = at;
  }
  return QWidget::eventFilter(watched, event);
}

// As many lines as the advice has, "Ok" under the last.
void HintWindow::fitLines(int count) {
  for (int index = 0; index < kLines; ++index) {
    SyncVisible(lines[static_cast<std::size_t>(index)], index < count);
  }
  const int buttonTop = ButtonTop(count);
  okButton->move((kWidth - okButton->width()) / 2, buttonTop);
  setFixedSize(kWidth, buttonTop + okButton->height() + kMargin);
}

void HintWindow::sync(const HintWindowModel& model, bool shown, const MainWindow& mainWindow) {
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const bool used = index < model.lines.size();
    // Lines beyond the model's are emptied, and model lines beyond kLines are ignored. The blank
    // in front keeps the text off the panel's edge.
    lines[index]->setCaption(used ? QString::fromStdString(" " + model.lines[index]) : QString());
  }
  // Empty advice still leaves one blank line, so the window never shrinks to its heading and
  // button alone.
  fitLines(std::clamp(static_cast<int>(model.lines.size()), 1, kLines));
  // Placed only on the change from hidden to shown, and before showing; later syncs leave the
  // window where it stands.
  if (shown && isHidden()) {
    PlaceBesideTheGame(*this, mainWindow);
    ownerAt_ = mainWindow.geometry().topLeft();
  }
  SyncVisible(this, shown);
}

}  // namespace ruvello
