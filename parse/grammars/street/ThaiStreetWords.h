// ThaiStreetWords: the Thai street words ("THANON", "SOI", ...) a Thai text
// may begin with, looked up in their romanised form.
//
//     std::int32_t kind = 0, length = 0;
//     if (MatchesStaticWordListAfterConversion(text, Country::kTHA, kind, length)) ...
//
// Thread-safety: the word list is a constant; the function is stateless.
#ifndef QV_PARSE_GRAMMARS_STREET_THAISTREETWORDS_H
#define QV_PARSE_GRAMMARS_STREET_THAISTREETWORDS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// False unless `country` is THA and the text is not empty. Otherwise the
// text is romanised and its longest prefix that is one of the words gives
// `kind` (1 a road word, 2 a lane word) and `length`, the word's length in
// characters of the Thai text; false when no prefix is a word (the outputs
// then stay).
bool MatchesStaticWordListAfterConversion(const UniString& text, std::int32_t country,
                                          std::int32_t& kind, std::int32_t& length);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_THAISTREETWORDS_H
