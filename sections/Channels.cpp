// The channel pages of the category "Швеллер": sloped inner flange faces
// (abcPage13) and parallel flange faces (abcPage15), which share one size
// table, and the special channels for car building (abcPage16) and for wagon
// building (abcPage17). Each page: the mode switch clicks the Clear button and
// then swaps the four captions; Clear writes the placeholder's text into the
// size list (the size chosen before stays chosen), "1" into the input and
// empties the result; Calculate multiplies the input by the chosen size's
// factor, or writes "Нет выбора" when no size is chosen.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup14), VK_FIELD(Label67), VK_FIELD(ComboBox14), VK_FIELD(Label68), VK_FIELD(Edit25),
  VK_FIELD(Label69), VK_FIELD(GroupBox13), VK_FIELD(Label70), VK_FIELD(Edit26), VK_FIELD(Label71), VK_FIELD(Button27),
  VK_FIELD(Button28),
  VK_HANDLER(abcPage13MouseMove), VK_HANDLER(RadioGroup14Click), VK_HANDLER(Button27Click), VK_HANDLER(Button28Click),
  VK_FIELD(RadioGroup15), VK_FIELD(Label72), VK_FIELD(ComboBox15), VK_FIELD(Label73), VK_FIELD(Edit27),
  VK_FIELD(Label74), VK_FIELD(GroupBox14), VK_FIELD(Label75), VK_FIELD(Edit28), VK_FIELD(Label76), VK_FIELD(Button29),
  VK_FIELD(Button30),
  VK_HANDLER(abcPage15MouseMove), VK_HANDLER(RadioGroup15Click), VK_HANDLER(Button29Click), VK_HANDLER(Button30Click),
  VK_FIELD(RadioGroup16), VK_FIELD(Label77), VK_FIELD(ComboBox16), VK_FIELD(Label78), VK_FIELD(Edit29),
  VK_FIELD(Label79), VK_FIELD(GroupBox15), VK_FIELD(Label80), VK_FIELD(Edit30), VK_FIELD(Label81), VK_FIELD(Button31),
  VK_FIELD(Button32),
  VK_HANDLER(abcPage16MouseMove), VK_HANDLER(RadioGroup16Click), VK_HANDLER(Button31Click), VK_HANDLER(Button32Click),
  VK_FIELD(RadioGroup17), VK_FIELD(Label82), VK_FIELD(ComboBox17), VK_FIELD(Label83), VK_FIELD(Edit31),
  VK_FIELD(Label84), VK_FIELD(GroupBox16), VK_FIELD(Label85), VK_FIELD(Edit32), VK_FIELD(Label86), VK_FIELD(Button33),
  VK_FIELD(Button34),
  VK_HANDLER(abcPage17MouseMove), VK_HANDLER(RadioGroup17Click), VK_HANDLER(Button33Click), VK_HANDLER(Button34Click))

namespace {

// Size tables: kilograms per metre, metres per kilogram (the reciprocal
// rounded to 5 decimals, kept as its own constant: the pages never divide).
// The comment names the size list entry of each row.

// Both channel numberings: the sloped-flange list and the parallel-flange
// list ("П") name the same rows.
constexpr TSizeFactors kChannels[] = {
    {4.84L, 0.20661L},  // 1 "5" / "5П"
    {5.9L, 0.16949L},  // 2 "6,5" / "6,5П"
    {7.05L, 0.14184L},  // 3 "8" / "8П"
    {8.59L, 0.11641L},  // 4 "10" / "10П"
    {10.4L, 0.09615L},  // 5 "12" / "12П"
    {12.3L, 0.0813L},  // 6 "14" / "14П"
    {13.3L, 0.07519L},  // 7 "14а" / "14аП"
    {14.2L, 0.07042L},  // 8 "16" / "16П"
    {15.3L, 0.06536L},  // 9 "16а" / "16аП"
    {16.3L, 0.06135L},  // 10 "18" / "18П"
    {17.4L, 0.05747L},  // 11 "18а" / "18аП"
    {18.4L, 0.05435L},  // 12 "20" / "20П"
    {19.8L, 0.05051L},  // 13 "20а" / "20аП"
    {21.0L, 0.04762L},  // 14 "22" / "22П"
    {22.6L, 0.04425L},  // 15 "22а" / "22аП"
    {24.0L, 0.04167L},  // 16 "24" / "24П"
    {25.8L, 0.03876L},  // 17 "24а" / "24аП"
    {27.7L, 0.0361L},  // 18 "27" / "27П"
    {31.8L, 0.03145L},  // 19 "30" / "30П"
    {36.5L, 0.0274L},  // 20 "33" / "33П"
    {41.9L, 0.02387L},  // 21 "36" / "36П"
    {48.3L, 0.0207L},  // 22 "40" / "40П"
};

constexpr TSizeFactors kCarChannels[] = {
    {20.2L, 0.0495L},  // 1 "18С"
    {23.0L, 0.04348L},  // 2 "18Са"
    {28.8L, 0.03472L},  // 3 "20С"
    {39.1L, 0.02558L},  // 4 "30С"
};

// In list order, not in order of mass.
constexpr TSizeFactors kWagonChannels[] = {
    {9.26L, 0.10799L},  // 1 "8В"
    {16.72L, 0.05981L},  // 2 "14В"
    {34.04L, 0.02938L},  // 3 "18В"
    {22.63L, 0.04419L},  // 4 "20В"
    {32.83L, 0.03046L},  // 5 "20В-1"
    {36.58L, 0.02734L},  // 6 "20В-2"
    {50.6L, 0.01976L},  // 7 "26В"
    {43.88L, 0.02279L},  // 8 "30В"
    {49.88L, 0.02005L},  // 9 "30В-1"
    {55.88L, 0.0179L},  // 10 "30В-2"
};

// The Clear button of a channel page, in its order: size list, input, result.
void ClearChannelPage(TComboBox* size, TEdit* input, TEdit* result) {
  size->SetText(kPlaceholder);  // the shown text only: the chosen size stays chosen
  input->SetText(L"1");
  result->SetText(L"");
}

}  // namespace

// ---- abcPage13: channels with sloped inner flange faces

void TForm5::abcPage13MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Швеллер с уклоном внутренних граней полок");
}

void TForm5::RadioGroup14Click(TObject*) {
  Button28->Click();
  SwapLabels(kMassByLength, RadioGroup14->ItemIndex(), Label68, Label69, Label70, Label71);
}

void TForm5::Button27Click(TObject*) {
  Calculate(RadioGroup14->ItemIndex(), SizeAt(kChannels, ComboBox14->ItemIndex()), Edit25, Edit26);
}

void TForm5::Button28Click(TObject*) { ClearChannelPage(ComboBox14, Edit25, Edit26); }

// ---- abcPage15: channels with parallel flange faces

void TForm5::abcPage15MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Швеллер с паралельными гранями полок");
}

void TForm5::RadioGroup15Click(TObject*) {
  Button30->Click();
  SwapLabels(kMassByLength, RadioGroup15->ItemIndex(), Label73, Label74, Label75, Label76);
}

void TForm5::Button29Click(TObject*) {
  Calculate(RadioGroup15->ItemIndex(), SizeAt(kChannels, ComboBox15->ItemIndex()), Edit27, Edit28);
}

void TForm5::Button30Click(TObject*) { ClearChannelPage(ComboBox15, Edit27, Edit28); }

// ---- abcPage16: special channels for car building

void TForm5::abcPage16MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Швеллер специальные для автомобилестроения");
}

void TForm5::RadioGroup16Click(TObject*) {
  Button32->Click();
  SwapLabels(kMassByLength, RadioGroup16->ItemIndex(), Label78, Label79, Label80, Label81);
}

void TForm5::Button31Click(TObject*) {
  Calculate(RadioGroup16->ItemIndex(), SizeAt(kCarChannels, ComboBox16->ItemIndex()), Edit29, Edit30);
}

void TForm5::Button32Click(TObject*) { ClearChannelPage(ComboBox16, Edit29, Edit30); }

// ---- abcPage17: special channels for wagon building

void TForm5::abcPage17MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Швеллер специальные для вогоностроения");
}

void TForm5::RadioGroup17Click(TObject*) {
  Button34->Click();
  SwapLabels(kMassByLength, RadioGroup17->ItemIndex(), Label83, Label84, Label85, Label86);
}

void TForm5::Button33Click(TObject*) {
  Calculate(RadioGroup17->ItemIndex(), SizeAt(kWagonChannels, ComboBox17->ItemIndex()), Edit31, Edit32);
}

void TForm5::Button34Click(TObject*) { ClearChannelPage(ComboBox17, Edit31, Edit32); }
