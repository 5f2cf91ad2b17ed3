// The rod pages of the category "Пруток": square rods (abcPage30) and round
// rods (abcPage31). Every change of the size list's text resets the input
// and empties the result; Clear selects the placeholder entry from code; a
// mode change clears, then swaps the labels.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup29), VK_FIELD(Label164), VK_FIELD(ComboBox38), VK_FIELD(Label165), VK_FIELD(Label166),
  VK_FIELD(Edit58), VK_FIELD(Label167), VK_FIELD(GroupBox30), VK_FIELD(Label168), VK_FIELD(Edit59),
  VK_FIELD(Label169), VK_FIELD(Button59), VK_FIELD(Button60),
  VK_HANDLER(abcPage30MouseMove), VK_HANDLER(RadioGroup29Click), VK_HANDLER(ComboBox38Change),
  VK_HANDLER(Button59Click), VK_HANDLER(Button60Click),
  VK_FIELD(RadioGroup30), VK_FIELD(Label170), VK_FIELD(ComboBox39), VK_FIELD(Label171), VK_FIELD(Label172),
  VK_FIELD(Edit60), VK_FIELD(Label173), VK_FIELD(GroupBox31), VK_FIELD(Label174), VK_FIELD(Edit61),
  VK_FIELD(Label175), VK_FIELD(Button61), VK_FIELD(Button62),
  VK_HANDLER(abcPage31MouseMove), VK_HANDLER(RadioGroup30Click), VK_HANDLER(ComboBox39Change),
  VK_HANDLER(Button61Click), VK_HANDLER(Button62Click))

namespace {
#include "RodTables.inc"
}  // namespace

// ---- abcPage30: square rods

void TForm5::abcPage30MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Пруток квадратный");
}

void TForm5::RadioGroup29Click(TObject*) {
  Button60->Click();
  SwapLabels(kMassByLength, RadioGroup29->ItemIndex(), Label166, Label167, Label168, Label169);
}

void TForm5::ComboBox38Change(TObject*) {
  Edit58->SetText(L"1");
  Edit59->SetText(L"");
}

void TForm5::Button59Click(TObject*) {
  CalculateOrPlaceholder(RadioGroup29->ItemIndex(), kSquareRods, ComboBox38->ItemIndex(), TNoEntry::WriteNothing,
                         Edit58, Edit59);
}

void TForm5::Button60Click(TObject*) {
  Edit58->SetText(L"1");
  Edit59->SetText(L"");
  ComboBox38->SetItemIndex(0);  // runs none of the list's handlers
}

// ---- abcPage31: round rods

void TForm5::abcPage31MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Пруток круглый");
}

void TForm5::RadioGroup30Click(TObject*) {
  Button62->Click();
  SwapLabels(kMassByLength, RadioGroup30->ItemIndex(), Label172, Label173, Label174, Label175);
}

void TForm5::ComboBox39Change(TObject*) {
  Edit60->SetText(L"1");
  Edit61->SetText(L"");
}

void TForm5::Button61Click(TObject*) {
  CalculateOrPlaceholder(RadioGroup30->ItemIndex(), kRoundRods, ComboBox39->ItemIndex(), TNoEntry::WriteNothing,
                         Edit60, Edit61);
}

void TForm5::Button62Click(TObject*) {
  Edit60->SetText(L"1");
  Edit61->SetText(L"");
  ComboBox39->SetItemIndex(0);  // runs none of the list's handlers
}
