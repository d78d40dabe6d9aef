// Sub-building rule 170 (AUT): "HAUS" and a number or letter ("HAUS 3",
// "HAUS B").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts HAUS followed by one token that is either digits only or a single letter. There is no
// builder here: the rule entry names the shared BuildDescriptorAndTail, which rule 171 uses too,
// so a change to that function affects both rules.
bool RecognizeSubBuilding170(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2 || !segment.GetToken(0).matchText.EqualsAscii("HAUS")) {
    return false;
  }
  const TokenEntry& number = segment.GetToken(1);
  // One of the two flags is enough, so "HAUS 3" and "HAUS B" pass and "HAUS AB" fails.
  if (number.digitsOnly == 0 && number.singleLetter == 0) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 170) = {
    3, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding170, &BuildDescriptorAndTail};

}  // namespace QV
