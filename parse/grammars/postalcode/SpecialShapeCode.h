// SpecialShapeCode: the postal-code shapes read directly from the text
// rather than through a country context: the British outward and inward
// code ("SW1A 1AA") scored by its distance from the accepted letter/digit
// shapes, the Canadian letter-digit alternation ("K1A 0B1"), the Irish
// code ("D02 X285"), and the code text these rules share; with the build
// forms that split a leading country code off the match text.
//
// Pure functions over the caller's segment and value; safe from every
// thread.
#ifndef QV_PARSE_GRAMMARS_POSTALCODE_SPECIALSHAPECODE_H
#define QV_PARSE_GRAMMARS_POSTALCODE_SPECIALSHAPECODE_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "text/UniString.h"

namespace QV {

// The distance of a British code shape from the accepted ones: `length`
// characters, `shape` their kinds read as bits from the first (the most
// significant) on, 1 a letter and 0 a digit. 0 exact, 1 and 2 near misses,
// 3 and more refused; a length below 3 gives 2, of 9 or more length - 6.
std::uint32_t BritishShapeDistance(std::uint64_t length, std::uint32_t shape);

bool RecognizeBritishCode(TextSegment& segment, std::uint32_t passValue);

// A British outward code alone, the postcode's district ("N1", "M1", "NW1",
// "SW1A", "EC1V"): one or two letters, a digit, then at most one digit or
// letter, typed as one word (no separator between the range's tokens).
// The postal-code grammar does not take it (a code needs three characters
// and scores a lone district low); after the town it is still the
// postcode, partial, and never a house number or a part of the town.
bool IsBritishOutwardCode(const TokenRange& range);
// `weightAlways`: the weight sum becomes 1 on both alignments (else only
// on the shifted one).
bool RecognizeCanadianCode(TextSegment& segment, std::uint32_t passValue, bool weightAlways);
bool RecognizeIrishCode(TextSegment& segment, std::uint32_t passValue);

// The code text of the direct shapes: the match text (with a full stop
// after it), without a leading own-country code; refused (false) when a
// word without digits opens it and more than `lead` characters follow, or
// closes it with more than `trail` before it, or when nothing is left once
// blanks and full stops are gone; the text comes back without blanks,
// full stops and hyphens.
bool PrepareCodeText(const TextSegment& segment, std::int32_t lead, std::int32_t trail,
                     UniString& text);

// The hint C_PC with the weight sum set to 1.
void AcceptWithWeightOne(TextSegment& segment);

// Builds: the match text split at a leading own-country code; the whole
// range's text as written; nothing.
bool BuildPrefixSplitCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);
bool BuildWholePlainCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);
bool BuildNoCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_POSTALCODE_SPECIALSHAPECODE_H
