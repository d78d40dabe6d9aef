// Street rule 505 (CAN): house number, street keyword, name and a trailing
// directional ("12 RUE PRINCIPALE E"), then an optional rural-location
// phrase (a second street of level 2).
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Strips the line from the outside in until only the name is left, and each mandatory part that is
// missing ends the attempt. "12 RUE PRINCIPALE E" loses "12", then "E", then "RUE", and
// "PRINCIPALE" remains. BuildStreet505 makes the same cuts in the same order, this time keeping
// the pieces for the street value and the result set.
bool RecognizeStreet505(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  // This call both tests for the directional and removes it from the rest. It has to run before
  // the check for an empty name below, or the directional would count as the name.
  if (!CutsTrailingDirectional(rest, workspace, parser)) return false;
  // Both halves are needed: a keyword must be found and a name must remain after it. "12 RUE E"
  // has only "RUE" left at this point, so it is refused once the keyword is taken.
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  MarkStreetDirect(segment, D_ST | D_NR, 1, passValue, 100);
  return true;
}

bool BuildStreet505(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // The rural phrase leaves the rest here and goes to the result set. It must come off first,
  // because the directional is looked for at the very end of what is left.
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment direction = CutTrailingDirectional(rest, workspace, parser);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  // After three cuts the rest holds just the name. The parts are passed as pointers to local
  // segments, and a part not named here, such as a post-descriptor, stays null.
  AssignStreetParts(street,
                    {.preDescriptor = &keyword, .name = &rest, .postDirectional = &direction},
                    parser);
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 505) = {
    1, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet505, &BuildStreet505};

}  // namespace QV
