// The word knowledge the format conditions consult: the word-class look-up
// of the abbreviation dictionary and the province-name look-up of country
// recognition. Until those services are built no word is known, so a
// sub-building is an ordinal form only by its written signs and a locality is
// a province name only by the record's own mark.

#ifndef QV_FORMAT_CONTEXT_FORMATWORDQUERIES_H
#define QV_FORMAT_CONTEXT_FORMATWORDQUERIES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::FormatWordQueries {

// The word-class flags of `word` for `country` (0x100000: a number word) and
// the index of its dictionary entry.
// Stand-in: replaced by the lexicon's LookupWordClass (the word passed as a copy, flag 0).
inline std::uint32_t LookupWordClass(const UniString& /*word*/, std::int32_t /*country*/,
                                     std::uint32_t& entryIndex) {
  entryIndex = 0;
  return 0;
}

// The value of dictionary entry `entryIndex` under the class `selector`.
// Stand-in: replaced by the lexicon's GetDictionaryEntryValue.
inline std::uint32_t GetDictionaryEntryValue(std::uint32_t /*entryIndex*/,
                                             std::uint32_t /*selector*/) {
  return 0;
}

// Whether `text` names a province of `country`.
// Stand-in: replaced by country recognition's IsCountryNameOf.
inline bool IsProvinceNameOfCountry(const UniString& /*text*/, std::int32_t /*country*/) {
  return false;
}

}  // namespace QV::FormatWordQueries

#endif  // QV_FORMAT_CONTEXT_FORMATWORDQUERIES_H
