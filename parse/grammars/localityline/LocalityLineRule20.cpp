// Locality-line rule 20: a known locality, a postal code, a first-level
// province and an optional country ("TORONTO M5V 2T6 ON CANADA").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLine20(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment locality, code, province, country;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (!TakeReliableCode(segment, code, true)) return false;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  MarkLineSuccess(segment, code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2, country,
                  passValue);
  return true;
}

bool BuildLine20(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line);
  TextSegment locality;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  TextSegment code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  TextSegment province;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 20) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine20, &BuildLine20};

}  // namespace QV
