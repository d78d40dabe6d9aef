// Sub-building rule 150 (DEU, pass 2): the door designator Z and a number
// or a range ("Z 12", "Z 12-14").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts the token Z followed by a number, or by a number and one more token joined with a
// hyphen. The match is on the exact text of the first token, so no lexicon, workspace or parser is
// needed. The build stores the designator and keeps a number or a range as one text.
bool RecognizeSubBuilding150(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.IsEmpty() || !rest.GetToken(0).matchText.EqualsAscii("Z")) return false;
  rest.DropFront(1);
  if (rest.IsEmpty() || rest.GetCount() > 2 || rest.GetToken(0).digitsOnly == 0) return false;
  // The separator is compared after trimming, so "12 - 14" counts as a range, while "12 14" and
  // "12/14" fail.
  if (rest.GetCount() == 2 && !TrimmedSeparator(rest.GetToken(0)).EqualsAscii("-")) return false;
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding150(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  if (rest.IsEmpty()) return true;
  // The designator has to be read before the drop, which makes the number token 0. "Z 12-14" gives
  // "Z" and "12-14".
  sub.Text4() = rest.GetToken(0).text;
  rest.DropFront(1);
  sub.Text2() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 150) = {
    2, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding150, &BuildSubBuilding150};

}  // namespace QV
