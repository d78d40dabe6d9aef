// Sub-building rule 290 (HKG): the floor words of Hong Kong before the floor
// letter ("G/F", "LG/F", "ROOF F", "UG/F 2").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/FloorLetterSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a floor word and a floor letter with nothing, blanks or a slash between them, and leaves
// the value to BuildFloorLetter, which rule 300 uses too. Two tokens are checked against the long
// word list, three against a much shorter one.
bool IsHongKongFloorWord(const UniString& word) {
  for (const char* known : {"G", "RT", "ROOF TOP", "ROOF", "M", "LG", "U", "UNDERGROUND", "UG",
                            "PENTHOUSE", "PODIUM", "SLG", "UP"}) {
    if (word.EqualsAscii(known)) return true;
  }
  return false;
}

bool RecognizeSubBuilding290(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // Works on a copy, so signs taken off here still belong to the segment that MarkFloorMatch gets.
  TakeNumberSigns(rest, workspace, parser);
  const std::uint64_t n = rest.GetCount();
  if (n != 2 && n != 3) return false;
  const TokenEntry& word = rest.GetToken(0);
  const UniString between = TrimmedNormalizedSeparator(word);
  if (!HasFloorLetter(rest.GetToken(1)) || (!between.IsEmpty() && !between.EqualsAscii("/"))) {
    return false;
  }
  // With three tokens only UG and SOUTH will do, and the last token is not looked at: "UG/F 2"
  // passes, "LG/F 2" does not.
  const bool known = n == 2
                         ? IsHongKongFloorWord(word.matchText)
                         : word.matchText.EqualsAscii("UG") || word.matchText.EqualsAscii("SOUTH");
  if (!known) return false;
  MarkFloorMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 290) = {
    2, 15, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding290, &BuildFloorLetter};

}  // namespace QV
