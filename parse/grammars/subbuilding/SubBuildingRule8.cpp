// Sub-building rule 8: an ordinal, then a floor word ("2. STOCK"); a storey.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding8(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // The ordinal is cut from a copy, so `segment` stays whole for the match mark. For "2. STOCK"
  // the cut takes "2." and leaves "STOCK", which must then pass as the floor word.
  const TextSegment ordinal = rest.TakeLongestPrefixWhere(IsOrdinalUnitToken, workspace, parser,
                                                          kSubBuildingAnyLength, 1);
  if (ordinal.HasNoUnits() || !IsLexiconClass200000Value4Token(rest, workspace, &parser)) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding8(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  // Nothing is carried over from the recognizer, so the same cut is made again; predicate and
  // limits must stay the same in both places, or the texts would be split differently from what
  // was accepted.
  const TextSegment ordinal = rest.TakeLongestPrefixWhere(IsOrdinalUnitToken, workspace, parser,
                                                          kSubBuildingAnyLength, 1);
  // The ordinal serves as the number here, unlike rule 9, where Text2 takes the number after the
  // marker and the ordinal goes to Text1.
  sub.Text2() = ordinal.GetText(0);
  sub.Text1() = rest.GetText(0);
  // The storey bit is added with OR, so other kind flags on the value survive.
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 8) = {
    2, 20, 1, 3, RULE_KIND_ANY, 1, &RecognizeSubBuilding8, &BuildSubBuilding8};

}  // namespace QV
