// Locality rule 3: a level-3 name of the country's district table, unless
// the segment begins with a street.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality3(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  // The name test reads the district table alone; it goes first so that a
  // segment no table knows never pays for the street trial.
  if (!IsKnownLevel3Name(MatchTextWithStop(segment), parser.GetCountryIndex())) return false;
  TextSegment rest(segment);
  TextSegment street;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  if (!HasNoCharacters(street)) return false;
  MarkLocality(segment, C_LO3, passValue);
  return true;
}

bool BuildLocality3(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  BuildLocalityFromHints(segment, static_cast<LocalityValue&>(value), kLevel3FirstOrder, 0x4);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 3) = {
    4, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeLocality3, &BuildLocality3};

}  // namespace QV
