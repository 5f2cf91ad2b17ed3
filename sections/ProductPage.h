// What the product pages have in common: a size table read by the Size
// list's index, the captions of the two modes, and the one multiplication
// that turns the input into the result. Each page keeps its own handlers
// and calls these in the order that page needs.
#pragma once
#include <span>

#include "StdCtrls.h"

namespace productpage {

// Written into the Size list by a Clear button, and into the Result field
// when there is no size to compute with.
inline constexpr wchar_t kNoChoice[] = L"Нет выбора";
// Entry 0 of every size list.
inline constexpr wchar_t kPlaceholder[] = L"Не выбрано";

// The two factors of one size: `mass` turns the input into a mass (mode 0),
// `inverse` turns a mass into the other quantity (mode 1). Entry 0 of a Size
// list is its placeholder and has no factors, so row k - 1 belongs to entry k.
struct TSizeFactors {
  long double mass;
  long double inverse;
};

// The row of Size list entry `index`; none for the placeholder (0), for no
// entry chosen (-1) and for anything past the table.
const TSizeFactors* SizeAt(std::span<const TSizeFactors> table, int index);

// The captions around the Input and Result fields in one mode.
struct TModeCaptions {
  const wchar_t* input;
  const wchar_t* inputUnit;
  const wchar_t* result;
  const wchar_t* resultUnit;
};
inline constexpr TModeCaptions kMassByLength[2] = {
    {L"Длина:", L"метры", L"Масса:", L"килограммы"},
    {L"Масса:", L"килограммы", L"Длина:", L"метры"},
};

// A dependent size list refilled: emptied (it keeps its shown text and
// selects nothing), then "Нет выбора" and the texts of `items` in order;
// `text` gives an item's text where the items are not texts themselves.
template <class Items, class Text>
void RefillDependentList(TComboBox* list, const Items& items, Text text) {
  list->Items->Clear();
  list->Items->Add(kNoChoice);
  for (const auto& item : items) list->Items->Add(text(item));
}
inline void RefillDependentList(TComboBox* list, std::span<const wchar_t* const> items) {
  RefillDependentList(list, items, [](const wchar_t* item) { return item; });
}

// The label swap: writes the captions of mode `mode` in the order input
// caption, input unit, result caption, result unit.
void SwapLabels(const TModeCaptions (&modes)[2], int mode, TLabel* input, TLabel* inputUnit, TLabel* result,
                TLabel* resultUnit);

// The calculation of a Calculate button. Mode 0 multiplies the input by the
// size's mass factor, then, as a separate test, mode 1 by its inverse factor;
// without a size it writes kNoChoice and leaves the input unread. A text that
// is no number raises EConvertError before anything is written.
void Calculate(int mode, const TSizeFactors* size, TEdit* input, TEdit* result);

// Writes the input times `factor` into the result; a text that is no number
// raises EConvertError before anything is written.
void WriteProduct(long double factor, TEdit* input, TEdit* result);

// What a Calculate button of the pages that tell the placeholder entry
// (index 0) from no entry chosen (-1) writes when no entry is chosen: the
// placeholder's text, or nothing at all (the Result field keeps its text).
enum class TNoEntry { WritePlaceholder, WriteNothing };

// Mode 0 multiplies the input by the mass factor of Size list entry `index`,
// then, as a separate test, mode 1 by its inverse factor. The placeholder
// entry writes kPlaceholder and leaves the input unread; no entry (or an
// index past the table) does what `noEntry` says.
void CalculateOrPlaceholder(int mode, std::span<const TSizeFactors> table, int index, TNoEntry noEntry, TEdit* input,
                            TEdit* result);

}  // namespace productpage
