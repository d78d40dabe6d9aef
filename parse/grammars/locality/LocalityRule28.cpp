// Locality rule 28: two localities joined by the word "VIA"; the word
// itself goes to the residue.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool IsVia(const TextSegment& rest) { return rest.GetUnitToken(0).matchText.EqualsAscii("VIA"); }

bool RecognizeLocality28(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment first, second;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(first, LocalityGrammar, pass, false, true);
  if (HasNoCharacters(first) || !first.HasSpanFlag10() || rest.GetUnitCount() <= 1) return false;
  if (!IsVia(rest)) return false;
  rest.DropFrontUnits(1);
  pass = 1;
  rest.TakeLongestSuffixOf(second, LocalityGrammar, pass, false, true);
  if (!HasNoCharacters(rest) || HasNoCharacters(second) || !second.HasSpanFlag10()) return false;
  MarkLocalityWeighted(segment, C_LO1 | C_LO2, passValue);
  return true;
}

bool BuildLocality28(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  TextSegment rest(segment);
  TextSegment first;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(first, LocalityGrammar, pass, false, true);
  locality.Level = 0x1;
  if (!rest.HasNoUnits()) {
    AddResidueChild(results, TextSegment::ConstructSub(rest, 0, 1));
    rest.DropFrontUnits(1);
  }
  AssignLocalityName(locality, first);
  if (!HasNoCharacters(rest)) AddLocalityChild(results, rest, C_LO2, 0x2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 28) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality28, &BuildLocality28};

}  // namespace QV
