// The balls page (abcPage6): the mass of a number of balls of a chosen
// nominal diameter, or the number of balls in a mass. The mode switch swaps
// the four captions and then clicks the Clear button; the size list has no
// handler of its own.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup7), VK_FIELD(Label27), VK_FIELD(ComboBox6), VK_FIELD(Label28), VK_FIELD(Edit11), VK_FIELD(Label29),
  VK_FIELD(GroupBox6), VK_FIELD(Label30), VK_FIELD(Edit12), VK_FIELD(Label31), VK_FIELD(Button12), VK_FIELD(Button13),
  VK_HANDLER(abcPage6MouseMove), VK_HANDLER(RadioGroup7Click), VK_HANDLER(Button12Click), VK_HANDLER(Button13Click))

namespace {

// Kilograms per ball, balls per kilogram (the reciprocal rounded to 5
// decimals, kept as its own constant). The comment names the list entry.
constexpr TSizeFactors kBalls[] = {
    {0.014L, 71.42857L},  // 1 "15"
    {0.033L, 30.30303L},  // 2 "20"
    {0.064L, 15.625L},  // 3 "25"
    {0.128L, 7.8125L},  // 4 "31,5"
    {0.294L, 3.40136L},  // 5 "41,5"
    {0.58L, 1.72414L},  // 6 "52"
    {0.98L, 1.02041L},  // 7 "62"
    {1.6L, 0.625L},  // 8 "73"
    {2.35L, 0.42553L},  // 9 "83"
    {3.41L, 0.29326L},  // 10 "94"
    {4.62L, 0.21645L},  // 11 "104"
    {6.09L, 0.1642L},  // 12 "114"
    {8.03L, 0.12453L},  // 13 "125"
};

constexpr TModeCaptions kMassByCount[2] = {
    {L"Количество:", L"шт.", L"Масса:", L"килограммы"},
    {L"Масса:", L"килограммы", L"Количество:", L"шт."},
};

}  // namespace

void TForm5::abcPage6MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Шары");
}

void TForm5::RadioGroup7Click(TObject*) {
  SwapLabels(kMassByCount, RadioGroup7->ItemIndex(), Label28, Label29, Label30, Label31);
  Button13->Click();
}

void TForm5::Button13Click(TObject*) {
  ComboBox6->SetText(kNoChoice);  // the chosen size stays chosen
  Edit12->SetText(L"");
  Edit11->SetText(L"1");
}

void TForm5::Button12Click(TObject*) {
  Calculate(RadioGroup7->ItemIndex(), SizeAt(kBalls, ComboBox6->ItemIndex()), Edit11, Edit12);
}
