// Street rule 67 (NZL): a house number, a street-type word and a name
// ("12 AVENUE OF STARS"); 95 in the first pass. The street-type word stays
// in the name. While house numbers are switched off, the line must come
// from the input's Street element and no number is read.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

TextSegment CutNumber(TextSegment& rest) {
  return CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, true);
}

bool RecognizeStreet67(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState& state, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment number;
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(segment)) return false;
  } else {
    number = CutNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  if (rest.TakeLongestPrefixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (passValue == 1 && HoldsUnitBuildingOrBoxWord(rest)) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet67(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 67) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet67, &BuildStreet67};

}  // namespace QV
