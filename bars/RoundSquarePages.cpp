/*
 * Turns a Size list choice and an input text into the Result text: Calculate picks the mass or the
 * length factor by mode, and WriteFactor multiplies the input by it or writes the placeholder.
 */
#include "RoundSquarePages.h"

#include "Numbers.h"

namespace roundsquare {

namespace {
void WriteFactor(long double productpage::TSizeFactors::*factor, std::span<const productpage::TSizeFactors> table,
                 int index, TNoEntry noEntry, TEdit* input, TEdit* result) {
  if (const productpage::TSizeFactors* size = productpage::SizeAt(table, index)) {
    result->SetText(FloatToStr(FloatMul(StrToFloat(input->Text()), size->*factor)));
  } else if (index == 0 || noEntry == TNoEntry::WritePlaceholder) {
    result->SetText(productpage::kPlaceholder);
  }
}
}  // namespace

void Calculate(int mode, std::span<const productpage::TSizeFactors> table, int index, TNoEntry noEntry,
               TEdit* input, TEdit* result) {
  // Any mode other than 0 or 1 writes nothing.
  if (mode == 0) WriteFactor(&productpage::TSizeFactors::mass, table, index, noEntry, input, result);
  if (mode == 1) WriteFactor(&productpage::TSizeFactors::inverse, table, index, noEntry, input, result);
}

}  // namespace roundsquare
