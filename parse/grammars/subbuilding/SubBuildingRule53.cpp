// Sub-building rule 53 (MEX, NLD): the storey letter L and a number
// ("L 12"); the value takes level 1 when it has none.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts exactly two tokens, the letter L and a number, and stores them in separate fields. The
// count is tested first, so both tokens exist when they are read.
bool RecognizeSubBuilding53(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2 || segment.GetToken(1).digitsOnly == 0 ||
      !segment.GetToken(0).matchText.EqualsAscii("L")) {
    return false;
  }
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildSubBuilding53(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  if (segment.GetCount() < 2) return false;
  // Recognition compares the match text, but the text of each token is what gets stored: "L 12"
  // gives "12" in Text2 and "L" in Text4.
  sub.Text2() = segment.GetToken(1).text;
  sub.Text4() = segment.GetToken(0).text;
  // The mask ignores the top bit, so 0 and 0x80000000 both count as no level and become 1, while a
  // level of 2 stays.
  if ((sub.Level & 0x7FFFFFFFu) == 0) sub.Level = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 53) = {
    2, 10, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding53, &BuildSubBuilding53};

}  // namespace QV
