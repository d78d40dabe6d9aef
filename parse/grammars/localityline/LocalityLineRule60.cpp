// Locality-line rule 60 (TUR, pass 2): a postal code, any locality text, a
// first-level province and an optional country
// ("34710 KADIKOY ISTANBUL TURKIYE"); the text between the code and the
// province is not read by the locality grammar.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Strips the known pieces off both ends and treats whatever is left in the middle as the locality.
// RecognizeLine60 and BuildLine60 take them in the same order: code, country, province. For "34710
// KADIKOY ISTANBUL TURKIYE" that removes 34710, TURKIYE and ISTANBUL and leaves KADIKOY.
bool RecognizeLine60(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment code, country, province;
  if (!TakeReliableCode(segment, code, true)) return false;
  // The country has to go first, because the province stands at the end just when no country
  // follows it. An empty country is accepted.
  TakeGrammarSuffix(segment, country, CountryGrammar, kLineFirstPass);
  TakeGrammarSuffix(segment, province, ProvinceGrammar, kLineBothPasses);
  // The last test demands some text for the locality; its content is not checked.
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0 || segment.HasNoUnits()) {
    return false;
  }
  segment.AddHint(code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2);
  // A country adds a fixed weight of 1, not its own weight.
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine60(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code, country, province;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  SetLineSlot(v, kLineCountry, country);
  TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  // After the three cuts the remainder is the locality, however many words it has.
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 60) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine60, &BuildLine60};

}  // namespace QV
