// Street rule 556 (CAN, second pass): house number, street keyword and name
// ("12 RUE PRINCIPALE"). A trailing rural-location phrase is passed over by
// the test and stays at the end of the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Works on a copy, so the cuts that test the shape leave the segment whole for marking. None of
// the cut parts are kept; BuildStreet556 cuts the segment again.
bool RecognizeStreet556(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // A number and keyword with nothing after them are refused, since the build needs a name: "12
  // RUE" fails, "12 RUE PRINCIPALE" passes.
  if (!CutCivicNumberAndKeyword(rest, workspace, parser) || rest.HasNoUnits()) return false;
  MarkStreetDirect(segment, D_ST | D_NR, 1, passValue, 100);
  return true;
}

bool BuildStreet556(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // The number must go first, because the keyword is taken as a prefix of what is left: 12, then
  // RUE, leaving PRINCIPALE as the name.
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &rest}, parser);
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  AddLinkedHouseNumber(results, number, street);
  // Or-ed in, so that a hyphen flag set above survives.
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 556) = {
    3, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet556, &BuildStreet556};

}  // namespace QV
