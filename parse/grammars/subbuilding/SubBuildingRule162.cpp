// Sub-building rule 162 (MEX): lot and block letters with their numbers
// ("L 12 M 5"); the block goes on as a building.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Accepts exactly four tokens, L and a number followed by M and a number, in that order. The first
// pair fills the sub-building value and the second goes to the result set as a building. The
// builder reads fixed positions without testing them again, so it needs a segment the recognizer
// has accepted.
bool RecognizeSubBuilding162(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  // An exact count makes the reads of tokens 0 to 3 valid and rejects anything before or after the
  // two pairs.
  if (segment.GetCount() != 4) return false;
  if (!segment.GetToken(0).matchText.EqualsAscii("L") ||
      !segment.GetToken(2).matchText.EqualsAscii("M")) {
    return false;
  }
  if (segment.GetToken(1).digitsOnly == 0 || segment.GetToken(3).digitsOnly == 0) return false;
  // Both kinds are named with a weight of 2, as one segment yields a sub-building and a building.
  segment.AddHint(D_BLDG | D_SBLDG, 2);
  // The score passed is 90, where rules 152 and 165 pass 100 to the same call.
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildSubBuilding162(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text3() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  sub.Text2() = TokenRange::ConstructSub(segment, 1, 1).GetText(0);
  // Tokens 2 and 3 go together, so for "L 12 M 5" the building part is "M 5" with its letter.
  AddBuildingPart(results, TokenRange::ConstructSub(segment, 2, 2));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 162) = {
    4, 1024, 1, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding162, &BuildSubBuilding162};

}  // namespace QV
