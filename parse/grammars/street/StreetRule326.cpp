// Street rule 326 (TUR): a name followed by two buildings and two
// sub-buildings ("GUL APT A BLOK KAT 3 DAIRE 5"). The name may not be a
// street on its own. The build hands every part to the result set; the
// rule's own street value stays empty.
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
  TextSegment unit1, unit2, building1, building2, name;
};

// The four cuts from the back; false when a part or what precedes it is
// empty.
bool Cut(const TextSegment& segment, Parts& p) {
  TextSegment rest(segment);
  p.unit1 = CutSuffix(rest, SubBuildingGrammar, 1, false, false);
  if (p.unit1.HasNoUnits() || rest.HasNoUnits()) return false;
  p.unit2 = CutSuffix(rest, SubBuildingGrammar, 1, false, false);
  if (p.unit2.HasNoUnits() || rest.HasNoUnits()) return false;
  p.building1 = CutSuffix(rest, BuildingGrammar, kStreetBothPasses, false, false);
  if (p.building1.HasNoUnits() || rest.HasNoUnits()) return false;
  p.building2 = CutSuffix(rest, BuildingGrammar, kStreetBothPasses, false, false);
  if (p.building2.HasNoUnits() || rest.HasNoUnits()) return false;
  p.name = rest;
  return true;
}

bool RecognizeStreet326(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, p)) return false;
  TextSegment name(p.name);
  if (name.MatchSubGrammar7(kStreetBothPasses, false)) return false;
  segment.AddHint(name.GetHintMask() | p.unit1.GetHintMask() | p.unit2.GetHintMask() |
                      p.building1.GetHintMask() | p.building2.GetHintMask(),
                  name.GetWeight() + p.unit1.GetWeight() + p.unit2.GetWeight() +
                      p.building1.GetWeight() + p.building2.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet326(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  Parts p;
  Cut(segment, p);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit1);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit2);
  AddPart(results, &GrammarResultSet::BuildingList, p.building1);
  AddPart(results, &GrammarResultSet::BuildingList, p.building2);
  AddStreetWithLevel(results, p.name, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 326) = {
    10, GrammarRule::kNoLimit, 8, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet326, &BuildStreet326};

}  // namespace QV
