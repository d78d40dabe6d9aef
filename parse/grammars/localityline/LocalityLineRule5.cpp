// Locality-line rule 5: a postal code, a locality and an optional country
// ("10115 BERLIN", "75001 PARIS FRANCE"). The postal code must score at
// least 80 and the locality must be a known place name of the country.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Reads a line from the front as a postal code, a locality and an optional country. RecognizeLine5
// cuts its own TokenRange, so the segment itself is not shortened and just gains hints, weight and
// a score. BuildLine5 repeats the two prefix reads and fills the slots without testing the pieces
// again, so it depends on a line that RecognizeLine5 has accepted.
constexpr std::int32_t kLeastCodeScore = 80;

bool RecognizeLine5(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                    std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange code, locality;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  if (code.IsEmpty() || code.GetScore() < kLeastCodeScore) return false;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  // Being readable by the locality grammar is not enough: without span flag 10 the line is
  // refused.
  if (locality.IsEmpty() || !locality.HasSpanFlag10()) return false;
  if (!rest.IsEmpty()) {
    TextSegment country;
    // The country grammar must take all that is left, so one stray token behind the locality
    // refuses the line.
    if (!GrammarAcceptsWhole(rest, CountryGrammar, kLineFirstPass, &country)) return false;
    segment.AddHint(country.GetHintMask(), country.GetWeight());
  }
  segment.AddHint(locality.GetHintMask() | code.GetHintMask(),
                  locality.GetWeight() + code.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine5(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TokenRange rest(line);
  TokenRange code, locality;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  // The remainder goes to the country slot unread, since the recognition has already matched it as
  // a whole.
  if (!rest.IsEmpty()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 5) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine5, &BuildLine5};

}  // namespace QV
