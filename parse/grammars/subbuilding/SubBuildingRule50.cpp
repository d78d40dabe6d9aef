// Sub-building rule 50 (no list): a number and a letter joined by "-"
// alone ("12-B"); scores 90.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts exactly two tokens, digits and then one letter, tied by a hyphen. The builder keeps them
// together as one unit number.
bool RecognizeSubBuilding50(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2) return false;
  const TokenEntry& number = segment.GetToken(0);
  const TokenEntry& letter = segment.GetToken(1);
  // The raw separator is compared, without the trimming that rules 48 and 49 use, so "12-B" passes
  // but "12 - B" does not.
  if (!number.trailingSeparators.EqualsAscii("-") || number.digitsOnly == 0) return false;
  if (letter.lettersOnly == 0 || letter.matchText.GetCharLength() != 1) return false;
  AddSubBuildingMatch(segment, passValue, 90, 60);
  return true;
}

// The whole text goes into Text2, hyphen included: "12-B" stays one value and no descriptor is
// set.
bool BuildSubBuilding50(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 50) = {
    2, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding50, &BuildSubBuilding50};

}  // namespace QV
