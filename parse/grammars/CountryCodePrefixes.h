// CountryCodePrefixes: a country prefix in front of a postal code («D-12345»,
// «F 75001», «NL-1234 AB») or a "CP"/"CEP" word, recognised on a token
// range and taken off; the text form that splits a matched code into its
// country part and its code part; and small helpers of the postal-code
// rules (word digit tests, rescoring a segment by its length).
//
//     UniString text = ...("DEU-12345");
//     UniString prefix = SplitCountryCodePrefix(text, Country::kDEU);
//     // prefix "DEU-", text "12345"
//
// The country codes are the ISO alpha-3 and alpha-2 codes (the tables the
// result formatting uses) and the international vehicle code; comparisons
// are exact and case-sensitive (match texts are upper case).
//
// Thread-safety: constant tables only; the range or text given is changed.
#ifndef QV_PARSE_GRAMMARS_COUNTRYCODEPREFIXES_H
#define QV_PARSE_GRAMMARS_COUNTRYCODEPREFIXES_H

#include <cstdint>

#include "parse/TextSegment.h"
#include "parse/TokenRange.h"
#include "text/UniString.h"

namespace QV {

// The first token is letters only and is the range's country's alpha-2,
// alpha-3 or vehicle code, or the first letter of its alpha-3 code: it is
// dropped and true returned; otherwise the range is unchanged.
bool IsOwnCountryCodeToken(TokenRange& range);
// The first token is the letters-only word "CP" or "CEP": dropped, true.
bool TakePostalPrefixToken(TokenRange& range);
// A text that does not begin with a digit loses its leading alpha-3, then
// alpha-2, then vehicle code of `country`, then one "-" or " ": the part
// taken off is returned (empty when nothing was).
UniString SplitCountryCodePrefix(UniString& text, std::int32_t country);
// The same with one given prefix.
UniString SplitGivenPrefix(UniString& text, const UniString& prefix);
// The text loses its first word (up to the first blank): true when that
// word has no digit and what follows is longer than n characters.
bool FirstWordHasNoDigit(UniString& text, std::int32_t n);
// The mirror at the last blank.
bool LastWordHasNoDigit(UniString& text, std::int32_t n);
// Rescoring of a segment by how far the text's length (punctuation not
// counted) lies from `target`; `maximum` -1 for none. Stores and returns
// the new score (at least 1 before the pass-2 lowering).
std::int32_t RescoreByLength(TextSegment& segment, std::int32_t pass, const UniString& text,
                             std::int32_t target, std::int32_t maximum);
// More than n characters that are not ASCII digits.
bool HasMoreNonDigitsThan(const UniString& text, std::int32_t n);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_COUNTRYCODEPREFIXES_H
