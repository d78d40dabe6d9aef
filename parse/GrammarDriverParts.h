// Helpers of the grammar drivers' build workers: appending the parts they
// split off a value to the result set.
#ifndef QV_PARSE_GRAMMARDRIVERPARTS_H
#define QV_PARSE_GRAMMARDRIVERPARTS_H

#include <cstdint>

#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// The level word of a part the parser made itself: no level.
constexpr std::uint32_t kPartWithoutLevel = 0x80000000u;

// Appends a part with no level to one of the lists; null (part dropped)
// when the list is full, the part empty or there is no result set.
template <class Token>
Token* AddPart(GrammarResultSet* results, ParseValueList<Token> GrammarResultSet::*list,
               const TokenRange& part) {
  if (results == nullptr) return nullptr;
  Token* v = results->AddValue(results->*list, part);
  if (v != nullptr) v->Level = kPartWithoutLevel;
  return v;
}

// Appends a street part whose link word is its own position in the list.
inline StreetToken* AddStreetPart(GrammarResultSet* results, const TokenRange& part) {
  if (results == nullptr) return nullptr;
  const std::uint64_t position = results->StreetList.Count();
  StreetToken* v = results->AddValue(results->StreetList, part);
  if (v != nullptr) v->Link = static_cast<std::int32_t>(position);
  return v;
}

// True when the segment's first token comes from the formatted line in
// which the country was recognised (the workspace's country line).
bool IsInCountryLine(const TextSegment& segment, ParseWorkspace* workspace);

// Whether the address names a province beside `range`: a Province element
// (a token of its own outside the range), or a province opening what
// follows the range, the rest of its line or else the next line (a postal
// code may come first). A locality's name that ends in a province word
// keeps it then ("New Victoria" before "QLD 0218").
bool IsProvinceBeside(const TokenRange& range);

// A copy of the segment (extent, units and attributes).
inline TextSegment CopyOf(const TextSegment& s) {
  TextSegment copy(s);
  copy = s;
  return copy;
}

}  // namespace QV

#endif  // QV_PARSE_GRAMMARDRIVERPARTS_H
