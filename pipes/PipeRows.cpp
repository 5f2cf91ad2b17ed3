/*
 * Shared pipe-page helpers: a one-based list entry picks a row, a row's walls refill the wall
 * list, and the wall entry is checked before the shared calculation runs.
 */
#include "PipeRows.h"

namespace pipes {

const TPipeRow* RowAt(std::span<const TPipeRow> rows, int index) {
  if (index < 1 || index > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(index - 1)];
}

void FillWalls(TComboBox* list, const TPipeRow& row) {
  productpage::RefillDependentList(list, row.walls, [](const TPipeWall& w) { return w.text; });
}

void CalculateByWall(int mode, const TPipeRow& row, int wall, TEdit* input, TEdit* result) {
  if (mode != 0 && mode != 1) return;
  if (wall == 0) {
    result->SetText(productpage::kNoChoice);
    return;
  }
  // Entry k reads walls[k - 1]; -1 (no entry chosen) or an entry past the walls writes nothing.
  if (wall < 1 || wall > static_cast<int>(row.walls.size())) return;
  productpage::Calculate(mode, &row.walls[static_cast<size_t>(wall - 1)].factors, input, result);
}

}  // namespace pipes
