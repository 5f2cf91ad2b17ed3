// Vuvud: the cone angle calculator.
#include <windows.h>

#include "Form1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  std::unique_ptr<Form1> form;
  try {
    form = CreateForm1();
  } catch (const rt::Error& e) {
    // A form that fails to load is reported with no owner window, and the program ends with code
    // 1.
    rt::ShowError(nullptr, e.message);
    return 1;
  }
  form->Show(showCommand);
  return rt::Run(form->Handle());
}
