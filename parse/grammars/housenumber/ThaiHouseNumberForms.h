// ThaiHouseNumberForms: the Thai house numbers: a number n or a pair n/m,
// optionally extended by -k, followed by a village number after an
// optional moo keyword ("99/1 MOO 15") or by a word beginning with the
// village-estate word ("99/1-2 MOOBAN..." in transliteration).
//
// Thread-safety: stateless; works on the caller's copies only.
#ifndef QV_PARSE_GRAMMARS_HOUSENUMBER_THAIHOUSENUMBERFORMS_H
#define QV_PARSE_GRAMMARS_HOUSENUMBER_THAIHOUSENUMBERFORMS_H

#include <cstdint>

#include "parse/TokenRange.h"

namespace QV {

// The front of 1, 2 or 3 number tokens ("n", "n/m", "n/m-k") taken off
// `rest`; false (rest unchanged in meaning) when the shape fails.
bool TakeThaiNumberFront(TokenRange& rest, std::uint64_t numbers);
// A leading moo keyword taken off `rest` (none when absent).
void DropMooKeyword(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser);
// What is left is exactly one number token.
bool IsSingleNumber(const TokenRange& rest);
// The text of `rest` begins with the village-estate word (THA only).
bool BeginsWithMooban(const TokenRange& rest);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_HOUSENUMBER_THAIHOUSENUMBERFORMS_H
