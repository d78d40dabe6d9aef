// Sub-building rule 33 (PRT): an ordinal storey ("3º") that is a whole
// input part, or one followed by a door letter ("3º D").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// The rest after the storey is one word unit of one letter.
bool IsDoorLetter(const TextSegment& rest) {
  // An empty rest fails here, which is why a storey standing alone needs a test of its own in the
  // recognizer.
  if (rest.GetUnitCount() != 1) return false;
  const TokenEntry& first = rest.GetUnitToken(0);
  return first.text.GetCharLength() == 1 && first.lettersOnly != 0;
}

// Takes the longest run of ordinal tokens off the front as the storey and then judges the rest:
// either nothing, or one door letter.
bool RecognizeSubBuilding33(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment storey = rest.TakeLongestPrefixWhere(IsSpanishOrdinalToken, workspace, parser,
                                                         kSubBuildingAnyLength, 1);
  if (storey.HasNoUnits()) return false;
  // An empty rest is not enough. The storey must also span the whole input part it came from, so
  // "3º" cut out of a longer part is refused.
  const bool alone = rest.HasNoUnits() && storey.CoversWholeOrigin();
  if (!alone && !IsDoorLetter(rest)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding33(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment storey = rest.TakeLongestPrefixWhere(IsSpanishOrdinalToken, workspace, parser,
                                                         kSubBuildingAnyLength, 1);
  // The negation of the test for a storey alone. After a successful recognition it holds only when
  // a door letter follows, so "3º D" puts "D" in Text4 and "3º" leaves that field unset.
  if (!(rest.HasNoUnits() && storey.CoversWholeOrigin())) sub.Text4() = rest.GetText(0);
  sub.Text1() = storey.GetText(0);
  // Added with OR, so other bits in ExtraAttribute survive.
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 33) = {
    2, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding33, &BuildSubBuilding33};

}  // namespace QV
