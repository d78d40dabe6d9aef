// Sub-building rule 352 (ESP): an ordinal floor and an ordinal door
// ("3º 2ª", "3o 2a").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/subbuilding/SpanishFloorDoorSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// The floor with its masculine sign, or written with "o".
TextSegment TakeOrdinalFloor(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  TextSegment floor = rest.TakeLongestPrefixWhere(IsNumberWithMasculineSignToken, workspace,
                                                  parser, kSubBuildingAnyLength, 1);
  if (floor.HasNoUnits()) {
    floor = rest.TakeLongestPrefixWhere(IsNumberWithLetterOToken, workspace, parser,
                                        kSubBuildingAnyLength, 1);
  }
  return floor;
}

bool RecognizeSubBuilding352(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (TakeOrdinalFloor(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment door(rest);
  const bool feminine = !door.TakeLongestPrefixWhere(IsNumberWithFeminineSignToken, workspace,
                                                     parser, kSubBuildingAnyLength, 1)
                             .HasNoUnits() &&
                        door.HasNoUnits();
  if (!feminine &&
      (rest.TakeLongestPrefixWhere(IsNumberWithLetterAToken, workspace, parser,
                                   kSubBuildingAnyLength, 1)
           .HasNoUnits() ||
       !rest.HasNoUnits())) {
    return false;
  }
  MarkFloorAndDoor(segment, passValue);
  return true;
}

bool BuildSubBuilding352(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  return BuildOrdinalFloorAndDoor(segment, static_cast<SubBuildingValue&>(value), results,
                                  workspace, parser, true);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 352) = {
    3, 10, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding352, &BuildSubBuilding352};

}  // namespace QV
