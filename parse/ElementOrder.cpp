/*
 * Holds the line-order rules as bit masks and measures how far a combination of line values
 * departs from them. CollectElementNeighbours turns the values into a record of the same shape as
 * the rules, and CountViolations compares the two word by word. Hint bits reach their words
 * through kSlotOfBit, and bits mapped to -1 have no words of their own. Both rule records are
 * built at compile time and stay constant.
 */
#include "parse/ElementOrder.h"

#include <bit>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The slot of each hint bit, by bit position (0x1 to 0x80000000).
constexpr std::array<std::int8_t, 32> kSlotOfBit = {
    26, 25, 18, 17, 16, 15, 14, 13,  // C_CO C_ISO C_LO6 .. C_LO1
    19, 20, 21, 12,                  // C_PV1 C_PV2 C_PV3 C_PC
    10, 6, 4, 7, 9,                  // D_DS D_BLDG D_SBLDG D_ST D_NR
    0, 1, 2,                         // R_ORG R_DEP R_CNT
    -1, -1, 3, 11,                   // X_RES C_CSLL R_FCT, bit 0x800000
    -1, -1, -1, -1, -1, -1, -1, -1,  // D_SDI and the rest
};

constexpr std::uint32_t kRecipient = 0x4E0000;
constexpr std::uint32_t kRecipientDelivery = 0x1CFF000;
constexpr std::uint32_t kDeliveryLocality = 0x181FFFF;
// X_RES, C_CSLL and the markers are missing even here, so a residue on another line breaks the
// word of any slot that sees it.
constexpr std::uint32_t kAll = 0x1CFFFFF;
constexpr std::uint32_t kLocalityLine = 0xFFF;

constexpr ElementOrderRules BuildDefault() {
  // In slots 13 to 18 each locality level excludes itself and the lower-numbered levels from
  // earlier lines: slot 14 (C_LO2) has 0x1CFFF3F, which is kAll without 0x80 and 0x40. The after
  // words mirror this, so a change here needs its counterpart there.
  constexpr std::uint32_t before[kElementOrderSlots] = {
      kRecipient, kRecipient, kRecipient, kRecipient,                          // 0-3
      kRecipientDelivery, kRecipientDelivery, kRecipientDelivery,              // 4-6
      kRecipientDelivery, kRecipientDelivery, kRecipientDelivery,              // 7-9
      kRecipientDelivery, kRecipientDelivery,                                  // 10-11
      kAll, 0x1CFFF7F, 0x1CFFF3F, 0x1CFFF1F, 0x1CFFF0F, 0x1CFFF07, 0x1CFFF03,  // 12-18
      0x1CFFEFF, 0x1CFFCFF, 0x1CFF8FF, 0x1CFF8FF, 0x1CFF8FF, 0x1CFF8FF,        // 19-24
      kAll, kAll};                                                             // 25-26
  constexpr std::uint32_t after[kElementOrderSlots] = {
      kAll, kAll, kAll, kAll,                                                  // 0-3
      kDeliveryLocality, kDeliveryLocality, kDeliveryLocality,                 // 4-6
      kDeliveryLocality, kDeliveryLocality, kDeliveryLocality,                 // 7-9
      kDeliveryLocality, kDeliveryLocality,                                    // 10-11
      kLocalityLine, 0xF03, 0xF83, 0xFC3, 0xFE3, 0xFF3, 0xFFB,                 // 12-18
      0x8FF, 0x9FF, 0xBFF, kLocalityLine, kLocalityLine, kLocalityLine,        // 19-24
      kLocalityLine, kLocalityLine};                                           // 25-26
  ElementOrderRules r;
  for (int s = 0; s < kElementOrderSlots; ++s) {
    r.words[2 * s] = before[s];
    r.words[2 * s + 1] = after[s];
  }
  return r;
}

constexpr ElementOrderRules BuildTurkey() {
  ElementOrderRules r = BuildDefault();
  r.words[2 * 7] = 0x4FF020;     // a street may follow a level-3 locality
  r.words[2 * 15 + 1] = 0x8FC3;  // and a level-3 locality precede a street
  return r;
}

constinit const ElementOrderRules kDefaultRules = BuildDefault();
constinit const ElementOrderRules kTurkeyRules = BuildTurkey();

template <typename Visit>
void ForEachSlot(ElementHintMask mask, Visit visit) {
  while (mask != 0) {
    const int bit = std::countr_zero(mask);
    mask &= mask - 1;
    if (kSlotOfBit[bit] >= 0) visit(kSlotOfBit[bit]);
  }
}

}  // namespace

const ElementOrderRules& ElementOrderRules::ForCountry(std::int32_t country) noexcept {
  return country == Country::kTUR ? kTurkeyRules : kDefaultRules;
}

std::int32_t ElementOrderRules::CountViolations(std::int32_t country,
                                                const ElementOrderRules& observed) noexcept {
  const ElementOrderRules& rules = ForCountry(country);
  std::int32_t count = 0;
  // Counts words, not bits, so several forbidden hints in one word add 1.
  for (int k = 0; k < kElementOrderWords; ++k)
    if ((observed.words[k] & ~rules.words[k]) != 0) ++count;
  return count;
}

int ElementOrderSlotOf(ElementHintMask hint) noexcept {
  // Rejects 0 as well, for which countr_zero would give 32, past the end of the table.
  if (!std::has_single_bit(hint)) return -1;
  return kSlotOfBit[std::countr_zero(hint)];
}

ElementHintMask AllowedBeforeAll(const ElementOrderRules& rules, ElementHintMask mask) noexcept {
  ElementHintMask out = 0;
  ForEachSlot(mask, [&](int s) { out |= rules.AllowedBefore(s); });
  return out;
}

ElementHintMask AllowedAfterAll(const ElementOrderRules& rules, ElementHintMask mask) noexcept {
  ElementHintMask out = 0;
  ForEachSlot(mask, [&](int s) { out |= rules.AllowedAfter(s); });
  return out;
}

void CollectElementNeighbours(ElementOrderRules& observed, const ElementHintMask* values,
                              std::uint64_t n) noexcept {
  ElementHintMask seen = 0;
  for (std::uint64_t i = 1; i <= n; ++i) {
    const ElementHintMask v = values[i] & ~C_CSLL;
    // Assigning instead of OR-ing lets the last line with the slot win. seen grows afterwards, so
    // elements on one line are not neighbours of each other.
    ForEachSlot(v, [&](int s) { observed.words[2 * s] = seen; });
    seen |= v;
  }
  seen = 0;
  for (std::uint64_t i = n; i >= 1; --i) {
    const ElementHintMask v = values[i] & ~C_CSLL;
    ForEachSlot(v, [&](int s) { observed.words[2 * s + 1] = seen; });
    seen |= v;
  }
}

}  // namespace QV
