// The two checkered sheet pages: rhomb relief (abcPage9) and lentil relief
// (abcPage29). The same thickness list and handlers on both; they differ in
// their factors and in the lentil page's Result field, which is editable.
// Mode 0 turns an area into a mass, mode 1 a mass into an area.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup10), VK_FIELD(Label43), VK_FIELD(ComboBox10), VK_FIELD(Label44), VK_FIELD(Label45),
  VK_FIELD(Edit17), VK_FIELD(Label46), VK_FIELD(GroupBox9), VK_FIELD(Label47), VK_FIELD(Edit18), VK_FIELD(Label48),
  VK_FIELD(Button19), VK_FIELD(Button20),
  VK_HANDLER(abcPage9MouseMove), VK_HANDLER(RadioGroup10Click), VK_HANDLER(Button19Click), VK_HANDLER(Button20Click),
  VK_FIELD(RadioGroup28), VK_FIELD(Label158), VK_FIELD(ComboBox37), VK_FIELD(Label159), VK_FIELD(Label160),
  VK_FIELD(Edit56), VK_FIELD(Label161), VK_FIELD(GroupBox29), VK_FIELD(Label162), VK_FIELD(Edit57), VK_FIELD(Label163),
  VK_FIELD(Button18), VK_FIELD(Button58),
  VK_HANDLER(abcPage29MouseMove), VK_HANDLER(RadioGroup28Click), VK_HANDLER(Button18Click), VK_HANDLER(Button58Click))

namespace {

// Size tables: kilograms per square metre, square metres per kilogram (the
// reciprocal rounded to 5 decimals, its own constant). Row k - 1 belongs to
// the thickness list's entry k.
constexpr TSizeFactors kRhombSheets[] = {
    {21.0L, 0.04762L},  // 1 "2,5"
    {25.1L, 0.03984L},  // 2 "3,0"
    {33.5L, 0.02985L},  // 3 "4,0"
    {41.8L, 0.02392L},  // 4 "5,0"
    {50.0L, 0.02L},     // 5 "6,0"
    {66.0L, 0.01515L},  // 6 "8,0"
    {83.0L, 0.01205L},  // 7 "10,0"
    {99.3L, 0.01007L},  // 8 "12,0"
};

constexpr TSizeFactors kLentilSheets[] = {
    {20.1L, 0.04975L},  // 1 "2,5"
    {24.5L, 0.04082L},  // 2 "3,0"
    {32.2L, 0.03106L},  // 3 "4,0"
    {40.5L, 0.02469L},  // 4 "5,0"
    {48.5L, 0.02062L},  // 5 "6,0"
    {64.9L, 0.01541L},  // 6 "8,0"
    {80.9L, 0.01236L},  // 7 "10,0"
    {96.8L, 0.01033L},  // 8 "12,0"
};

constexpr TModeCaptions kMassByArea[2] = {
    {L"Площадь:", L"кв.метры", L"Масса:", L"килограммы"},
    {L"Масса:", L"килограммы", L"Площадь:", L"кв.метры"},
};

// The Calculate button: the placeholder entry writes its text, a thickness
// writes input x factor, no entry chosen writes nothing.
void Calculate(std::span<const TSizeFactors> table, TRadioGroup* mode, TComboBox* thickness, TEdit* input,
               TEdit* result) {
  CalculateOrPlaceholder(mode->ItemIndex(), table, thickness->ItemIndex(), TNoEntry::WriteNothing, input, result);
}

void Clear(TComboBox* thickness, TEdit* input, TEdit* result) {
  thickness->SetItemIndex(0);  // the placeholder entry, chosen
  input->SetText(L"1");
  result->SetText(L"");
}

}  // namespace

// ---- abcPage9: rhomb relief

void TForm5::abcPage9MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Лист ромбочное рифление");
}

void TForm5::RadioGroup10Click(TObject*) {
  Button20->Click();
  SwapLabels(kMassByArea, RadioGroup10->ItemIndex(), Label45, Label46, Label47, Label48);
}

void TForm5::Button19Click(TObject*) { Calculate(kRhombSheets, RadioGroup10, ComboBox10, Edit17, Edit18); }

void TForm5::Button20Click(TObject*) { Clear(ComboBox10, Edit17, Edit18); }

// ---- abcPage29: lentil relief

void TForm5::abcPage29MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Лист чечевичное рифление");
}

void TForm5::RadioGroup28Click(TObject*) {
  Button58->Click();
  SwapLabels(kMassByArea, RadioGroup28->ItemIndex(), Label160, Label161, Label162, Label163);
}

void TForm5::Button18Click(TObject*) { Calculate(kLentilSheets, RadioGroup28, ComboBox37, Edit56, Edit57); }

void TForm5::Button58Click(TObject*) { Clear(ComboBox37, Edit56, Edit57); }
