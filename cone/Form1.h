// The window of Vuvud: the fields its handlers use and the handlers it
// publishes to the stored form forms/Vuvud.form.
#pragma once
#include <memory>

#include "Forms.h"
#include "Runtime.h"

class Form1 : public rt::Form {
 public:
  Form1() {
    Publish(L"Command1_Click", [this] { Command1_Click(); });
    Publish(L"Command2_Click", [this] { Command2_Click(); });
    Field(L"Text1", Text1);
    Field(L"Text2", Text2);
    Field(L"Text3", Text3);
    Field(L"Text4", Text4);
    Field(L"Text5", Text5);
  }

  rt::TextBox* Text1 = nullptr;  // D1
  rt::TextBox* Text2 = nullptr;  // D2
  rt::TextBox* Text3 = nullptr;  // L
  rt::TextBox* Text4 = nullptr;  // the angle
  rt::TextBox* Text5 = nullptr;  // the number of decimals

  void Command1_Click();  // "Выход"
  void Command2_Click();  // "Рассчитать"
};

// What program main does before its message loop, and the tests as well:
// starts the runtime and builds the window from its stored form (the
// resource VUVUD_FORM). A fault in the stored form is an rt::Error.
inline std::unique_ptr<Form1> CreateForm1() {
  rt::Start(L"Vuvud");
  auto form = std::make_unique<Form1>();
  form->LoadResource(L"VUVUD_FORM", L"Vuvud.form");
  return form;
}
