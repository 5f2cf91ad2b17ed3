// The two electric-welded pipe pages, by outer diameter and wall: spiral-seam
// (abcPage36) and straight-seam (abcPage37). A diameter fills the wall list;
// the mode switch clicks the Clear button and then swaps the captions; with
// the diameter list on its placeholder the Calculate button writes
// "Нет выбора" and shows the warning box.
#include "PipeRows.h"
#include "VesokatMainFrm.h"

using namespace productpage;
using namespace pipes;

// Lists the controls and handlers that TForm5 publishes for both pages: the abcPage36 spiral-seam
// group first, then the abcPage37 straight-seam group.
VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup35), VK_FIELD(Label202), VK_FIELD(ComboBox46), VK_FIELD(Label204), VK_FIELD(Label203),
  VK_FIELD(ComboBox47), VK_FIELD(Label205), VK_FIELD(Label206), VK_FIELD(Edit70), VK_FIELD(Label207),
  VK_FIELD(GroupBox36), VK_FIELD(Label208), VK_FIELD(CheckBox2), VK_FIELD(Edit71), VK_FIELD(Label209),
  VK_FIELD(Button71), VK_FIELD(Button72),
  VK_HANDLER(abcPage36MouseMove), VK_HANDLER(RadioGroup35Click), VK_HANDLER(ComboBox46Change),
  VK_HANDLER(ComboBox47Change), VK_HANDLER(Button71Click), VK_HANDLER(Button72Click),
  VK_FIELD(RadioGroup36), VK_FIELD(Label216), VK_FIELD(ComboBox48), VK_FIELD(Label214), VK_FIELD(Label217),
  VK_FIELD(ComboBox49), VK_FIELD(Label215), VK_FIELD(Label213), VK_FIELD(Edit73), VK_FIELD(Label212),
  VK_FIELD(GroupBox37), VK_FIELD(Label210), VK_FIELD(Edit72), VK_FIELD(Label211), VK_FIELD(Button74),
  VK_FIELD(Button73),
  VK_HANDLER(abcPage37MouseMove), VK_HANDLER(RadioGroup36Click), VK_HANDLER(ComboBox48Change),
  VK_HANDLER(ComboBox49Change), VK_HANDLER(Button74Click), VK_HANDLER(Button73Click))

namespace {

// Spiral-seam pipes: per outer diameter its walls with kilograms per metre
// and metres per kilogram (the reciprocal rounded half up to 5 decimals,
// kept as its own constant). 2220 x 17.0 is stored as it stands, off the
// line of its row.
constexpr TPipeWall kSpiralSeam159[] = {
    {L"3.5", {13.62L, 0.07342L}},
    {L"4.0", {15.52L, 0.06443L}},
};
// Each wall pairs kilograms per metre with metres per kilogram. For 219 x 4.0 that is 1/21.53 =
// 0.046447, stored as 0.04645.
constexpr TPipeWall kSpiralSeam219[] = {
    {L"4.0", {21.53L, 0.04645L}},
    {L"5.0", {26.79L, 0.03733L}},
};
constexpr TPipeWall kSpiralSeam273[] = {
    {L"4.0", {26.94L, 0.03712L}},
    {L"5.0", {33.55L, 0.02981L}},
};
constexpr TPipeWall kSpiralSeam325[] = {
    {L"4.0", {32.15L, 0.0311L}},
    {L"5.0", {40.05L, 0.02497L}},
    {L"6.0", {47.91L, 0.02087L}},
};
constexpr TPipeWall kSpiralSeam377[] = {
    {L"4.0", {37.35L, 0.02677L}},
    {L"5.0", {46.56L, 0.02148L}},
    {L"6.0", {55.72L, 0.01795L}},
};
constexpr TPipeWall kSpiralSeam426[] = {
    {L"4.0", {42.25L, 0.02367L}},
    {L"5.0", {52.69L, 0.01898L}},
    {L"6.0", {63.05L, 0.01586L}},
    {L"7.0", {73.41L, 0.01362L}},
    {L"8.0", {83.7L, 0.01195L}},
};
constexpr TPipeWall kSpiralSeam480[] = {
    {L"4.0", {47.66L, 0.02098L}},
    {L"5.0", {59.45L, 0.01682L}},
    {L"6.0", {71.18L, 0.01405L}},
    {L"7.0", {82.87L, 0.01207L}},
    {L"8.0", {94.51L, 0.01058L}},
};
// From 100 kg per metre upward the mass keeps one decimal, as 104.5 and 117.4 show. The reciprocal
// of 117.4 is 0.0085179, stored as 0.00852.
constexpr TPipeWall kSpiralSeam530[] = {
    {L"4.0", {52.66L, 0.01899L}},
    {L"5.0", {65.7L, 0.01522L}},
    {L"6.0", {78.69L, 0.01271L}},
    {L"7.0", {91.63L, 0.01091L}},
    {L"8.0", {104.5L, 0.00957L}},
    {L"9.0", {117.4L, 0.00852L}},
};
constexpr TPipeWall kSpiralSeam630[] = {
    {L"5.0", {78.22L, 0.01278L}},
    {L"6.0", {93.71L, 0.01067L}},
    {L"7.0", {109.1L, 0.00917L}},
    {L"8.0", {124.5L, 0.00803L}},
    {L"9.0", {139.9L, 0.00715L}},
    {L"10.0", {155.2L, 0.00644L}},
};
constexpr TPipeWall kSpiralSeam720[] = {
    {L"5.0", {89.48L, 0.01118L}},
    {L"6.0", {107.2L, 0.00933L}},
    {L"7.0", {124.9L, 0.00801L}},
    {L"8.0", {142.6L, 0.00701L}},
    {L"9.0", {160.2L, 0.00624L}},
    {L"10.0", {177.7L, 0.00563L}},
    {L"11.0", {195.2L, 0.00512L}},
    {L"12.0", {212.6L, 0.0047L}},
};
// Trailing zeros are dropped from the reciprocal: 1/102.0 = 0.0098039 rounds to 0.00980 and is
// written 0.0098.
constexpr TPipeWall kSpiralSeam820[] = {
    {L"5.0", {102.0L, 0.0098L}},
    {L"6.0", {122.3L, 0.00818L}},
    {L"7.0", {142.4L, 0.00702L}},
    {L"8.0", {162.6L, 0.00615L}},
    {L"9.0", {182.7L, 0.00547L}},
    {L"10.0", {202.7L, 0.00493L}},
    {L"11.0", {222.7L, 0.00449L}},  // halfway between 10.0 and 12.0
    {L"12.0", {242.7L, 0.00412L}},
};
constexpr TPipeWall kSpiralSeam920[] = {
    {L"8.0", {182.6L, 0.00548L}},
    {L"9.0", {205.2L, 0.00487L}},
    {L"10.0", {227.8L, 0.00439L}},
    {L"11.0", {250.3L, 0.004L}},
    {L"12.0", {272.7L, 0.00367L}},
};
constexpr TPipeWall kSpiralSeam1020[] = {
    {L"6.0", {152.3L, 0.00657L}},
    {L"7.0", {177.5L, 0.00563L}},
    {L"8.0", {202.6L, 0.00494L}},
    {L"9.0", {227.7L, 0.00439L}},
    {L"10.0", {252.8L, 0.00396L}},
    {L"11.0", {277.8L, 0.0036L}},
    {L"12.0", {302.8L, 0.0033L}},
};
constexpr TPipeWall kSpiralSeam1220[] = {
    {L"7.0", {212.5L, 0.00471L}},
    {L"8.0", {242.7L, 0.00412L}},
    {L"9.0", {272.8L, 0.00367L}},
    {L"10.0", {302.9L, 0.0033L}},
    {L"11.0", {332.9L, 0.003L}},
    {L"12.0", {362.9L, 0.00276L}},
};
// The widest spiral-seam range has fourteen walls, from 8.0 to 21.0. Its first reciprocal is
// 1/282.7 = 0.0035373, giving 0.00354.
constexpr TPipeWall kSpiralSeam1420[] = {
    {L"8.0", {282.7L, 0.00354L}},
    {L"9.0", {317.8L, 0.00315L}},
    {L"10.0", {352.9L, 0.00283L}},
    {L"11.0", {388.0L, 0.00258L}},
    {L"12.0", {422.9L, 0.00236L}},
    {L"13.0", {457.9L, 0.00218L}},
    {L"14.0", {492.7L, 0.00203L}},
    {L"15.0", {527.5L, 0.0019L}},
    {L"16.0", {562.3L, 0.00178L}},
    {L"17.0", {597.0L, 0.00168L}},
    {L"18.0", {631.6L, 0.00158L}},
    {L"19.0", {666.3L, 0.0015L}},
    {L"20.0", {700.8L, 0.00143L}},
    {L"21.0", {735.4L, 0.00136L}},
};
constexpr TPipeWall kSpiralSeam1620[] = {
    {L"15.0", {602.6L, 0.00166L}},
    {L"16.0", {642.6L, 0.00156L}},
    {L"17.0", {682.1L, 0.00147L}},
    {L"18.0", {721.8L, 0.00139L}},
    {L"19.0", {761.4L, 0.00131L}},
    {L"20.0", {801.0L, 0.00125L}},
    {L"21.0", {840.5L, 0.00119L}},
    {L"22.0", {880.0L, 0.00114L}},
    {L"23.0", {919.4L, 0.00109L}},
};
constexpr TPipeWall kSpiralSeam1720[] = {
    {L"15.0", {640.1L, 0.00156L}},
    {L"16.0", {682.4L, 0.00147L}},
    {L"17.0", {724.6L, 0.00138L}},
    {L"18.0", {766.8L, 0.0013L}},
    {L"19.0", {808.9L, 0.00124L}},
    {L"20.0", {851.0L, 0.00118L}},
    {L"21.0", {893.0L, 0.00112L}},
    {L"22.0", {935.0L, 0.00107L}},
    {L"23.0", {976.9L, 0.00102L}},
};
constexpr TPipeWall kSpiralSeam1820[] = {
    {L"15.0", {677.7L, 0.00148L}},
    {L"16.0", {722.5L, 0.00138L}},
    {L"17.0", {767.2L, 0.0013L}},
    {L"18.0", {811.9L, 0.00123L}},
    {L"19.0", {856.5L, 0.00117L}},
    {L"20.0", {901.1L, 0.00111L}},
    {L"21.0", {945.6L, 0.00106L}},
    {L"22.0", {990.1L, 0.00101L}},
    {L"23.0", {1034.5L, 0.00097L}},
    {L"24.0", {1078.8L, 0.00093L}},
};
// At 20.0 the reciprocal 1/1001.2 = 0.00099880 rounds up to 0.00100 and is written 0.001.
constexpr TPipeWall kSpiralSeam2020[] = {
    {L"15.0", {752.8L, 0.00133L}},
    {L"16.0", {802.6L, 0.00125L}},
    {L"17.0", {852.3L, 0.00117L}},
    {L"18.0", {902.0L, 0.00111L}},
    {L"19.0", {951.6L, 0.00105L}},
    {L"20.0", {1001.2L, 0.001L}},
    {L"21.0", {1050.7L, 0.00095L}},
    {L"22.0", {1100.2L, 0.00091L}},
    {L"23.0", {1149.6L, 0.00087L}},
    {L"24.0", {1199.0L, 0.00083L}},
    {L"25.0", {1248.4L, 0.0008L}},
};
constexpr TPipeWall kSpiralSeam2220[] = {
    {L"15.0", {827.9L, 0.00121L}},
    {L"16.0", {882.6L, 0.00113L}},
    {L"17.0", {973.4L, 0.00103L}},
    {L"18.0", {992.1L, 0.00101L}},
    {L"19.0", {1046.7L, 0.00096L}},
    {L"20.0", {1101.3L, 0.00091L}},
    {L"21.0", {1155.9L, 0.00087L}},
    {L"22.0", {1210.3L, 0.00083L}},
    {L"23.0", {1264.8L, 0.00079L}},
    {L"24.0", {1319.2L, 0.00076L}},
    {L"25.0", {1373.5L, 0.00073L}},
};
constexpr TPipeWall kSpiralSeam2520[] = {
    {L"15.0", {940.5L, 0.00106L}},
    {L"16.0", {1002.8L, 0.001L}},
    {L"17.0", {1065.1L, 0.00094L}},
    {L"18.0", {1127.2L, 0.00089L}},
    {L"19.0", {1189.4L, 0.00084L}},
    {L"20.0", {1251.5L, 0.0008L}},
    {L"21.0", {1313.5L, 0.00076L}},
    {L"22.0", {1375.5L, 0.00073L}},
    {L"23.0", {1437.5L, 0.0007L}},
    {L"24.0", {1499.4L, 0.00067L}},
    {L"25.0", {1561.2L, 0.00064L}},
};
// Diameters run in increasing order, and each row's name is its outer diameter. CalculateWelded
// handles the diameter list's index 0, the placeholder, before it calls RowAt with that list's
// item index.
constexpr TPipeRow kSpiralSeamRows[] = {
    {L"159", kSpiralSeam159},
    {L"219", kSpiralSeam219},
    {L"273", kSpiralSeam273},
    {L"325", kSpiralSeam325},
    {L"377", kSpiralSeam377},
    {L"426", kSpiralSeam426},
    {L"480", kSpiralSeam480},
    {L"530", kSpiralSeam530},
    {L"630", kSpiralSeam630},
    {L"720", kSpiralSeam720},
    {L"820", kSpiralSeam820},
    {L"920", kSpiralSeam920},
    {L"1020", kSpiralSeam1020},
    {L"1220", kSpiralSeam1220},
    {L"1420", kSpiralSeam1420},
    {L"1620", kSpiralSeam1620},
    {L"1720", kSpiralSeam1720},
    {L"1820", kSpiralSeam1820},
    {L"2020", kSpiralSeam2020},
    {L"2220", kSpiralSeam2220},
    {L"2520", kSpiralSeam2520},
};

// Straight-seam pipes: kilograms per metre 0.02465 · (D − s) · s and its
// reciprocal, both rounded half up, made once by make_straight_seam_table.py.
#include "StraightSeamTable.inc"

// The calculation of both pages: the mode first, then the diameter. On the
// diameter's placeholder the wall list goes to its first entry, the result
// says "Нет выбора" and the warning box opens; without a diameter chosen
// nothing happens.
void CalculateWelded(TForm5* form, int mode, std::span<const TPipeRow> rows, TComboBox* diameters,
                     TComboBox* walls, TEdit* input, TEdit* result) {
  // Only the radio group's two modes go on. An index of -1, meaning no mode is chosen, returns
  // without touching the page.
  if (mode != 0 && mode != 1) return;
  int diameter = diameters->ItemIndex();
  if (diameter == 0) {
    walls->SetItemIndex(0);
    result->SetText(kNoChoice);
    form->BUMessageBox1->Execute();
  } else if (const TPipeRow* row = RowAt(rows, diameter)) {
    // The wall index goes to CalculateByWall exactly as the list gives it, together with the input
    // and result edits. When RowAt yields no row, nothing is written.
    CalculateByWall(mode, *row, walls->ItemIndex(), input, result);
  }
}

}  // namespace

// ---- abcPage36: spiral-seam welded pipes (CheckBox2 keeps the input when
// another wall is picked)

void TForm5::abcPage36MouseMove(TObject*, TShiftState, int, int) {
  // Shown in the status bar while the pointer moves over the page's own surface, naming the
  // calculation in use.
  StatusBar1->SetSimpleText(L"Текущий расчет: Труба электросварная со спиральным швом");
}

void TForm5::RadioGroup35Click(TObject*) {
  // Running the Clear handler first means a mode switch always empties this page. No check box
  // keeps the data here, unlike the water-gas page, and the captions are swapped only after the
  // reset.
  Button72->Click();
  // SwapLabels takes the mode index and the four captions around the input and result fields. They
  // are passed by position, so their order matters.
  SwapLabels(kMassByLength, RadioGroup35->ItemIndex(), Label206, Label207, Label208, Label209);
}

// Returns the page to its starting state: placeholders in both lists, quantity 1, an empty result,
// and CheckBox2 unchecked so the next wall pick resets the quantity again.
void TForm5::Button72Click(TObject*) {
  ComboBox46->SetItemIndex(0);  // runs no handler: the walls of the last diameter stay
  ComboBox47->SetItemIndex(0);
  Edit70->SetText(L"1");
  Edit71->SetText(L"");
  CheckBox2->SetChecked(false);
}

// A new diameter invalidates the wall and the quantity. The wall goes to the placeholder, the
// quantity back to 1 and the result is emptied before the wall list is refilled from the chosen
// row.
void TForm5::ComboBox46Change(TObject*) {
  ComboBox47->SetItemIndex(0);
  Edit70->SetText(L"1");
  Edit71->SetText(L"");
  if (const TPipeRow* row = RowAt(kSpiralSeamRows, ComboBox46->ItemIndex())) FillWalls(ComboBox47, *row);
}

void TForm5::ComboBox47Change(TObject*) {
  // With CheckBox2 checked, the typed quantity survives a change of wall. The result is cleared
  // either way, so it never stands beside a wall it was not computed for.
  if (!CheckBox2->Checked()) Edit70->SetText(L"1");
  Edit71->SetText(L"");
}

void TForm5::Button71Click(TObject*) {
  // Spiral-seam calculation through the shared CalculateWelded, using this page's mode group,
  // lists and edits.
  CalculateWelded(this, RadioGroup35->ItemIndex(), kSpiralSeamRows, ComboBox46, ComboBox47, Edit70, Edit71);
}

// ---- abcPage37: straight-seam welded pipes (every wall pick resets the input)

void TForm5::abcPage37MouseMove(TObject*, TShiftState, int, int) {
  // Shown in the status bar while the pointer moves over the straight-seam page.
  StatusBar1->SetSimpleText(L"Текущий расчет: Труба элетросварная прямошовная");
}

void TForm5::RadioGroup36Click(TObject*) {
  // Same order as on the spiral-seam page: the Clear handler of Button73 runs first, then the
  // captions follow the new mode.
  Button73->Click();
  SwapLabels(kMassByLength, RadioGroup36->ItemIndex(), Label213, Label212, Label210, Label211);
}

// Unlike Button72Click there is no check box to reset here. Only the selection moves, so the wall
// list keeps the entries of the last diameter.
void TForm5::Button73Click(TObject*) {
  ComboBox48->SetItemIndex(0);
  ComboBox49->SetItemIndex(0);
  Edit73->SetText(L"1");
  Edit72->SetText(L"");
}

void TForm5::ComboBox48Change(TObject*) {
  ComboBox49->SetItemIndex(0);
  Edit73->SetText(L"1");
  Edit72->SetText(L"");
  // After the same reset as on the spiral-seam page, the wall list is filled from
  // kStraightSeamRows, the table that StraightSeamTable.inc provides.
  if (const TPipeRow* row = RowAt(kStraightSeamRows, ComboBox48->ItemIndex())) FillWalls(ComboBox49, *row);
}

void TForm5::ComboBox49Change(TObject*) {
  // The result is emptied too, so it never outlives the wall it was computed for.
  Edit73->SetText(L"1");
  Edit72->SetText(L"");
}

void TForm5::Button74Click(TObject*) {
  // Here the input edit is Edit73 and the result edit Edit72, the reverse of their numbering on
  // the other page.
  CalculateWelded(this, RadioGroup36->ItemIndex(), kStraightSeamRows, ComboBox48, ComboBox49, Edit73, Edit72);
}
