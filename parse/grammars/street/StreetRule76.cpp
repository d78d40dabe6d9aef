// Street rule 76 (CHN, HKG): a building, a sub-building, then a street with
// its house number ("GOLDEN PLAZA FLAT 5 12 NATHAN ROAD"). The street is
// the shortest tail window in which the street grammar finds a street with
// a house number (the last window's reading when none has one), the
// sub-building likewise before it. The build hands the three parts to the
// result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

struct Parts {
  TokenRange building, unit, street;
};

// Grows a window from the last token of `whole` (never all of it) until
// grammar g reads a tail of the window whose hints hold all of `wanted`;
// the reading of the last window tried when none does.
TokenRange FindInTailWindows(const TokenRange& whole, std::int32_t g, ElementHintMask wanted) {
  TokenRange found;
  if (whole.IsEmpty()) return found;
  TokenRange window(whole);
  window.DropFront(whole.GetCount() - 1);
  while (window.GetCount() < whole.GetCount()) {
    TokenRange kept(window);
    found = CutSuffix(window, g, 1, true, false);
    if (found.IsEmpty()) found = CutSuffix(window, g, 2, true, false);
    if ((found.GetHintMask() & wanted) == wanted) break;
    window = kept;
    if (!window.ExtendFront(1)) break;
  }
  return found;
}

bool Cut(const TextSegment& segment, Parts& p) {
  p.building = segment;
  p.street = FindInTailWindows(p.building, StreetGrammar, D_ST | D_NR);
  if (p.street.IsEmpty()) return false;
  p.building.Subtract(p.street);
  p.unit = FindInTailWindows(p.building, SubBuildingGrammar, D_SBLDG);
  if (p.unit.IsEmpty()) return false;
  p.building.Subtract(p.unit);
  return true;
}

bool RecognizeStreet76(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, p)) return false;
  if (segment.GetCountryIndex() == Country::kCHN) {
    TokenRange street(p.street);
    if (!CutSuffix(street, BuildingGrammar, kStreetBothPasses, true, false).IsEmpty()) return false;
  }
  if (p.building.IsEmpty()) return false;
  segment.AddHint(p.unit.GetHintMask() | p.street.GetHintMask() | D_BLDG,
                  p.unit.GetWeight() + p.street.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet76(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  Parts p;
  if (!Cut(segment, p)) return false;
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit);
  AddPart(results, &GrammarResultSet::BuildingList, p.building);
  AddStreetWithLevel(results, p.street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 76) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet76, &BuildStreet76};

}  // namespace QV
