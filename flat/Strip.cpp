// The strip page (abcPage8): mass of a length or length of a mass by width
// and thickness. A pick of a width refills the thickness list and clears the
// page; both lists on their placeholder entries ask the user with an error
// dialog before "Нет выбора" is written.
#include "ProductPage.h"
#include "Dialogs.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup9), VK_FIELD(Label37), VK_FIELD(ComboBox8), VK_FIELD(Label38), VK_FIELD(ComboBox9),
  VK_FIELD(Label39), VK_FIELD(Edit15), VK_FIELD(Label40), VK_FIELD(GroupBox8), VK_FIELD(Label41), VK_FIELD(Edit16),
  VK_FIELD(Label42), VK_FIELD(Button16), VK_FIELD(Button17),
  VK_HANDLER(abcPage8MouseMove), VK_HANDLER(RadioGroup9Click), VK_HANDLER(ComboBox8Click),
  VK_HANDLER(ComboBox8Change), VK_HANDLER(ComboBox9Change), VK_HANDLER(Button16Click), VK_HANDLER(Button17Click))

namespace {

#include "StripTable.inc"

constexpr int kWidths = 37;

// The thickness series: a width offers its first kStripThicknessCount entries.
constexpr const wchar_t* kThicknesses[24] = {L"4",  L"5",  L"6",  L"7",  L"8",  L"9",  L"10", L"11",
                                             L"12", L"14", L"16", L"18", L"20", L"22", L"25", L"28",
                                             L"30", L"32", L"36", L"40", L"45", L"50", L"56", L"60"};

}  // namespace

void TForm5::abcPage8MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Полоса");
}

void TForm5::RadioGroup9Click(TObject*) {
  int mode = RadioGroup9->ItemIndex();
  Label39->SetCaption(mode == 0 ? L"Длина:" : L"Масса:");
  Label40->SetCaption(mode == 1 ? L"килограммы" : L"метры");
  Label41->SetCaption(mode == 0 ? L"Масса:" : L"Длина:");
  Label42->SetCaption(mode == 1 ? L"метры" : L"килограммы");
  Button16->Click();
}

// A pick in the width list (typing runs no click): the thickness list gets
// "Нет выбора" and the picked width's thicknesses, none of them chosen.
void TForm5::ComboBox8Click(TObject*) {
  for (int w = 0; w <= kWidths; ++w) {
    if (ComboBox8->ItemIndex() != w) continue;
    int n = w == 0 ? 0 : kStripThicknessCount[w - 1];
    RefillDependentList(ComboBox9, std::span(kThicknesses, static_cast<size_t>(n)));
  }
}

void TForm5::ComboBox8Change(TObject*) { Button16->Click(); }

void TForm5::ComboBox9Change(TObject*) { Edit15->SetText(L"1"); }

// Writes texts only: what each list has chosen stays chosen.
void TForm5::Button16Click(TObject*) {
  ComboBox8->SetText(kPlaceholder);
  ComboBox9->SetText(kPlaceholder);
  Edit15->SetText(L"1");
  Edit16->SetText(L"");
}

void TForm5::Button17Click(TObject*) {
  int w = ComboBox8->ItemIndex();
  int t = ComboBox9->ItemIndex();
  if (w == 0 && t == 0) {
    if (MessageDlg(L"У Вас не сделан выбор!", mtError, {mbYes}, 0) != mrYes) Abort();
  }
  if (w == 0) Edit16->SetText(kNoChoice);
  if (t == 0) Edit16->SetText(kNoChoice);
  if (w < 1 || w > kWidths) return;
  int n = kStripThicknessCount[w - 1];
  const TSizeFactors* cell = t >= 1 && t <= n ? &kStripCells[w - 1][t - 1] : nullptr;
  // Mass by length: a thickness outside the width's list writes nothing.
  if (RadioGroup9->ItemIndex() == 0) {
    if (t == 0) Edit16->SetText(kNoChoice);
    else if (cell) WriteProduct(cell->mass, Edit15, Edit16);
  }
  // Length by mass: anything but a thickness of the width writes "Нет выбора".
  if (RadioGroup9->ItemIndex() == 1) {
    if (cell) WriteProduct(cell->inverse, Edit15, Edit16);
    else Edit16->SetText(kNoChoice);
  }
}
