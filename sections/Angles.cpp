// The angle pages: equal angles (abcPage18), unequal angles (abcPage22) and
// bent equal angles (abcPage23). Each has a first size list (widths, or
// pairs of widths) and a dependent list of the thicknesses of the chosen
// entry, which the page empties and refills; Calculate picks one factor by
// the two list indices. The three pages differ in what runs the refill, what
// it resets, and what text they write for a missing choice, so each keeps
// its own handlers; only the refill and the product are shared.
#include <span>

#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup18), VK_FIELD(Label88), VK_FIELD(ComboBox19), VK_FIELD(Label87), VK_FIELD(ComboBox18),
  VK_FIELD(Label89), VK_FIELD(Edit33), VK_FIELD(Label90), VK_FIELD(GroupBox17), VK_FIELD(Label91), VK_FIELD(Edit34),
  VK_FIELD(Label92), VK_FIELD(Button35), VK_FIELD(Button36),
  VK_HANDLER(abcPage18MouseMove), VK_HANDLER(RadioGroup18Click), VK_HANDLER(ComboBox19Change),
  VK_HANDLER(Button35Click), VK_HANDLER(Button36Click),
  VK_FIELD(RadioGroup22), VK_FIELD(Label111), VK_FIELD(ComboBox26), VK_FIELD(Label112), VK_FIELD(ComboBox27),
  VK_FIELD(Label113), VK_FIELD(Edit41), VK_FIELD(Label114), VK_FIELD(GroupBox21), VK_FIELD(Label115),
  VK_FIELD(Edit42), VK_FIELD(Label116), VK_FIELD(Button43), VK_FIELD(Button44),
  VK_HANDLER(abcPage22MouseMove), VK_HANDLER(RadioGroup22Click), VK_HANDLER(ComboBox26Click),
  VK_HANDLER(Button43Click), VK_HANDLER(Button44Click),
  VK_FIELD(RadioGroup23), VK_FIELD(Label117), VK_FIELD(ComboBox28), VK_FIELD(Label118), VK_FIELD(ComboBox29),
  VK_FIELD(Label119), VK_FIELD(Edit43), VK_FIELD(Label120), VK_FIELD(GroupBox22), VK_FIELD(Label121),
  VK_FIELD(Edit44), VK_FIELD(Label122), VK_FIELD(Button45), VK_FIELD(Button46),
  VK_HANDLER(abcPage23MouseMove), VK_HANDLER(RadioGroup23Click), VK_HANDLER(ComboBox28Change),
  VK_HANDLER(Button45Click), VK_HANDLER(Button46Click))

namespace {

// One entry of a first size list: the thickness items its dependent list
// offers after "Нет выбора" (thickness index k is items[k - 1]), and their
// factors in the same order: kilograms per metre, metres per kilogram. A
// page or an entry without factors has empty spans.
struct TThicknessRow {
  std::span<const wchar_t* const> items;
  std::span<const long double> mass;
  std::span<const long double> length;
};

// The tables, by the index of the first list; row 0 is its placeholder.
#include "AngleTables.inc"

// The row of first-list entry `index`, the placeholder's included; none for
// no entry chosen (-1).
const TThicknessRow* RowAt(std::span<const TThicknessRow> table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<size_t>(index)];
}

// The factor of thickness index `t`; none for 0, -1 and past the row.
const long double* FactorAt(std::span<const long double> factors, int t) {
  if (t < 1 || t > static_cast<int>(factors.size())) return nullptr;
  return &factors[static_cast<size_t>(t - 1)];
}

// Empties the thickness list, which keeps its shown text and selects
// nothing, and fills it with "Нет выбора" and the row's thicknesses.
void Refill(TComboBox* thickness, const TThicknessRow& row) {
  RefillDependentList(thickness, row.items);
}

// The calculation of the unequal and the bent angle pages: mode 0 with the
// mass factors, then, as a separate test, mode 1 with the length factors.
// Thickness 0 writes "Не выбрано", a thickness of the row computes, and
// anything else (no row, no thickness chosen) writes nothing.
void CalculateCell(int mode, const TThicknessRow* row, int t, TEdit* input, TEdit* result) {
  if (!row) return;
  for (int m = 0; m < 2; ++m) {
    if (mode != m) continue;
    if (t == 0) {
      result->SetText(kPlaceholder);
    } else if (const long double* f = FactorAt(m == 0 ? row->mass : row->length, t)) {
      WriteProduct(*f, input, result);
    }
  }
}

}  // namespace

// ---- abcPage18: equal angles

void TForm5::abcPage18MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Уголок равнополочный");
}

void TForm5::RadioGroup18Click(TObject*) {
  Button36->Click();
  SwapLabels(kMassByLength, RadioGroup18->ItemIndex(), Label89, Label90, Label91, Label92);
}

void TForm5::ComboBox19Change(TObject*) {
  ComboBox18->SetText(kNoChoice);
  Edit34->SetText(L"");
  // Typed text selects no width: the thickness list keeps its items.
  if (const TThicknessRow* row = RowAt(kEqualAngles, ComboBox19->ItemIndex())) Refill(ComboBox18, *row);
}

void TForm5::Button35Click(TObject*) {
  const int w = ComboBox19->ItemIndex();
  const int t = ComboBox18->ItemIndex();
  if (w == 0 || t == 0) {
    Edit34->SetText(kNoChoice);
    return;
  }
  // Only masses are tabled, and only for the widths up to 100: in mode 1
  // and for the wider angles the result stays as it is.
  if (RadioGroup18->ItemIndex() != 0) return;
  const TThicknessRow* row = RowAt(kEqualAngles, w);
  if (!row || row->mass.empty()) return;
  if (const long double* f = FactorAt(row->mass, t)) WriteProduct(*f, Edit33, Edit34);
  else Edit34->SetText(kNoChoice);
}

void TForm5::Button36Click(TObject*) {
  ComboBox19->SetText(kPlaceholder);  // the chosen entries stay chosen
  ComboBox18->SetText(kPlaceholder);
  Edit33->SetText(L"1");
  Edit34->SetText(L"");
}

// ---- abcPage22: unequal angles

void TForm5::abcPage22MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Уголок неравнополочный");
}

void TForm5::RadioGroup22Click(TObject*) {
  Button44->Click();
  SwapLabels(kMassByLength, RadioGroup22->ItemIndex(), Label113, Label114, Label115, Label116);
}

// Runs on a pick only: the thickness box keeps its text, the fields theirs.
void TForm5::ComboBox26Click(TObject*) {
  const int p = ComboBox26->ItemIndex();
  if (p < 1) return;  // the placeholder changes nothing
  if (const TThicknessRow* row = RowAt(kUnequalAngles, p)) Refill(ComboBox27, *row);
}

void TForm5::Button43Click(TObject*) {
  const int p = ComboBox26->ItemIndex();
  if (p < 1) return;
  CalculateCell(RadioGroup22->ItemIndex(), RowAt(kUnequalAngles, p), ComboBox27->ItemIndex(), Edit41, Edit42);
}

void TForm5::Button44Click(TObject*) {
  ComboBox26->SetText(kPlaceholder);  // the chosen entries stay chosen
  ComboBox27->SetText(kPlaceholder);
  Edit41->SetText(L"1");
  Edit42->SetText(L"");
}

// ---- abcPage23: bent equal angles

void TForm5::abcPage23MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Уголок гнутый равнополочный");
}

void TForm5::RadioGroup23Click(TObject*) {
  Button46->Click();
  SwapLabels(kMassByLength, RadioGroup23->ItemIndex(), Label119, Label120, Label121, Label122);
}

void TForm5::ComboBox28Change(TObject*) {
  // The first thickness entry is selected and shown; with a width chosen the
  // refill then keeps that text and selects nothing.
  ComboBox29->SetItemIndex(0);
  const int w = ComboBox28->ItemIndex();
  if (w < 1) return;
  if (const TThicknessRow* row = RowAt(kBentAngles, w)) Refill(ComboBox29, *row);
}

void TForm5::Button45Click(TObject*) {
  const int w = ComboBox28->ItemIndex();
  if (w < 1) return;
  CalculateCell(RadioGroup23->ItemIndex(), RowAt(kBentAngles, w), ComboBox29->ItemIndex(), Edit43, Edit44);
}

void TForm5::Button46Click(TObject*) {
  ComboBox29->SetText(kPlaceholder);  // the thickness list first; the chosen entries stay chosen
  ComboBox28->SetText(kPlaceholder);
  Edit43->SetText(L"1");
  Edit44->SetText(L"");
}
