// The rounds page (abcPage24): mass of a length of round bar, or the length
// of a mass. Its size list has no handler; Clear writes the placeholder text
// and keeps the chosen size; a mode change clears, then swaps the labels.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

// Names the page's controls and its four handlers for TForm5; these are the members that the
// handlers below use.
VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup24), VK_FIELD(Label124), VK_FIELD(ComboBox30), VK_FIELD(Label129), VK_FIELD(Edit45),
  VK_FIELD(Label126), VK_FIELD(GroupBox23), VK_FIELD(Label127), VK_FIELD(Edit46), VK_FIELD(Label128),
  VK_FIELD(Button47), VK_FIELD(Button48),
  VK_HANDLER(abcPage24MouseMove), VK_HANDLER(RadioGroup24Click), VK_HANDLER(Button47Click),
  VK_HANDLER(Button48Click))

namespace {

// The page counts its lengths in running metres of round.
constexpr TModeCaptions kRoundCaptions[2] = {
    {L"Длина:", L"п. м. круга", L"Масса:", L"килограммы"},
    {L"Масса:", L"килограммы", L"Длина:", L"п. м. круга"},
};

// Kilograms per metre, metres per kilogram (the reciprocal rounded to 5
// decimals, kept as its own constant). The comment names the list entry.
constexpr TSizeFactors kRounds[] = {
    {0.154L, 6.49351L},  // 1 "5 "
    {0.186L, 5.37634L},  // 2 "5,5"
    {0.222L, 4.5045L},  // 3 "6"
    {0.245L, 4.08163L},  // 4 "6,3"
    {0.26L, 3.84615L},  // 5 "6,5"
    {0.302L, 3.31126L},  // 6 "7"
    {0.395L, 2.53165L},  // 7 "8"
    {0.499L, 2.00401L},  // 8 "9"
    {0.616L, 1.62338L},  // 9 "10"
    {0.746L, 1.34048L},  // 10 "11"
    {0.888L, 1.12613L},  // 11 "12"
    {1.04L, 0.96154L},  // 12 "13"
    {1.21L, 0.82645L},  // 13 "14"
    {1.39L, 0.71942L},  // 14 "15"
    {1.58L, 0.63291L},  // 15 "16"
    {1.78L, 0.5618L},  // 16 "17"
    {2.0L, 0.5L},  // 17 "18"
    {2.23L, 0.44843L},  // 18 "19"
    {2.47L, 0.40486L},  // 19 "20"
    {2.72L, 0.36765L},  // 20 "21"
    {2.98L, 0.33557L},  // 21 "22"
    {3.26L, 0.30675L},  // 22 "23"
    {3.55L, 0.28169L},  // 23 "24"
    {3.85L, 0.25974L},  // 24 "25"
    {4.17L, 0.23981L},  // 25 "26"
    {4.5L, 0.22222L},  // 26 "27"
    {4.83L, 0.20704L},  // 27 "28"
    {5.18L, 0.19305L},  // 28 "29"
    {5.55L, 0.18018L},  // 29 "30"
    {5.92L, 0.16892L},  // 30 "31"
    {6.31L, 0.15848L},  // 31 "32"
    {6.71L, 0.14903L},  // 32 "33"
    {7.13L, 0.14025L},  // 33 "34"
    {7.55L, 0.13245L},  // 34 "35"
    {7.99L, 0.12516L},  // 35 "36"
    {8.44L, 0.11848L},  // 36 "37"
    {8.9L, 0.11236L},  // 37 "38"
    {9.38L, 0.10661L},  // 38 "39"
    {9.86L, 0.10142L},  // 39 "40"
    {10.36L, 0.09653L},  // 40 "41"
    {10.88L, 0.09191L},  // 41 "42"
    {11.4L, 0.08772L},  // 42 "43"
    {11.94L, 0.08375L},  // 43 "44"
    {12.48L, 0.08013L},  // 44 "45"
    {13.05L, 0.07663L},  // 45 "46"
    {13.61L, 0.07348L},  // 46 "47"
    {14.2L, 0.07042L},  // 47 "48"
    {15.42L, 0.06485L},  // 48 "50"
    {16.67L, 0.05999L},  // 49 "52"
    {17.32L, 0.05774L},  // 50 "53"
    {17.65L, 0.05666L},  // 51 "54"
    {18.65L, 0.05362L},  // 52 "55"
    {19.33L, 0.05173L},  // 53 "56"
    {20.74L, 0.04822L},  // 54 "58"
    {22.19L, 0.04507L},  // 55 "60"
    {23.7L, 0.04219L},  // 56 "62"
    {24.47L, 0.04087L},  // 57 "63"
    {26.05L, 0.03839L},  // 58 "65"
    {27.68L, 0.03613L},  // 59 "67"
    {28.51L, 0.03508L},  // 60 "68"
    {30.21L, 0.0331L},  // 61 "70"
    {31.96L, 0.03129L},  // 62 "72"
    {34.68L, 0.02884L},  // 63 "75"
    {37.51L, 0.02666L},  // 64 "78"
    {39.46L, 0.02534L},  // 65 "80"
    {41.46L, 0.02412L},  // 66 "82"
    {44.54L, 0.02245L},  // 67 "85"
    {46.64L, 0.02144L},  // 68 "87"
    {49.94L, 0.02002L},  // 69 "90"
    {52.16L, 0.01917L},  // 70 "92"
    {55.64L, 0.01797L},  // 71 "95"
    {57.98L, 0.01725L},  // 72 "97"
    {61.65L, 0.01622L},  // 73 "100"
    {67.97L, 0.01471L},  // 74 "105"
    {74.6L, 0.0134L},  // 75 "110"
    {81.54L, 0.01226L},  // 76 "115"
    {88.78L, 0.01126L},  // 77 "120"
    {96.33L, 0.01038L},  // 78 "125"
    {104.2L, 0.0096L},  // 79 "130"
    {112.36L, 0.0089L},  // 80 "135"
    {120.84L, 0.00828L},  // 81 "140"
    {129.6L, 0.00772L},  // 82 "145"
    {138.72L, 0.00721L},  // 83 "150"
    {148.05L, 0.00675L},  // 84 "155"
    {157.83L, 0.00634L},  // 85 "160"
    {167.77L, 0.00596L},  // 86 "165"
    {178.18L, 0.00561L},  // 87 "170"
    {188.72L, 0.0053L},  // 88 "175"
    {199.76L, 0.00501L},  // 89 "180"
    {210.91L, 0.00474L},  // 90 "185"
    {222.57L, 0.00449L},  // 91 "190"
    {234.32L, 0.00427L},  // 92 "195"
    {246.62L, 0.00405L},  // 93 "200"
    {271.89L, 0.00368L},  // 94 "210"
    {298.4L, 0.00335L},  // 95 "220"
    {326.15L, 0.00307L},  // 96 "230"
    {355.13L, 0.00282L},  // 97 "240"
    {385.34L, 0.0026L},  // 98 "250"
    {416.57L, 0.0024L},  // 99 "260"
    {449.22L, 0.00223L},  // 100 "270"
};

}  // namespace

// Runs on every mouse move over the page, so the status bar names the rounds calculation while the
// pointer is on it.
void TForm5::abcPage24MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Круг");
}

// A mode change first clears the page and then swaps the captions, so no result of the old mode
// stays under the captions of the new one.
void TForm5::RadioGroup24Click(TObject*) {
  // Click runs Button48Click at once, which puts the input back to 1 and empties the result.
  Button48->Click();
  // The mode selects a row of kRoundCaptions: row 0 takes a length in running metres of round and
  // gives kilograms, and row 1 does the reverse.
  SwapLabels(kRoundCaptions, RadioGroup24->ItemIndex(), Label129, Label126, Label127, Label128);
}

// The list's ItemIndex picks the table row, and WriteNothing is what is passed for when no entry
// is chosen. Entry 3, "6", holds 0.222 kg per metre and 4.5045 metres per kilogram. In mode 0 an
// input of 10 gives 10 × 0.222 = 2.22; in mode 1 it gives 10 × 4.5045 = 45.045.
void TForm5::Button47Click(TObject*) {
  CalculateOrPlaceholder(RadioGroup24->ItemIndex(), kRounds, ComboBox30->ItemIndex(), TNoEntry::WriteNothing, Edit45,
                         Edit46);
}

// Only the shown text changes, so a Calculate after Clear still reads the ItemIndex of the size
// chosen before.
void TForm5::Button48Click(TObject*) {
  ComboBox30->SetText(kPlaceholder);  // the chosen size stays chosen
  // The input goes back to 1, which is one metre or one kilogram depending on the mode.
  Edit45->SetText(L"1");
  // The result is emptied so that no old value stays beside the reset input.
  Edit46->SetText(L"");
}
