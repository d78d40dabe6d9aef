// CountryRuleSupport: what the country rules share: the look-up of a
// range's text in the country lexicon, the accept mark, the exact test of
// the alternate lists and the one build of every country rule.
//
//     CountryNameMatch m = RecognizeCountryText(segment, parser, true);
//     if (m.iCountry == parser.GetCountryIndex() && m.ucScore >= 99) ...
//
// Thread-safety: the recognition object lives on the caller's stack.
#ifndef QV_PARSE_GRAMMARS_COUNTRY_COUNTRYRULESUPPORT_H
#define QV_PARSE_GRAMMARS_COUNTRY_COUNTRYRULESUPPORT_H

#include <cstdint>

#include "lexicon/CountryWordRecords.h"
#include "parse/GeneralParser.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// The confidence from which a match counts as certain.
constexpr std::uint8_t kCertainCountryMatch = 99;
// The lexicon entry kind that a near match may come from.
constexpr std::uint8_t kNearMatchEntryKind = 6;

// The match of the range's text (flags 0); with `partial` a part of the
// text may match. A zeroed match when nothing is found.
CountryNameMatch RecognizeCountryText(const TokenRange& range, GeneralParser& parser,
                                      bool partial);
// Hint C_CO | C_ISO with weight + 1, score 100 in pass 1, 60 in pass 2.
void MarkCountry(TextSegment& segment, std::uint32_t passValue);
// No words before or after the matched part.
inline bool CoversWholeText(const CountryNameMatch& m) {
  return m.usWordsBefore == 0 && m.usWordsAfter == 0;
}
// A near match: an entry of kind 6 covering the whole text, whose
// reference length differs from the range's text by exactly one character.
bool IsNearEntryMatch(const CountryNameMatch& m, const TokenRange& range);

// The whole text names the parse country with certainty.
bool RecognizeCountryExact(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                           GrammarRunState& state, std::uint32_t passValue);
// The text goes to the value's text for the way it matched: a name (or
// nothing) to the name text, a short code, a two- or a three-character
// entry to texts 1, 2, 3.
bool BuildCountryValue(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                       GrammarResultSet* results, ParseWorkspace* workspace,
                       GeneralParser& parser, GrammarRunState& state);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_COUNTRY_COUNTRYRULESUPPORT_H
