#include "ProductPage.h"

#include "Numbers.h"

namespace productpage {

const TSizeFactors* SizeAt(std::span<const TSizeFactors> table, int index) {
  if (index < 1 || index > static_cast<int>(table.size())) return nullptr;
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

namespace {
void WriteProduct(const long double* factor, TEdit* input, TEdit* result) {
  if (!factor) {
    result->SetText(kNoChoice);
    return;
  }
  result->SetText(FloatToStr(FloatMul(StrToFloat(input->Text()), *factor)));
}
}  // namespace

void Calculate(int mode, const TSizeFactors* size, TEdit* input, TEdit* result) {
  if (mode == 0) WriteProduct(size ? &size->mass : nullptr, input, result);
  if (mode == 1) WriteProduct(size ? &size->inverse : nullptr, input, result);
}

}  // namespace productpage
