// Locality rule 82 (second pass): a dependent locality that opens with a
// locality-type word of the lexicon, or in Mexico with "FRACC".
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeLocality82(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetUnitCount() < 2) return false;
  const UniString& word = segment.GetUnitMatchText(0);
  const std::int32_t country = parser.GetCountryIndex();
  if (!IsLocalityTypeWord(word, country) &&
      !(country == Country::kMEX && word.EqualsAscii("FRACC"))) {
    return false;
  }
  AddLocalityHint(segment, C_LO2, 1, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 82) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeLocality82,
    &BuildLocalityNameOnly};

}  // namespace QV
