// Locality rule 23: a Chinese locality with an optional country at its
// end; the build hands both parts on as children and fills no value.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBothPasses = 3;
constexpr std::uint32_t kNoLevel = 0x80000000u;

// The segment less its longest country suffix (which may be empty) must
// be read by this grammar; `country` receives the suffix.
bool SplitLocalityAndCountry(const TextSegment& segment, TextSegment& locality,
                             TextSegment& country) {
  locality = segment;
  std::uint32_t pass = kBothPasses;
  locality.TakeLongestSuffixOf(country, CountryGrammar, pass, false, true);
  TextSegment test(locality);
  return test.MatchSubGrammar9(kBothPasses, false);
}

bool RecognizeLocality23(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment locality, country;
  if (!SplitLocalityAndCountry(segment, locality, country)) return false;
  MarkLocalityWeighted(segment, C_CO | C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6, passValue);
  return true;
}

bool BuildLocality23(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  TextSegment locality, country;
  if (!SplitLocalityAndCountry(segment, locality, country)) return false;
  AddChildValue(results, &GrammarResultSet::LocalityList, locality, kNoLevel);
  AddChildValue(results, &GrammarResultSet::CountryList, country, kNoLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 23) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality23,
    &BuildLocality23};

}  // namespace QV
