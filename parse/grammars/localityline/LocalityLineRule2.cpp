// Locality-line rule 2 (DNK): a postal code, a locality, postal district
// letters of at most three characters and an optional own country
// ("5220 ODENSE SO"). The build keeps the district letters inside the
// locality.
#include "parse/GrammarRule.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/localityline/CodeLocalityDistrictLines.h"

namespace QV {
namespace {

bool IsDistrictUnit(const TextSegment& unit, ParseWorkspace* ws, GeneralParser& parser) {
  (void)ws;
  (void)parser;
  return IsShortTextWithoutDigits(unit);
}

bool RecognizeLine2(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                    GrammarRunState& state, std::uint32_t passValue) {
  return RecognizeCodeLocalityDistrict(segment, ws, parser, state, passValue, &IsDistrictUnit);
}

bool BuildLine2(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                ParseWorkspace* ws, GeneralParser& parser, GrammarRunState& state) {
  return BuildCodeLocalityDistrict(line, value, ws, parser, state);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 2) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine2, &BuildLine2};

}  // namespace QV
