// Street rule 513 (CAN): a rural-location phrase alone ("LOT 5 CON 3",
// "SITE 12 COMP 4"): a street of level 2 whose text is additional
// information.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Accepts only if the longest phrase at the end of the line covers the whole line. "MAIN LOT 5"
// would leave "MAIN" over and is refused. BuildStreet513 can therefore take the segment's text as
// it stands, without cutting it again.
bool RecognizeStreet513(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment phrase =
      rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (phrase.HasNoUnits() || !rest.HasNoUnits()) return false;
  MarkStreetDirect(segment, D_ST, 1, passValue, 90);
  return true;
}

bool BuildStreet513(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  street.Text6() = segment.GetText(0);
  // In rules such as 505 the rural phrase becomes a second street in the result set. Here there is
  // no other street, so the rule's own value carries level 2.
  street.Level = 2;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 513) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizeStreet513, &BuildStreet513};

}  // namespace QV
