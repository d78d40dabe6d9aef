// Street rule 27 (TUR): a neighbourhood, then a street ("MODA MAH. GUL
// SOKAK"). The build hands the street and the neighbourhood (a locality) to
// the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DistrictNameTests.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeStreet27(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (!StartsInLocalityInput(segment)) return false;
  TextSegment rest(segment);
  const TextSegment quarter = CutPrefix(rest, LocalityGrammar, 1, false, false);
  if (quarter.HasNoUnits() || rest.HasNoUnits()) return false;
  // The neighbourhood's text keeps the period written after it ("MAH.").
  UniString text = quarter.CopyMatchTextWithTail(UniString::ConstructFromUnitsCounted(u".", 1));
  if (!NormalizeDistrictPrefix(text, parser.GetCountryIndex())) return false;
  const bool turkish = segment.GetCountryIndex() == Country::kTUR;
  if (turkish && !IsMahalleToken(quarter, workspace, &parser)) return false;
  TextSegment street = CutPrefix(rest, StreetGrammar, 1, false, true);
  if (street.HasNoUnits() && turkish) street = CutPrefix(rest, StreetGrammar, 2, false, true);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, quarter.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet27(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment quarter = CutPrefix(rest, LocalityGrammar, 1, false, true);
  AddStreetWithLevel(results, rest, 0);
  AddLocalityWithLevel(results, quarter, 4, C_LO3);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 27) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet27, &BuildStreet27};

}  // namespace QV
