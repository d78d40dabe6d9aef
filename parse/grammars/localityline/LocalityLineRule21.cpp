// Locality-line rule 21: a known locality, a first-level and a second-level
// province and an optional country ("SAN JOSE SAN JOSE ESCAZU").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Locality, province and district are all required, and the two province cuts are told apart by
// position and level bit. In "SAN JOSE SAN JOSE ESCAZU" the first "SAN JOSE" goes to the locality,
// the second to the first-level province, and "ESCAZU" to the second level.
bool RecognizeLine21(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment locality, province, district, country;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineBothPasses);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  // The same grammar runs a second time on what the first province left, so swapping the two level
  // tests would accept the levels in reverse order.
  TakeGrammarPrefix(segment, district, ProvinceGrammar, kLineBothPasses);
  if (district.HasNoUnits() || (district.GetHintMask() & C_PV2) == 0) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  // The 3 counts locality, province and district. The country is handed over separately because it
  // may be empty.
  MarkLineSuccess(segment, C_LO1 | C_PV1 | C_PV2, 3, country, passValue);
  return true;
}

// Cuts a copy of the line with the recognizer's grammars and passes in the same order. The level
// tests are not repeated, so position alone decides which province goes into which slot.
bool BuildLine21(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line);
  TextSegment locality;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  TextSegment province;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  TextSegment district;
  TakeGrammarPrefix(rest, district, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince2, district);
  // What is left after three cuts can only be the country the recognizer let through.
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 21) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine21, &BuildLine21};

}  // namespace QV
