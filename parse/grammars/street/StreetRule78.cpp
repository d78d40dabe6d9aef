// Street rule 78 (CHN): a sub-building, a building and a street. The
// building ends at a building word; the split after the first building word
// (from the left) whose two sides read as a building and a street wins. The
// build hands the three parts to the result set; the rule's own street
// value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBuildingWordClass = 0x2000;

struct Parts {
  TokenRange unit;
  TextSegment building, street;
};

bool FindSplit(const TextSegment& segment, Parts& p) {
  TokenRange rest(segment);
  p.unit = CutPrefix(rest, SubBuildingGrammar, 1, true, false);
  if (p.unit.IsEmpty()) p.unit = CutPrefix(rest, SubBuildingGrammar, 2, true, false);
  if (p.unit.IsEmpty()) return false;
  const std::uint64_t n = rest.GetCount();
  for (std::uint64_t i = 1; i <= n; ++i) {
    if ((rest.GetWordInfoAt(i - 1, 1).classBits & kBuildingWordClass) == 0) continue;
    TextSegment building = TextSegment::ConstructFromRange(TokenRange::ConstructSub(rest, 0, i));
    TextSegment street = TextSegment::ConstructFromRange(TokenRange::ConstructTail(rest, i));
    if (street.HasNoUnits()) continue;
    if (street.MatchSubGrammar7(kStreetBothPasses, false) &&
        building.MatchSubGrammar0(kStreetBothPasses, false)) {
      p.building = building;
      p.street = street;
      return true;
    }
  }
  return false;
}

bool RecognizeStreet78(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  Parts p;
  if (!FindSplit(segment, p)) return false;
  segment.AddHint(p.unit.GetHintMask() | p.building.GetHintMask() | p.street.GetHintMask(),
                  p.building.GetWeight() + p.unit.GetWeight() + p.street.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet78(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  Parts p;
  if (!FindSplit(segment, p)) return false;
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit);
  AddPart(results, &GrammarResultSet::BuildingList, p.building);
  AddStreetWithLevel(results, p.street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 78) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet78, &BuildStreet78};

}  // namespace QV
