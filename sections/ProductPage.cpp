/*
 * Shared page arithmetic: SizeAt turns a list index into a table row, SwapLabels writes one mode's
 * four captions, and Calculate and CalculateOrPlaceholder pick the mass or inverse factor by mode
 * and hand it to WriteProduct, which parses the input, multiplies through FloatMul and writes the
 * formatted product. A mode other than 0 or 1 writes nothing.
 */
#include "ProductPage.h"

#include "Numbers.h"

namespace productpage {

const TSizeFactors* SizeAt(std::span<const TSizeFactors> table, int index) {
  if (index < 1 || index > static_cast<int>(table.size())) return nullptr;
  // Entry 1 is row 0; entry 0 is the placeholder.
  return &table[static_cast<size_t>(index - 1)];
}

void SwapLabels(const TModeCaptions (&modes)[2], int mode, TLabel* input, TLabel* inputUnit, TLabel* result,
                TLabel* resultUnit) {
  if (mode < 0 || mode > 1) return;
  const TModeCaptions& c = modes[mode];
  input->SetCaption(c.input);
  inputUnit->SetCaption(c.inputUnit);
  result->SetCaption(c.result);
  resultUnit->SetCaption(c.resultUnit);
}

void WriteProduct(long double factor, TEdit* input, TEdit* result) {
  result->SetText(FloatToStr(FloatMul(StrToFloat(input->Text()), factor)));
}

namespace {
void WriteOrNoChoice(const long double* factor, TEdit* input, TEdit* result) {
  if (factor) WriteProduct(*factor, input, result);
  else result->SetText(kNoChoice);
}

// The member pointer chooses which of the two factors is read from the row.
void WriteOrPlaceholder(long double TSizeFactors::*factor, std::span<const TSizeFactors> table, int index,
                        TNoEntry noEntry, TEdit* input, TEdit* result) {
  if (const TSizeFactors* size = SizeAt(table, index)) WriteProduct(size->*factor, input, result);
  else if (index == 0 || noEntry == TNoEntry::WritePlaceholder) result->SetText(kPlaceholder);
}
}  // namespace

void Calculate(int mode, const TSizeFactors* size, TEdit* input, TEdit* result) {
  if (mode == 0) WriteOrNoChoice(size ? &size->mass : nullptr, input, result);
  if (mode == 1) WriteOrNoChoice(size ? &size->inverse : nullptr, input, result);
}

void CalculateOrPlaceholder(int mode, std::span<const TSizeFactors> table, int index, TNoEntry noEntry, TEdit* input,
                            TEdit* result) {
  if (mode == 0) WriteOrPlaceholder(&TSizeFactors::mass, table, index, noEntry, input, result);
  if (mode == 1) WriteOrPlaceholder(&TSizeFactors::inverse, table, index, noEntry, input, result);
}

}  // namespace productpage
