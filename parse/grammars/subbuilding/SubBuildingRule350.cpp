// Sub-building rule 350 (ESP): an ordinal floor and a door letter ("3º A"):
// the floor keeps level bit 0x400, the door becomes a pending value of
// level 0x100.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/subbuilding/SpanishFloorDoorSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding350(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.TakeLongestPrefixWhere(IsNumberWithMasculineSignToken, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .IsEmpty() ||
      rest.GetCount() != 1) {
    return false;
  }
  const TokenEntry& door = rest.GetToken(0);
  if (door.text.GetCharLength() != 1 || door.lettersOnly == 0) return false;
  MarkFloorAndDoor(segment, passValue);
  return true;
}

bool BuildSubBuilding350(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  return BuildOrdinalFloorAndDoor(segment, static_cast<SubBuildingValue&>(value), results,
                                  workspace, parser, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 350) = {
    3, 10, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding350, &BuildSubBuilding350};

}  // namespace QV
