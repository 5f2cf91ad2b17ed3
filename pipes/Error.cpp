#include "Error.h"

TForm1* Form1 = nullptr;

VK_PUBLISHED(TForm1,
  VK_FIELD(Label2), VK_FIELD(ComboBox1), VK_FIELD(GroupBox1), VK_FIELD(Label3), VK_FIELD(Edit1), VK_FIELD(Label4),
  VK_FIELD(Edit2), VK_FIELD(Button1),
  VK_HANDLER(ComboBox1Change), VK_HANDLER(Button1Click))

TForm1::TForm1(TComponent* owner) : TForm(owner) { LoadStoredForm(L"TFORM1", PublishedTableOf<TForm1>()); }

// The class chosen in the list gives the deviations for higher (Edit1) and
// ordinary (Edit2) accuracy; "Не выбрано" or a typed text writes nothing.
void TForm1::ComboBox1Change(TObject*) {
  if (ComboBox1->ItemIndex() == 1) {
    Edit1->SetText(L"+0,5мм либо -0,5 мм");
    Edit2->SetText(L"+0,5мм либо -0,5 мм");
  }
  if (ComboBox1->ItemIndex() == 2) {
    Edit1->SetText(L"+0,8% либо -0,8%");
    Edit2->SetText(L"+1,0% либо -1,0%");
  }
  if (ComboBox1->ItemIndex() == 3) {
    Edit1->SetText(L"+1,0% либо -1,0%");
    Edit2->SetText(L"+1,25% либо -1,25%");
  }
}

// Closing a modal showing ends it and hides the dialog.
void TForm1::Button1Click(TObject*) { Close(); }
