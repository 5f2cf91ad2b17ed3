// The construction nail page (abcPage28): the mass of a number of nails of a
// chosen diameter and length, or the number of nails in a mass. Picking a
// diameter clears the page and refills the length list with that diameter's
// lengths; the two list indices choose the factor.
#include <iterator>
#include <span>

#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup27), VK_FIELD(Label155), VK_FIELD(ComboBox35), VK_FIELD(Label157), VK_FIELD(ComboBox36),
  VK_FIELD(Label156), VK_FIELD(Edit54), VK_FIELD(Label152), VK_FIELD(GroupBox28), VK_FIELD(Label153),
  VK_FIELD(Edit55), VK_FIELD(Label154), VK_FIELD(Button56), VK_FIELD(Button57),
  VK_HANDLER(abcPage28MouseMove), VK_HANDLER(ComboBox35Change), VK_HANDLER(ComboBox36Change),
  VK_HANDLER(RadioGroup27Click), VK_HANDLER(Button56Click), VK_HANDLER(Button57Click))

namespace {

// Kilograms per nail, nails per kilogram (the reciprocal rounded to 2
// decimals, kept as its own constant). The comment names the diameter and
// the length entry of each row.
constexpr TSizeFactors kNailFactors[] = {
    {0.000183L, 5464.48L},  // 1 "1,2" x 1 "20"
    {0.000219L, 4566.21L},  // 1 "1,2" x 2 "25"
    {0.000302L, 3311.26L},  // 2 "1,4" x 1 "25"
    {0.000385L, 2597.4L},  // 2 "1,4" x 2 "32"
    {0.000482L, 2074.69L},  // 2 "1,4" x 3 "40"
    {0.000397L, 2518.89L},  // 3 "1,6" x 1 "25"
    {0.000633L, 1579.78L},  // 3 "1,6" x 2 "40"
    {0.00064L, 1562.5L},  // 4 "1,8" x 1 "32"
    {0.000787L, 1270.65L},  // 4 "1,8" x 2 "40"
    {0.000967L, 1034.13L},  // 4 "1,8" x 3 "50"
    {0.00116L, 862.07L},  // 4 "1,8" x 4 "60"
    {0.000949L, 1053.74L},  // 5 "2,0" x 1 "40"
    {0.00119L, 840.34L},  // 5 "2,0" x 2 "50"
    {0.00187L, 534.76L},  // 6 "2,5" x 1 "50"
    {0.00223L, 448.43L},  // 6 "2,5" x 2 "60"
    {0.00377L, 265.25L},  // 7 "3,0" x 1 "70"
    {0.00433L, 230.95L},  // 7 "3,0" x 2 "80"
    {0.0066L, 151.52L},  // 8 "3,5" x 1 "90"
    {0.0095L, 105.26L},  // 9 "4,0" x 1 "100"
    {0.0115L, 86.96L},  // 9 "4,0" x 2 "120"
    {0.0178L, 56.18L},  // 10 "5,0" x 1 "120"
    {0.0219L, 45.66L},  // 10 "5,0" x 2 "150"
    {0.0324L, 30.86L},  // 11 "6,0" x 1 "150"
    {0.0431L, 23.2L},  // 11 "6,0" x 2 "200"
    {0.0962L, 10.4L},  // 12 "8,0" x 1 "250"
};

// One diameter: the lengths its length list offers after "Нет выбора", and
// where its rows begin in kNailFactors (one row per length, in list order).
struct TNailDiameter {
  const wchar_t* lengths[4];  // the first `count` are used
  size_t count;
  size_t first;
};

// Entry k of the diameter list is kDiameters[k - 1].
constexpr TNailDiameter kDiameters[] = {
    {{L"20", L"25"}, 2, 0},  // 1 "1,2"
    {{L"25", L"32", L"40"}, 3, 2},  // 2 "1,4"
    {{L"25", L"40"}, 2, 5},  // 3 "1,6"
    {{L"32", L"40", L"50", L"60"}, 4, 7},  // 4 "1,8"
    {{L"40", L"50"}, 2, 11},  // 5 "2,0"
    {{L"50", L"60"}, 2, 13},  // 6 "2,5"
    {{L"70", L"80"}, 2, 15},  // 7 "3,0"
    {{L"90"}, 1, 17},  // 8 "3,5"
    {{L"100", L"120"}, 2, 18},  // 9 "4,0"
    {{L"120", L"150"}, 2, 20},  // 10 "5,0"
    {{L"150", L"200"}, 2, 22},  // 11 "6,0"
    {{L"250"}, 1, 24},  // 12 "8,0"
};
static_assert(kDiameters[11].first + kDiameters[11].count == std::size(kNailFactors));

// The diameter of entry `index` of the diameter list; none for the
// placeholder (0) and for no entry chosen (-1).
const TNailDiameter* DiameterAt(int index) {
  if (index < 1 || index > static_cast<int>(std::size(kDiameters))) return nullptr;
  return &kDiameters[index - 1];
}

// The factor rows of one diameter, row j - 1 for length entry j.
std::span<const TSizeFactors> RowsOf(const TNailDiameter& d) {
  return std::span<const TSizeFactors>(kNailFactors).subspan(d.first, d.count);
}

constexpr TModeCaptions kMassByCount[2] = {
    {L"Количество:", L"штук", L"Масса:", L"килограммы"},
    {L"Масса:", L"килограммы", L"Количество:", L"штук"},
};

}  // namespace

void TForm5::abcPage28MouseMove(TObject*, TShiftState, int, int) {
  StatusBar1->SetSimpleText(L"Текущий расчет: Гвозди строительные");
}

// A diameter picked, or the diameter list's text edited. The Clear click
// writes the placeholder's text over the box but keeps the chosen entry, so
// the index read after it is the diameter just picked (typing leaves none).
void TForm5::ComboBox35Change(TObject*) {
  Button57->Click();
  const TNailDiameter* d = DiameterAt(ComboBox35->ItemIndex());
  if (!d) return;  // the length list keeps the entries of its last refill
  RefillDependentList(ComboBox36, std::span(d->lengths, d->count));
}

void TForm5::ComboBox36Change(TObject*) {
  Edit54->SetText(L"1");
  Edit55->SetText(L"");
}

void TForm5::RadioGroup27Click(TObject*) {
  Button57->Click();
  SwapLabels(kMassByCount, RadioGroup27->ItemIndex(), Label156, Label152, Label153, Label154);
}

void TForm5::Button57Click(TObject*) {
  ComboBox35->SetText(kPlaceholder);  // both lists keep their chosen entries
  ComboBox36->SetText(kPlaceholder);
  Edit54->SetText(L"1");
  Edit55->SetText(L"");
}

// Without a diameter nothing is written; with a diameter but no length of it
// the result reads "Нет выбора".
void TForm5::Button56Click(TObject*) {
  const TNailDiameter* d = DiameterAt(ComboBox35->ItemIndex());
  if (!d) return;
  Calculate(RadioGroup27->ItemIndex(), SizeAt(RowsOf(*d), ComboBox36->ItemIndex()), Edit54, Edit55);
}
