// Sub-building rule 25 (IND): a Roman numeral and a marker word
// ("IV FLOOR"); the hint word becomes the sub-building hint alone.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Matches a Roman numeral followed by a marker word, with nothing after them. Recognition sets the
// segment's hint, weight and score directly instead of through the shared marking helper. The
// build cuts the same two parts in the same order, then stores the marker in Text3 and the numeral
// in Text2, with this value as the level.
constexpr std::uint32_t kFirstLevelFlags = 0x41;

bool RecognizeSubBuilding25(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // The order of the tests matters, as each cut shortens the remainder for the next. "IV FLOOR" is
  // used up by the two cuts, while "IV FLOOR 2" leaves the 2 and is refused.
  if (rest.TakeLongestPrefixWhere(IsRomanNumeralSegment, workspace, parser, kSubBuildingAnyLength,
                                  1)
          .HasNoUnits() ||
      rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .HasNoUnits() ||
      !rest.HasNoUnits()) {
    return false;
  }
  segment.SetHintMask(D_SBLDG);
  // The zero mask brings in no further hint. The second argument is the distance from the present
  // weight to 1, so a weight of 3 passes -2.
  segment.AddHint(0, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding25(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment first = rest.TakeLongestPrefixWhere(IsRomanNumeralSegment, workspace, parser,
                                                        kSubBuildingAnyLength, 1);
  const TextSegment second = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  // Both parts are needed before the value is written, so a failed cut leaves it unchanged.
  if (first.HasNoUnits() || second.HasNoUnits()) return false;
  sub.Text3() = second.GetText(0);
  sub.Text2() = first.GetText(0);

  sub.Level = kFirstLevelFlags;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 25) = {
    3, 15, 2, 5, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding25, &BuildSubBuilding25};

}  // namespace QV
