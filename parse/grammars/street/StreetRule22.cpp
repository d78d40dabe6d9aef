// Street rule 22: a street followed by a locality while the parse holds no
// locality yet ("JALAN AMPANG TAMAN MELAWATI"). Outside IND a remainder the
// street grammar reads only in the second pass may not end in a street
// keyword. The locality's level follows its name's span attributes. The
// build hands both parts to the result set; the rule's own street value
// stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The record's upper bound of characters and units.
constexpr std::uint32_t kRecordedLimit = 1022;

bool RecognizeStreet22(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (!StartsInLocalityInput(segment)) return false;
  if (parser.FormattedLinesHaveHint(C_LO1)) return false;
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  if (place.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment street(rest);
  if (!street.MatchSubGrammar7(1, true)) {
    if (parser.GetCountryIndex() == Country::kIND) return false;
    TokenRange back(rest);
    if (!back.TakeShortestSuffixWhere(IsStreetKeywordToken, workspace, parser).IsEmpty()) {
      return false;
    }
    street = rest;
    if (!street.MatchSubGrammar7(2, true)) return false;
  }
  SetHintAndWeight(segment, place.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet22(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  AddStreetWithLevel(results, rest, 1);
  AddLocalityBySpan(results, place);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 22) = {
    4, kRecordedLimit, 2, kRecordedLimit, RULE_KIND_ANY, 1, &RecognizeStreet22, &BuildStreet22};

}  // namespace QV
