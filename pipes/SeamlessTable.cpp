/*
 * Looks up a seamless-pipe row by one-based entry, giving nullptr outside 1..kRowCount.
 */
#include "SeamlessTable.h"

namespace seamless {

namespace {
#include "SeamlessTable.inc"
}  // namespace

const TSeamlessRow* RowAt(int entry) {
  if (entry < 1 || entry > kRowCount) return nullptr;
  return &kRows[entry - 1];
}

}  // namespace seamless
