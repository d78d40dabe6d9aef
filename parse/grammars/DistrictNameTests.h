// DistrictNameTests: does a word or a span of words name a district or
// neighbourhood of the parse's country: a Mexican colonia ("COLONIA
// CENTRO", "COL. CENTRO"), a Turkish mahalle ("KOCATEPE MAH."), a name of
// the district keyword table, or the industrial-zone phrase?
//
//     UniString copy(text);                       // the test rewrites it
//     NormalizeDistrictPrefix(copy, Country::kMEX);
//
// NormalizeDistrictPrefix and IsIndustrialZoneWord change the word they
// are given on their way to the answer; callers pass a copy and keep only
// the answer.
//
// Thread-safety: constant data and the keyword tables only.
#ifndef QV_PARSE_GRAMMARS_DISTRICTNAMETESTS_H
#define QV_PARSE_GRAMMARS_DISTRICTNAMETESTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// True when the word names a district of `country`: the prefix spellings
// rewritten (MEX "COLONIA" to "COL.", TUR "MH." after the start to "MAH."),
// a leading designator word dropped, then the keyword key looked up in
// table 6; TUR also accepts a key ending in a neighbourhood word; MEX also
// accepts the key behind "COL", and a word that begins with the word COL
// ("COL." or "COL " or "COL" alone) without a comma.
bool NormalizeDistrictPrefix(UniString& word, std::int32_t country);
// At most four words, ending in a Turkish neighbourhood word.
bool HasMahalleEnding(const UniString& word, std::int32_t country);
// At most two words; upper-cased, dots removed and trimmed, it is
// "ZONA INDUSTRIAL" or "Z IND" (the word keeps these changes).
bool IsIndustrialZoneWord(UniString& word);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_DISTRICTNAMETESTS_H
