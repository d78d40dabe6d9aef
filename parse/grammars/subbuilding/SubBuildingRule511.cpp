// Sub-building rule 511 (CAN): two runs of marker words and nothing else
// ("APT UNIT"), not a building word.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a segment made up of two marker runs with nothing after them, and stores it whole as the
// descriptor. A segment that is a building word is turned away before any splitting starts.
bool RecognizeSubBuilding511(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (IsLexiconClass2000Token(segment, workspace, &parser)) return false;
  TextSegment first(segment), rest(segment);
  if (!SplitLeadingMarker(segment, first, rest, workspace, parser)) return false;
  // This take shortens rest, so afterwards rest holds whatever follows the second run.
  const TextSegment second = TakeMarkerPrefix(rest, workspace, parser);
  // The second run must exist, must reach the end of the segment and must pass the long marker
  // check; a number after it would leave units in rest and refuse the match.
  if (second.HasNoUnits() || !rest.HasNoUnits() || !PassesLongMarkerCheck(second)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding511(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // No split is needed here, since both runs belong to the descriptor: "APT UNIT" is stored as it
  // stands, and Text2 is not written.
  sub.Text3() = segment.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 511) = {
    5, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding511, &BuildSubBuilding511};

}  // namespace QV
