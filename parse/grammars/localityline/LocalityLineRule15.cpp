// Locality-line rule 15 (AUS): a known locality, a first-level state and a
// numeric postcode of digit groups ("SYDNEY NSW 2000"); the postcode is not
// read by the postal-code grammar.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLine15(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                     GrammarRunState&, std::uint32_t passValue) {
  TextSegment locality, province;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0 || segment.HasNoUnits()) {
    return false;
  }
  const TextSegment code = segment.TakeLongestSuffixWhere(IsDigitGroupsToken, ws, parser, 0, 1);
  if (code.HasNoUnits() || !segment.HasNoUnits()) return false;
  segment.AddHint(C_LO1 | C_PV1 | C_PC, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine15(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), locality, province;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  SetLineSlot(v, kLinePostalCode, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 15) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine15, &BuildLine15};

}  // namespace QV
