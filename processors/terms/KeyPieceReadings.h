// KeyPieceReadings: the word keys of one key piece of a term, as the search
// keys are built from them.
//
// A key piece is a composed term key "A_B_C_D_E" (qualifiers, descriptors
// and the name C between them) or a bare text. Its word keys are the
// readings of the name: the text between the second and third '_' (the
// whole piece when it holds fewer than two '_'), cut at every '^' (the
// closing mark and the separator of its variant readings), empty readings
// left out. Each reading is handed to `visit` in order, built on the
// piece's allocator.
//
//     ForEachKeyPieceReading(Text("__HOLLOW^^HOLOW__"), visit)  // "HOLLOW", "HOLOW"
//     ForEachKeyPieceReading(Text("_RUE_DU PORT__"), visit)     // "DU PORT"
//     ForEachKeyPieceReading(Text("__^^__"), visit)             // none

#ifndef QV_PROCESSORS_KEYPIECEREADINGS_H
#define QV_PROCESSORS_KEYPIECEREADINGS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

template <typename Visit>
void ForEachKeyPieceReading(const UniString& piece, Visit visit) {
  const char16_t* units = piece.GetUnits();
  const std::uint32_t n = piece.GetUnitLength();
  // The name field: after the second '_' up to the third (or the end).
  std::uint32_t begin = 0;
  std::uint32_t seen = 0;
  while (begin < n && seen < 2) seen += units[begin++] == u'_' ? 1 : 0;
  if (seen < 2) begin = 0;
  std::uint32_t end = begin;
  while (end < n && (seen < 2 || units[end] != u'_')) ++end;
  std::uint32_t start = begin;
  for (std::uint32_t i = begin; i <= end; ++i) {
    if (i < end && units[i] != u'^') continue;
    if (i > start) {
      visit(UniString::ConstructFromUnitsCountedWithAllocator(piece.GetAllocator(), units + start,
                                                              i - start));
    }
    start = i + 1;
  }
}

}  // namespace QV

#endif  // QV_PROCESSORS_KEYPIECEREADINGS_H
