// Locality-line rule 994: a postal code alone or followed by the country,
// the last try of most countries. Runs in pass 2 only: a postal code alone
// scores its own score less 40 (above 40), with a country its full score.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLine994(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                      std::uint32_t passValue) {
  if (HasRefusedSpanAttribute(segment)) return false;
  TextSegment code, country;
  TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  if (code.HasNoUnits()) return false;
  const auto pass = static_cast<std::int32_t>(passValue);
  if (segment.HasNoUnits()) {
    segment.AddHint(code.GetHintMask(), code.GetWeight());
    segment.SetScore(pass, code.GetScore(), 0);
    return true;
  }
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  if (country.HasNoUnits() || !segment.HasNoUnits()) return false;
  segment.AddHint(code.GetHintMask() | country.GetHintMask(),
                  code.GetWeight() + country.GetWeight());
  segment.SetScore(pass, 0, code.GetScore());
  return true;
}

bool BuildLine994(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  BuildPostalCodeAndCountry(line, static_cast<LocalityLineValue&>(value));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 994) = {
    3, 12, 1, 5, RULE_KIND_ANY, 2, &RecognizeLine994, &BuildLine994};

}  // namespace QV
