// The cast-iron pipe page (abcPage38): the kind switch RadioGroup37 chooses
// socket, sewer or flanged butt-welded pipes, which sets the bores offered,
// the status text and whether the outer diameter is shown. Each bore has one
// wall, which the bore list puts into the wall list.
#include "PipeRows.h"
#include "VesokatMainFrm.h"

using namespace productpage;
using namespace pipes;

VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup37), VK_FIELD(RadioGroup38), VK_FIELD(Label218), VK_FIELD(Label220), VK_FIELD(ComboBox50),
  VK_FIELD(Label219), VK_FIELD(ComboBox51), VK_FIELD(Label221), VK_FIELD(Label229), VK_FIELD(Label231),
  VK_FIELD(Label230), VK_FIELD(Label222), VK_FIELD(Edit74), VK_FIELD(Label223), VK_FIELD(GroupBox38),
  VK_FIELD(Label224), VK_FIELD(Edit75), VK_FIELD(Label225), VK_FIELD(Button75), VK_FIELD(Button76),
  VK_HANDLER(abcPage38MouseMove), VK_HANDLER(RadioGroup37Click), VK_HANDLER(RadioGroup38Click),
  VK_HANDLER(ComboBox50Change), VK_HANDLER(ComboBox51Change), VK_HANDLER(Button75Click),
  VK_HANDLER(Button76Click))

namespace {

// One bore: the text the bore list shows, the outer diameter (socket pipes
// only), and its single wall with kilograms per metre and metres per
// kilogram (the reciprocal rounded to 5 decimals, kept as its own constant).
struct TCastIronBore {
  const wchar_t* bore;
  const wchar_t* outerDiameter;
  TPipeWall wall[1];
};

constexpr TCastIronBore kSocketBores[] = {
    {L"65.0", L"81.0", {{L"7.4", {39.7L, 0.02519L}}}},
    {L"100.0", L"118.0", {{L"8.3", {66.7L, 0.01499L}}}},
    {L"150.0", L"170.0", {{L"9.2", {143.3L, 0.00698L}}}},
    {L"200.0", L"222.0", {{L"10.1", {207.6L, 0.00482L}}}},
    {L"250.0", L"274.0", {{L"11.0", {282.7L, 0.00354L}}}},
    {L"300.0", L"326.0", {{L"11.9", {364.4L, 0.00274L}}}},
    {L"400.0", L"429.0", {{L"13.8", {552.6L, 0.00181L}}}},
};

constexpr TCastIronBore kSewerBores[] = {
    {L"50.0", nullptr, {{L"4.0", {5.5L, 0.18182L}}}},
    {L"100.0", nullptr, {{L"4.5", {12.5L, 0.08L}}}},
    {L"150.0", nullptr, {{L"5.0", {20.9L, 0.04785L}}}},
};

constexpr TCastIronBore kFlangedBores[] = {
    {L"100.0", nullptr, {{L"8.3", {28.8L, 0.03472L}}}},
    {L"150.0", nullptr, {{L"9.2", {38.3L, 0.02611L}}}},
};

struct TCastIronKind {
  const wchar_t* status;
  std::span<const TCastIronBore> bores;
};

// By the kind switch's item.
constexpr TCastIronKind kKinds[] = {
    {L"Текущий расчет: Труба чугунная, С раструбным соединением", kSocketBores},
    {L"Текущий расчет: Труба чугунная, Канализационная", kSewerBores},
    {L"Текущий расчет: Труба чугунная, Фланцевая стыкосварная", kFlangedBores},
};

const TCastIronKind* KindAt(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kKinds)) ? &kKinds[index] : nullptr;
}

// The bore of bore-list entry `index` in `kind`; none for the placeholder,
// no entry chosen or an entry past the kind's bores.
const TCastIronBore* BoreAt(const TCastIronKind& kind, int index) {
  if (index < 1 || index > static_cast<int>(kind.bores.size())) return nullptr;
  return &kind.bores[static_cast<size_t>(index - 1)];
}

constexpr wchar_t kNoDiameter[] = L"0.0";

}  // namespace

void TForm5::abcPage38MouseMove(TObject*, TShiftState, int, int) {
  if (const TCastIronKind* kind = KindAt(RadioGroup37->ItemIndex())) StatusBar1->SetSimpleText(kind->status);
}

void TForm5::RadioGroup37Click(TObject*) {
  ComboBox50->SetText(kPlaceholder);
  ComboBox51->SetText(kPlaceholder);
  int index = RadioGroup37->ItemIndex();
  const TCastIronKind* kind = KindAt(index);
  if (!kind) return;
  StatusBar1->SetSimpleText(kind->status);
  bool socket = index == 0;
  Label229->SetVisible(socket);
  Label230->SetVisible(socket);
  Label231->SetVisible(socket);
  if (socket) Label231->SetCaption(kNoDiameter);
  RefillDependentList(ComboBox50, kind->bores, [](const TCastIronBore& b) { return b.bore; });
}

void TForm5::ComboBox50Change(TObject*) {
  ComboBox51->SetText(kPlaceholder);
  const TCastIronKind* kind = KindAt(RadioGroup37->ItemIndex());
  if (!kind) return;
  if (const TCastIronBore* bore = BoreAt(*kind, ComboBox50->ItemIndex())) {
    if (bore->outerDiameter) Label231->SetCaption(bore->outerDiameter);
    FillWalls(ComboBox51, TPipeRow{bore->bore, bore->wall});
  }
}

void TForm5::ComboBox51Change(TObject*) { Edit75->SetText(L""); }

void TForm5::RadioGroup38Click(TObject*) {
  Button76->Click();
  SwapLabels(kMassByLength, RadioGroup38->ItemIndex(), Label222, Label223, Label224, Label225);
}

void TForm5::Button76Click(TObject*) {
  ComboBox50->SetItemIndex(0);
  ComboBox51->SetItemIndex(0);  // nothing happens while the wall list is empty
  Edit74->SetText(L"1");
  Edit75->SetText(L"");
  Label231->SetCaption(kNoDiameter);
}

// A bore on the placeholder, none chosen or past the kind's bores does
// nothing at all; the wall list's placeholder writes "Нет выбора".
void TForm5::Button75Click(TObject*) {
  const TCastIronKind* kind = KindAt(RadioGroup37->ItemIndex());
  if (!kind) return;
  if (const TCastIronBore* bore = BoreAt(*kind, ComboBox50->ItemIndex()))
    CalculateByWall(RadioGroup38->ItemIndex(), TPipeRow{bore->bore, bore->wall}, ComboBox51->ItemIndex(), Edit74,
                    Edit75);
}
