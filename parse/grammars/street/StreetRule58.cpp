// Street rule 58 (BRA, PRT, SGP): a street with its house number, then a
// sub-building ("RUA AUGUSTA 123 APTO 5"). The line is read from the front
// until the front part is a street with a house number (in SGP a street);
// the rest is the sub-building, or else the longest sub-building tail of
// the line. An ordinal indicator ("º", "ª", "°") opening the rest takes the
// number before it along. The build hands both parts to the result set; the
// rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint32_t kUnitWordClass = 0x4000;

bool BeginsWithIndicator(const TokenRange& r) {
  if (r.IsEmpty() || r.GetFirstToken().matchText.IsEmpty()) return false;
  const char16_t c = r.GetFirstToken().matchText.GetUnits()[0];
  return c == u'\u00BA' || c == u'\u00AA' || c == u'\u00B0';
}

struct Parts {
  TokenRange street;  // what stands before the unit
  TextSegment front;  // the street part as the scan last read it
  TextSegment unit;
};

void Split(const TextSegment& segment, Parts& p) {
  const bool singapore = segment.GetCountryIndex() == Country::kSGP;
  const TokenRange whole(segment);
  TokenRange unit(segment);
  TextSegment front = TextSegment::ConstructFromRange(TokenRange::ConstructSub(whole, 0, 0));
  while (!unit.IsEmpty() && !unit.GetFirstToken().matchText.IsEmpty() &&
         (unit.GetWordInfoAt(0, 1).classBits & kUnitWordClass) == 0) {
    if (BeginsWithIndicator(unit)) break;
    unit.DropFront(1);
    front = TextSegment::ConstructFromRange(
        TokenRange::ConstructSub(whole, 0, whole.GetCount() - unit.GetCount()));
    front.MatchSubGrammar7(kStreetBothPasses, true);
    const ElementHintMask hints = front.GetHintMask();
    if ((hints & (D_ST | D_NR)) == (D_ST | D_NR) || (singapore && (hints & D_ST) != 0)) break;
  }
  if (BeginsWithIndicator(unit) && unit.GetCount() < whole.GetCount()) {
    unit.ExtendFront(1);
    front.DropBackUnits(1);
  }
  p.street = TokenRange::ConstructSub(whole, 0, whole.GetCount() - unit.GetCount());
  p.unit = TextSegment::ConstructFromRange(unit);
  const bool firstMatch = !singapore;
  TextSegment reading(p.unit);
  if (!unit.IsEmpty() &&
      (reading.MatchSubGrammar8(1, firstMatch) || reading.MatchSubGrammar8(2, firstMatch))) {
    p.unit = reading;
    p.front = front;
    return;
  }
  // The rest is no sub-building: the longest sub-building tail of the line.
  TextSegment street(segment);
  p.unit = CutSuffix(street, SubBuildingGrammar, 1, true, firstMatch);
  if (p.unit.HasNoUnits()) p.unit = CutSuffix(street, SubBuildingGrammar, 2, true, firstMatch);
  p.street = street;
  p.front = street;
}

bool RecognizeStreet58(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  Parts p;
  Split(segment, p);
  if (p.unit.HasNoUnits() || p.street.IsEmpty() || p.front.HasNoUnits()) return false;
  TokenRange back(p.front);
  if (!back.TakeLongestSuffixWhere(IsNameParticle, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  TextSegment street = TextSegment::ConstructFromRange(p.front);
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, p.unit.GetHintMask() | street.GetHintMask(),
                   p.unit.GetWeight() + street.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet58(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  Parts p;
  Split(segment, p);
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, p.unit)) {
    v->Level = 1;
  }
  AddStreetWithLevel(results, p.street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 58) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet58, &BuildStreet58};

}  // namespace QV
