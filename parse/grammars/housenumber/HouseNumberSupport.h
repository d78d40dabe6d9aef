// HouseNumberSupport: what the house-number rules share: the word lists,
// the shape tests on tokens and texts, the number-sign split and the
// marking and building steps every rule repeats.
//
//     TokenRange rest(segment);
//     TokenRange sign = TakeNumberSign(rest, workspace, parser);   // "#" of "# 12"
//     if (rest.GetCount() == 1 && rest.GetFirstToken().digitsOnly) MarkNumber(segment, pass,
// 100, 0);
//
// Pure functions over the caller's ranges and texts; the lists are
// constants. Safe from every thread.
#ifndef QV_PARSE_GRAMMARS_HOUSENUMBER_HOUSENUMBERSUPPORT_H
#define QV_PARSE_GRAMMARS_HOUSENUMBER_HOUSENUMBERSUPPORT_H

#include <cstdint>
#include <span>
#include <string_view>

#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/TokenRange.h"
#include "text/UniString.h"

namespace QV {

class GeneralParser;
class ParseWorkspace;
class GrammarResultSet;

// Either pass: the pass flags of nested grammar calls that may run in both.
constexpr std::uint32_t AnyPassFlags = 3;

// "HOUSE", "H " (with its blank), "#", "NO" ... "SEKTOR": 21 words.
std::span<const std::string_view> HouseNumberMarkerWords();
// "SN", "S/N", "S-N", "S\N", "SNC", "SNR".
std::span<const std::string_view> NoNumberWords();

// The house-number value's texts.
inline UniString& NumberText(HouseNumberValue& v) { return v.Text1(); }
inline UniString& MarkerText(HouseNumberValue& v) { return v.Text2(); }
inline UniString& SeparatorText(HouseNumberValue& v) { return v.Text3(); }
inline UniString& RemainderText(HouseNumberValue& v) { return v.Text4(); }

// One or two tokens, each a number or a single letter; with two, no "/"
// after the first.
bool IsNumberOrLetterPair(const TokenRange& range);
// One number token, or two numbers with "." or "," after the first.
bool IsNumberWithDecimalPart(const TokenRange& range);
// 12-14, 12 14, 12 Y 14, 12.3-4, 12,3 4, 12 1/2, 12 Y 1/2.
bool MatchNumberPairShape(const TokenRange& range);

// True when the text is empty or ";" or "," once trimmed (it is trimmed in
// place when it holds white space).
bool IsEmptyOrListSeparator(UniString& text);
// At most 3 characters, letters and no digits.
bool IsShortLetterText(const UniString& text);
// Digits and no letters.
bool IsDigitText(const UniString& text);
// 1-2 letters then 1-3 digits ("AB123").
bool IsLettersThenDigitsText(const UniString& text);
// 1-4 digits then one letter ("1234A").
bool IsDigitsThenLetterText(const UniString& text);
// Letters only, each one I, V or X ("XIV").
bool IsRomanNumeralText(const UniString& text);

// Cuts the longest number-sign prefix (at least one token) off `rest` and
// answers it (empty when there is none).
TokenRange TakeNumberSign(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser);
// The same on word units of a segment.
TextSegment TakeNumberSign(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);
// True when an ordinal prefix can be taken from a copy of the segment.
bool HasOrdinalPrefix(const TextSegment& segment, ParseWorkspace* workspace,
                      GeneralParser& parser);

// Marks the segment as a house number (D_NR, weight 1; with D_SBLDG weight
// 2) and sets its score.
void MarkNumber(TextSegment& segment, std::uint32_t passValue, std::int32_t score,
                std::int32_t pass2Score, bool withSubBuilding = false);

// Whether separator text `text` contains the ASCII character `c`.
bool HasChar(const UniString& text, char c);
// The text with blanks trimmed when it holds white space, compared to `ascii`.
bool TrimmedEquals(const UniString& text, const char* ascii);
// True when the text is empty once white space is trimmed.
bool IsBlankSeparator(const UniString& text);

// Trims the punctuation characters (blank . : , ; - _ + / \ ` ' " #) from
// both ends of the text.
void TrimPunctuation(UniString& text);

// marker := text of `sign` (only when it has characters), number := text
// of `rest`.
bool BuildMarkerAndNumber(HouseNumberValue& value, const TokenRange& sign, const TokenRange& rest);
// number := the whole segment's text.
bool BuildWholeText(HouseNumberValue& value, const TextSegment& segment);

// The builds several rules share, in the form of a rule's build function:
// the sign split on word units of the segment, the sign split on tokens of
// a copy of the range, and the whole text.
bool BuildSegmentSignAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                               GrammarRunState&);
bool BuildRangeSignAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&);
bool BuildWholeTextNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_HOUSENUMBER_HOUSENUMBERSUPPORT_H
