// The seamless steel pipe page (abcPage35): 70 outer diameters, each with its
// own wall list, refilled when a diameter is chosen; a two-line note on the
// standing of the chosen diameter; the button that opens the deviations
// dialog. Calculate multiplies the input by the chosen wall's factor; with
// no diameter chosen it writes "Нет выбора" and shows the warning box.
#include "Error.h"
#include "SeamlessTable.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup34), VK_FIELD(Button77), VK_FIELD(Label194), VK_FIELD(ComboBox44), VK_FIELD(Label195),
  VK_FIELD(Label196), VK_FIELD(ComboBox45), VK_FIELD(Label197), VK_FIELD(Label232), VK_FIELD(Label233),
  VK_FIELD(Label234), VK_FIELD(Label198), VK_FIELD(Edit68), VK_FIELD(Label199), VK_FIELD(GroupBox35),
  VK_FIELD(Label200), VK_FIELD(Edit69), VK_FIELD(Label201), VK_FIELD(Button69), VK_FIELD(Button70),
  VK_HANDLER(abcPage35MouseMove), VK_HANDLER(RadioGroup34Click), VK_HANDLER(ComboBox44Change),
  VK_HANDLER(ComboBox45Change), VK_HANDLER(Button69Click), VK_HANDLER(Button70Click), VK_HANDLER(Button77Click))

namespace {

// The two notes under the lists: diameters used in agreements on economic
// and scientific cooperation, and the bracketed sizes not to be used in new
// equipment (also the note of the plain diameters and of no choice).
constexpr const wchar_t* kAgreementNote[2] = {L"Применяют в договорно-правовых отношениях",
                                              L"по экономическому и научно-техническому сотрудничеству"};
constexpr const wchar_t* kBracketNote[2] = {L"Размеры труб, взятые в скобки, при проекти- ",
                                            L"ровании нового оборудования не применять."};

// Entries of the outer-diameter list that take the agreement note: the
// starred diameters, "168" and the 356 mm row.
bool InAgreementSet(int entry) {
  static constexpr int kEntries[] = {1, 2, 3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20,
                                     23, 24, 30, 35, 45, 46, 47, 55, 58, 61, 64, 68};
  for (int e : kEntries)
    if (e == entry) return true;
  return false;
}

const wchar_t* const* NoteOf(int entry) { return InAgreementSet(entry) ? kAgreementNote : kBracketNote; }

// Calculate in mode `mode` (0: mass from length, 1: length from mass).
void CalculateInMode(TForm5& f, int mode) {
  int entry = f.ComboBox44->ItemIndex();
  if (entry == 0) {
    f.ComboBox45->SetItemIndex(0);
    f.Edit69->SetText(kNoChoice);
    f.BUMessageBox1->Execute();
    return;
  }
  const seamless::TSeamlessRow* row = seamless::RowAt(entry);
  if (!row) return;  // no diameter selected: nothing is written
  int wall = f.ComboBox45->ItemIndex();
  if (wall == 0) {
    f.Edit69->SetText(kNoChoice);
    return;
  }
  const TSizeFactors* cell = SizeAt(row->cells, wall);
  if (!cell) return;  // no wall selected
  Calculate(mode, cell, f.Edit68, f.Edit69);
}

}  // namespace

void TForm5::abcPage35MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Труба стальная бесшовная");
}

void TForm5::ComboBox44Change(TObject*) {
  Label234->SetCaption(NoteOf(ComboBox44->ItemIndex())[1]);
  Label233->SetCaption(NoteOf(ComboBox44->ItemIndex())[0]);
  Edit69->SetText(L"");
  ComboBox45->SetItemIndex(0);
  int entry = ComboBox44->ItemIndex();
  if (entry < 0 || entry > seamless::kRowCount) return;  // a typed text: the walls stay
  const seamless::TSeamlessRow* row = seamless::RowAt(entry);
  RefillDependentList(ComboBox45, row ? row->walls : std::span<const wchar_t* const>{});
}

void TForm5::ComboBox45Change(TObject*) {
  Edit68->SetText(L"1");
  Edit69->SetText(L"");
}

void TForm5::Button70Click(TObject*) {
  ComboBox44->SetItemIndex(0);
  ComboBox45->SetItemIndex(0);
  Edit68->SetText(L"1");
  Edit69->SetText(L"");
}

void TForm5::RadioGroup34Click(TObject*) {
  Button70->Click();
  SwapLabels(kMassByLength, RadioGroup34->ItemIndex(), Label198, Label199, Label200, Label201);
}

void TForm5::Button69Click(TObject*) {
  if (RadioGroup34->ItemIndex() == 0) CalculateInMode(*this, 0);
  if (RadioGroup34->ItemIndex() == 1) CalculateInMode(*this, 1);
}

void TForm5::Button77Click(TObject*) { Form1->ShowModal(); }
