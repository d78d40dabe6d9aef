// Sub-building rule 256 (CAN): number markers, a dashed number and a
// letter group ("APT -12 34 AB"); the trailing number and letters are
// residue.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Takes markers off the front and requires exactly three tokens behind them: one followed by a
// dash, one of digits and one of letters. The build repeats the split, keeping the markers in
// Text4 and the first token in Text2, and sends the other two out as residue. Both functions share
// Split, so the remainder starts at the same token in each.
bool Split(const TextSegment& segment, TextSegment& marker, TextSegment& rest,
           ParseWorkspace* workspace, GeneralParser& parser) {
  rest = segment;
  marker = TakeMarkerPrefix(rest, workspace, parser);
  return !marker.HasNoUnits() && !rest.HasNoUnits();
}

bool RecognizeSubBuilding256(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!Split(segment, marker, rest, workspace, parser) || rest.GetCount() != 3) return false;
  // The dash is read as the separator after the first token. In "APT 12-34 AB" the three tokens
  // are 12, 34 and AB, and the dash follows the 12.
  if (!TrimmedSeparator(rest.GetToken(0)).EqualsAscii("-")) return false;
  if (rest.GetToken(1).digitsOnly == 0 || rest.GetToken(2).lettersOnly == 0) return false;
  // The residue hint is set beside the sub-building hint because the build emits both kinds of
  // part.
  SetSubBuildingMark(segment, D_SBLDG | X_RES, 2, passValue);
  return true;
}

bool BuildSubBuilding256(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  TextSegment marker(segment), rest(segment);
  if (!Split(segment, marker, rest, workspace, parser)) return false;
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = marker.GetText(0);
  // For "APT 12-34 AB" this takes the single token 12, and the tail from index 1 leaves "34 AB" as
  // residue.
  sub.Text2() = TokenRange::ConstructSub(rest, 0, 1).GetText(0);
  AddResiduePart(results, TokenRange::ConstructTail(rest, 1));
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 256) = {
    7, 20, 3, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding256, &BuildSubBuilding256};

}  // namespace QV
