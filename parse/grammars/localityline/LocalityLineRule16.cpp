// Locality-line rule 16 (CHN, VNM): a first-level province, a known
// locality, a postal code and an optional country
// ("GUANGDONG GUANGZHOU 510000").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Reads the line strictly from left to right. For "GUANGDONG GUANGZHOU 510000" the province cut
// leaves "GUANGZHOU 510000", the locality cut leaves "510000", and the code cut leaves nothing, so
// the country stays empty and the line is accepted.
bool RecognizeLine16(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment province, locality, code, country;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  // A locality that was cut but lacks the flag is refused too; without this test, unknown words
  // between province and code could pass as a town.
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (!TakeReliableCode(segment, code, true)) return false;
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  if (!segment.HasNoUnits()) return false;
  // The 2 stands for the locality and the province, one each, on top of the code's own weight: a
  // code of weight 1 gives 3. An optional country is added by a separate call.
  segment.AddHint(code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Fills the slots in the order in which the pieces stand in the line, as each cut works on the
// front of what the one before left. It returns true without checking the pieces, so it must run
// on a line the recognizer accepted.
bool BuildLine16(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), province, locality, code;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 16) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine16, &BuildLine16};

}  // namespace QV
