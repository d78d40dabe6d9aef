// Locality-line rule 594 (no list, pass 2): a postal code of any score and
// an optional country ("10115", "4711 DEUTSCHLAND"). Alone the code scores
// its own score less 40; with a country its own score.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLine594(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  (void)parser;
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

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 594) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine594, &BuildCodeAndCountry};

}  // namespace QV
