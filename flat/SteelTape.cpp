// The hot-rolled steel tape page (abcPage39): mass of a length or length of
// a mass by width and thickness. The designation example writes its sizes
// into the lists and locks the Calculate button until the page is cleared;
// the Input field empties itself whenever it takes the focus.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(Label235), VK_FIELD(Label236), VK_FIELD(RadioGroup39), VK_FIELD(Label237), VK_FIELD(Label238),
  VK_FIELD(ComboBox52), VK_FIELD(ComboBox53), VK_FIELD(Label243), VK_FIELD(Label244), VK_FIELD(Label242),
  VK_FIELD(Edit77), VK_FIELD(GroupBox39), VK_FIELD(Label241), VK_FIELD(Edit76), VK_FIELD(Label245),
  VK_FIELD(Button78), VK_FIELD(Button5),
  VK_HANDLER(abcPage39MouseMove), VK_HANDLER(ComboBox52Change), VK_HANDLER(Button78Click), VK_HANDLER(Button5Click),
  VK_HANDLER(RadioGroup39Click), VK_HANDLER(Label244Click), VK_HANDLER(Edit77Enter))

namespace {

#include "TapeTable.inc"

constexpr int kWidths = 30;

// The thicknesses a width offers, as its thickness list shows them.
struct TThicknessList {
  int count;
  const wchar_t* items[10];
};
constexpr TThicknessList kNarrow = {10,
                                    {L"1.2", L"1.4", L"1.5", L"1.6", L"1.8", L"2.0", L"2.2", L"2.5", L"3.0", L"3.5"}};
constexpr TThicknessList kMedium = {9, {L"1.4", L"1.5", L"1.6", L"1.8", L"2.0", L"2.2", L"2.5", L"3.0", L"3.5"}};
constexpr TThicknessList kWide = {5, {L"2.0", L"2.2", L"2.5", L"3.0", L"3.5"}};
constexpr TThicknessList kWider = {3, {L"2.5", L"3.0", L"3.5"}};
constexpr TThicknessList k200 = {6, {L"2.5", L"3.0", L"3.5", L"4.0", L"4.5", L"5.0"}};
constexpr TThicknessList kWidest = {5, {L"3.0", L"3.5", L"4.0", L"4.5", L"5.0"}};

// By width entry k (1 to 30) at k - 1: 20 to 28, 30 to 50, 60 to 85, 90 to
// 190, 200, 215 and 220 mm.
constexpr const TThicknessList* kThicknessesOf[kWidths] = {
    &kNarrow, &kNarrow, &kNarrow, &kNarrow,
    &kMedium, &kMedium, &kMedium, &kMedium, &kMedium, &kMedium,
    &kWide, &kWide, &kWide, &kWide, &kWide, &kWide, &kWide,
    &kWider, &kWider, &kWider, &kWider, &kWider, &kWider, &kWider, &kWider, &kWider, &kWider,
    &k200,
    &kWidest, &kWidest,
};

// The two quantities, each caption carrying its unit.
constexpr wchar_t kLength[] = L"Длина, в метрах";
constexpr wchar_t kMass[] = L"Масса, в килограммах";

}  // namespace

void TForm5::abcPage39MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74");
}

// On every change of the width list, picked or typed. The thickness list
// shows its placeholder text; a width refills it, leaving nothing chosen.
void TForm5::ComboBox52Change(TObject*) {
  ComboBox53->SetText(kPlaceholder);
  int k = ComboBox52->ItemIndex();
  if (k < 1 || k > kWidths) return;
  const TThicknessList& list = *kThicknessesOf[k - 1];
  RefillDependentList(ComboBox53, std::span(list.items, static_cast<size_t>(list.count)));
}

// The width list's placeholder entry warns in either mode. A width with the
// thickness list's "Нет выбора" writes that text; a width with a thickness
// writes input x factor; anything else writes nothing.
void TForm5::Button78Click(TObject*) {
  int k = ComboBox52->ItemIndex();
  if (k == 0) {
    ComboBox53->SetItemIndex(0);  // nothing to select while the list was never filled
    Edit76->SetText(kNoChoice);
    BUMessageBox1->Execute();
    return;
  }
  if (k < 1 || k > kWidths) return;
  for (int mode = 0; mode <= 1; ++mode) {
    if (RadioGroup39->ItemIndex() != mode) continue;
    int j = ComboBox53->ItemIndex();
    if (j == 0) {
      Edit76->SetText(kNoChoice);
    } else if (j >= 1 && j <= kThicknessesOf[k - 1]->count) {
      const TSizeFactors& cell = kTapeCells[k - 1][j - 1];
      WriteProduct(mode == 0 ? cell.mass : cell.inverse, Edit77, Edit76);
    }
  }
}

// Clears the page and ends the example's lock. Only the shown texts of the
// lists change: their chosen entries and the thickness items stay.
void TForm5::Button5Click(TObject*) {
  Button78->SetEnabled(true);
  ComboBox52->SetText(kPlaceholder);
  ComboBox53->SetText(kPlaceholder);
  Edit77->SetText(L"1");
  Edit76->SetText(L"");
  Label245->SetVisible(false);
}

void TForm5::RadioGroup39Click(TObject*) {
  Button5->Click();
  if (RadioGroup39->ItemIndex() == 0) {
    Label242->SetCaption(kLength);
    Label241->SetCaption(kMass);
  } else if (RadioGroup39->ItemIndex() == 1) {
    Label242->SetCaption(kMass);
    Label241->SetCaption(kLength);
  }
}

// The sample designation "Лента 3,5 х 50 БСт2пс": its width and thickness
// shown in the lists (nothing chosen or refilled), and the lock.
void TForm5::Label244Click(TObject*) {
  ComboBox52->SetText(L"50");
  ComboBox53->SetText(L"3.5");
  Button78->SetEnabled(false);
  Label245->SetVisible(true);
}

void TForm5::Edit77Enter(TObject*) { Edit77->SetText(L""); }
