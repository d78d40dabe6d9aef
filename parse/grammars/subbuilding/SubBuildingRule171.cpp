// Sub-building rule 171 (AUT): "HOF" and a dotted pair of numbers
// ("HOF 3.2").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts HOF and two digits-only tokens joined by a dot, and leaves the building of the value to
// the shared BuildDescriptorAndTail.
bool RecognizeSubBuilding171(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 3 || !segment.GetToken(0).matchText.EqualsAscii("HOF")) {
    return false;
  }
  // The dot is the separator after the first number and not a token, so "HOF 3.2" has three
  // tokens: HOF, 3 and 2. Without this test "HOF 3 2" would match as well.
  if (!TrimmedSeparator(segment.GetToken(1)).EqualsAscii(".")) return false;
  if (segment.GetToken(1).digitsOnly == 0 || segment.GetToken(2).digitsOnly == 0) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 171) = {
    5, 1024, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding171, &BuildDescriptorAndTail};

}  // namespace QV
