#include "ui/translation.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "game/text.h"

namespace ruvello {

namespace {

// Qt's own texts that the game shows and that Debian's Swedish translation of Qt lacks (in the
// review's file dialog): the game's translations carry them, found before Qt's, in every
// language, with Qt's own words where it has them.
[[maybe_unused]] constexpr const char* kQtTextsCarried[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"), QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer")};

std::string CoreTranslation(const char* context, const char* source, const char* singular,
                            int count) {
  return QCoreApplication::translate(context, source, singular, count).toStdString();
}

QString FileText(const std::filesystem::path& file) {
  return QString::fromStdU16String(file.u16string());
}

}  // namespace

Translation::Translation(std::string_view language, const std::filesystem::path& file,
                         const std::filesystem::path& qtFile)
    : language_(kEnglish) {
  if (language == kEnglish) return;
  // Installed first, so that the game's own texts are looked up before Qt's.
  if (!qtFile.empty()) {
    if (qtTranslator_.load(FileText(qtFile))) {
      qtInstalled_ = QCoreApplication::installTranslator(&qtTranslator_);
    } else {
      std::fprintf(stderr,
                   "ruvello: Qt's translation %s cannot be loaded; its own texts stay English\n",
                   FileText(qtFile).toLocal8Bit().constData());
    }
  }
  if (!translator_.load(FileText(file))) {
    std::fprintf(stderr, "ruvello: the translation %s cannot be loaded; the game speaks English\n",
                 FileText(file).toLocal8Bit().constData());
    return;
  }
  installed_ = QCoreApplication::installTranslator(&translator_);
  if (!installed_) return;
  language_ = language;
  SetTranslator(CoreTranslation);
}

Translation::~Translation() {
  if (qtInstalled_) QCoreApplication::removeTranslator(&qtTranslator_);
  if (!installed_) return;
  SetTranslator(nullptr);
  QCoreApplication::removeTranslator(&translator_);
}

QString TextIn(std::string_view language, const std::filesystem::path& file, const char* context,
               const char* source) {
  QTranslator translator;
  if (language == kEnglish || !translator.load(FileText(file))) return QString::fromUtf8(source);
  const QString text = translator.translate(context, source);
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace ruvello
