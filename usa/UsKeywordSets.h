// UsKeywordSets: the 58 constant keyword sets of the US line parser.
//
// A set answers one question about one word (is it a rural-route form, a
// unit designator, a misspelled street type; or, for a pair list, which
// standard form a variant stands for). Each lists entries of UsKeywordTable
// by index and carries screening data (first and second letters, admitted
// lengths) with which a lookup rejects most words after a length test and
// one or two character tests. The screening data are stored, not derived
// from the list, and the lookups follow them even where they differ from the
// list (set 12 never admits "CMNS", set 29 never "URB").
//
// A word list ends with the empty entry (213); a pair list holds (key,
// partner) pairs and ends with a pair of empty entries. Search a word list
// with FindKeyword and a pair list with ParseString::FindKeywordPair
// (usa/UsKeywordSearch.h); the partner of pair k is list entry 2k + 1:
//
//     const UsKeywordSet& routeWords = UsKeywordSets[8];
//     std::int32_t k = word.FindKeywordPair(routeWords);
//     if (k >= 0) replacement = &UsKeywordSetEntry(routeWords, 2 * k + 1);
//
// Set numbers are an interface: callers name the set by its index.
//
// Thread-safety: constant data, read by every thread without locks.

#ifndef QV_USA_USKEYWORDSETS_H
#define QV_USA_USKEYWORDSETS_H

#include <cstddef>
#include <cstdint>

#include "usa/ParseString.h"

namespace QV {

struct UsKeywordSet {
  // Every character a key may begin with, ascending, 0-terminated.
  const char* firstLetters;
  // Every character that may stand second in a key, ascending.
  const char* secondLetters;
  // The admitted key lengths in stored order, 0-terminated.
  const std::int32_t* lengths;
  // Smallest admitted length (only the pair search tests it).
  std::uint32_t minLength;
  // Largest admitted length.
  std::uint32_t maxLength;
  // Indexes into UsKeywordTable, ended by the empty entry (213).
  const std::uint16_t* words;
  // True for a pair list (key, partner, key, partner, ...).
  bool isPairList;
};

inline constexpr std::size_t kUsKeywordSetCount = 58;

extern const UsKeywordSet UsKeywordSets[kUsKeywordSetCount];

// The keyword entry at `position` of the set's list (no bounds check: the
// caller takes the position from a lookup, or 2k + 1 for pair k).
const ParseString& UsKeywordSetEntry(const UsKeywordSet& set, std::int32_t position);

}  // namespace QV

#endif  // QV_USA_USKEYWORDSETS_H
