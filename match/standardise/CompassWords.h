// Compound compass words ("NORTHWEST", "NTHWEST", "NRTHW", "NWEST", the
// French "NORDOUEST") and where they split into their north/south and
// east/west parts, so that the standardiser can put each part at a word
// position of its own.
//
// Two constant tables of 24 entries: the full table (standard forms) and the
// short table (16 entries, without the four full English and the four French
// compounds, then empty entries). Within a group the longer forms come
// first, so a word that begins with several forms takes the first.
//
//     const CompassSplitEntry& e = FindCompassPrefix(word, 9, 2, true);  // "NORTHWEST": split 5
//
// Constant data; any thread.

#ifndef QV_MATCH_STANDARDISE_COMPASSWORDS_H
#define QV_MATCH_STANDARDISE_COMPASSWORDS_H

#include <cstdint>

namespace QV {

struct CompassSplitEntry {
  const char* text;     // null: an empty entry
  std::int32_t length;
  std::int32_t split;   // characters of the first part
};

inline constexpr std::int32_t kCompassTableSize = 24;

extern const CompassSplitEntry EmptyCompassEntry;
extern const CompassSplitEntry kCompassFullTable[kCompassTableSize];
extern const CompassSplitEntry kCompassShortTable[kCompassTableSize];

// The first entry of the full or short table whose text begins the word of
// `length` units (a prefix test: the word may be longer). EmptyCompassEntry
// for a word of one unit or none, for a main language other than English (2)
// or French (4), and when no entry matches. Wide units equal a table
// character when their values are equal.
template <typename Unit>
const CompassSplitEntry& FindCompassPrefix(const Unit* word, std::int64_t length,
                                           std::int32_t mainLanguage, bool fullTable);

}  // namespace QV

#endif  // QV_MATCH_STANDARDISE_COMPASSWORDS_H
