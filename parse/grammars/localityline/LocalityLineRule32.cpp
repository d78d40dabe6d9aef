// Locality-line rule 32 (CRI): a known locality and a second,
// dependent-locality name, with no province at the front
// ("SAN JOSE ESCAZU"); the build appends the two localities at levels 1
// and 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Accepts a line made of two locality names, the broader one first, and appends them to the result
// set with explicit levels. The recognizer cuts the dependent name from the back, and the front
// locality must then use up all that is left. The builder makes the same suffix cut on a copy and
// takes the remainder as the locality.
bool RecognizeLine32(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment province, dependent, locality;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  // A province found at the front ends the attempt, so no later step has to allow for one.
  if (!province.HasNoUnits() || segment.HasNoUnits()) return false;
  TakeGrammarSuffix(segment, dependent, LocalityGrammar, kLineBothPasses);
  if (dependent.HasNoUnits() || !dependent.HasSpanFlag20() || segment.HasNoUnits()) return false;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineBothPasses);
  // For "SAN JOSE ESCAZU" with ESCAZU cut off, the prefix must be all of "SAN JOSE"; a leftover
  // word fails the rule.
  if (!segment.HasNoUnits() || locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  MarkLineSuccess(segment, C_PV1 | C_LO1 | C_LO2, 3, TextSegment(), passValue);
  return true;
}

bool BuildLine32(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  ClearLineSlots(static_cast<LocalityLineValue&>(value), line);
  TextSegment rest(line), province, dependent;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  AppendLineProvince(results, province, 1);
  TakeGrammarSuffix(rest, dependent, LocalityGrammar, kLineBothPasses);
  AppendLineLocality(results, dependent, 2, C_LO2);
  // The remainder needs no second grammar call, since the recognizer accepts only when the
  // locality grammar reads all of it.
  AppendLineLocality(results, rest, 1, C_LO1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 32) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine32, &BuildLine32};

}  // namespace QV
