#include "ui/forms/form_set.h"

namespace ruvello {

FormSet::FormSet()
    : form1_(std::make_unique<Form1>()),
      form2_(std::make_unique<Form2>()),
      form3_(std::make_unique<Form3>()),
      form4_(std::make_unique<Form4>()),
      form5_(std::make_unique<Form5>()),
      form6_(std::make_unique<Form6>()),
      form7_(std::make_unique<Form7>()) {}

void FormSet::sync(const Windows& windows) {
  form1_->sync(windows.Form1);
  form2_->sync(windows.Form2);
  form3_->sync(windows.Form3);
  form4_->sync(windows.Form4);
  form5_->sync(windows.Form5);
  form6_->sync(windows.Form6);
  form7_->sync(windows.Form7);
}

}  // namespace ruvello
