// Sub-building rule 515 (CAN): two sub-building designations, the first not
// starting with a street ("APT 3 FLOOR 2"); each becomes a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding515(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), first(segment), street(segment);
  TakePrefixPart(rest, first, SubBuildingGrammar, 1);
  if (first.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment head(first);
  head = first;
  TakePrefixPart(head, street, StreetGrammar, 1);
  if (!street.HasNoUnits()) return false;
  TextSegment second(rest);
  if (!second.MatchSubGrammar8(1, true)) return false;
  AddJointMark(segment, passValue, first, second);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 515) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding515, &BuildPrefixAndRestParts};

}  // namespace QV
