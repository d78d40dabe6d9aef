// Street rule 9 (ARG, BRA, COL, MEX): a numbered street type, the street's
// number and the house number ("CARRERA 12 34-56"). With house numbers
// switched off, a line of the input's Street element keeps everything after
// the type as its name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The numbered street type (at most three units) at the front, removed.
TextSegment CutNumberedType(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsLexiconClass800Value800Token, workspace, parser, 3, 1);
}

bool RecognizeStreet9(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState& state, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (CutNumberedType(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) return false;
  TokenRange number(rest);
  if (number.GetFirstToken().digitsOnly == 0) return false;
  number.DropFront(1);
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
    number.DropBack(number.GetCount());
  } else {
    if (number.IsEmpty()) return false;
    TextSegment whole = TextSegment::ConstructFromRange(number);
    if (!whole.MatchSubGrammar10(1, true)) return false;
    number.SetHintMask(whole.GetHintMask());
  }
  SetHintAndWeight(segment, number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet9(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                  GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment type = CutNumberedType(rest, workspace, parser);
  if (HouseNumbersOff(state) || rest.HasNoUnits()) {
    AssignStreetParts(street, {.preDescriptor = &type, .name = &rest}, parser);
    return true;
  }
  const TokenRange name = TokenRange::ConstructSub(rest, 0, 1);
  TokenRange number(rest);
  number.DropFront(1);
  AssignStreetParts(street, {.preDescriptor = &type, .name = &name}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 9) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet9, &BuildStreet9};

}  // namespace QV
