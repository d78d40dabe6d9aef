// Street rule 130 (BRN, HND): a street keyword and its number while the
// house number stands elsewhere ("JALAN 5" with the number in its own
// element).
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Takes a line made of a street keyword and closing digit groups, and stores the keyword as
// pre-descriptor and the digits as the street name. It works only while house numbers are switched
// off in the run state, because otherwise the digits could be the house number. RecognizeStreet130
// and BuildStreet130 make the same suffix cut, each on its own copy of the segment.
bool RecognizeStreet130(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  if (!HouseNumbersOff(state)) return false;
  TextSegment rest(segment);
  if (rest.TakeLongestSuffixWhere(IsDigitGroupsToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // The whole remainder must pass as one keyword, so extra words between keyword and digits refuse
  // the line.
  if (!IsStreetKeywordToken(rest, workspace, &parser)) return false;
  MarkStreetDirect(segment, D_ST, 1, passValue, 90);
  return true;
}

bool BuildStreet130(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // This cut must precede the assignment: for "JALAN 5" it returns "5" and leaves "JALAN" in rest.
  // No house number is linked here.
  const TextSegment number =
      rest.TakeLongestSuffixWhere(IsDigitGroupsToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.preDescriptor = &rest, .name = &number}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 130) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet130, &BuildStreet130};

}  // namespace QV
