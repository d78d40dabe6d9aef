// Locality-line rule 12: a known locality, a first-level province, a postal
// code and an optional country ("SPRINGFIELD IL 62701 USA"). The forward
// reading is tried first; when no first-level province follows the
// locality the line is read from the back. THA needs no known place in the
// forward reading.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool IsFirstProvince(const TextSegment& piece) {
  return !piece.HasNoUnits() && (piece.GetHintMask() & C_PV1) != 0;
}

bool IsKnownLocality(const TextSegment& piece) {
  return !piece.HasNoUnits() && piece.HasSpanFlag10();
}

bool RecognizeLine12(TextSegment& segment, ParseWorkspace*, GeneralParser& parser, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment back(segment), locality, province, code, country;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits()) return false;
  if (parser.GetCountryIndex() != Country::kTHA && !locality.HasSpanFlag10()) return false;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineFirstPass);
  if (IsFirstProvince(province)) {
    if (!TakeReliableCode(segment, code, true)) return false;
    TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
    if (!segment.HasNoUnits()) return false;
  } else {
    TakeGrammarSuffix(back, country, CountryGrammar, kLineFirstPass);
    if (!TakeReliableCode(back, code, false) || back.HasNoUnits()) return false;
    TakeGrammarSuffix(back, province, ProvinceGrammar, kLineFirstPass);
    if (!IsFirstProvince(province)) return false;
    TakeGrammarPrefix(back, locality, LocalityGrammar, kLineFirstPass);
    if (!IsKnownLocality(locality) || !back.HasNoUnits()) return false;
  }
  segment.AddHint(code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine12(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), locality, province, code, country;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits()) {
    rest = line;
    TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
    SetLineSlot(v, kLineCountry, country);
    TakeGrammarSuffix(rest, code, PostalCodeGrammar, kLineFirstPass);
    TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
    locality = rest;
    rest.Clear();
  } else {
    TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  }
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 12) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine12, &BuildLine12};

}  // namespace QV
