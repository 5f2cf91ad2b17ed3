// Vesokat: program main.
#include "AboutFrm.h"
#include "Error.h"
#include "VesokatMainFrm.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    Application->Initialize();
    Application->CreateForm(Form5);
    Application->CreateForm(AboutBox);
    Application->CreateForm(Form1);
    Application->Run();
  } catch (...) {
    // Any exception from start-up or Run goes to HandleException with a null sender; cleanup still
    // runs and 0 is returned.
    Application->HandleException(nullptr);
  }
  delete Application;
  Application = nullptr;
  return 0;
}
