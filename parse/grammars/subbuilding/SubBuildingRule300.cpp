// Sub-building rule 300 (TWN): a numbered floor ("3F", "3/F").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/FloorLetterSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a number and a floor letter, once leading number signs are off, and leaves the value to
// the shared BuildFloorLetter.
bool RecognizeSubBuilding300(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSigns(rest, workspace, parser);
  // The count is tested first, so both tokens exist when they are read.
  if (rest.GetCount() != 2 || !HasFloorLetter(rest.GetToken(1)) ||
      rest.GetToken(0).digitsOnly == 0) {
    return false;
  }
  const UniString between = TrimmedNormalizedSeparator(rest.GetToken(0));
  // "3F", "3 F" and "3/F" pass, while "3-F" fails on its dash.
  if (!between.IsEmpty() && !between.EqualsAscii("/")) return false;
  MarkFloorMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 300) = {
    2, 8, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding300, &BuildFloorLetter};

}  // namespace QV
