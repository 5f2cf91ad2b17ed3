// The two square pages: ordinary squares (abcPage25) and calibrated squares
// (abcPage26). A pick in the size list sets the accuracy note beside
// "Примечание:"; the ordinary page's list also empties the result on every
// change of its text. Clear writes the placeholder text and keeps the
// chosen size; a mode change clears, then swaps the labels.
#include <algorithm>
#include <iterator>

#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup25), VK_FIELD(Label125), VK_FIELD(ComboBox31), VK_FIELD(Label130), VK_FIELD(Edit47),
  VK_FIELD(Label131), VK_FIELD(Label134), VK_FIELD(Label135), VK_FIELD(GroupBox24), VK_FIELD(Label132),
  VK_FIELD(Edit48), VK_FIELD(Label133), VK_FIELD(Button49), VK_FIELD(Button50),
  VK_HANDLER(abcPage25MouseMove), VK_HANDLER(ComboBox31Click), VK_HANDLER(ComboBox31Change),
  VK_HANDLER(RadioGroup25Click), VK_HANDLER(Button49Click), VK_HANDLER(Button50Click),
  VK_FIELD(RadioGroup26), VK_FIELD(Label147), VK_FIELD(ComboBox34), VK_FIELD(Label149), VK_FIELD(Edit53),
  VK_FIELD(Label148), VK_FIELD(Label151), VK_FIELD(Label150), VK_FIELD(GroupBox27), VK_FIELD(Label145),
  VK_FIELD(Edit52), VK_FIELD(Label146), VK_FIELD(Button54), VK_FIELD(Button55),
  VK_HANDLER(abcPage26MouseMove), VK_HANDLER(ComboBox34Click), VK_HANDLER(RadioGroup26Click),
  VK_HANDLER(Button54Click), VK_HANDLER(Button55Click))

namespace {

// The accuracy note's texts.
constexpr wchar_t kNoteStart[] = L"Не сделан выбор";
constexpr wchar_t kHigherAccuracy[] = L"Квадрат повышенной точности";
constexpr wchar_t kOrdinaryAccuracy[] = L"Квадрат обычной точности";

// The list entries of the squares of higher accuracy (their texts end in "*").
constexpr int kOrdinaryHigherAccuracy[] = {2, 27, 29, 33, 35, 37, 45};
constexpr int kCalibratedHigherAccuracy[] = {26, 34, 36, 38, 40, 42, 53, 62};

// The note for list entry `index`; the placeholder and no entry are ordinary.
template <size_t N>
const wchar_t* AccuracyNote(const int (&higher)[N], int index) {
  return std::find(std::begin(higher), std::end(higher), index) != std::end(higher) ? kHigherAccuracy
                                                                                    : kOrdinaryAccuracy;
}

// Size tables: kilograms per metre, metres per kilogram (the reciprocal
// rounded, kept as its own constant). The comment names the list entry.

// Rows 1 to 6 hold two-decimal masses; their length factors are the
// reciprocals of the three-decimal masses, so these rows are not inverse.
constexpr TSizeFactors kOrdinarySquares[] = {
    {0.28L, 3.53357L},  // 1 "6"
    {0.31L, 3.21543L},  // 2 "6,3*"
    {0.39L, 2.5974L},  // 3 "7"
    {0.5L, 1.99203L},  // 4 "8"
    {0.64L, 1.57233L},  // 5 "9"
    {0.79L, 1.27389L},  // 6 "10"
    {0.95L, 1.05263L},  // 7 "11"
    {1.13L, 0.88496L},  // 8 "12"
    {1.33L, 0.75188L},  // 9 "13"
    {1.54L, 0.64935L},  // 10 "14"
    {1.77L, 0.56497L},  // 11 "15"
    {2.01L, 0.49751L},  // 12 "16"
    {2.27L, 0.44053L},  // 13 "17"
    {2.54L, 0.3937L},  // 14 "18"
    {2.82L, 0.35461L},  // 15 "19"
    {3.14L, 0.31847L},  // 16 "20"
    {3.46L, 0.28902L},  // 17 "21"
    {3.8L, 0.26316L},  // 18 "22"
    {4.15L, 0.24096L},  // 19 "23"
    {4.52L, 0.22124L},  // 20 "24"
    {4.91L, 0.20367L},  // 21 "25"
    {5.3L, 0.18868L},  // 22 "26"
    {5.72L, 0.17483L},  // 23 "27"
    {6.15L, 0.1626L},  // 24 "28"
    {6.6L, 0.15152L},  // 25 "29"
    {7.06L, 0.14164L},  // 26 "30"
    {7.54L, 0.13263L},  // 27 "31*"
    {8.04L, 0.12438L},  // 28 "32"
    {8.55L, 0.11696L},  // 29 "33*"
    {9.07L, 0.11025L},  // 30 "34"
    {9.62L, 0.10395L},  // 31 "35"
    {10.17L, 0.09833L},  // 32 "36"
    {10.75L, 0.09302L},  // 33 "37*"
    {11.24L, 0.08897L},  // 34 "38"
    {11.94L, 0.08375L},  // 35 "39*"
    {12.56L, 0.07962L},  // 36 "40"
    {13.2L, 0.07576L},  // 37 "41*"
    {13.85L, 0.0722L},  // 38 "42"
    {15.9L, 0.06289L},  // 39 "45"
    {16.61L, 0.0602L},  // 40 "46"
    {18.09L, 0.05528L},  // 41 "48"
    {19.62L, 0.05097L},  // 42 "50"
    {21.23L, 0.0471L},  // 43 "52"
    {23.75L, 0.04211L},  // 44 "55"
    {24.6L, 0.04065L},  // 45 "56*"
    {26.4L, 0.03788L},  // 46 "58"
    {28.26L, 0.03539L},  // 47 "60"
    {31.16L, 0.03209L},  // 48 "63"
    {33.17L, 0.03015L},  // 49 "65"
    {38.46L, 0.026L},  // 50 "70"
    {44.16L, 0.02264L},  // 51 "75"
    {50.24L, 0.0199L},  // 52 "80"
    {56.72L, 0.01763L},  // 53 "85"
    {63.58L, 0.01573L},  // 54 "90"
    {67.9L, 0.01473L},  // 55 "93"
    {70.85L, 0.01411L},  // 56 "95"
    {78.5L, 0.01274L},  // 57 "100"
    {86.57L, 0.01155L},  // 58 "105"
    {94.98L, 0.01053L},  // 59 "110"
    {103.82L, 0.00963L},  // 60 "115"
    {113.04L, 0.00885L},  // 61 "120"
    {122.66L, 0.00815L},  // 62 "125"
    {132.67L, 0.00754L},  // 63 "130"
};

// Rows 1 and 3 keep their length factors to 3 decimals.
constexpr TSizeFactors kCalibratedSquares[] = {
    {0.071L, 14.085L},  // 1 "3"
    {0.08L, 12.5L},  // 2 "3,2"
    {0.096L, 10.417L},  // 3 "3,5"
    {0.126L, 7.93651L},  // 4 "4"
    {0.159L, 6.28931L},  // 5 "4,5"
    {0.196L, 5.10204L},  // 6 "5"
    {0.237L, 4.21941L},  // 7 "5,5"
    {0.283L, 3.53357L},  // 8 "6"
    {0.311L, 3.21543L},  // 9 "6,3"
    {0.385L, 2.5974L},  // 10 "7"
    {0.502L, 1.99203L},  // 11 "8"
    {0.636L, 1.57233L},  // 12 "9"
    {0.785L, 1.27389L},  // 13 "10"
    {0.95L, 1.05263L},  // 14 "11"
    {1.13L, 0.88496L},  // 15 "12"
    {1.33L, 0.75188L},  // 16 "13"
    {1.54L, 0.64935L},  // 17 "14"
    {1.77L, 0.56497L},  // 18 "15"
    {2.01L, 0.49751L},  // 19 "16"
    {2.27L, 0.44053L},  // 20 "17"
    {2.54L, 0.3937L},  // 21 "18"
    {2.83L, 0.35336L},  // 22 "19"
    {3.14L, 0.31847L},  // 23 "20"
    {3.46L, 0.28902L},  // 24 "21"
    {3.8L, 0.26316L},  // 25 "22"
    {4.15L, 0.24096L},  // 26 "23*"
    {4.52L, 0.22124L},  // 27 "24"
    {4.91L, 0.20367L},  // 28 "25"
    {5.3L, 0.18868L},  // 29 "26"
    {5.72L, 0.17483L},  // 30 "27"
    {6.15L, 0.1626L},  // 31 "28"
    {6.6L, 0.15152L},  // 32 "29"
    {7.07L, 0.14144L},  // 33 "30"
    {7.54L, 0.13263L},  // 34 "31*"
    {8.04L, 0.12438L},  // 35 "32"
    {8.55L, 0.11696L},  // 36 "33*"
    {9.07L, 0.11025L},  // 37 "34"
    {9.62L, 0.10395L},  // 38 "35*"
    {10.2L, 0.09804L},  // 39 "36"
    {10.75L, 0.09302L},  // 40 "37*"
    {11.2L, 0.08929L},  // 41 "38"
    {11.94L, 0.08375L},  // 42 "39*"
    {12.6L, 0.07937L},  // 43 "40"
    {13.2L, 0.07576L},  // 44 "41"
    {13.8L, 0.07246L},  // 45 "42"
    {15.9L, 0.06289L},  // 46 "45"
    {16.6L, 0.06024L},  // 47 "46"
    {18.1L, 0.05525L},  // 48 "48"
    {19.6L, 0.05102L},  // 49 "50"
    {22.1L, 0.04525L},  // 50 "53"
    {23.7L, 0.04219L},  // 51 "55"
    {24.6L, 0.04065L},  // 52 "56"
    {26.4L, 0.03788L},  // 53 "58*"
    {28.3L, 0.03534L},  // 54 "60"
    {31.2L, 0.03205L},  // 55 "63"
    {33.2L, 0.03012L},  // 56 "65"
    {38.5L, 0.02597L},  // 57 "70"
    {44.2L, 0.02262L},  // 58 "75"
    {50.2L, 0.01992L},  // 59 "80"
    {56.7L, 0.01764L},  // 60 "85"
    {63.6L, 0.01572L},  // 61 "90"
    {67.9L, 0.01473L},  // 62 "93*"
    {70.8L, 0.01412L},  // 63 "95"
    {78.5L, 0.01274L},  // 64 "100"
};

}  // namespace

// ---- abcPage25: ordinary squares

void TForm5::abcPage25MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Квадрат обыкновенный");
}

void TForm5::ComboBox31Click(TObject*) {
  Label135->SetCaption(AccuracyNote(kOrdinaryHigherAccuracy, ComboBox31->ItemIndex()));
}

void TForm5::ComboBox31Change(TObject*) { Edit48->SetText(L""); }

void TForm5::RadioGroup25Click(TObject*) {
  Button50->Click();
  SwapLabels(kMassByLength, RadioGroup25->ItemIndex(), Label130, Label131, Label132, Label133);
}

void TForm5::Button49Click(TObject*) {
  CalculateOrPlaceholder(RadioGroup25->ItemIndex(), kOrdinarySquares, ComboBox31->ItemIndex(),
                         TNoEntry::WritePlaceholder, Edit47, Edit48);
}

void TForm5::Button50Click(TObject*) {
  ComboBox31->SetText(kPlaceholder);  // the chosen size stays chosen
  Edit47->SetText(L"1");
  Edit48->SetText(L"");
  Label135->SetCaption(kNoteStart);
}

// ---- abcPage26: calibrated squares (no change handler; Clear keeps the note)

void TForm5::abcPage26MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Квадрат калиброванный");
}

void TForm5::ComboBox34Click(TObject*) {
  Label150->SetCaption(AccuracyNote(kCalibratedHigherAccuracy, ComboBox34->ItemIndex()));
}

void TForm5::RadioGroup26Click(TObject*) {
  Button55->Click();
  SwapLabels(kMassByLength, RadioGroup26->ItemIndex(), Label149, Label148, Label145, Label146);
}

void TForm5::Button54Click(TObject*) {
  CalculateOrPlaceholder(RadioGroup26->ItemIndex(), kCalibratedSquares, ComboBox34->ItemIndex(),
                         TNoEntry::WritePlaceholder, Edit53, Edit52);
}

void TForm5::Button55Click(TObject*) {
  ComboBox34->SetText(kPlaceholder);  // the chosen size stays chosen
  Edit53->SetText(L"1");
  Edit52->SetText(L"");
}
