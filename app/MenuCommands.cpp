// The main menu's commands: stay on top and back, and the about box.
#include "AboutFrm.h"
#include "VesokatMainFrm.h"

VK_PUBLISHED(TForm5, VK_HANDLER(N5Click), VK_HANDLER(N7Click), VK_HANDLER(N2Click))

// "Установить приоритет": the window stands above every window that is not
// topmost itself; position, size and every page keep their state.
void TForm5::N5Click(TObject* Sender) {
  (void)Sender;
  SetFormStyle(fsStayOnTop);
  N5->SetEnabled(false);
  N7->SetEnabled(true);
}

// "Снять приоритет": ordinary stacking again.
void TForm5::N7Click(TObject* Sender) {
  (void)Sender;
  SetFormStyle(fsNormal);
  N5->SetEnabled(true);
  N7->SetEnabled(false);
}

// "О программе": the about box, modally; how it was closed is not used.
void TForm5::N2Click(TObject* Sender) {
  (void)Sender;
  AboutBox->ShowModal();
}
