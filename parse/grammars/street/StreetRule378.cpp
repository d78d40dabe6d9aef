// Street rule 378 (TWN): a unit in front of a complete street line ("5F
// 12 ZHONGSHAN ROAD"). The build hands the unit and the street to the
// result set; the rule's own street value stays empty.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstPass = 1;
constexpr std::uint32_t kSecondPass = 2;

bool RecognizeStreet378(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment unit = CutShortestPrefix(rest, SubBuildingGrammar, kFirstPass, true);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  std::int32_t score = 100;
  TextSegment street = CutSuffix(rest, StreetGrammar, kFirstPass, false, true);
  if (street.HasNoUnits()) {
    street = CutSuffix(rest, StreetGrammar, kSecondPass, false, true);
    score = 70;
  }
  // The street must reach the unit.
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, unit.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
  return true;
}

bool BuildStreet378(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList,
          CutShortestPrefix(rest, SubBuildingGrammar, kFirstPass, true));
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 378) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet378, &BuildStreet378};

}  // namespace QV
