// The water-gas pipe page (abcPage34): a nominal bore in ComboBox43 shows its
// outer diameter in Label228 and fills the wall list ComboBox42; the mode
// switch clears the page unless CheckBox1 ("keep the data") is checked, and
// always puts the captions of the chosen mode around the two fields.
#include "PipeRows.h"
#include "VesokatMainFrm.h"

using namespace productpage;
using namespace pipes;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup33), VK_FIELD(CheckBox1), VK_FIELD(Label186), VK_FIELD(Label188), VK_FIELD(ComboBox43),
  VK_FIELD(Label187), VK_FIELD(ComboBox42), VK_FIELD(Label189), VK_FIELD(Label226), VK_FIELD(Label190),
  VK_FIELD(Label228), VK_FIELD(Label227), VK_FIELD(Edit66), VK_FIELD(Label191), VK_FIELD(GroupBox34),
  VK_FIELD(Label192), VK_FIELD(Edit67), VK_FIELD(Label193), VK_FIELD(Button67), VK_FIELD(Button68),
  VK_HANDLER(abcPage34MouseMove), VK_HANDLER(RadioGroup33Click), VK_HANDLER(ComboBox43Change),
  VK_HANDLER(ComboBox42Change), VK_HANDLER(Button67Click), VK_HANDLER(Button68Click))

namespace {

// Size table: per bore its walls with kilograms per metre and metres per
// kilogram (the reciprocal rounded to 5 decimals, kept as its own constant).
// A row's name is the outer diameter Label228 shows for the bore.
constexpr TPipeWall kWaterGas6[] = {
    {L"1.8", {0.37L, 2.7027L}},
    {L"2.0", {0.4L, 2.5L}},
    {L"2.5", {0.47L, 2.12766L}},
};
constexpr TPipeWall kWaterGas8[] = {
    {L"2.0", {0.57L, 1.75439L}},
    {L"2.2", {0.61L, 1.63934L}},
    {L"2.8", {0.74L, 1.35135L}},
};
constexpr TPipeWall kWaterGas10[] = {
    {L"2.0", {0.74L, 1.35135L}},
    {L"2.2", {0.8L, 1.25L}},
    {L"2.35", {0.85L, 1.17647L}},  // 0.02466 · (D − s) · s, like the walls beside it
    {L"2.8", {0.98L, 1.02041L}},
};
constexpr TPipeWall kWaterGas15[] = {
    {L"2.35", {1.1L, 0.90909L}},  // 0.02466 · (D − s) · s, like the walls beside it
    {L"2.5", {1.16L, 0.86207L}},
    {L"2.8", {1.28L, 0.78125L}},
    {L"3.2", {1.43L, 0.6993L}},
};
constexpr TPipeWall kWaterGas20[] = {
    {L"2.5", {1.5L, 0.66667L}},
    {L"2.8", {1.66L, 0.60241L}},
    {L"3.2", {1.86L, 0.53763L}},
};
constexpr TPipeWall kWaterGas25[] = {
    {L"2.8", {2.12L, 0.4717L}},
    {L"3.2", {2.39L, 0.41841L}},
    {L"4.0", {2.91L, 0.34364L}},
};
constexpr TPipeWall kWaterGas32[] = {
    {L"2.8", {2.73L, 0.3663L}},
    {L"3.2", {3.03L, 0.33003L}},
    {L"4.0", {3.78L, 0.26455L}},
};
constexpr TPipeWall kWaterGas40[] = {
    {L"3.0", {3.38L, 0.29586L}},
    {L"3.5", {3.84L, 0.26042L}},
    {L"4.0", {4.34L, 0.23041L}},
};
constexpr TPipeWall kWaterGas50[] = {
    {L"3.0", {4.22L, 0.23697L}},
    {L"3.5", {4.88L, 0.20492L}},
    {L"4.0", {6.16L, 0.16234L}},
};
constexpr TPipeWall kWaterGas65[] = {
    {L"3.2", {5.71L, 0.17513L}},
    {L"4.0", {7.05L, 0.14184L}},
    {L"4.5", {7.88L, 0.1269L}},
};
constexpr TPipeWall kWaterGas80[] = {
    {L"3.5", {7.34L, 0.13624L}},
    {L"4.0", {8.34L, 0.1199L}},
    {L"4.5", {9.32L, 0.1073L}},
};
constexpr TPipeWall kWaterGas90[] = {
    {L"3.5", {8.44L, 0.11848L}},
    {L"4.0", {9.6L, 0.10417L}},
    {L"4.5", {10.74L, 0.09311L}},
};
constexpr TPipeWall kWaterGas100[] = {
    {L"4.0", {10.65L, 0.0939L}},
    {L"4.5", {12.15L, 0.0823L}},
    {L"5.0", {13.44L, 0.0744L}},
};
constexpr TPipeWall kWaterGas125[] = {
    {L"4.0", {13.42L, 0.07452L}},
    {L"4.5", {15.04L, 0.06649L}},
    {L"5.5", {18.24L, 0.05482L}},
};
constexpr TPipeWall kWaterGas150[] = {
    {L"4.0", {15.83L, 0.06317L}},
    {L"4.5", {17.81L, 0.05615L}},
    {L"5.5", {21.63L, 0.04623L}},
};
constexpr TPipeRow kWaterGasRows[] = {
    {L"10,2", kWaterGas6},  // "6"
    {L"13,5", kWaterGas8},  // "8"
    {L"17,0", kWaterGas10},  // "10"
    {L"21,3", kWaterGas15},  // "15"
    {L"26,8", kWaterGas20},  // "20"
    {L"33,5", kWaterGas25},  // "25"
    {L"42,3", kWaterGas32},  // "32"
    {L"48,0", kWaterGas40},  // "40"
    {L"60,0", kWaterGas50},  // "50"
    {L"75,5", kWaterGas65},  // "65"
    {L"88,5", kWaterGas80},  // "80"
    {L"101,3", kWaterGas90},  // "90"
    {L"114,0", kWaterGas100},  // "100"
    {L"140,0", kWaterGas125},  // "125"
    {L"165,0", kWaterGas150},  // "150"
};

}  // namespace

void TForm5::abcPage34MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Труба водогазопроводная");
}

void TForm5::ComboBox43Change(TObject*) {
  ComboBox42->SetItemIndex(0);
  if (ComboBox43->ItemIndex() == 0) Label228->SetCaption(L"0");
  ComboBox42->Items->Clear();
  ComboBox42->Items->Add(kNoChoice);
  if (const TPipeRow* row = RowAt(kWaterGasRows, ComboBox43->ItemIndex())) {
    Label228->SetCaption(row->name);
    FillWalls(ComboBox42, *row);
  }
  CheckBox1->SetChecked(false);
  CheckBox1->SetEnabled(false);
}

void TForm5::ComboBox42Change(TObject*) { CheckBox1->SetEnabled(true); }

// With CheckBox1 checked the bore, the wall and the input stay as they are;
// the captions follow the mode either way, so that a result never stands
// under the other mode's quantity.
void TForm5::RadioGroup33Click(TObject*) {
  Edit67->SetText(L"");
  if (!CheckBox1->Checked()) {
    ComboBox43->SetItemIndex(0);
    ComboBox42->SetItemIndex(0);
    Edit66->SetText(L"1");
    Label228->SetCaption(L"0");
  }
  SwapLabels(kMassByLength, RadioGroup33->ItemIndex(), Label190, Label191, Label192, Label193);
}

void TForm5::Button68Click(TObject*) {
  ComboBox43->SetItemIndex(0);
  ComboBox42->SetItemIndex(0);  // the walls of the last bore stay in the list
  Edit66->SetText(L"1");
  Label228->SetCaption(L"0");
  CheckBox1->SetChecked(false);
  CheckBox1->SetEnabled(false);
  Edit67->SetText(L"");
}

void TForm5::Button67Click(TObject*) {
  int mode = RadioGroup33->ItemIndex();
  if (mode != 0 && mode != 1) return;
  int bore = ComboBox43->ItemIndex();
  if (bore == 0) {
    ComboBox42->SetItemIndex(0);
    Edit67->SetText(kNoChoice);
  } else if (const TPipeRow* row = RowAt(kWaterGasRows, bore)) {
    CalculateByWall(mode, *row, ComboBox42->ItemIndex(), Edit66, Edit67);
  }
}
