// Sub-building rule 65 (IRL): a number and a single letter ("12 B");
// scores 90.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding65(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2 || segment.GetToken(0).digitsOnly == 0) return false;
  const TokenEntry& letter = segment.GetToken(1);
  if (letter.lettersOnly == 0 || letter.matchText.GetCharLength() != 1) return false;
  MarkSubBuildingMatch(segment, passValue, 1, 90, 60);
  return true;
}

bool BuildSubBuilding65(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 65) = {
    1, 5, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding65, &BuildSubBuilding65};

}  // namespace QV
