// Street rule 38 (ARG, DNK): a street, a comma and a unit number ("MAIN
// STREET 12, #5"). The street and the unit become values of their own.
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

// Street grammar on the whole part, pass 1 and else pass 2; the part keeps
// the accepting rule's marks.
bool ReadsAsStreet(TextSegment& part) {
  return part.MatchSubGrammar7(1, true) || part.MatchSubGrammar7(2, true);
}

bool RecognizeStreet38(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  UniString comma(rest.GetLastUnitToken().normalizedTrailingSeparators);
  comma.TrimIfSpaced();
  if (!comma.EqualsAscii(",")) return false;
  if (!ReadsAsStreet(rest)) return false;
  MarkStreetDirect(segment, rest.GetHintMask() | D_SBLDG, 2, passValue, 100);
  return true;
}

bool BuildStreet38(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList,
          rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, kStreetAnyUnits, 1));
  AddStreetWithLevel(results, rest, 0x80000000u);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 38) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet38, &BuildStreet38};

}  // namespace QV
