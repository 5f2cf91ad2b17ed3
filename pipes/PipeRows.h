// What the welded, water-gas and cast-iron pipe pages share: a size table
// of rows (one per entry of the first size list) whose walls fill the
// second list, and the calculation by the chosen wall.
#pragma once
#include <span>

#include "ProductPage.h"
#include "StdCtrls.h"

namespace pipes {

// One wall of a pipe row: the text its wall list shows and its factors.
struct TPipeWall {
  const wchar_t* text;
  productpage::TSizeFactors factors;
};

// One entry of a first size list: the text that names it (the outer
// diameter of a bore, or the diameter itself) and its walls in list order.
struct TPipeRow {
  const wchar_t* name;
  std::span<const TPipeWall> walls;
};

// The row of first-list entry `index`; none for the placeholder (0), for no
// entry chosen (-1) and for anything past the table.
const TPipeRow* RowAt(std::span<const TPipeRow> rows, int index);

// Empties `list` (its box keeps the text it shows, no entry stays chosen)
// and fills it with "Нет выбора" and the row's walls.
void FillWalls(TComboBox* list, const TPipeRow& row);

// The calculation by wall-list entry `wall` of `row`, in mode `mode`: the
// placeholder (0) writes "Нет выбора", a wall writes the input times its
// factor, anything else (no entry chosen) writes nothing. The input is read
// only when a factor applies; a text that is no number raises EConvertError
// before anything is written.
void CalculateByWall(int mode, const TPipeRow& row, int wall, TEdit* input, TEdit* result);

}  // namespace pipes
