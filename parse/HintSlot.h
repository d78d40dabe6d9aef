// HintSlot: the table of distinct element-hint masks found for one line or
// slot of a parse candidate.
//
// A row is 12 words: word 0 is the row's combined (combinable-bits) mask,
// words 1 to 11 the distinct masks in the order they were first added, a 0
// word ending the used part. Parallel per-slot arrays (scores, rule ids,
// source tags) are indexed by the number these functions return.
//
//     std::int32_t j = AddHintAlternative(row, D_ST, 0, false);
//     if (j > 0) scores[j] = 60;   // j is -1 when all eleven are taken
//
// Pure functions on the caller's row; nothing is shared.
#ifndef QV_PARSE_HINTSLOT_H
#define QV_PARSE_HINTSLOT_H

#include <cstdint>

#include "parse/ElementHints.h"

namespace QV {

class TokenRange;

inline constexpr int kHintSlotWords = 12;
inline constexpr int kHintAlternatives = 11;

struct HintSlotTable {
  // Finds or adds one mask: `hints`, with `extra` ORed in when `extra` is
  // not 0 and shares a bit with word 0. Returns the number (1 to 11) of the
  // word equal to it, storing it in the first free word when none is; -1
  // when all eleven hold other masks (nothing stored). Only a store with
  // `toggle` set changes word 0: it is XORed with `hints` and, when `extra`
  // took part, with `extra`.
  static std::int32_t FindOrAdd(std::uint32_t* row, ElementHintMask hints,
                                ElementHintMask extra, bool toggle) noexcept;
  static std::int32_t FindOrAdd(std::int32_t* row, ElementHintMask hints,
                                ElementHintMask extra, bool toggle) noexcept;
  // The same with the range's hint word as the mask and `extra` as the
  // extra bits.
  static std::int32_t FindOrAddRangeHints(std::uint32_t* row, const TokenRange& range,
                                          ElementHintMask extra, bool toggle) noexcept;
  static std::int32_t FindOrAddRangeHints(std::int32_t* row, const TokenRange& range,
                                          ElementHintMask extra, bool toggle) noexcept;
};

// The names the callers know the same operation by: the residue marking of
// the line groups, the slot alternatives of the result sets and the entries
// of a line hint record.
template <typename Word>
std::int32_t AddHintAlternative(Word* row, ElementHintMask hints, ElementHintMask extra,
                                bool toggle) noexcept {
  return HintSlotTable::FindOrAdd(row, hints, extra, toggle);
}
template <typename Word>
std::int32_t FindOrAddAlternative(Word* row, const TokenRange& range, ElementHintMask extra,
                                  bool toggle) noexcept {
  return HintSlotTable::FindOrAddRangeHints(row, range, extra, toggle);
}
template <typename Word>
std::int32_t FindOrAddAlternative(Word* row, ElementHintMask hints, ElementHintMask extra,
                                  bool toggle) noexcept {
  return HintSlotTable::FindOrAdd(row, hints, extra, toggle);
}
template <typename Word>
std::int32_t FindOrAddEntry(Word* row, ElementHintMask hints, ElementHintMask extra,
                            bool toggle) noexcept {
  return HintSlotTable::FindOrAdd(row, hints, extra, toggle);
}

}  // namespace QV

#endif  // QV_PARSE_HINTSLOT_H
