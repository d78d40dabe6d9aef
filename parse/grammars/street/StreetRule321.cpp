// Street rule 321 (ESP): a street with its house number, then three
// sub-buildings ("CALLE MAYOR 5 ESC A PISO 3 PUERTA B"), each the shortest
// tail its grammar reads. In ESP the line must be one whole input element
// and the street must end in a house number. The build hands the three
// units (levels 4, 2, 1 from the end of the line), in ESP the house number
// (linked by the street's origin), and the street to the result set; the
// rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Levels of the three units, the last of the line first.
constexpr std::uint32_t kUnitLevels[3] = {4, 2, 1};

struct Parts {
  TextSegment units[3];
  TextSegment street;
};

bool Cut(const TextSegment& segment, Parts& p) {
  p.street = segment;
  for (TextSegment& unit : p.units) {
    unit = CutShortestSuffix(p.street, SubBuildingGrammar, 1, false);
    if (unit.HasNoUnits() || p.street.HasNoUnits()) return false;
  }
  return true;
}

TextSegment CutNumber(TextSegment& street) {
  return CutSuffixEitherPass(street, HouseNumberGrammar, true, false);
}

bool RecognizeStreet321(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t country = parser.GetCountryIndex();
  if (country == Country::kESP &&
      !(segment.StartsAtOriginStart() && segment.CoversWholeOrigin())) {
    return false;
  }
  Parts p;
  if (!Cut(segment, p)) return false;
  TextSegment street(p.street);
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  if (TextSegment(p.street).MatchSubGrammar0(1, true)) return false;
  if (country == Country::kIND && TextSegment(p.street).MatchSubGrammar8(1, true)) return false;
  if (country == Country::kESP) {
    TextSegment rest(p.street);
    if (CutNumber(rest).HasNoUnits()) return false;
  }
  SetHintAndWeight(segment, p.units[0].GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet321(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  Parts p;
  Cut(segment, p);
  if (parser.GetCountryIndex() == Country::kESP) {
    const TextSegment number = CutNumber(p.street);
    AddHouseNumberOfOrigin(results, number, p.street);
  }
  for (int i = 0; i < 3; ++i) {
    if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, p.units[i])) {
      v->Level = kUnitLevels[i];
    }
  }
  AddStreetWithLevel(results, p.street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 321) = {
    10, GrammarRule::kNoLimit, 5, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet321, &BuildStreet321};

}  // namespace QV
