// Locality-line rule 1: a postal code, a locality, a postal district number
// of at most three characters and an optional own country
// ("1000 BRUXELLES 1", "75008 PARIS 08"). The build keeps the district
// number inside the locality.
#include "parse/GrammarRule.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CodeLocalityDistrictLines.h"

namespace QV {
namespace {

bool IsDistrictUnit(const TextSegment& unit, ParseWorkspace* ws, GeneralParser& parser) {
  return IsShortNonLetterToken(unit, ws, &parser);
}

bool RecognizeLine1(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                    GrammarRunState& state, std::uint32_t passValue) {
  return RecognizeCodeLocalityDistrict(segment, ws, parser, state, passValue, &IsDistrictUnit);
}

bool BuildLine1(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                ParseWorkspace* ws, GeneralParser& parser, GrammarRunState& state) {
  return BuildCodeLocalityDistrict(line, value, ws, parser, state);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 1) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine1, &BuildLine1};

}  // namespace QV
