/*
 * Ranks the values of a list by where their first token stood in the input and writes the rank as
 * one bit of the level word. A first round respects levels the values already hold; a second hands
 * the levels still free to those that got none. AssignElementLevels runs this list by list and
 * ignores the single results.
 */
#include "parse/grammars/finishing/ElementLevels.h"

#include <array>
#include <cstdint>
#include <vector>

#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr int kLevels = 6;
constexpr std::uint32_t kLevelBits = 0x3f;
// A key at or above this never beats the start value of its round.
constexpr std::uint64_t kKeyStart = 1000;

struct OrderKeys {
  std::uint64_t a;
  std::uint64_t b;
};

template <class Value>
OrderKeys KeysOf(const Value& value) {
  const TokenEntry& first = value.range.GetToken(0);
  return {first.originReference, first.positionInText};
}

void GiveLevel(std::uint32_t& word, int level) {
  // `level` counts from 0. With level 2, the word 0x80000045 becomes 0x44: bit 6 stays, and bits
  // 0, 2 and 31 are cleared before bit 2 is set.
  word = (word & 0x7fffffc0u) | (1u << level);
}

}  // namespace

template <class List>
bool AssignLevelsByInputOrder(List& list, bool ascendingA, bool ascendingB, bool keepSingle) {
  const std::uint64_t n = list.Count();
  if (n == 0) return true;
  if (n == 1) {
    if (!keepSingle || (list[0].Level & kLevelBits) == 0) GiveLevel(list[0].Level, 0);
    return true;
  }
  std::vector<OrderKeys> keys(n);
  for (std::uint64_t i = 0; i < n; ++i) keys[i] = KeysOf(list[i]);
  std::vector<bool> used(n, false);
  std::array<bool, kLevels> taken{};
  std::uint64_t placed = 0;

  for (int level = 0; level < kLevels; ++level) {
    // Keys (0,5), (0,2), (1,0) without level bits, both ascending, take levels 1, 0 and 2. With
    // `ascendingA` false the third value comes first; a reference of 0 then equals the start value
    // and can still win by its position.
    std::uint64_t bestA = ascendingA ? kKeyStart : 0;
    std::uint64_t bestB = ascendingB ? kKeyStart : 0;
    std::uint64_t best = n;
    for (std::uint64_t i = 0; i < n; ++i) {
      const std::uint32_t bits = list[i].Level & kLevelBits;
      if (used[i] || (bits != 0 && (bits & (1u << level)) == 0)) continue;
      const OrderKeys& k = keys[i];
      const bool better = k.a == bestA ? (ascendingB ? k.b < bestB : k.b > bestB)
                                       : (ascendingA ? k.a < bestA : k.a > bestA);
      if (better) {
        best = i;
        bestA = k.a;
        bestB = k.b;
      }
    }
    // No value may take this level, so it stays free for the second round.
    if (best == n) continue;
    used[best] = true;
    taken[static_cast<std::size_t>(level)] = true;
    GiveLevel(list[best].Level, level);
    if (++placed == n) return true;
  }

  // Serves values whose own level went to another. If two values both hold only bit 0, the better
  // one keeps it and the other gets level 1 here, its old bit being replaced.
  for (int level = 0; level < kLevels; ++level) {
    if (taken[static_cast<std::size_t>(level)]) continue;
    if (placed == n) return true;
    std::uint64_t bestA = 0;
    std::uint64_t bestB = kKeyStart;
    std::uint64_t best = n;
    for (std::uint64_t i = 0; i < n; ++i) {
      if (used[i]) continue;
      if (keys[i].a >= bestA && keys[i].b < bestB) {
        best = i;
        bestA = keys[i].a;
        bestB = keys[i].b;
      }
    }
    if (best == n) return false;
    used[best] = true;
    ++placed;
    GiveLevel(list[best].Level, level);
  }
  return true;
}

// The template is defined in this source file, so other files can link only against the list types
// named here; a further type needs its own line.
template bool AssignLevelsByInputOrder(ParseValueList<ContactValue>&, bool, bool, bool);
template bool AssignLevelsByInputOrder(ParseValueList<OrganizationValue>&, bool, bool, bool);
template bool AssignLevelsByInputOrder(ParseValueList<BuildingValue>&, bool, bool, bool);
template bool AssignLevelsByInputOrder(ParseValueList<StreetValue>&, bool, bool, bool);
template bool AssignLevelsByInputOrder(ParseValueList<SubBuildingValue>&, bool, bool, bool);
template bool AssignLevelsByInputOrder(ParseValueList<DeliveryServiceValue>&, bool, bool, bool);
template bool AssignLevelsByInputOrder(ParseValueList<ProvinceValue>&, bool, bool, bool);

bool AssignElementLevels(ParseResult& r, const ParseWorkspace& workspace) {
  const std::int32_t country = workspace.CountryIndex;
  AssignLevelsByInputOrder(r.ContactList, true, true, false);
  AssignLevelsByInputOrder(r.OrganizationList, true, true, false);
  AssignLevelsByInputOrder(r.BuildingList, true, true, false);
  // Streets of TWN keep the level words they came with.
  if (country != Country::kTWN) {
    AssignLevelsByInputOrder(r.StreetList, country != Country::kGBR, true, true);
  }
  AssignLevelsByInputOrder(r.SubBuildingList, true, true, false);
  AssignLevelsByInputOrder(r.DeliveryServiceList, true, true, false);
  AssignLevelsByInputOrder(r.ProvinceList, false, true, true);
  return true;
}

}  // namespace QV
