// Street rule 322 (ESP, TUR): a street followed by two sub-building parts
// ("CALLE MAYOR 5 ESC 2 PISO 3"). Both parts are taken as the shortest
// suffixes: the last one is linked as the second part, the one before it
// as the first. The street value itself stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The last and the next-to-last sub-building parts, shortest first; false
// when either is missing or nothing is left before them.
bool TakeTwoSubBuildings(TextSegment& street, TextSegment& last, TextSegment& previous) {
  std::uint32_t pass = 1;
  street.TakeShortestSuffixOf(last, SubBuildingGrammar, pass, false, true);
  if (last.HasNoUnits() || street.HasNoUnits()) return false;
  pass = 1;
  street.TakeShortestSuffixOf(previous, SubBuildingGrammar, pass, false, true);
  return !previous.HasNoUnits() && !street.HasNoUnits();
}

bool RecognizeStreet322(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t country = parser.GetCountryIndex();
  if (country == Country::kESP &&
      !(segment.StartsAtOriginStart() && segment.CoversWholeOrigin())) {
    return false;
  }
  TextSegment street(segment);
  TextSegment last;
  TextSegment previous;
  if (!TakeTwoSubBuildings(street, last, previous)) return false;
  TextSegment streetPart(street);
  if (!streetPart.MatchSubGrammar7(3, true)) return false;
  TextSegment probe(street);
  if (probe.TestSubGrammar0(1, true)) return false;  // a building, not a street
  if (country == Country::kIRL && probe.TestSubGrammar8(1, true)) return false;
  if (country == Country::kESP && CutSpanishHouseNumber(street).HasNoUnits()) return false;
  MarkStreetDirect(segment, last.GetHintMask() | streetPart.GetHintMask(), 3, passValue, 100);
  return true;
}

bool BuildStreet322(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  TextSegment street(segment);
  TextSegment last;
  TextSegment previous;
  if (!TakeTwoSubBuildings(street, last, previous)) return false;
  if (parser.GetCountryIndex() == Country::kESP) {
    const TextSegment number = CutSpanishHouseNumber(street);
    AddHouseNumberOfOrigin(results, number, street);
  }
  AddSubBuildingWithLevel(results, last, 2);
  AddSubBuildingWithLevel(results, previous, 1);
  AddStreetWithLevel(results, street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 322) = {
    7, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet322, &BuildStreet322};

}  // namespace QV
