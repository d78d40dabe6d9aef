// Street rule 115 (CAN): a house number, a street type that takes a number
// and that number ("12 HIGHWAY 7"). With the house number given elsewhere
// the line must come from the input's Street element.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet115(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment number = TextSegment::ConstructSub(rest, 0, 0);
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
  } else {
    number = CutLeadingHouseNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  if (rest.TakeLongestPrefixWhere(IsLexiconClass800Value200Token, workspace, parser,
                                  kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (rest.GetUnitCount() != 1 || rest.GetFirstUnitToken().digitsOnly == 0) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet115(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  const TextSegment type = rest.TakeLongestPrefixWhere(IsLexiconClass800Value200Token, workspace,
                                                       parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.preDescriptor = &type, .name = &rest}, parser);
  if (IsFollowedByHyphen(type)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 115) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet115, &BuildStreet115};

}  // namespace QV
