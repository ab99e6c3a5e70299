#include "ui/windows/start_window.h"

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"
#include "view/start_notice.h"

namespace ruvello {

StartWindow::StartWindow() : DialogWindow(nullptr) {
  const StartWindowLayout& layout = StartLayout();
  beginLayout(layout.window);
  nameAndVersion = MakeImage(this, layout.nameAndVersion);
  nameAndVersion->setPicture(PictureOf(layout.nameAndVersion));
  nameAndVersion->setAccessibleName(ProgramNameAndVersion());
  notice = MakeImage(this, layout.notice);
  notice->setPicture(PictureOf(layout.notice));
  // The notice is a picture of words: a screen reader gets the words themselves.
  const auto shown = [](std::string_view english) {
    return QCoreApplication::translate("Start notice", english.data());
  };
  notice->setAccessibleName(shown(kNoticeHeading));
  QStringList noticeWords;
  for (const std::string_view paragraph : kNoticeParagraphs) noticeWords.append(shown(paragraph));
  noticeWords.append(shown(kNoticeClosing));
  notice->setAccessibleDescription(noticeWords.join(QLatin1Char('\n')));
  okButton = MakeCommand(this, layout.okButton);
  finishLayout(layout.window);
  setDefaultButton(okButton);
}

void StartWindow::sync(const StartWindowModel& model) {
  syncShown(model.visible);
}

}  // namespace ruvello
