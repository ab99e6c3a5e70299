/*
 * Builds the start dialog from two resource pictures and an OK button, and gives both pictures
 * texts for screen readers. All content is fixed in the constructor, so sync() has only the
 * visibility to pass on.
 */
#include "ui/windows/start_window.h"

#include <QStringList>
#include <string_view>

#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "view/start_notice.h"

namespace ruvello {

// Takes no owner, unlike the set-up dialog, so it can be built and shown while no main window
// exists yet.
StartWindow::StartWindow() : DialogWindow(nullptr) {
  setObjectName(QStringLiteral("startWindow"));
  setWindowTitle(QStringLiteral("Attention"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  nameAndVersion =
      MakeImage(this, QStringLiteral("nameAndVersion"), kNotInArray, Twips(120, 3360, 3300, 1800));
  nameAndVersion->setPicture(Picture::FromResource(QStringLiteral("contact")));
  nameAndVersion->setAccessibleName(ProgramNameAndVersion());
  notice = MakeImage(this, QStringLiteral("notice"), kNotInArray, Twips(120, 120, 4965, 2820));
  notice->setPicture(Picture::FromResource(QStringLiteral("start_notice")));
  // The notice is a picture of words: a screen reader gets the words themselves.
  notice->setAccessibleName(Text(kNoticeHeading));
  // The paragraphs in their order and then the closing words, one to a line. The heading is left
  // out, as it is already the accessible name.
  QStringList noticeWords;
  for (const std::string_view paragraph : kNoticeParagraphs) noticeWords.append(Text(paragraph));
  noticeWords.append(Text(kNoticeClosing));
  notice->setAccessibleDescription(noticeWords.join(QLatin1Char('\n')));
  okButton =
      MakeCommand(this, QStringLiteral("okButton"), kNotInArray, Twips(3480, 3720, 1575, 1095),
                  QStringLiteral("OK"), LayoutFont(QStringLiteral("Arial"), 14.25));
  ApplyClassicLook(this, Colour(kWhite));
  placeAt(Twips(210, 810, 5175, 5265));
  setDefaultButton(okButton);
}

void StartWindow::sync(const StartWindowModel& model) {
  syncShown(model.visible);
}

}  // namespace ruvello
