// Locality-line rule 6: a postal code, a known locality, an optional country
// and a first-level province at the end ("20121 MILANO MI").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Cuts the line from both ends: the postal code from the front, the province from the back, then
// the locality and an optional country from what lies between. RecognizeLine6 requires that
// nothing is left over, which lets BuildLine6 store its own remainder as the country. For "20121
// MILANO MI" the pieces come off as 20121, MI and MILANO.
bool RecognizeLine6(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                    std::uint32_t passValue) {
  TextSegment code, province, locality, country;
  if (!TakeReliableCode(segment, code, true)) return false;
  TakeGrammarSuffix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  // The country is optional, but any text that neither grammar took refuses the line.
  if (!segment.HasNoUnits()) return false;
  segment.AddHint(code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2);
  // Both country bits are set, whichever of them the country piece itself carries.
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, country.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine6(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code, province, locality;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  // The province must leave the end before the locality is read, in the same order as in the
  // recognition; otherwise it would stay in the remainder that goes to the country slot.
  TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 6) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine6, &BuildLine6};

}  // namespace QV
