// The reinforcing bar page (abcPage11): the mass of a length of bar of a
// chosen nominal diameter, or the length of a mass. Here the mode switch
// first clicks the Clear button and then swaps the captions, and Clear puts
// the placeholder entry's own text back into the size list.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup11), VK_FIELD(Label52), VK_FIELD(ComboBox11), VK_FIELD(Label55), VK_FIELD(Edit20),
  VK_FIELD(Label56), VK_FIELD(GroupBox10), VK_FIELD(Label53), VK_FIELD(Edit19), VK_FIELD(Label54), VK_FIELD(Button21),
  VK_FIELD(Button22),
  VK_HANDLER(abcPage11MouseMove), VK_HANDLER(RadioGroup11Click), VK_HANDLER(Button21Click), VK_HANDLER(Button22Click))

namespace {

// Kilograms per metre, metres per kilogram (the reciprocal rounded to 5
// decimals, kept as its own constant). The comment names the list entry.
constexpr TSizeFactors kReinforcingBars[] = {
    {0.222L, 4.5045L},  // 1 "6"
    {0.395L, 2.53165L},  // 2 "8"
    {0.617L, 1.62075L},  // 3 "10"
    {0.888L, 1.12613L},  // 4 "12"
    {1.21L, 0.82645L},  // 5 "14"
    {1.58L, 0.63291L},  // 6 "16"
    {2.0L, 0.5L},  // 7 "18"
    {2.47L, 0.40486L},  // 8 "20"
    {2.98L, 0.33557L},  // 9 "22"
    {3.85L, 0.25974L},  // 10 "25"
    {4.83L, 0.20704L},  // 11 "28"
    {6.31L, 0.15848L},  // 12 "32"
    {7.99L, 0.12516L},  // 13 "36"
    {9.87L, 0.10132L},  // 14 "40"
    {12.48L, 0.08013L},  // 15 "45"
    {15.41L, 0.06489L},  // 16 "50"
    {18.65L, 0.05362L},  // 17 "55"
    {22.19L, 0.04507L},  // 18 "60"
    {30.21L, 0.0331L},  // 19 "70"
    {39.46L, 0.02534L},  // 20 "80"
};

}  // namespace

void TForm5::abcPage11MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Арматура");
}

void TForm5::RadioGroup11Click(TObject*) {
  Button22->Click();
  SwapLabels(kMassByLength, RadioGroup11->ItemIndex(), Label55, Label56, Label53, Label54);
}

void TForm5::Button22Click(TObject*) {
  ComboBox11->SetText(kPlaceholder);  // the chosen size stays chosen
  Edit20->SetText(L"1");
  Edit19->SetText(L"");
}

void TForm5::Button21Click(TObject*) {
  Calculate(RadioGroup11->ItemIndex(), SizeAt(kReinforcingBars, ComboBox11->ItemIndex()), Edit20, Edit19);
}
