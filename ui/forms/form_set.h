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
class FormSet {
 public:
  FormSet();

  // Brings every window in line with the window model.
  void sync(const Windows& windows);

  Form1& form1() { return *form1_; }
  Form2& form2() { return *form2_; }
  Form3& form3() { return *form3_; }
  Form4& form4() { return *form4_; }
  Form5& form5() { return *form5_; }
  Form6& form6() { return *form6_; }
  Form7& form7() { return *form7_; }

 private:
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form3> form3_;
  std::unique_ptr<Form4> form4_;
  std::unique_ptr<Form5> form5_;
  std::unique_ptr<Form6> form6_;
  std::unique_ptr<Form7> form7_;
};

}  // namespace ruvello
