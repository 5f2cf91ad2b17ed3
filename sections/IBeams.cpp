// The I-beam pages with one size list: hot-rolled (abcPage4), parallel-flange
// (abcPage5), additional series "Д" (abcPage1) and special beams (abcPage2).
// Each page: the mode switch swaps the four captions and then clicks the
// Clear button; Clear writes the size list's text, the result and the input;
// Calculate multiplies the input by the chosen size's factor.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup5), VK_FIELD(Label17), VK_FIELD(ComboBox4), VK_FIELD(Label18), VK_FIELD(Edit7), VK_FIELD(Label19),
  VK_FIELD(GroupBox4), VK_FIELD(Label20), VK_FIELD(Edit8), VK_FIELD(Label21), VK_FIELD(Button8), VK_FIELD(Button9),
  VK_HANDLER(abcPage4MouseMove), VK_HANDLER(RadioGroup5Click), VK_HANDLER(Button8Click), VK_HANDLER(Button9Click),
  VK_FIELD(RadioGroup6), VK_FIELD(Label22), VK_FIELD(ComboBox5), VK_FIELD(Label23), VK_FIELD(Edit9), VK_FIELD(Label24),
  VK_FIELD(GroupBox5), VK_FIELD(Label25), VK_FIELD(Edit10), VK_FIELD(Label26), VK_FIELD(Button10), VK_FIELD(Button11),
  VK_HANDLER(abcPage5MouseMove), VK_HANDLER(RadioGroup6Click), VK_HANDLER(Button11Click), VK_HANDLER(Button10Click),
  VK_FIELD(RadioGroup2), VK_FIELD(Label6), VK_FIELD(ComboBox2), VK_FIELD(Label8), VK_FIELD(Edit3), VK_FIELD(Label9),
  VK_FIELD(GroupBox2), VK_FIELD(Label10), VK_FIELD(Edit4), VK_FIELD(Label11), VK_FIELD(Button3), VK_FIELD(Button4),
  VK_HANDLER(abcPage1MouseMove), VK_HANDLER(RadioGroup2Click), VK_HANDLER(Button3Click), VK_HANDLER(Button4Click),
  VK_FIELD(RadioGroup1), VK_FIELD(Label1), VK_FIELD(ComboBox1), VK_FIELD(Label2), VK_FIELD(Edit1), VK_FIELD(Label3),
  VK_FIELD(GroupBox1), VK_FIELD(Label4), VK_FIELD(Edit2), VK_FIELD(Label5), VK_FIELD(Button1), VK_FIELD(Button2),
  VK_HANDLER(abcPage2MouseMove), VK_HANDLER(RadioGroup1Click), VK_HANDLER(Button1Click), VK_HANDLER(Button2Click))

namespace {

// Size tables: kilograms per metre, metres per kilogram (the reciprocal
// rounded to 5 decimals, kept as its own constant: the pages never divide).
// The comment names the size list entry of each row.

constexpr TSizeFactors kHotRolledBeams[] = {
    {9.46L, 0.10571L},  // 1 "10"
    {11.5L, 0.08696L},  // 2 "12"
    {13.7L, 0.07299L},  // 3 "14"
    {15.9L, 0.06289L},  // 4 "16"
    {18.4L, 0.05435L},  // 5 "18"
    {19.9L, 0.05025L},  // 6 "18а"
    {21.0L, 0.04762L},  // 7 "20"
    {22.7L, 0.04405L},  // 8 "20а"
    {24.0L, 0.04167L},  // 9 "22"
    {25.8L, 0.03876L},  // 10 "22а"
    {27.3L, 0.03663L},  // 11 "24"
    {29.4L, 0.03401L},  // 12 "24а"
    {31.5L, 0.03175L},  // 13 "27"
    {33.9L, 0.0295L},  // 14 "27а"
    {36.5L, 0.0274L},  // 15 "30"
    {36.5L, 0.0274L},  // 16 "30а"
    {42.2L, 0.0237L},  // 17 "33"
    {48.6L, 0.02058L},  // 18 "36"
    {57.0L, 0.01754L},  // 19 "40"
    {66.5L, 0.01504L},  // 20 "45"
    {78.5L, 0.01274L},  // 21 "50"
    {92.6L, 0.0108L},  // 22 "55"
    {108.0L, 0.00926L},  // 23 "60"
};

constexpr TSizeFactors kParallelFlangeBeams[] = {
    {8.1L, 0.12346L},  // 1 "10Б1"
    {8.7L, 0.11494L},  // 2 "12Б1"
    {10.4L, 0.09615L},  // 3 "12Б2"
    {10.5L, 0.09524L},  // 4 "14Б1"
    {12.9L, 0.07752L},  // 5 "14Б2"
    {12.7L, 0.07874L},  // 6 "16Б1"
    {15.8L, 0.06329L},  // 7 "16Б2"
    {15.4L, 0.06494L},  // 8 "18Б1"
    {23.95L, 0.04175L},  // 9 "18Б2"
    {22.4L, 0.04464L},  // 10 "20Б1"
    {25.8L, 0.03876L},  // 11 "23Б1"
    {28.0L, 0.03571L},  // 12 "26Б1"
    {31.2L, 0.03205L},  // 13 "26Б2"
    {32.9L, 0.0304L},  // 14 "30Б1"
    {36.6L, 0.02732L},  // 15 "30Б2"
    {38.9L, 0.02571L},  // 16 "35Б1"
    {43.3L, 0.02309L},  // 17 "35Б2"
    {48.1L, 0.02079L},  // 18 "40Б1"
    {54.7L, 0.01828L},  // 19 "40Б2"
    {59.8L, 0.01672L},  // 20 "45Б1"
    {67.5L, 0.01481L},  // 21 "45Б2"
    {73.0L, 0.0137L},  // 22 "50Б1"
    {80.7L, 0.01239L},  // 23 "50Б2"
    {89.0L, 0.01124L},  // 24 "55Б1"
    {97.9L, 0.01021L},  // 25 "55Б2"
    {106.2L, 0.00942L},  // 26 "60Б1"
    {115.6L, 0.00865L},  // 27 "60Б2"
    {129.3L, 0.00773L},  // 28 "70Б1"
    {144.2L, 0.00693L},  // 29 "70Б2"
    {159.5L, 0.00627L},  // 30 "80Б1"
    {177.9L, 0.00562L},  // 31 "80Б2"
    {230.6L, 0.00434L},  // 32 "100Б1"
    {258.2L, 0.00387L},  // 33 "100Б2"
    {285.7L, 0.0035L},  // 34 "100Б3"
    {314.5L, 0.00318L},  // 35 "100Б41"
};

constexpr TSizeFactors kAdditionalSeriesBeams[] = {
    {27.8L, 0.03597L},  // 1 "24ДБ1"
    {31.9L, 0.03135L},  // 2 "27ДБ1"
    {49.1L, 0.02037L},  // 3 "35ДБ1"
    {33.6L, 0.02976L},  // 4 "36ДБ1"
    {39.7L, 0.02519L},  // 5 "40ДБ1"
    {52.6L, 0.01901L},  // 6 "45ДБ1"
    {65.0L, 0.01538L},  // 7 "45ДБ2"
    {72.7L, 0.01376L},  // 8 "30ДШ1"
    {124.0L, 0.00806L},  // 9 "40ДШ1"
    {155.0L, 0.00645L},  // 10 "50ДШ1"
};

constexpr TSizeFactors kSpecialBeams[] = {
    {16.9L, 0.05917L},  // 1 "14С"
    {27.9L, 0.03584L},  // 2 "20С"
    {31.1L, 0.03215L},  // 3 "20Са"
    {33.1L, 0.03021L},  // 4 "22С"
    {42.8L, 0.02336L},  // 5 "27С"
    {47.0L, 0.02128L},  // 6 "27Са"
    {71.3L, 0.01403L},  // 7 "36С"
    {25.8L, 0.03876L},  // 8 "18М"
    {38.3L, 0.02611L},  // 9 "24М"
    {50.2L, 0.01992L},  // 10 "30М"
    {57.9L, 0.01727L},  // 11 "36М"
    {77.6L, 0.01289L},  // 12 "45М"
};

}  // namespace

// ---- abcPage4: hot-rolled I-beams

void TForm5::abcPage4MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Двутавры стальные горячекатанные");
}

void TForm5::RadioGroup5Click(TObject*) {
  SwapLabels(kMassByLength, RadioGroup5->ItemIndex(), Label18, Label19, Label20, Label21);
  Button8->Click();
}

void TForm5::Button8Click(TObject*) {
  ComboBox4->SetText(kNoChoice);  // the chosen size stays chosen
  Edit8->SetText(L"");
  Edit7->SetText(L"1");
}

void TForm5::Button9Click(TObject*) {
  Calculate(RadioGroup5->ItemIndex(), SizeAt(kHotRolledBeams, ComboBox4->ItemIndex()), Edit7, Edit8);
}

// ---- abcPage5: parallel-flange I-beams

void TForm5::abcPage5MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок");
}

void TForm5::RadioGroup6Click(TObject*) {
  SwapLabels(kMassByLength, RadioGroup6->ItemIndex(), Label23, Label24, Label25, Label26);
  Button11->Click();
}

void TForm5::Button11Click(TObject*) {
  ComboBox5->SetText(kNoChoice);
  Edit10->SetText(L"");
  Edit9->SetText(L"1");
}

void TForm5::Button10Click(TObject*) {
  Calculate(RadioGroup6->ItemIndex(), SizeAt(kParallelFlangeBeams, ComboBox5->ItemIndex()), Edit9, Edit10);
}

// ---- abcPage1: additional-series I-beams (its list starts out showing the
// placeholder entry's text; Clear writes kNoChoice like the other pages)

void TForm5::abcPage1MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Двутавры дополнительной серии (Д)");
}

void TForm5::RadioGroup2Click(TObject*) {
  SwapLabels(kMassByLength, RadioGroup2->ItemIndex(), Label8, Label9, Label10, Label11);
  Button3->Click();
}

void TForm5::Button3Click(TObject*) {
  ComboBox2->SetText(kNoChoice);
  Edit4->SetText(L"");
  Edit3->SetText(L"1");
}

void TForm5::Button4Click(TObject*) {
  Calculate(RadioGroup2->ItemIndex(), SizeAt(kAdditionalSeriesBeams, ComboBox2->ItemIndex()), Edit3, Edit4);
}

// ---- abcPage2: special I-beams (same start text as abcPage1)

void TForm5::abcPage2MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Балки двутавровые стальные специальные");
}

void TForm5::RadioGroup1Click(TObject*) {
  SwapLabels(kMassByLength, RadioGroup1->ItemIndex(), Label2, Label3, Label4, Label5);
  Button1->Click();
}

void TForm5::Button1Click(TObject*) {
  ComboBox1->SetText(kNoChoice);
  Edit2->SetText(L"");
  Edit1->SetText(L"1");
}

void TForm5::Button2Click(TObject*) {
  Calculate(RadioGroup1->ItemIndex(), SizeAt(kSpecialBeams, ComboBox1->ItemIndex()), Edit1, Edit2);
}
