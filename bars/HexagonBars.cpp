// The hexagon bar page (abcPage7): the mass of a length of bar of a chosen
// size across flats, or the length of a mass. The mode switch swaps the four
// captions and then clicks the Clear button; the size list has no handler.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup8), VK_FIELD(Label32), VK_FIELD(Label51), VK_FIELD(ComboBox7), VK_FIELD(Label33), VK_FIELD(Edit13),
  VK_FIELD(Label34), VK_FIELD(GroupBox7), VK_FIELD(Label35), VK_FIELD(Edit14), VK_FIELD(Label36), VK_FIELD(Button15),
  VK_FIELD(Button14),
  VK_HANDLER(abcPage7MouseMove), VK_HANDLER(RadioGroup8Click), VK_HANDLER(Button15Click), VK_HANDLER(Button14Click))

namespace {

// Kilograms per metre, metres per kilogram (the reciprocal rounded to 5
// decimals, kept as its own constant). The comment names the list entry.
constexpr TSizeFactors kHexagonBars[] = {
    {0.435L, 2.29885L},  // 1 "8"
    {0.551L, 1.81488L},  // 2 "9"
    {0.68L, 1.47059L},  // 3 "10"
    {0.823L, 1.21507L},  // 4 "11"
    {0.979L, 1.02145L},  // 5 "12"
    {1.15L, 0.86957L},  // 6 "13"
    {1.33L, 0.75188L},  // 7 "14"
    {1.53L, 0.65359L},  // 8 "15"
    {1.74L, 0.57471L},  // 9 "16"
    {1.96L, 0.5102L},  // 10 "17"
    {2.2L, 0.45455L},  // 11 "18"
    {2.45L, 0.40816L},  // 12 "19"
    {2.72L, 0.36765L},  // 13 "20"
    {3.0L, 0.33333L},  // 14 "21"
    {3.29L, 0.30395L},  // 15 "22"
    {3.92L, 0.2551L},  // 16 "24"
    {4.25L, 0.23529L},  // 17 "25"
    {4.59L, 0.21786L},  // 18 "26"
    {5.33L, 0.18762L},  // 19 "28"
    {6.12L, 0.1634L},  // 20 "30"
    {6.96L, 0.14368L},  // 21 "32"
    {7.86L, 0.12723L},  // 22 "34"
    {8.81L, 0.11351L},  // 23 "36"
    {9.82L, 0.10183L},  // 24 "38"
    {10.88L, 0.09191L},  // 25 "40"
    {11.99L, 0.0834L},  // 26 "42"
    {14.95L, 0.06689L},  // 27 "47"
    {15.66L, 0.06386L},  // 28 "48"
    {16.99L, 0.05886L},  // 29 "50"
    {18.4L, 0.05435L},  // 30 "52"
    {20.58L, 0.04859L},  // 31 "55"
    {24.5L, 0.04082L},  // 32 "60"
    {26.98L, 0.03706L},  // 33 "63"
    {28.7L, 0.03484L},  // 34 "65"
    {33.3L, 0.03003L},  // 35 "70"
    {38.24L, 0.02615L},  // 36 "75"
    {43.51L, 0.02298L},  // 37 "80"
    {49.12L, 0.02036L},  // 38 "85"
    {55.07L, 0.01816L},  // 39 "90"
    {61.36L, 0.0163L},  // 40 "95"
    {67.98L, 0.01471L},  // 41 "100"
};

}  // namespace

void TForm5::abcPage7MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Шестигранник");
}

void TForm5::RadioGroup8Click(TObject*) {
  SwapLabels(kMassByLength, RadioGroup8->ItemIndex(), Label33, Label34, Label35, Label36);
  Button14->Click();
}

void TForm5::Button14Click(TObject*) {
  ComboBox7->SetText(kNoChoice);  // the chosen size stays chosen
  Edit14->SetText(L"");
  Edit13->SetText(L"1");
}

void TForm5::Button15Click(TObject*) {
  Calculate(RadioGroup8->ItemIndex(), SizeAt(kHexagonBars, ComboBox7->ItemIndex()), Edit13, Edit14);
}
