// The I-beams of СТО АСЧМ 20-93 (abcPage3): a series switch chooses one of
// five series, which decides the sizes in the size list, the size table and
// the status text; otherwise the page works like the other beam pages.
#include "ProductPage.h"
#include "VesokatMainFrm.h"

using namespace productpage;

// Registers by name the page's thirteen controls and five handlers, the two mode-and-series
// switches among them, for TForm5.
VK_PUBLISHED(TForm5,
  VK_FIELD(RadioGroup3), VK_FIELD(RadioGroup4), VK_FIELD(Label12), VK_FIELD(ComboBox3), VK_FIELD(Label13),
  VK_FIELD(Edit5), VK_FIELD(Label14), VK_FIELD(GroupBox3), VK_FIELD(Label15), VK_FIELD(Edit6), VK_FIELD(Label16),
  VK_FIELD(Button6), VK_FIELD(Button7),
  VK_HANDLER(abcPage3MouseMove), VK_HANDLER(RadioGroup3Click), VK_HANDLER(RadioGroup4Click), VK_HANDLER(Button6Click),
  VK_HANDLER(Button7Click))

namespace {

// One size of a series: its entry in the size list (after the placeholder)
// and its factors, kilograms per metre and metres per kilogram.
struct TSeriesSize {
  // The text RadioGroup3Click adds to the size list; its list position is one more than its array
  // position, because entry 0 is kPlaceholder.
  const wchar_t* item;
  TSizeFactors factors;
};

// Rows are in list order, not in order of mass: "31Б1А" follows "60Б2".
constexpr TSeriesSize kNormal[] = {
    {L"20Б1", {21.3L, 0.04695L}},
    {L"25Б1", {25.7L, 0.03891L}},
    {L"25Б2", {29.6L, 0.03378L}},
    {L"30Б1", {32.0L, 0.03125L}},
    {L"30Б2", {46.78L, 0.02138L}},
    {L"35Б1", {41.4L, 0.02415L}},
    {L"35Б2", {49.6L, 0.02016L}},
    {L"40Б1", {56.6L, 0.01767L}},
    {L"40Б2", {66.0L, 0.01515L}},
    {L"45Б1", {66.2L, 0.01511L}},
    {L"45Б2", {76.0L, 0.01316L}},
    {L"50Б1", {72.5L, 0.01379L}},
    {L"50Б2", {79.5L, 0.01258L}},
    {L"55Б1", {89.0L, 0.01124L}},
    {L"55Б2", {97.9L, 0.01021L}},
    {L"60Б1", {94.6L, 0.01057L}},
    {L"60Б2", {105.531L, 0.00948L}},
    {L"31Б1А", {38.9L, 0.02571L}},
    {L"31Б2А", {44.8L, 0.02232L}},
    {L"31Б3А", {52.5L, 0.01905L}},
    {L"36Б1А", {45.1L, 0.02217L}},
    {L"36Б2А", {50.7L, 0.01972L}},
    {L"36Б3А", {56.8L, 0.01761L}},
    {L"41Б1А", {53.7L, 0.01862L}},
    {L"41Б2А", {59.8L, 0.01672L}},
    {L"46Б1А", {74.5L, 0.01342L}},
    {L"46Б2А", {82.2L, 0.01217L}},
    {L"61Б1А", {102.5L, 0.00976L}},
    {L"61Б2А", {114.3L, 0.00875L}},
};

constexpr TSeriesSize kWideFlange[] = {
    {L"20Ш1", {30.6L, 0.03268L}},
    {L"25Ш1", {44.1L, 0.02268L}},
    {L"30Ш1", {56.8L, 0.01761L}},
    {L"30Ш2", {68.6L, 0.01458L}},
    {L"35Ш1", {65.3L, 0.01531L}},
    {L"35Ш2", {79.7L, 0.01255L}},
    {L"40Ш1", {88.6L, 0.01129L}},
    {L"40Ш2", {106.7L, 0.00937L}},
    {L"45Ш1", {123.5L, 0.0081L}},
    {L"50Ш1", {114.2L, 0.00876L}},
    {L"50Ш2", {138.4L, 0.00723L}},
    {L"50Ш3", {156.1L, 0.00641L}},
    {L"50Ш4", {173.38L, 0.00577L}},
    {L"30Ш2С", {65.4L, 0.01529L}},
    {L"50Ш2С", {128.0L, 0.00781L}},
};

constexpr TSeriesSize kMediumFlange[] = {
    {L"20Д1А", {26.7L, 0.03745L}},
    {L"20Д2А", {31.5L, 0.03175L}},
    {L"25Д2А", {32.9L, 0.0304L}},
    {L"25Д3А", {38.8L, 0.02577L}},
};

constexpr TSeriesSize kNarrowFlange[] = {
    {L"31У3А", {28.5L, 0.03509L}},
    {L"31У4А", {32.9L, 0.0304L}},
    {L"36У1А", {32.9L, 0.0304L}},
    {L"36У2А", {39.2L, 0.02551L}},
    {L"41У1А", {50.29L, 0.01988L}},
    {L"41У2А", {46.5L, 0.02151L}},
    {L"46У3А", {68.8L, 0.01453L}},
    {L"61У1А", {82.7L, 0.01209L}},
    {L"61У2А", {93.1L, 0.01074L}},
};

// Some rows share factors ("30К3" and "30К4"), so two list entries can give the same result.
constexpr TSeriesSize kColumn[] = {
    {L"20К1", {41.4L, 0.02415L}},
    {L"20К2", {49.9L, 0.02004L}},
    {L"25К1", {62.6L, 0.01597L}},
    {L"25К2", {72.4L, 0.01381L}},
    {L"25К3", {80.2L, 0.01247L}},
    {L"30К1", {87.0L, 0.01149L}},
    {L"30К2", {94.0L, 0.01064L}},
    {L"30К3", {105.8L, 0.00945L}},
    {L"30К4", {105.8L, 0.00945L}},
    {L"35К1", {109.1L, 0.00917L}},
    {L"35К2", {136.5L, 0.00733L}},
    {L"40К1", {146.6L, 0.00682L}},
    {L"40К2", {171.7L, 0.00582L}},
    {L"40К3", {200.1L, 0.005L}},
    {L"40К4", {231.9L, 0.00431L}},
    {L"40К5", {290.8L, 0.00344L}},
    {L"42КС", {23.8L, 0.04202L}},
    {L"15К1С", {31.5L, 0.03175L}},
    {L"15К1А", {22.6L, 0.04425L}},
    {L"15К2А", {30.1L, 0.03322L}},
    {L"15К3А", {37.4L, 0.02674L}},
    {L"20К2А", {46.0L, 0.02174L}},
    {L"20К3А", {52.2L, 0.01916L}},
    {L"20К4А", {59.3L, 0.01686L}},
    {L"20К5А", {71.5L, 0.01399L}},
    {L"20К4С", {56.2L, 0.01779L}},
    {L"25К1АС", {63.5L, 0.01575L}},
    {L"25К4С", {64.4L, 0.01553L}},
    {L"30К3С", {84.5L, 0.01183L}},
    {L"31К1АС", {79.2L, 0.01263L}},
    {L"31К3АС", {111.4L, 0.00898L}},
    {L"35К3С", {106.0L, 0.00943L}},
    {L"35К4С", {131.0L, 0.00763L}},
    {L"40К9С", {168.0L, 0.00595L}},
};

// One series: its status bar text and a view of its static size array, which outlives every use of
// the span.
struct TBeamSeries {
  const wchar_t* status;
  std::span<const TSeriesSize> sizes;
};

// By the series switch's index. The size list's stored items are those of
// series 0.
constexpr TBeamSeries kSeries[] = {
    {L"Текущий расчет: СТО АСЧМ 20-93 - нормальные", kNormal},
    {L"Текущий расчет: СТО АСЧМ 20-93 - широкополочные", kWideFlange},
    {L"Текущий расчет: СТО АСЧМ 20-93 - среднеполочные", kMediumFlange},
    {L"Текущий расчет: СТО АСЧМ 20-93 - узкополочные", kNarrowFlange},
    {L"Текущий расчет: СТО АСЧМ 20-93 - колонные", kColumn},
};

// Null for -1 (no series chosen) and for any index past the five series; each caller skips its
// series work then.
const TBeamSeries* SeriesAt(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kSeries)) ? &kSeries[index] : nullptr;
}

}  // namespace

void TForm5::abcPage3MouseMove(TObject*, TShiftState, int, int) {
  // With no series chosen the status bar keeps whatever text it showed before.
  if (const TBeamSeries* series = SeriesAt(RadioGroup3->ItemIndex())) StatusBar1->SetSimpleText(series->status);
}

// A new series: its status text, its sizes in the list, then the Clear
// button's click (the mode switch and its captions stay as they are).
void TForm5::RadioGroup3Click(TObject*) {
  // Without a series the list is left as it was, but the Clear click below still runs.
  if (const TBeamSeries* series = SeriesAt(RadioGroup3->ItemIndex())) {
    StatusBar1->SetSimpleText(series->status);
    // Emptying the items also drops the chosen entry, so ItemIndex is -1 until a size is picked,
    // and Calculate then writes kNoChoice.
    ComboBox3->Items->Clear();
    // Placeholder first, so list entry k is sizes[k - 1], the mapping Button7Click relies on.
    ComboBox3->Items->Add(kPlaceholder);
    for (const TSeriesSize& size : series->sizes) ComboBox3->Items->Add(size.item);
  }
  // Clear comes after the refill so the shown text ends as kNoChoice and the input as "1".
  Button6->Click();
}

void TForm5::RadioGroup4Click(TObject*) {
  // SwapLabels writes nothing for a mode index other than 0 or 1, but the Clear click still runs.
  SwapLabels(kMassByLength, RadioGroup4->ItemIndex(), Label13, Label14, Label15, Label16);
  Button6->Click();
}

// Clear writes list text, result, then input; it only sets the shown text and never changes
// ItemIndex.
void TForm5::Button6Click(TObject*) {
  ComboBox3->SetText(kNoChoice);  // the chosen size stays chosen
  Edit6->SetText(L"");
  Edit5->SetText(L"1");
}

void TForm5::Button7Click(TObject*) {
  // With no series chosen the Result field keeps its text.
  const TBeamSeries* series = SeriesAt(RadioGroup3->ItemIndex());
  if (!series) return;
  int index = ComboBox3->ItemIndex();
  // The placeholder (0), no entry (-1) and anything past the series give null, and Calculate
  // writes kNoChoice. Example: series 0, index 3 is sizes[2] "25Б2"; input "2" in mode 0 gives 2 ×
  // 29.6 = 59.2.
  const TSizeFactors* size =
      index >= 1 && index <= static_cast<int>(series->sizes.size()) ? &series->sizes[index - 1].factors : nullptr;
  // A mode index other than 0 or 1 writes nothing at all.
  Calculate(RadioGroup4->ItemIndex(), size, Edit5, Edit6);
}
