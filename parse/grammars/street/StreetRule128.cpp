// Street rule 128 (AUT, DEU): an ordinal and a street keyword, then the
// house number ("2. GASSE 5"). The name keeps the ordinal. With the house
// number given elsewhere the line must come from the Street element.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet128(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  TextSegment number = TextSegment::ConstructSub(rest, 0, 0);
  if (!HouseNumbersOff(state)) {
    number = CutTrailingHouseNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  } else if (!StartsInStreetElement(segment)) {
    return false;
  }
  if (!IsStreetKeywordToken(rest, workspace, &parser)) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet128(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  LinkTrailingHouseNumber(rest, street, results, state);
  AssignStreetParts(street, {.name = &rest}, parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 128) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet128, &BuildStreet128};

}  // namespace QV
