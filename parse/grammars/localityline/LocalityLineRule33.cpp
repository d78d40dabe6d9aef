// Locality-line rule 33 (CRI): a known locality followed by a
// dependent-locality name ("ALAJUELA SAN RAFAEL"); the build appends the
// two at levels 1 and 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Accepts exactly two locality names, read from the front, and appends them as levels 1 and 2. The
// first must carry span flag 10 and the second span flag 20, and nothing may follow them. The
// builder repeats only the first cut and treats everything after it as the dependent name.
bool RecognizeLine33(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment locality, dependent;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineBothPasses);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10() || segment.HasNoUnits()) return false;
  TakeGrammarPrefix(segment, dependent, LocalityGrammar, kLineBothPasses);
  // The second name has to reach the end of the line: in "ALAJUELA SAN RAFAEL", taking just "SAN"
  // would leave "RAFAEL" and fail.
  if (!segment.HasNoUnits() || dependent.HasNoUnits() || !dependent.HasSpanFlag20()) return false;
  MarkLineSuccess(segment, C_LO1 | C_LO2, 2, TextSegment(), passValue);
  return true;
}

bool BuildLine33(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  ClearLineSlots(static_cast<LocalityLineValue&>(value), line);
  TextSegment rest(line), locality;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  // The dependent name is appended only once the locality has an entry, so level 2 is not added
  // when the level 1 append returns null.
  if (AppendLineLocality(results, locality, 1, C_LO1) != nullptr) {
    AppendLineLocality(results, rest, 2, C_LO2);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 33) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine33, &BuildLine33};

}  // namespace QV
