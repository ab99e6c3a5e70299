// The game in the player's language: the translation chosen before the first window, the
// windows, the menus, the Rules and what a screen reader is told in it; the choice of
// Settings, "&Language", kept for the next start; --language read from the command line.

#include <QAccessible>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "flow/kept_game.h"
#include "game/replay.h"
#include "store/data_folder.h"
#include "store/game_file.h"
#include "store/hiscores.h"
#include "tests/app/app_fixture.h"
#include "tests/store/temp_folder.h"
#include "ui/app/language.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/translation.h"
#include "ui/windows/rules_window.h"
#include "view/points_text.h"

namespace ruvello {
namespace {

using testing::Program;
using testing::TempFolder;

std::filesystem::path Built(std::string_view language) {
  return std::filesystem::path(RUVELLO_QM_DIR) / ("ruvello_" + std::string(language) + ".qm");
}

// The program as main() builds it with the translation loaded first.
struct InLanguage {
  explicit InLanguage(std::string_view language) : translation(language, Built(language)) {}
  Translation translation;
  Program program;
};

// What a screen reader reads as the control's description: the news first.
std::string Description(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)
      ->text(QAccessible::Description)
      .toStdString();
}

// Its first line: the news of the last move.
std::string News(QWidget* control) {
  const std::string description = Description(control);
  return description.substr(0, description.find('\n'));
}

TEST(LanguageGameTest, AGameInGermanFromTheThrowButtonToTheNews) {
  InLanguage german("de");
  ASSERT_EQ(german.translation.language(), "de");
  Program& program = german.program;
  MainWindow& form = program.forms.mainWindow();
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(form.throwButton->caption(), QStringLiteral("Würfeln"));
  EXPECT_EQ(form.fileMenu->title(), QStringLiteral("&Datei"));
  EXPECT_EQ(form.newGameItem->text(), QStringLiteral("&Neues Spiel"));
  EXPECT_EQ(form.categoryButton(Category::ThreeOfAKind)->caption(), QStringLiteral("3er-Pasch"));
  EXPECT_EQ(form.totalHeading->caption(), QStringLiteral("Endsumme"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Ruvello II   V1.0")) << "the name stays";

  program.game.state.settings.diceSpeed = DiceSpeed::Fast;
  program.NewGame({"Ann"});
  form.activateWindow();
  ASSERT_TRUE(Program::BecomesActive(form));
  EXPECT_EQ(News(form.throwButton), "Neues Spiel: Ann; Ann ist dran, 3 Würfe");
  // The throws left in the numerus forms of German, and in its words for none.
  program.Faces({6, 6, 6, 2, 3, 1});
  QTest::keyClick(form.throwButton, Qt::Key_Space);
  EXPECT_EQ(News(form.throwButton), "6 6 6 2 3 1; 2 Würfe übrig");
  program.Faces({6, 6, 6, 6, 3, 1});
  QTest::keyClick(form.throwButton, Qt::Key_Space);
  EXPECT_EQ(News(form.throwButton), "6 6 6 6 3 1; 1 Wurf übrig");
  program.Faces({6, 6, 6, 6, 6, 6});
  QTest::keyClick(form.throwButton, Qt::Key_Space);
  EXPECT_EQ(News(form.throwButton), "6 6 6 6 6 6; keine Würfe übrig");

  // An entry: the category's German name, the count of points in its form; the file keeps the
  // game's own name of the category.
  program.Click(form.categoryButton(Category::Zumbo));
  EXPECT_NE(Description(form.throwButton).find("Ann trägt Zumbo ein, 50 Punkte"), std::string::npos)
      << Description(form.throwButton);
  FinishKeptGame(program.game);  // written behind the moves
  EXPECT_NE(program.folder.Read("game.json").find("\"category\":\"Zumbo\""), std::string::npos);

  form.rulesItem->trigger();
  RulesWindow& rules = program.forms.rulesWindow();
  EXPECT_EQ(rules.windowTitle(), QStringLiteral("Regeln"));
  EXPECT_EQ(rules.topicsHeading->text(), QStringLiteral("So wird gespielt"));
  EXPECT_EQ(rules.categoryLines[9].rule->text(),
            QStringLiteral("Drei gleiche: 3 × die Augenzahl, die höchsten drei"));
}

TEST(LanguageGameTest, WithoutATranslationTheDesignedEnglishStays) {
  {
    const InLanguage german("de");
    ASSERT_EQ(german.translation.language(), "de");
    ASSERT_EQ(ShownCaption(Category::ThreeOfAKind), "3er-Pasch");
  }
  // The German one is gone with its program: the core and the windows are back in English.
  InLanguage english("en");
  EXPECT_EQ(english.translation.language(), "en");
  ASSERT_TRUE(english.program.Start());
  MainWindow& form = english.program.forms.mainWindow();
  EXPECT_EQ(form.throwButton->caption(), QStringLiteral("Throw"));
  EXPECT_EQ(form.fileMenu->title(), QStringLiteral("&File"));
  EXPECT_EQ(ShownCaption(Category::ThreeOfAKind), "3 of a kind");
}

TEST(LanguageGameTest, AMissingTranslationLeavesTheGameInEnglish) {
  const Translation lost("fr", std::filesystem::path(RUVELLO_QM_DIR) / "no-such.qm");
  EXPECT_EQ(lost.language(), "en");
  EXPECT_EQ(Translated("Window", "Throw"), "Throw");
}

// The choice is kept in language.dat and holds from the next start, which a note says in the
// language chosen; the menu checks the language spoken.
TEST(LanguageGameTest, TheLanguageMenuKeepsTheChoiceForTheNextStart) {
  Program program;
  program.controller.offerLanguages({"en", {RUVELLO_QM_DIR, {}}});
  ASSERT_TRUE(program.Start());
  MainWindow& form = program.forms.mainWindow();
  ASSERT_EQ(form.languageItems.size(), kLanguages.size());
  EXPECT_TRUE(form.languageItems[0]->isChecked());
  EXPECT_EQ(form.languageItems[3]->text(), QStringLiteral("Svenska"));

  QString note;
  program.WhenModal([&note](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    ASSERT_NE(box, nullptr);
    note = box->text();
    box->accept();
  });
  form.languageItems[1]->trigger();
  EXPECT_EQ(note, QStringLiteral("Ab dem nächsten Start spricht das Spiel Deutsch."));
  EXPECT_EQ(program.folder.Read("language.dat"), "de\r\n");
  EXPECT_TRUE(form.languageItems[1]->isChecked());
  EXPECT_EQ(form.throwButton->caption(), QStringLiteral("Throw")) << "until the next start";

  program.WhenModal([&note](QWidget* window) {
    note = qobject_cast<QMessageBox*>(window)->text();
    qobject_cast<QMessageBox*>(window)->accept();
  });
  form.languageItems[0]->trigger();
  EXPECT_EQ(note, QStringLiteral("The game speaks English from its next start."));
  EXPECT_EQ(program.folder.Read("language.dat"), "en\r\n");
}

// Each message of the files is one sentence of the language, the file named in it, its numbers
// in their forms, the system's words as the system gives them.
TEST(LanguageFilesTest, TheMessagesOfTheFilesAreWholeSentencesInGerman) {
  const Translation german("de", Built("de"));
  ASSERT_EQ(german.language(), "de");
  const TempFolder folder;
  const std::string where = PathText(folder.path());
  const std::string fullPath = "\nVollständiger Pfad: " + where + "/hi.dat";

  FileError error = ErrorOf(folder.path() / "hi.dat", FileProblem::Missing);
  EXPECT_EQ(error.Message(),
            "Die Datendatei „hi.dat“ konnte nicht geladen werden: die Datei fehlt." + fullPath);
  error.problem = FileProblem::TooShort;
  error.linesNeeded = 3;
  error.linesFound = 1;
  EXPECT_EQ(error.Problem(), "die Datei hat nur 1 Zeile und braucht 3");
  error.linesFound = 2;
  EXPECT_EQ(error.Problem(), "die Datei hat nur 2 Zeilen und braucht 3");
  error = ErrorOf(folder.path() / "hi.dat", FileProblem::NotWritable, "Permission denied");
  EXPECT_EQ(error.Message(),
            "Die Datendatei „hi.dat“ konnte nicht gespeichert werden: die Datei kann nicht "
            "geschrieben werden (Permission denied); eine frühere Datei bleibt, wie sie war." +
                fullPath);

  std::filesystem::create_directory(folder.path() / "hi.dat");
  GameState state;
  const std::optional<FileError> folderRead = LoadHiScores(state, folder.path());
  ASSERT_TRUE(folderRead);
  EXPECT_EQ(folderRead->Message(),
            "Die Datendatei „hi.dat“ konnte nicht geladen werden: es ist ein Ordner, keine Datei." +
                fullPath);

  folder.Write("plain", "");
  EXPECT_EQ(PrepareDataFolder(folder.path() / "plain" / "data", folder.path()),
            "Der Datenordner " + where + "/plain/data kann nicht angelegt werden: " + where +
                "/plain auf dem Weg dorthin ist eine Datei, kein Ordner.");
  EXPECT_EQ(OpenDataFolder({"--lots"}, folder.path(), folder.path()).error,
            "Das Spiel kann nicht starten: Es kennt das Argument „--lots“ nicht.\nSeine einzige "
            "Option ist --data-folder ORDNER, der Ordner für cfg.dat und hi.dat.");
  // A damaged game.json: what the file holds, and what the rules refuse, said in German too.
  std::string problem;
  const std::string game =
      R"({"format":1,"seats":["Ann"],"computerPlayers":"classic","undoWithComputer":false,)";
  EXPECT_FALSE(ParseGameFile(
      game + R"("moves":[{"move":"throw","faces":[1,2,3,4,5,7],"held":[]}]})", problem));
  EXPECT_EQ(problem, "Zug 1: eine Augenzahl ist 7, nicht 1 bis 6");
  const std::optional<GameRecord> undone =
      ParseGameFile(game + R"("moves":[{"move":"undo"}]})", problem);
  ASSERT_TRUE(undone) << problem;
  EXPECT_EQ(Replay(*undone).problem,
            "Zug 1 (ein Rückgängig): ein Rückgängig ohne Eintrag zum Zurücknehmen");

  ProgramArguments arguments{"--language", "xx"};
  EXPECT_EQ(TakeLanguageOption(arguments).error(),
            "Das Spiel kann nicht starten: Es spricht die Sprache „xx“ nicht, die --language nennt "
            "(es spricht en, de, fr, sv und es).");
}

// The warning at the start puts what cannot be kept in the language's list and its "and".
TEST(LanguageFilesTest, TheWarningOfFilesThatCannotBeKeptIsOneGermanMessage) {
  InLanguage german("de");
  Program& program = german.program;
  std::filesystem::create_directory(program.folder.path() / "names.json");
  std::filesystem::create_directory(program.folder.path() / "history.jsonl");
  QString warning;
  program.WhenModal([&warning](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    ASSERT_NE(box, nullptr);
    warning = box->text();
    box->accept();
  });
  EXPECT_TRUE(program.Start());
  EXPECT_EQ(warning.toStdString(),
            "Die Datendateien in " + PathText(program.folder.path()) +
                " lassen sich nicht speichern: „names.json“ kann nicht ersetzt werden (es ist ein "
                "Ordner, keine Datei), „history.jsonl“ kann nicht ersetzt werden (es ist ein "
                "Ordner, keine Datei).\nDas Spiel ist spielbar, aber Folgendes wird nicht "
                "gespeichert: die Namen des letzten Spiels und die gespielten Spiele.");
}

// Points with a fraction in each language's way: a comma but in English.
TEST(LanguageFilesTest, EachLanguageWritesTheFractionOfPointsItsWay) {
  for (const Language& language : kLanguages) {
    const Translation translation(language.code, Built(language.code));
    ASSERT_EQ(translation.language(), language.code);
    EXPECT_EQ(PointsText(245.26), language.code == kEnglish ? "245.3" : "245,3") << language.code;
  }
}

// Qt's own texts come in the language too, from Qt's translation of it (English loads none): a
// line edit's menu, and the file dialog of the review's "Save...", whose "Cancel" and "Look in:"
// Debian's Swedish lacks and the game's own translation carries.
TEST(LanguageFilesTest, QtsOwnTextsAreInTheLanguage) {
  struct Case {
    std::string_view language;
    QString selectAll;
    QString cancel;
    QString lookIn;
  };
  const Case cases[] = {
      {"en", QStringLiteral("Select All"), QStringLiteral("Cancel"), QStringLiteral("Look in:")},
      {"de", QStringLiteral("Alles auswählen"), QStringLiteral("Abbrechen"),
       QStringLiteral("Suchen in:")},
      {"fr", QStringLiteral("Tout sélectionner"), QStringLiteral("Annuler"),
       QStringLiteral("Voir dans\u00a0:")},
      {"sv", QStringLiteral("Markera alla"), QStringLiteral("Avbryt"), QStringLiteral("Leta i:")},
      {"es", QStringLiteral("Seleccionar todo"), QStringLiteral("Cancelar"),
       QStringLiteral("Ver en:")}};
  const std::filesystem::path program(QCoreApplication::applicationDirPath().toStdU16String());
  for (const Case& each : cases) {
    const Translation translation(each.language, Built(each.language),
                                  QtTranslationFile(each.language, program));
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) texts.append(action->text().section('\t', 0, 0));
    EXPECT_TRUE(texts.contains(each.selectAll))
        << each.language << ": " << texts.join(QStringLiteral(", ")).toStdString();

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), each.cancel) << each.language;
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), each.lookIn) << each.language;
  }
}

TEST(LanguageOptionTest, TheOptionIsTakenOutAndTheRestLeft) {
  struct Case {
    ProgramArguments arguments;
    std::optional<std::string_view> language;
    ProgramArguments left;
    bool refused;
  };
  const Case cases[] = {
      {{}, std::nullopt, {}, false},
      {{"--data-folder", "x"}, std::nullopt, {"--data-folder", "x"}, false},
      {{"--language", "de"}, "de", {}, false},
      {{"--data-folder", "x", "--language=sv_SE.UTF-8"}, "sv", {"--data-folder", "x"}, false},
      {{"--language", "FR", "--data-folder=y"}, "fr", {"--data-folder=y"}, false},
      {{"--language", "de", "--language", "es"}, "es", {}, false},  // the last one counts
      {{"--language", "xx"}, std::nullopt, {}, true},
      {{"--language="}, std::nullopt, {}, true},
      {{"--language"}, std::nullopt, {}, true},
  };
  for (const Case& each : cases) {
    ProgramArguments arguments = each.arguments;
    const LanguageOption option = TakeLanguageOption(arguments);
    const std::string shown = each.arguments.empty() ? "" : each.arguments.back().string();
    EXPECT_EQ(!option.error().empty(), each.refused) << shown << ": " << option.error();
    if (each.refused) {
      EXPECT_NE(option.error().find("--language"), std::string::npos) << option.error();
      continue;
    }
    EXPECT_EQ(option.language, each.language) << shown;
    EXPECT_EQ(arguments, each.left) << shown;
  }
}

}  // namespace
}  // namespace ruvello
