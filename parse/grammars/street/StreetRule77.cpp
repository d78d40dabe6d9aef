// Street rule 77 (TUR): a street followed by a neighbourhood, a locality
// introduced by a neighbourhood word ("ATATURK CADDESI MODA MAH."). The
// build hands both parts to the result set; the rule's own street value
// stays empty.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DistrictNameTests.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstPass = 1;
constexpr std::uint32_t kSecondPass = 2;
// The locality value's link word.
constexpr std::uint32_t kNeighbourhoodLink = 4;

bool RecognizeStreet77(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (!StartsInLocalityInput(segment)) return false;
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, kFirstPass, false, false);
  if (rest.HasNoUnits() || place.HasNoUnits()) return false;
  UniString word = place.CopyMatchTextWithTail(UniString::ConstructFromUnitsCounted(u".", 1));
  if (!NormalizeDistrictPrefix(word, parser.GetCountryIndex())) return false;
  const bool turkish = parser.GetCountryIndex() == Country::kTUR;
  if (turkish && !IsMahalleToken(place, workspace, &parser)) return false;
  TextSegment street = CutPrefix(rest, StreetGrammar, kFirstPass, false, true);
  if (street.HasNoUnits() && turkish) street = CutPrefix(rest, StreetGrammar, kSecondPass, false, true);
  // The street must reach the neighbourhood.
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, place.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet77(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment place = CutSuffix(rest, LocalityGrammar, kFirstPass, false, true);
  AddStreetWithLevel(results, rest, 0);
  AddLocalityWithLevel(results, place, kNeighbourhoodLink, C_LO3);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 77) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet77, &BuildStreet77};

}  // namespace QV
