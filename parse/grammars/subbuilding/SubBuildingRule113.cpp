// Sub-building rule 113 (SGP): two bare numbers ("05-12"); the second is a
// pending value. It reads digits only.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Reads a segment of exactly two digit tokens with no designator and turns it into two values. The
// recogniser needs a space, hyphen or slash among the separators after the first number, and needs
// neither the workspace nor the parser. The build puts the first number into the current value and
// queues the second.
bool RecognizeSubBuilding113(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2) return false;
  const TokenEntry& first = segment.GetToken(0);
  if (first.digitsOnly == 0 || segment.GetToken(1).digitsOnly == 0) return false;
  const UniString& after = first.trailingSeparators;
  // FindChar gives a negative result when the character is absent, so the pair fails when all
  // three are missing; "05-12" passes on the hyphen.
  if (after.FindChar(u' ', 0) < 0 && after.FindChar(u'-', 0) < 0 && after.FindChar(u'/', 0) < 0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding113(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  if (rest.IsEmpty()) return true;
  // For "05-12" Text2 gets "05", and dropping one token leaves "12" to be queued.
  sub.Text2() = TokenRange::ConstructSub(rest, 0, 1).GetText(0);
  rest.DropFront(1);
  AddPendingSubBuilding(results, rest, kSubBuildingNumbered);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 113) = {
    3, 17, 1, 2, RULE_KIND_DIGITS, 1,
    &RecognizeSubBuilding113, &BuildSubBuilding113};

}  // namespace QV
