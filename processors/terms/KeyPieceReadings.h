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

// Each alternative of one reading: the reading itself when it holds no
// '|', else every part of an alternation ("A|B|?C", the variant list of a
// country's term hook) in order, a doubtful one ("?C") without its mark,
// empty parts left out; built on the reading's allocator. Joined, the parts
// would form a key that no reference name has.
template <typename Visit>
void ForEachReadingAlternative(const UniString& reading, Visit visit) {
  if (reading.FindChar(u'|', 0) < 0) {
    visit(reading);
    return;
  }
  const char16_t* units = reading.GetUnits();
  const std::uint32_t n = reading.GetUnitLength();
  std::uint32_t start = 0;
  for (std::uint32_t i = 0; i <= n; ++i) {
    if (i < n && units[i] != u'|') continue;
    const std::uint32_t from = start < i && units[start] == u'?' ? start + 1 : start;
    if (i > from) {
      visit(UniString::ConstructFromUnitsCountedWithAllocator(reading.GetAllocator(), units + from,
                                                              i - from));
    }
    start = i + 1;
  }
}

}  // namespace QV

#endif  // QV_PROCESSORS_KEYPIECEREADINGS_H
