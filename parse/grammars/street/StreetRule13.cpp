// Street rule 13 (BRA): a street-type word, a name, a house number and an
// optional unit ("AVENIDA PAULISTA 1000 SALA 5"). The name keeps the type.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Cuts the unit (may be empty) and checks the last unit left is a house
// number; `rest` keeps everything before the unit.
bool Split(const TextSegment& segment, TextSegment& rest, TextSegment& unit, TextSegment& number,
           ParseWorkspace* workspace, GeneralParser& parser) {
  // At least two units are needed, one for the type word and one for the house number.
  if (segment.GetUnitCount() < 2) return false;
  const TextSegment type = TextSegment::ConstructSub(segment, 0, 1);
  if (!IsLexiconClass800Value2000Token(type, workspace, &parser)) return false;
  rest = segment;
  unit = rest;
  std::uint32_t pass = 1;
  // The unit is searched for behind the type word only, so it can never swallow that word.
  TextSegment tail = TextSegment::ConstructTail(segment, 1);
  tail.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, true, false);
  // The suffix was cut from tail, not from rest, so rest is shortened by the same number of units.
  // With one unit per word, "AVENIDA PAULISTA 1000 SALA 5" has 5 units; "SALA 5" takes 2, rest
  // keeps 3 and its last one, "1000", is tested as the number.
  rest.DropBackUnits(unit.GetUnitCount());
  // An empty tail means that nothing stands between the type word and the unit, so there is no
  // house number. Past this check rest holds at least two units.
  if (tail.HasNoUnits()) return false;
  number = TextSegment::ConstructSub(rest, rest.GetUnitCount() - 1, 1);
  return number.MatchSubGrammar10(kStreetBothPasses, true);
}

// A unit that was found passes on its hints and lends its weight in place of the segment's own;
// the result is one above the weight chosen. A unit of weight 2 therefore gives the segment weight
// 3.
bool RecognizeStreet13(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest, unit, number;
  if (!Split(segment, rest, unit, number, workspace, parser)) return false;
  const std::int32_t weight = unit.HasNoUnits() ? segment.GetWeight() : unit.GetWeight();
  const ElementHintMask unitHints = unit.HasNoUnits() ? 0 : unit.GetHintMask();
  SetHintAndWeight(segment, unitHints | D_ST | D_NR, weight + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

// Splits the segment again, as the pieces found during recognition are not kept.
bool BuildStreet13(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest, unit, number;
  if (!Split(segment, rest, unit, number, workspace, parser)) return false;
  // Split leaves at least two units in rest, so dropping the number still leaves a name. It may be
  // the type word alone, as in "AVENIDA 1000".
  const TextSegment name = TextSegment::ConstructSub(rest, 0, rest.GetUnitCount() - 1);
  AssignStreetParts(street, {.name = &name}, parser);
  AddLinkedHouseNumber(results, number, street);
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 13) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet13, &BuildStreet13};

}  // namespace QV
