// Street rule 15 (SGP): a house number, a unit, then a street that street
// rule 154 or 153 reads ("12 #05-01 ORCHARD ROAD"). It scores the same in
// both passes and is not built while house numbers are switched off.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Peels a house number and then a unit off the front and lets two other street rules judge what
// remains. Recognition needs either rule to accept; the build repeats both cuts with the same
// arguments and asks rule 153 which side the street keyword is on. The cuts must stay in this
// order and alike in both functions, since each one starts where the previous one ended.
constexpr std::uint32_t kFirstPass = 1;
// Rule 153 has the keyword before the name, rule 154 after it.
constexpr std::int32_t kKeywordFirstRule = 153;
constexpr std::int32_t kKeywordLastRule = 154;

// Runs the rule on a copy, so a trial does not alter the caller's segment; both passes are
// allowed.
bool ReadsAsStreetRule(const TextSegment& street, std::int32_t rule) {
  TextSegment trial(street);
  return trial.TryRuleOfGrammar(StreetGrammar, rule, kStreetBothPasses, true);
}

bool RecognizeStreet15(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange number = CutPrefix(rest, HouseNumberGrammar, kFirstPass, false, true);
  if (number.IsEmpty()) return false;
  const TokenRange unit = CutPrefix(rest, SubBuildingGrammar, kFirstPass, false, true);
  if (unit.IsEmpty()) return false;
  TextSegment street = TextSegment::ConstructFromRange(rest);
  // A last unit of digits only is left out of the trial. The emptiness check comes first because
  // the last unit is read next.
  if (!street.HasNoUnits() && street.GetLastUnitToken().digitsOnly != 0) street.DropBackUnits(1);
  if (!ReadsAsStreetRule(street, kKeywordLastRule) &&
      !ReadsAsStreetRule(street, kKeywordFirstRule)) {
    return false;
  }
  // The hints of both cut parts are merged into the line's own, and the street adds one to the
  // unit's weight.
  segment.AddHint(unit.GetHintMask() | number.GetHintMask() | D_ST, unit.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 100);
  return true;
}

bool BuildStreet15(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState& state) {
  if (HouseNumbersOff(state)) return false;
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  AddLinkedHouseNumber(results, CutPrefix(rest, HouseNumberGrammar, kFirstPass, false, true),
                       street);
  street.JoinFlags() |= kJoinNumberBefore;
  AddPart(results, &GrammarResultSet::SubBuildingList,
          CutPrefix(rest, SubBuildingGrammar, kFirstPass, false, true));
  TokenRange name(rest);
  TokenRange before;
  TokenRange after;
  // Rule 153 is asked first, so it decides when both rules would accept. "ORCHARD ROAD" does not
  // start with a keyword and takes the other branch: "ROAD" is cut off the end and "ORCHARD" stays
  // as the name.
  if (ReadsAsStreetRule(TextSegment::ConstructFromRange(rest), kKeywordFirstRule)) {
    before = CutPrefixWhere(name, IsStreetKeywordToken, workspace, parser);
    if (IsFollowedByHyphen(before)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  } else {
    after = CutSuffixWhere(name, IsStreetKeywordToken, workspace, parser);
    if (IsFollowedByHyphen(name)) street.JoinFlags() |= kJoinNameHyphen;
  }
  // Just one branch has run, so at least one of before and after is still empty here.
  AssignStreetParts(street, {.preDescriptor = &before, .name = &name, .postDescriptor = &after},
                    parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 15) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet15, &BuildStreet15};

}  // namespace QV
