// Street rule 148 (ISL): a unit number in front of a street with its house
// number ("3 LAUGAVEGUR 12"). The unit and the street become values of
// their own; 70 in the second pass.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Splits a line into leading digit groups and a remainder that must read as a street ending in a
// house number. Recognition tests the remainder without storing the split; the build repeats the
// same prefix cut and passes both pieces to the result set, leaving the rule's own value
// untouched.
bool RecognizeStreet148(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsDigitGroupsToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  // A probe only: the house number is cut from this copy, so rest still holds "LAUGAVEGUR 12" for
  // the match below.
  TextSegment name(rest);
  if (CutTrailingHouseNumber(name).HasNoUnits() || name.HasNoUnits()) return false;
  // Pass 1 is tried before pass 2, each on a fresh copy of rest.
  if (!TextSegment(rest).MatchSubGrammar7(1, true) && !TextSegment(rest).MatchSubGrammar7(2, true)) {
    return false;
  }
  SetHintAndWeight(segment, D_ST | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 70);
  return true;
}

bool BuildStreet148(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TextSegment rest(segment);
  // Taking the prefix shortens rest, so the street added next starts behind the unit number.
  AddPart(results, &GrammarResultSet::SubBuildingList,
          rest.TakeLongestPrefixWhere(IsDigitGroupsToken, workspace, parser, kStreetAnyUnits, 1));
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 148) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet148, &BuildStreet148};

}  // namespace QV
