// Compass-word tables and their lookup (see CompassWords.h).

#include "match/standardise/CompassWords.h"

namespace QV {

// Finds a compass word at the start of a text by trying a fixed table in order and returning the
// first entry that matches. Each entry holds the spelling, its length and the length of its first
// part: NORTHWEST is 9 and 5, splitting into NORTH and WEST. Failed lookups return the shared
// entry with null text, so callers get a reference in every case and can test its text.
const CompassSplitEntry EmptyCompassEntry = {nullptr, 0, 0};

// Order matters where one spelling begins another: NORTHWEST must precede NORTHW, and STHWEST must
// precede STHW, or the shorter one would win.
const CompassSplitEntry kCompassFullTable[kCompassTableSize] = {
    {"NORTHWEST", 9, 5}, {"NTHWEST", 7, 3}, {"NORTHW", 6, 5},    {"NRTHW", 5, 4},
    {"NWEST", 5, 1},     {"NORTHEAST", 9, 5}, {"NTHEAST", 7, 3}, {"NORTHE", 6, 5},
    {"NRTHE", 5, 4},     {"NEAST", 5, 1},     {"SOUTHWEST", 9, 5}, {"STHWEST", 7, 3},
    {"SOUTHW", 6, 5},    {"STHW", 4, 3},      {"SWEST", 5, 1},     {"SOUTHEAST", 9, 5},
    {"STHEAST", 7, 3},   {"SOUTHE", 6, 5},    {"STHE", 4, 3},      {"SEAST", 5, 1},
    {"NORDEST", 7, 4},   {"SUDEST", 6, 3},    {"SUDOUEST", 8, 3},  {"NORDOUEST", 9, 4},
};

// Lacks the four full English words and the four NORD and SUD forms, so NORTHWEST matches NORTHW
// here, with length 6. The null entries fill the common table size and must stay last, since the
// search stops at the first one.
const CompassSplitEntry kCompassShortTable[kCompassTableSize] = {
    {"NTHWEST", 7, 3}, {"NORTHW", 6, 5}, {"NRTHW", 5, 4}, {"NWEST", 5, 1},
    {"NTHEAST", 7, 3}, {"NORTHE", 6, 5}, {"NRTHE", 5, 4}, {"NEAST", 5, 1},
    {"STHWEST", 7, 3}, {"SOUTHW", 6, 5}, {"STHW", 4, 3},  {"SWEST", 5, 1},
    {"STHEAST", 7, 3}, {"SOUTHE", 6, 5}, {"STHE", 4, 3},  {"SEAST", 5, 1},
    {nullptr, 0, 0},   {nullptr, 0, 0},  {nullptr, 0, 0}, {nullptr, 0, 0},
    {nullptr, 0, 0},   {nullptr, 0, 0},  {nullptr, 0, 0}, {nullptr, 0, 0},
};

template <typename Unit>
const CompassSplitEntry& FindCompassPrefix(const Unit* word, std::int64_t length,
                                           std::int32_t mainLanguage, bool fullTable) {
  if (word == nullptr || length <= 1) return EmptyCompassEntry;
  if (mainLanguage != 2 && mainLanguage != 4) return EmptyCompassEntry;
  const CompassSplitEntry* table = fullTable ? kCompassFullTable : kCompassShortTable;
  for (std::int32_t i = 0; i < kCompassTableSize; ++i) {
    const CompassSplitEntry& e = table[i];
    if (e.text == nullptr) break;
    // Keeps the comparison below from reading past the word's end.
    if (e.length > length) continue;
    bool match = true;
    for (std::int32_t k = 0; k < e.length && match; ++k) {
      // Widening both sides makes a 16-bit or 32-bit unit match by its whole value, not just its
      // low byte.
      match = static_cast<std::uint32_t>(word[k]) == static_cast<unsigned char>(e.text[k]);
    }
    // Units after the prefix are not examined: SOUTHERN returns the SOUTHE entry, so a caller
    // wanting the whole word must compare lengths.
    if (match) return e;
  }
  return EmptyCompassEntry;
}

template const CompassSplitEntry& FindCompassPrefix<std::uint8_t>(const std::uint8_t*,
                                                                  std::int64_t, std::int32_t,
                                                                  bool);
template const CompassSplitEntry& FindCompassPrefix<std::uint16_t>(const std::uint16_t*,
                                                                   std::int64_t, std::int32_t,
                                                                   bool);
template const CompassSplitEntry& FindCompassPrefix<std::uint32_t>(const std::uint32_t*,
                                                                   std::int64_t, std::int32_t,
                                                                   bool);

}  // namespace QV
