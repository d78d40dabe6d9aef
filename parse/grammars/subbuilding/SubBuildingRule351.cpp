// Sub-building rule 351 (ESP): an ordinal floor and a door number
// ("3º 2").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/subbuilding/SpanishFloorDoorSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding351(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsNumberWithMasculineSignToken, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .HasNoUnits() ||
      rest.GetUnitCount() != 1 || rest.GetTokenAt(0, false).digitsOnly == 0) {
    return false;
  }
  MarkFloorAndDoor(segment, passValue);
  return true;
}

bool BuildSubBuilding351(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  return BuildOrdinalFloorAndDoor(segment, static_cast<SubBuildingValue&>(value), results,
                                  workspace, parser, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 351) = {
    3, 10, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding351, &BuildSubBuilding351};

}  // namespace QV
