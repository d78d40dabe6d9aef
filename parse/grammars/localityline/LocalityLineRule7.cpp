// Locality-line rule 7: a locality alone or followed by the country
// ("BERLIN", "BERLIN GERMANY"). For IND no country suffix is cut first: the
// text after the locality must read as a country as a whole. The build
// appends the locality and the country to the result set directly.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeLine7(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&, std::uint32_t passValue) {
  TextSegment country, locality;
  if (parser.GetCountryIndex() != Country::kIND) {
    TakeGrammarSuffix(segment, country, CountryGrammar, kLineBothPasses);
  }
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineBothPasses);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (!segment.HasNoUnits()) {
    TextSegment between;
    if (!GrammarAcceptsWhole(segment, CountryGrammar, kLineBothPasses, &between)) return false;
    segment.AddHint(between.GetHintMask(), between.GetWeight());
  }
  segment.AddHint(C_LO1, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), locality.GetScore(), 0);
  return true;
}

bool BuildLine7(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), country, locality;
  if (parser.GetCountryIndex() != Country::kIND) {
    TakeGrammarSuffix(rest, country, CountryGrammar, kLineBothPasses);
  }
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  AppendLineLocality(results, locality, 1, C_LO1);
  if (!rest.HasNoUnits()) {
    AppendLineCountry(results, rest, 1);
  } else if (!country.HasNoUnits()) {
    AppendLineCountry(results, country, 1);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 7) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine7, &BuildLine7};

}  // namespace QV
