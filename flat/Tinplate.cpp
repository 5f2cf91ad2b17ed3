// The tinplate page (abcPage27): from a number of sheets of one size and one
// thickness, their area (written by the hidden area button) and their mass,
// both from one press of the Calculate button.
#include "ProductPage.h"
#include "Numbers.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(Label136), VK_FIELD(ComboBox32), VK_FIELD(Label138), VK_FIELD(ComboBox33), VK_FIELD(Label137),
  VK_FIELD(Label141), VK_FIELD(Edit49), VK_FIELD(Label143), VK_FIELD(GroupBox26), VK_FIELD(Label144), VK_FIELD(Edit51),
  VK_FIELD(Label142), VK_FIELD(Button53), VK_FIELD(GroupBox25), VK_FIELD(Label139), VK_FIELD(Edit50),
  VK_FIELD(Label140), VK_FIELD(Button51), VK_FIELD(Button52),
  VK_HANDLER(abcPage27MouseMove), VK_HANDLER(ComboBox32Change), VK_HANDLER(ComboBox33Change),
  VK_HANDLER(Button53Click), VK_HANDLER(Button51Click), VK_HANDLER(Button52Click))

namespace {

constexpr int kSheetSizes = 21;
constexpr int kThicknesses = 7;

// One sheet of each size: its area in square metres, and its mass in
// kilograms at each thickness of the thickness list ("0,18" to "0,36").
// Row s - 1 belongs to the sheet size list's entry s.
struct TSheet {
  long double area;
  long double mass[kThicknesses];
};

constexpr TSheet kSheets[kSheetSizes] = {
    {0.4567L, {0.644L, 0.717L, 0.79L, 0.895L, 1.005L, 1.146L, 1.292L}},   // 1 "635x716"
    {0.3664L, {0.518L, 0.575L, 0.633L, 0.719L, 0.805L, 0.92L, 1.035L}},   // 2 "712x512"
    {0.4541L, {0.642L, 0.713L, 0.784L, 0.891L, 0.998L, 1.141L, 1.283L}},  // 3 "712x635"
    {0.5176L, {0.731L, 0.813L, 0.894L, 1.016L, 1.138L, 1.3L, 1.463L}},    // 4 "712x724"
    {0.5312L, {0.751L, 0.834L, 0.917L, 1.042L, 1.168L, 1.334L, 1.501L}},  // 5 "712x743"
    {0.5676L, {0.802L, 0.891L, 0.98L, 1.114L, 1.248L, 1.426L, 1.604L}},   // 6 "712x794"
    {0.5861L, {0.828L, 0.92L, 1.012L, 1.15L, 1.288L, 1.472L, 1.656L}},    // 7 "712x820"
    {0.6503L, {0.919L, 1.021L, 1.123L, 1.276L, 1.43L, 1.634L, 1.838L}},   // 8 "712x910"
    {0.4785L, {0.676L, 0.751L, 0.826L, 0.939L, 1.052L, 1.202L, 1.352L}},  // 9 "724x658"
    {0.596L, {0.842L, 0.936L, 1.029L, 1.17L, 1.31L, 1.497L, 1.684L}},     // 10 "724x820"
    {0.5011L, {0.708L, 0.787L, 0.865L, 0.983L, 1.101L, 1.259L, 1.416L}},  // 11 "770x648"
    {0.7397L, {1.045L, 1.161L, 1.277L, 1.452L, 1.626L, 1.858L, 2.09L}},   // 12 "810x910"
    {0.5894L, {0.833L, 0.925L, 1.018L, 1.157L, 1.295L, 1.481L, 1.666L}},  // 13 "820x716"
    {0.6946L, {0.981L, 1.091L, 1.2L, 1.363L, 1.527L, 1.745L, 1.963L}},    // 14 "820x844"
    {0.7488L, {1.058L, 1.176L, 1.293L, 1.47L, 1.646L, 1.881L, 2.116L}},   // 15 "820x910"
    {0.6009L, {0.849L, 0.943L, 1.036L, 1.179L, 1.321L, 1.509L, 1.698L}},  // 16 "836x716"
    {0.688L, {0.972L, 1.08L, 1.188L, 1.35L, 1.512L, 1.728L, 1.944L}},     // 17 "836x820"
    {0.7634L, {1.079L, 1.199L, 1.318L, 1.498L, 1.678L, 1.918L, 2.157L}},  // 18 "836x910"
    {0.8227L, {1.162L, 1.292L, 1.421L, 1.615L, 1.808L, 2.067L, 2.325L}},  // 19 "1000x820"
    {0.9129L, {1.29L, 1.433L, 1.577L, 1.792L, 2.007L, 2.293L, 2.58L}},    // 20 "1000x910"
    {0.7317L, {1.034L, 1.149L, 1.264L, 1.436L, 1.608L, 1.838L, 2.068L}},  // 21 "1024x712"
};

long double Count(TEdit* input) { return StrToFloat(input->Text()); }

}  // namespace

void TForm5::abcPage27MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Жесть");
}

// Another sheet size: the thickness list shows its placeholder text, but the
// thickness chosen before stays chosen.
void TForm5::ComboBox32Change(TObject*) { ComboBox33->SetText(kPlaceholder); }

void TForm5::ComboBox33Change(TObject*) {
  Edit51->SetText(L"");
  Edit50->SetText(L"");
}

// The area of the sheets; the thickness plays no part in it.
void TForm5::Button53Click(TObject*) {
  int s = ComboBox32->ItemIndex();
  if (s >= 1 && s <= kSheetSizes)
    Edit51->SetText(FloatToStr(FloatMul(Count(Edit49), kSheets[s - 1].area)));
  else
    Edit51->SetText(kNoChoice);
}

// The area first (an unreadable count ends everything there), then the mass.
// Only the first sheet size warns of a thickness left on the placeholder
// entry; the mass field then shows "Нет выбора" like every size.
void TForm5::Button51Click(TObject*) {
  Button53->Click();
  if (ComboBox32->ItemIndex() == 1 && ComboBox33->ItemIndex() == 0) {
    Edit50->SetText(kPlaceholder);
    BUMessageBox1->Execute();
  }
  for (int s = 1; s <= kSheetSizes; ++s) {
    if (ComboBox32->ItemIndex() != s) continue;
    int t = ComboBox33->ItemIndex();
    if (t >= 1 && t <= kThicknesses)
      Edit50->SetText(FloatToStr(FloatMul(Count(Edit49), kSheets[s - 1].mass[t - 1])));
    else
      Edit50->SetText(kNoChoice);
  }
}

// Only the shown texts of the lists change: the size and the thickness chosen
// before stay chosen. The count of sheets stays.
void TForm5::Button52Click(TObject*) {
  ComboBox32->SetText(kPlaceholder);
  ComboBox33->SetText(kPlaceholder);
  Edit50->SetText(L"");
  Edit51->SetText(L"");
}
