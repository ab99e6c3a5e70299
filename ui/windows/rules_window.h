#pragma once

#include <QLabel>
#include <QRect>
#include <QScrollArea>
#include <QWidget>
#include <array>

#include "game/constants.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/picture_strip.h"
#include "view/rules.h"
#include "view/windows.h"

namespace ruvello {

class MainWindow;

// A category's caption drawn as its button on the main window at rest, but no button: in the
// Rules it only names the line.
class CategoryCaption : public QWidget {
  Q_OBJECT

 public:
  CategoryCaption(QWidget* parent, const QString& caption);

  const QString& caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// The Rules: how a turn goes, the twenty categories with an example throw each, the bonus, the
// computer seats, Undo and the keys. Not modal: the game goes on beside it.
class RulesWindow : public QWidget {
  Q_OBJECT

 public:
  explicit RulesWindow(QWidget* parent = nullptr);

  // Shown the first time inside the screen's available area, clear of the dice and of
  // `hintFrame`, the hint window's frame (open or where it would open); whole where there is
  // room for it, beside the game where there is room there. Afterwards where the player left it.
  void sync(const RulesWindowModel& model, const MainWindow& mainWindow, const QRect& hintFrame);

  // The client area with everything in sight, and the smallest it is made.
  QSize wholeSize() const;
  static QSize smallestSize();
  // Makes the client area `client` big, within those two: smaller than whole, the page scrolls
  // above a strip that holds "Ok".
  void fitTo(const QSize& client);

  // One line of the categories' table, by button index.
  struct CategoryLine {
    CategoryCaption* caption = nullptr;
    std::array<PictureBox*, kDiceCount> example{};  // small dice, left to right
    QLabel* score = nullptr;                        // what the example scores
    QLabel* rule = nullptr;
  };
  std::array<CategoryLine, kCategoriesPerPlayer> categoryLines{};
  std::array<QLabel*, 4> tableHeadings{};  // "Category", "Example", the score's, "Rule"
  Panel3D* categoriesFrame = nullptr;
  QLabel* topicsHeading = nullptr;  // "How to play"
  Panel3D* topicsFrame = nullptr;
  std::array<QLabel*, kRulesTopicCount> topicHeadings{};
  std::array<QLabel*, kRulesTopicCount> topicTexts{};
  QLabel* keysHeading = nullptr;
  std::array<QLabel*, kKeyRuleCount> keys{};
  std::array<QLabel*, kKeyRuleCount> keyEffects{};
  Button3D* okButton = nullptr;  // "Ok", on the window, not the page
  QScrollArea* scroller = nullptr;
  QWidget* page = nullptr;  // everything else, in the scroller
  PictureStrip smallDieStrip;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Each builds its column and returns the column's bottom.
  int buildTopics();
  int buildCategories();
  int buildKeys(int top);

  bool placed_ = false;
};

}  // namespace ruvello
