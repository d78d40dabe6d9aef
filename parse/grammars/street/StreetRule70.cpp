// Street rule 70 (AUS): an organisation name, then a street ("ACME PTY LTD
// 12 MAIN STREET"). The build hands both parts to the result set; the
// rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet70(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  if (StartsInStreetElement(segment)) return false;
  TextSegment rest(segment);
  const TextSegment organisation = CutPrefixEitherPass(rest, OrganizationGrammar, false, true);
  if (organisation.HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment street = CutSuffix(rest, StreetGrammar, 1, false, true);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, organisation.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet70(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment organisation = CutPrefixEitherPass(rest, OrganizationGrammar, false, true);
  if (organisation.HasNoUnits() || rest.HasNoUnits()) return false;
  AddPart(results, &GrammarResultSet::OrganizationList, organisation);
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 70) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet70, &BuildStreet70};

}  // namespace QV
