// Locality-line rule 29: a first-level province, a known locality and an
// optional country ("SP SAO PAULO").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// The province has to come off first, because the locality is looked for at the front of the rest.
// "SP SAO PAULO" leaves "SAO PAULO" after the first cut and nothing after the second. A province
// standing alone is refused for want of a locality.
bool RecognizeLine29(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment province, locality, country;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  // With no code in the line the weight is fixed: 1 for the province and 1 for the locality.
  MarkLineSuccess(segment, C_LO1 | C_PV1, 2, country, passValue);
  return true;
}

// Stores what it cuts without testing level or known place again, so it depends on the
// recognizer's acceptance. Each level word is set beside the slot it belongs to.
bool BuildLine29(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line);
  TextSegment province;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  TextSegment locality;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  // The rest is taken as the country unread, which holds because the recognizer allows nothing
  // else after the locality.
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 29) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine29, &BuildLine29};

}  // namespace QV
