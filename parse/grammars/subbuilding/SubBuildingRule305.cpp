// Sub-building rule 305 (TWN): a span of floors ("3-5F").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/FloorLetterSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts two numbers joined by a dash with a floor letter after them. The build keeps the span in
// one field and the floor letter in another.
bool RecognizeSubBuilding305(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // Any leading number sign rejects the segment, so token 0 is the first number in the build as
  // well.
  if (!TakeNumberSigns(rest, workspace, parser).IsEmpty() || rest.GetCount() != 3) return false;
  // Only the separator between the numbers must be a dash; the one before the floor letter is not
  // tested.
  if (!HasFloorLetter(rest.GetToken(2)) || rest.GetToken(0).digitsOnly == 0 ||
      rest.GetToken(1).digitsOnly == 0 ||
      !TrimmedNormalizedSeparator(rest.GetToken(0)).EqualsAscii("-")) {
    return false;
  }
  MarkFloorMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding305(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  if (segment.GetCount() < 3) return true;
  sub.Text4() = TokenRange::ConstructSub(segment, 2, 1).GetText(0);
  // Tokens 0 and 1 are taken as one range, so "3-5F" keeps "3-5" together in Text2 and is not
  // expanded into single floors.
  sub.Text2() = TokenRange::ConstructSub(segment, 0, 2).GetText(0);
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 305) = {
    3, 15, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding305, &BuildSubBuilding305};

}  // namespace QV
