// Sub-building rule 51 (BEL, MEX): a listed marker word, a number and a
// letter ("APT 12 B"), with no building word at the end.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a listed marker word, a number and a token of letters, and stores the marker apart from
// the rest. Both methods cut the marker off with the same helper, so the builder sees the two
// tokens that the recognizer checked.
bool RecognizeSubBuilding51(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeListedDesignator(rest, workspace, parser).IsEmpty() || rest.GetCount() != 2) {
    return false;
  }
  const TokenEntry& number = rest.GetToken(0);
  const UniString& after = number.trailingSeparators;
  // A blank, hyphen or slash must stand somewhere between number and letters: "12 B" and "12-B"
  // pass, while "12B" without a separator does not.
  if (number.digitsOnly == 0 ||
      (after.FindChar(u' ', 0) < 0 && after.FindChar(u'-', 0) < 0 && after.FindChar(u'/', 0) < 0)) {
    return false;
  }
  // The test is for letters alone and sets no length, so a longer word passes here too.
  if (rest.GetToken(1).lettersOnly == 0) return false;
  if (!rest.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                   kSubBuildingAnyLength, 1)
           .IsEmpty()) {
    return false;
  }
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildSubBuilding51(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  // Taking the marker shortens rest, so Text2 must be filled after it. "APT 12 B" gives "APT" in
  // Text3 and "12 B" in Text2, separator included.
  sub.Text3() = TakeListedDesignator(rest, workspace, parser).GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 51) = {
    1, 17, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding51, &BuildSubBuilding51};

}  // namespace QV
