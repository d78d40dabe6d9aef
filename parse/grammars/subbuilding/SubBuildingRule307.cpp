// Sub-building rule 307 (TWN): two floors joined by "&" ("3F&5F").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/FloorLetterSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts two pairs of number and floor letter with an ampersand between the pairs, and stores
// them as one text.
bool RecognizeSubBuilding307(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSigns(rest, workspace, parser);
  // After the signs are off, "3F&5F" is the four tokens 3, F, 5 and F. The ampersand is no token
  // of its own but the separator that follows the first F.
  if (rest.GetCount() != 4 || !HasFloorLetter(rest.GetToken(1)) ||
      !HasFloorLetter(rest.GetToken(3)) || rest.GetToken(0).digitsOnly == 0 ||
      rest.GetToken(2).digitsOnly == 0 ||
      !TrimmedNormalizedSeparator(rest.GetToken(1)).EqualsAscii("&")) {
    return false;
  }
  MarkFloorMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding307(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // The text comes from the whole segment, so number signs that recognition skipped on its copy
  // are still part of it.
  static_cast<SubBuildingValue&>(value).Text1() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 307) = {
    4, 20, 1, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding307, &BuildSubBuilding307};

}  // namespace QV
