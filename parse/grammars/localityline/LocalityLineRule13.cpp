// Locality-line rule 13: a locality, a first-level province and an optional
// country ("SPRINGFIELD ILLINOIS", "LUGANO TICINO SVIZZERA"). The pieces
// are cut by tokens. When the last words name both a country and a
// province they are read as the province.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Cuts the country and the province from the end of the range; the
// country is given back when no province stands before it.
bool TakeProvinceAndCountry(const TokenRange& range, TokenRange& rest, TokenRange& province,
                            TokenRange& country, bool testSpans) {
  rest = range;
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineBothPasses);
  if (testSpans && (rest.HasSpanFlag10() || rest.HasSpanFlag20())) return false;
  TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
  if (province.IsEmpty()) {
    if (country.IsEmpty()) return false;
    country = TokenRange::ConstructSub(range, 0, 0);
    rest = range;
    TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
  }
  return true;
}

bool RecognizeLine13(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TokenRange rest, province, country;
  if (!TakeProvinceAndCountry(segment, rest, province, country, true)) return false;
  if (province.IsEmpty() || (province.GetHintMask() & C_PV1) == 0 || rest.IsEmpty()) {
    return false;
  }
  TextSegment locality;
  if (!GrammarAcceptsWhole(rest, LocalityGrammar, kLineFirstPass, &locality)) return false;
  const ElementHintMask both = C_LO1 | C_LO2;
  if ((locality.GetHintMask() & both) == both) {
    segment.AddHint(province.GetHintMask() | C_LO1, province.GetWeight() + 1);
  } else {
    segment.AddHint(locality.GetHintMask() | province.GetHintMask(),
                    locality.GetWeight() + province.GetWeight());
  }
  if (!country.IsEmpty()) segment.AddHint(country.GetHintMask(), country.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine13(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TokenRange rest, province, country;
  TakeProvinceAndCountry(line, rest, province, country, false);
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  if (!country.IsEmpty()) SetLineSlot(v, kLineCountry, country);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 13) = {
    6, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine13, &BuildLine13};

}  // namespace QV
