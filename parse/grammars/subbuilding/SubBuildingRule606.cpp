// Sub-building rule 606 (AUS): marker words, then one letter and one digit
// written together in either order ("UNIT A1", "UNIT 1A").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool IsOneCharacter(const TokenEntry& token) { return token.text.GetCharLength() == 1; }

bool RecognizeSubBuilding606(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!SplitLeadingMarker(segment, marker, rest, workspace, parser, false)) return false;
  if (rest.GetCount() != 2) return false;
  const TokenEntry& first = rest.GetToken(0);
  const TokenEntry& second = rest.GetToken(1);
  if (!IsOneCharacter(first) || !IsOneCharacter(second)) return false;
  const bool letterFirst = first.lettersOnly != 0 && second.digitsOnly != 0;
  const bool digitFirst = first.digitsOnly != 0 && second.lettersOnly != 0;
  if (!letterFirst && !digitFirst) return false;
  if (!first.trailingSeparators.IsEmpty()) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 606) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding606, &BuildMarkerUnitsAndNumber};

}  // namespace QV
