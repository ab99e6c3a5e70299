#pragma once

#include <memory>

#include "game/windows.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/forms/form3.h"
#include "ui/forms/form4.h"
#include "ui/forms/form5.h"
#include "ui/forms/form6.h"
#include "ui/forms/form7.h"

namespace ruvello {

// The seven windows, created once for the whole run and afterwards only shown and hidden.
// Each is built when first asked for, so that the start window can be on the screen before
// the others are built.
class FormSet {
 public:
  // Brings every window in line with the window model.
  void sync(const Windows& windows);

  Form1& form1() { return built(form1_); }
  Form2& form2() { return built(form2_); }
  Form3& form3() { return built(form3_); }
  Form4& form4() { return built(form4_); }
  Form5& form5() { return built(form5_); }
  Form6& form6() { return built(form6_); }
  Form7& form7() { return built(form7_); }

  // The start window is shown once: hidden for good, it gives back its widgets and its window
  // buffer. It goes at the next turn of the event loop (it may be in the middle of its own
  // button's click) and is built anew only if the model shows it again.
  void releaseForm7();
  bool isForm7(const QObject* object) const { return object != nullptr && object == form7_.get(); }
  // Where the program's own messages stand: the start window until the main window is up.
  const QWidget& placeForMessages() {
    if (form7_ || !form1_) return form7();
    return form1();
  }

 private:
  template <typename Form>
  static Form& built(std::unique_ptr<Form>& form) {
    if (!form) form = std::make_unique<Form>();
    return *form;
  }

  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form3> form3_;
  std::unique_ptr<Form4> form4_;
  std::unique_ptr<Form5> form5_;
  std::unique_ptr<Form6> form6_;
  std::unique_ptr<Form7> form7_;
};

}  // namespace ruvello
