// Street rule 700 (NZL, certified lists): house number, name and a
// street-type word, no directional ("12 QUEEN STREET"). With the house
// number given elsewhere, the line must come from the input's Street
// element and no number is cut.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Tests a line by cutting the house number from the front and the street type from the end, and
// accepts it only if a name is left between them. The build makes the same two cuts on a fresh
// copy of the segment without checking them again, so it relies on recognition having accepted the
// line under the same house-number setting.
bool RecognizeStreet700(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TextSegment rest(segment);
  // Here a match is the failure: a closing word of this class rejects the line. When there is
  // none, the line goes on to the other cuts.
  if (!rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser,
                                   kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  // Left empty while house numbers are off, so that the hint below then gets nothing from a
  // number.
  TextSegment number = TextSegment::ConstructSub(rest, 0, 0);
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
  } else {
    number = CutLeadingHouseNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  if (rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet700(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  const TextSegment type =
      rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &type}, parser);
  // Must follow the type cut: rest now ends at the name, so this sees a hyphen between name and
  // type, as in "QUEEN-STREET".
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 700) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet700, &BuildStreet700};

}  // namespace QV
