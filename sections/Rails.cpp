// The rail pages of the category "Рельсы": railway rails (abcPage32) and
// crane rails (abcPage33). Each page: picking or typing a type resets the
// input to "1" and empties the result; the mode switch clicks the Clear
// button and then swaps the four captions; Clear chooses the placeholder
// entry, sets the input to "1" and empties the result (each page in its own
// order); Calculate multiplies the input by the chosen type's factor, writes
// "Не выбрано" for the placeholder entry and nothing when no entry is chosen.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup31), VK_FIELD(Label176), VK_FIELD(ComboBox40), VK_FIELD(Label177), VK_FIELD(Edit62),
  VK_FIELD(Label178), VK_FIELD(GroupBox32), VK_FIELD(Label179), VK_FIELD(Edit63), VK_FIELD(Label180),
  VK_FIELD(Button63), VK_FIELD(Button64),
  VK_HANDLER(abcPage32MouseMove), VK_HANDLER(RadioGroup31Click), VK_HANDLER(ComboBox40Change),
  VK_HANDLER(Button63Click), VK_HANDLER(Button64Click),
  VK_FIELD(RadioGroup32), VK_FIELD(Label181), VK_FIELD(ComboBox41), VK_FIELD(Label182), VK_FIELD(Edit64),
  VK_FIELD(Label183), VK_FIELD(GroupBox33), VK_FIELD(Label184), VK_FIELD(Edit65), VK_FIELD(Label185),
  VK_FIELD(Button65), VK_FIELD(Button66),
  VK_HANDLER(abcPage33MouseMove), VK_HANDLER(RadioGroup32Click), VK_HANDLER(ComboBox41Change),
  VK_HANDLER(Button65Click), VK_HANDLER(Button66Click))

namespace {

// Size tables: kilograms per metre, metres per kilogram (the reciprocal
// rounded to 5 decimals, kept as its own constant: the pages never divide).
// The comment names the size list entry of each row.

constexpr TSizeFactors kRailwayRails[] = {
    {8.42L, 0.11876L},  // 1 "Р-8"
    {11.8L, 0.08475L},  // 2 "Р-11"
    {17.91L, 0.05583L},  // 3 "Р-18"
    {24.9L, 0.04016L},  // 4 "Р-24"
    {33.48L, 0.02987L},  // 5 "Р-33"
    {38.416L, 0.02603L},  // 6 "Р-38"
    {44.653L, 0.02239L},  // 7 "Р-43"
    {51.67L, 0.01935L},  // 8 "Р-50"
    {64.72L, 0.01545L},  // 9 "Р-65"
    {74.41L, 0.01344L},  // 10 "Р-75"
};

constexpr TSizeFactors kCraneRails[] = {
    {46.1L, 0.02169L},  // 1 "КР70"
    {59.81L, 0.01672L},  // 2 "КР80"
    {83.09L, 0.01204L},  // 3 "КР100"
    {113.47L, 0.00881L},  // 4 "КР120"
    {141.7L, 0.00706L},  // 5 "КР140"
};

// A rail page's calculation: the placeholder entry writes its own text, a
// type writes the input times its factor, no entry chosen writes nothing.
void CalculateRail(int mode, std::span<const TSizeFactors> table, int index, TEdit* input, TEdit* result) {
  CalculateOrPlaceholder(mode, table, index, TNoEntry::WriteNothing, input, result);
}

}  // namespace

// ---- abcPage32: railway rails

void TForm5::abcPage32MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Рельсы железнодорожные");
}

void TForm5::ComboBox40Change(TObject*) {
  Edit62->SetText(L"1");
  Edit63->SetText(L"");
}

void TForm5::RadioGroup31Click(TObject*) {
  Button64->Click();
  SwapLabels(kMassByLength, RadioGroup31->ItemIndex(), Label177, Label178, Label179, Label180);
}

void TForm5::Button63Click(TObject*) {
  CalculateRail(RadioGroup31->ItemIndex(), kRailwayRails, ComboBox40->ItemIndex(), Edit62, Edit63);
}

// Clear: list, input, result.
void TForm5::Button64Click(TObject*) {
  ComboBox40->SetItemIndex(0);  // runs no handler
  Edit62->SetText(L"1");
  Edit63->SetText(L"");
}

// ---- abcPage33: crane rails

void TForm5::abcPage33MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Рельсы крановые");
}

void TForm5::ComboBox41Change(TObject*) {
  Edit64->SetText(L"1");
  Edit65->SetText(L"");
}

void TForm5::RadioGroup32Click(TObject*) {
  Button66->Click();
  SwapLabels(kMassByLength, RadioGroup32->ItemIndex(), Label182, Label183, Label184, Label185);
}

void TForm5::Button65Click(TObject*) {
  CalculateRail(RadioGroup32->ItemIndex(), kCraneRails, ComboBox41->ItemIndex(), Edit64, Edit65);
}

// Clear: input, result, list.
void TForm5::Button66Click(TObject*) {
  Edit64->SetText(L"1");
  Edit65->SetText(L"");
  ComboBox41->SetItemIndex(0);  // runs no handler
}
