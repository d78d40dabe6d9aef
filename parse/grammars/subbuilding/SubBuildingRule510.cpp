// Sub-building rule 510 (CAN): two runs of marker words and a number
// ("APT UNIT 12"); both runs are the descriptor.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Holds the three pieces of a designation made of two marker runs and a number. Split fills them
// in order, and both the recognizer and the builder go through it, so they cut a segment at the
// same places. The recognizer adds the test on the number, and the builder joins the two runs into
// one descriptor.
struct MarkerParts {
  TextSegment first, second, number;
};

bool Split(const TextSegment& segment, MarkerParts& parts, ParseWorkspace* workspace,
           GeneralParser& parser) {
  TextSegment rest(segment);
  // The second split works on what the first one left over, so a failure of the first ends the
  // work with second and number still at their starting values.
  if (!SplitLeadingMarker(segment, parts.first, rest, workspace, parser)) return false;
  return SplitLeadingMarker(rest, parts.second, parts.number, workspace, parser);
}

bool RecognizeSubBuilding510(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // The three fields start as copies of the whole segment and mean something only after Split has
  // returned true.
  MarkerParts parts{segment, segment, segment};
  if (!Split(segment, parts, workspace, parser)) return false;
  if (!IsNumberAfterHash(parts.number.GetText(0))) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding510(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  MarkerParts parts{segment, segment, segment};
  // The result is not looked at, because the recognizer accepted the segment through this same
  // call.
  Split(segment, parts, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text3() = JoinWithUnitSeparator(parts.first, parts.second);
  sub.Text2() = parts.number.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 510) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding510, &BuildSubBuilding510};

}  // namespace QV
