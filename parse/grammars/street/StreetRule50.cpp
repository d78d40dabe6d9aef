// Street rule 50: a street followed by a building ("MAIN STREET SUNSET
// TOWERS"). The line is cut where the street grammar reads the head and the
// building grammar the tail; of several such cuts the best ranked wins. The
// recognise wants a street-type word in the head; the build takes the best
// cut of all. The build hands both parts to the result set; the rule's own
// street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/RangeMatching.h"
#include "parse/RuleSupport.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool HasStreetTypeWordBeforeCut(const RangeSplit& split) {
  return ContainsStreetTypeWordRange(split.head);
}

bool FindSplit(const TextSegment& segment, TokenRange& street, TokenRange& building,
               RangeSplitFilter filter) {
  street = segment;
  building = segment;
  return street.MatchAllAndSort(building, StreetGrammar, BuildingGrammar, filter,
                                CompareSplitPairs, true) &&
         !building.IsEmpty();
}

// True when grammar g reads the whole part with a higher score than the
// street grammar did.
bool ReadsBetterAs(std::int32_t g, const TokenRange& street) {
  TextSegment other = TextSegment::ConstructFromRange(street);
  return other.MatchSubGrammar(g, kStreetBothPasses, true) && other.GetScore() > street.GetScore();
}

bool RecognizeStreet50(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TokenRange street, building;
  if (!FindSplit(segment, street, building, HasStreetTypeWordBeforeCut)) return false;
  if (street.GetCount() < 2) return false;
  TokenRange back(street);
  if (!back.TakeLongestSuffixWhere(IsNameParticle, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  if (ReadsBetterAs(SubBuildingGrammar, street) || ReadsBetterAs(BuildingGrammar, street)) {
    return false;
  }
  segment.AddHint(street.GetHintMask() | building.GetHintMask(),
                  street.GetWeight() + building.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet50(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TokenRange street, building;
  if (!FindSplit(segment, street, building, nullptr)) return true;
  if (BuildingToken* v = AddPart(results, &GrammarResultSet::BuildingList, building)) {
    v->Level = 1;
  }
  AddStreetWithLevel(results, street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 50) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet50, &BuildStreet50};

}  // namespace QV
