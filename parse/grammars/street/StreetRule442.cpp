// Street rule 442 (FRA): a street followed by a sub-building part ("RUE DE
// LA PAIX BAT C"). The street part may not read as a building, and the
// sub-building may not begin with the marker "ET". The build hands both
// parts to the result set (the sub-building with its marker); the rule's
// own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The sub-building at the end, first pass before second; `secondPass`
// tells which found it.
TokenRange CutUnit(TokenRange& rest, bool& secondPass) {
  TokenRange unit = CutSuffix(rest, SubBuildingGrammar, 1, true, false);
  secondPass = unit.IsEmpty();
  if (secondPass) unit = CutSuffix(rest, SubBuildingGrammar, 2, true, false);
  return unit;
}

bool RecognizeStreet442(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  bool secondPass = false;
  TokenRange unit = CutUnit(rest, secondPass);
  if (secondPass && !unit.IsEmpty()) {
    if (rest.IsEmpty()) return false;
    TokenRange front(unit);
    if (!front.TakeLongestPrefixWhere(IsNameParticle, workspace, parser, 0, 1).IsEmpty()) {
      return false;
    }
    TokenRange back(rest);
    if (!back.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).IsEmpty()) {
      return false;
    }
  }
  if (unit.IsEmpty() || rest.IsEmpty()) return false;
  TokenRange markerFront(unit);
  const TokenRange marker =
      markerFront.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, 0, 1);
  if (!marker.IsEmpty() &&
      TextSegment::ConstructFromRange(marker).CopyMatchText().EqualsAscii("ET")) {
    return false;
  }
  TextSegment street = TextSegment::ConstructFromRange(rest);
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  if (TextSegment::ConstructFromRange(rest).MatchSubGrammar0(1, true)) return false;
  SetHintAndWeight(segment, unit.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet442(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TokenRange rest(segment);
  bool secondPass = false;
  const TokenRange unit = CutUnit(rest, secondPass);
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, unit)) {
    v->Level = 1;
  }
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 442) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet442, &BuildStreet442};

}  // namespace QV
