// Locality-line rule 401 (no list): a known locality, an optional country
// and a postal code ("PARIS FRANCE 75008"). Run as a second variant it
// tests neither the locality nor the country.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Takes the postal code from the back, the locality from the front and treats what lies between
// them as the country. Pass 1 demands a flagged locality and tries the country grammar on the
// middle part. Other passes do neither, so there a middle part left by the locality grammar makes
// the rule fail. The builder makes its cuts on a copy, without the pass distinction.
bool RecognizeLine401(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  TextSegment code, locality, country;
  if (!TakeReliableCode(segment, code, false)) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  const bool firstPass = passValue == 1;
  if (firstPass && (locality.HasNoUnits() || !locality.HasSpanFlag10())) return false;
  bool countryCounts = false;
  if (firstPass && !segment.HasNoUnits()) {
    TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
    // The country counts only if it fills the gap completely; a partial match leaves units behind
    // and is refused just below.
    countryCounts = !country.HasNoUnits() && segment.HasNoUnits();
  }
  if (!segment.HasNoUnits()) return false;
  if (countryCounts) segment.AddHint(C_CO | C_ISO, 1);
  segment.AddHint(code.GetHintMask() | C_LO1, code.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine401(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code, locality;
  TakeGrammarSuffix(rest, code, PostalCodeGrammar, 2);
  SetLineSlot(v, kLinePostalCode, code);
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  // Without a locality match, all the text before the code is taken as the locality, and the
  // emptied rest leaves no country to write.
  if (locality.HasNoUnits()) {
    locality = rest;
    rest.Clear();
  }
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  // In "PARIS FRANCE 75008" the code and PARIS are gone by now, so the rest is "FRANCE".
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 401) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine401, &BuildLine401};

}  // namespace QV
