// A whole Thai input piece opening with an organisation keyword (second
// pass).
#include "parse/ElementHints.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/ThaiKeywordWords.h"
#include "parse/grammars/organization/OrganizationRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecogniseOrganization802(TextSegment& segment, ParseWorkspace* workspace,
                              GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // The country is compared first, so the text tests run only for Thai ranges.
  if (segment.GetCountryIndex() != Country::kTHA ||
      !RangeTextHasClass4000(segment, workspace, &parser)) {
    return false;
  }
  // The keyword must open a complete input piece; a range cut out of a longer one is refused. Unit
  // 0 is read here, so the range must hold at least one unit.
  if (segment.GetUnitToken(0).originFlags > 2 || !segment.CoversWholeOrigin()) return false;
  const UniString text = TokenRange(segment).GetText(0);
  std::int32_t matched = 0;
  std::int32_t code = 0;
  // Only the yes or no counts: matched and code are there because the call needs them, and are not
  // read afterwards.
  if (!MatchThaiOrganisationPrefix(text, Country::kTHA, matched, code)) return false;
  segment.AddHint(R_ORG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 802) = {
    4, GrammarRule::kNoLimit, 1, 6, RULE_KIND_ANY, 2, &RecogniseOrganization802,
    &BuildOrganisationName};

}  // namespace QV
