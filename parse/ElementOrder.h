// ElementOrder: per-country rules on the order of the elements of an address.
//
// A recipient comes first, the delivery elements follow and the locality-line
// elements close the address, each country with its exceptions. One
// ElementOrderRules record holds, for 27 element slots, the hints that may
// stand on earlier lines than an element of the slot (word 2s) and on later
// lines (word 2s+1). The same shape records what a combination of line
// values shows, so counting violations is a word-by-word subset test:
//
//     ElementOrderRules seen{};                   // all words 0
//     CollectElementNeighbours(seen, values, n);  // values[1..n]
//     int broken = ElementOrderRules::CountViolations(country, seen);
//
// The country records are constant data built into the program; any number
// of threads may read them.
#ifndef QV_PARSE_ELEMENTORDER_H
#define QV_PARSE_ELEMENTORDER_H

#include <array>
#include <cstdint>

#include "parse/ElementHints.h"

namespace QV {

inline constexpr int kElementOrderSlots = 27;
inline constexpr int kElementOrderWords = 2 * kElementOrderSlots;

struct ElementOrderRules {
  std::array<std::uint32_t, kElementOrderWords> words{};

  std::uint32_t AllowedBefore(int slot) const { return words[2 * slot]; }
  std::uint32_t AllowedAfter(int slot) const { return words[2 * slot + 1]; }

  // The record of `country` (0 to 250); the default record outside that.
  static const ElementOrderRules& ForCountry(std::int32_t country) noexcept;
  // The number of words (0 to 54) in which `observed` holds a bit the
  // country's record lacks; a word observed as 0 never counts.
  static std::int32_t CountViolations(std::int32_t country,
                                      const ElementOrderRules& observed) noexcept;
  static void Copy(ElementOrderRules& destination, const ElementOrderRules& source) noexcept {
    destination.words = source.words;
  }
};

// The order slot of one hint bit, -1 for hints without one (X_RES, C_CSLL,
// D_SDI, the markers, several bits at once).
int ElementOrderSlotOf(ElementHintMask hint) noexcept;

// The OR of the allowed-before (or allowed-after) masks of every slot whose
// hint `mask` holds, under `rules`.
ElementHintMask AllowedBeforeAll(const ElementOrderRules& rules, ElementHintMask mask) noexcept;
ElementHintMask AllowedAfterAll(const ElementOrderRules& rules, ElementHintMask mask) noexcept;

// Fills `observed` (cleared by the caller) from the values of lines 1 to n,
// `values[i]` being line i's: word 2s receives the OR of the lines before the
// last line carrying slot s's hint, word 2s+1 that of the lines after the
// first one. C_CSLL never counts; n = 0 writes nothing.
void CollectElementNeighbours(ElementOrderRules& observed, const ElementHintMask* values,
                              std::uint64_t n) noexcept;

}  // namespace QV

#endif  // QV_PARSE_ELEMENTORDER_H
