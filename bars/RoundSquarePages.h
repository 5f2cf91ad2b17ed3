// What the rounds, squares and rods pages share: their Calculate button,
// which tells the placeholder entry (index 0) from no entry chosen (-1).
#pragma once
#include <span>

#include "ProductPage.h"

namespace roundsquare {

// What a Calculate button writes when no entry of the Size list is chosen:
// the placeholder's text, or nothing at all (the Result field keeps its text).
enum class TNoEntry { WritePlaceholder, WriteNothing };

// Mode 0 multiplies the input by the mass factor of Size list entry `index`,
// then, as a separate test, mode 1 by its length factor. The placeholder
// entry writes its text "Не выбрано" and leaves the input unread; no entry
// (-1) does what `noEntry` says. A text that is no number raises
// EConvertError before anything is written.
void Calculate(int mode, std::span<const productpage::TSizeFactors> table, int index, TNoEntry noEntry,
               TEdit* input, TEdit* result);

}  // namespace roundsquare
