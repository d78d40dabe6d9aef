// Locality-line rule 42 (GTM): a locality followed by a first-level
// province, cut by tokens ("MIXCO GUATEMALA"); the locality part must be
// read whole by the locality grammar.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Cuts a province from the back by tokens and requires the locality grammar to read everything
// before it. The recognizer cuts a separate token range, so the segment keeps its text and
// receives only hints and a score. The builder sends its two parts to different places: the
// locality to the result set, the province to a slot of the value.
bool RecognizeLine42(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TokenRange rest(segment), province;
  TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
  // A province alone on the line is refused, as is one without the first-level bit.
  if (province.IsEmpty() || (province.GetHintMask() & C_PV1) == 0 || rest.IsEmpty()) return false;
  TextSegment locality;
  if (!GrammarAcceptsWhole(rest, LocalityGrammar, kLineFirstPass, &locality)) return false;
  segment.AddHint(locality.GetHintMask() | province.GetHintMask(),
                  locality.GetWeight() + province.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine42(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  constexpr std::uint32_t kNoLevel = 0x80000000u;
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TokenRange rest(line), province;
  TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
  // The locality is appended with this special level and no hint bit, unlike the rules that pass
  // level 1 with C_LO1.
  AppendLineLocality(results, rest, kNoLevel, 0);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 42) = {
    6, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine42, &BuildLine42};

}  // namespace QV
