// KeywordWordTests: keyword-table tests of a text that first rewrite it
// (splitting at punctuation, trimming, rewriting district prefixes).
//
// Each rewrites the text it is given; callers that must keep theirs pass a
// copy. Constant tables; safe from every thread.
#ifndef QV_PARSE_GRAMMARS_KEYWORDWORDTESTS_H
#define QV_PARSE_GRAMMARS_KEYWORDWORDTESTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// False for an empty text or one of spaces only. Otherwise the text is split
// at "/-,()" and looked up in keyword table 4 under the country's code.
bool SplitOnPunctuation(UniString& text, std::int32_t country);
// As SplitOnPunctuation, the text also trimmed, in keyword table 5.
bool TestKeywordTable5(UniString& text, std::int32_t country);
// The same early false; otherwise the district prefixes "COLONIA" and "COL."
// (MEX) and "MAH." (TUR) are rewritten and the text looked up in keyword
// table 6.
bool NormalizeDistrictPrefix(UniString& text, std::int32_t country);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_KEYWORDWORDTESTS_H
