// Street rule 463 (FRA, second pass): a keyword and a name followed by a
// second complete street with a street-type word ("RUE DE LA GARE AVENUE
// FOCH"). The build splits the line into two street values and leaves the
// street value's own texts empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The second street at the end of `rest` (pass 1, else pass 2), removed.
TextSegment CutSecondStreet(TextSegment& rest) {
  TextSegment second(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(second, StreetGrammar, pass, false, true);
  if (second.HasNoUnits()) {
    second = rest;
    pass = 2;
    rest.TakeLongestSuffixOf(second, StreetGrammar, pass, false, true);
  }
  return second;
}

bool RecognizeStreet463(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  const TextSegment second = CutSecondStreet(rest);
  if (second.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!second.FindLexiconClass(0x800, 0, false, 0, TokenRange::kWholeRange)) return false;
  if (IsNameParticle(TextSegment::ConstructSub(rest, rest.GetUnitCount() - 1, 1), workspace,
                     &parser)) {
    return false;
  }
  MarkStreetDirect(segment, D_ST, 1, passValue, 0);
  return true;
}

bool BuildStreet463(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TextSegment rest(segment);
  rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment second = CutSecondStreet(rest);
  TextSegment first(segment);
  first.DropBackUnits(second.GetUnitCount());
  AddStreetWithLevel(results, first, 0);
  AddStreetWithLevel(results, second, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 463) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet463, &BuildStreet463};

}  // namespace QV
