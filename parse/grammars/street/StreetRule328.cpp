// Street rule 328 (TUR): a head that reads as a building, two buildings and
// a sub-building ("GUL SITESI A BLOK KAT 3 DAIRE 5"). The head goes on as a
// street value; the build hands every part to the result set and leaves the
// rule's own street value empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

struct Parts {
  TextSegment unit, building1, building2, head;
};

bool Cut(const TextSegment& segment, Parts& p) {
  p.head = segment;
  p.unit = CutSuffix(p.head, SubBuildingGrammar, 1, false, false);
  if (p.unit.HasNoUnits() || p.head.HasNoUnits()) return false;
  p.building1 = CutSuffix(p.head, BuildingGrammar, kStreetBothPasses, false, false);
  if (p.building1.HasNoUnits() || p.head.HasNoUnits()) return false;
  p.building2 = CutSuffix(p.head, BuildingGrammar, kStreetBothPasses, false, false);
  return !p.building2.HasNoUnits() && !p.head.HasNoUnits();
}

bool RecognizeStreet328(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, p)) return false;
  TextSegment head(p.head);
  if (!head.MatchSubGrammar0(kStreetBothPasses, false)) return false;
  segment.AddHint(head.GetHintMask() | p.building2.GetHintMask() | p.building1.GetHintMask() |
                      p.unit.GetHintMask(),
                  head.GetWeight() + p.building2.GetWeight() + p.building1.GetWeight() +
                      p.unit.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet328(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  Parts p;
  Cut(segment, p);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit);
  AddPart(results, &GrammarResultSet::BuildingList, p.building1);
  AddPart(results, &GrammarResultSet::BuildingList, p.building2);
  AddStreetWithLevel(results, p.head, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 328) = {
    10, GrammarRule::kNoLimit, 6, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet328, &BuildStreet328};

}  // namespace QV
