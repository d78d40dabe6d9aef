// Sub-building rule 260 (PER): "#" and a number ("# 12", "# 12-3").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a number sign token followed by a number token and puts the whole text, sign included,
// into Text2 of the value. A third token passes when a dash separates it from the number.
bool RecognizeSubBuilding260(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  const std::uint64_t n = segment.GetCount();
  // The count is tested first, so tokens 0 and 1 are never read from a segment too short to hold
  // them.
  if (n < 2 || n > 3 || !segment.GetToken(0).matchText.EqualsAscii("#")) return false;
  if (segment.GetToken(1).digitsOnly == 0) return false;
  // Only the separator is tested. The third token may hold letters, so "# 12-A" passes as well as
  // "# 12-3".
  if (n == 3 && !TrimmedSeparator(segment.GetToken(1)).EqualsAscii("-")) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding260(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 260) = {
    2, 1024, 1, 4, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding260, &BuildSubBuilding260};

}  // namespace QV
