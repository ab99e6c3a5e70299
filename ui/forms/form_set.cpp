/*
 * Passes each window its part of the model, building it if needed, and discards the start window.
 */
#include "ui/forms/form_set.h"

namespace ruvello {

void FormSet::sync(const Windows& windows) {
  form1().sync(windows.Form1);
  form2().sync(windows.Form2);
  form3().sync(windows.Form3);
  form4().sync(windows.Form4);
  form5().sync(windows.Form5);
  form6().sync(windows.Form6);
  // form7() builds on demand, so an unguarded call would recreate the released window while
  // hidden.
  if (form7_ || windows.Form7.visible) form7().sync(windows.Form7);
}

void FormSet::releaseForm7() {
  // form7_ is null at once, though the widget itself lives until the deferred delete.
  if (form7_) form7_.release()->deleteLater();
}

}  // namespace ruvello
