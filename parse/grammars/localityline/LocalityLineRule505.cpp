// Locality-line rule 505 (no list): a postal code, a known locality and an
// optional country ("10115 BERLIN DEUTSCHLAND").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Takes the postal code and the locality off the front of the segment itself, so what remains is
// either nothing or the country. RecognizeLine505 makes the checks and records hints and score;
// BuildLine505 starts again from the whole line, reads the same pieces with the plain grammar
// calls and fills the slots. The build does not test its pieces, so it needs a line that the
// recognition accepted.
bool RecognizeLine505(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  (void)parser;
  TextSegment code, locality;
  if (!TakeReliableCode(segment, code, true)) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  // The segment is already shortened here; an empty remainder means no country was written, which
  // is accepted.
  if (!segment.HasNoUnits()) {
    TextSegment country;
    if (!GrammarAcceptsWhole(segment, CountryGrammar, kLineFirstPass, &country)) return false;
    segment.AddHint(country.GetHintMask(), country.GetWeight());
  }
  segment.AddHint(code.GetHintMask() | locality.GetHintMask(),
                  code.GetWeight() + locality.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine505(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  // The build cuts a separate segment and leaves line as it was passed in.
  TextSegment rest(line), code, locality;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  // For "10115 BERLIN DEUTSCHLAND" the remainder is DEUTSCHLAND, stored without another country
  // read.
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 505) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine505, &BuildLine505};

}  // namespace QV
