// Locality-line rule 9: a first-level province alone or followed by the
// country ("BAVARIA", "ONTARIO CANADA"). A province text that is also a
// known place name reads as a locality and is refused.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLine9(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                    std::uint32_t passValue) {
  TextSegment province, country;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineFirstPass);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  if (province.HasSpanFlag10()) return false;
  TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
  if (!segment.HasNoUnits()) return false;
  segment.AddHint(C_PV1, 1);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine9(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), province;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineFirstPass);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 9) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine9, &BuildLine9};

}  // namespace QV
