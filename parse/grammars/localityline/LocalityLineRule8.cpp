// Locality-line rule 8: a postal code alone or followed by the country
// ("10115", "10115 DEUTSCHLAND"). The score is the postal code's.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Accepts a line only when a leading postal code scores high enough and a country, if one follows,
// uses up all the rest, while the build leaves the whole split to the shared
// postal-code-and-country routine.
constexpr std::int32_t kLeastCodeScore = 80;

bool RecognizeLine8(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                    std::uint32_t passValue) {
  TextSegment code, country;
  TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  // A code scoring 79 is refused and one scoring 80 goes on; by then the code is already cut off
  // the segment, even when the line is refused.
  if (code.HasNoUnits() || code.GetScore() < kLeastCodeScore) return false;
  if (!segment.HasNoUnits()) {
    TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
    // Units left after the country cut refuse the line, so a code followed by a place name fails
    // here.
    if (!segment.HasNoUnits()) return false;
  }
  segment.AddHint(country.GetHintMask() | code.GetHintMask(),
                  country.GetWeight() + code.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), code.GetScore(), 0);
  return true;
}

bool BuildLine8(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  BuildPostalCodeAndCountry(line, static_cast<LocalityLineValue&>(value));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 8) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine8, &BuildLine8};

}  // namespace QV
