// Building rule 39: a building word, then a letter joined to a number by a
// full stop, then a number ("BLOK A.12 5").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/LetteredBlockSupport.h"

namespace QV {
namespace {

bool AllDigits(const TokenRange& range, std::uint64_t from) {
  for (std::uint64_t i = from; i < range.GetCount(); ++i) {
    if (range.GetToken(i).digitsOnly == 0) return false;
  }
  return true;
}

bool RecognizeBuilding39(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment word = rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser,
                                                       kBuildingAnyLength, 1);
  if (!HasCharacters(word) || rest.GetUnitCount() != 2) return false;
  const TokenRange code(TextSegment::ConstructSub(rest, 0, 1));
  if (code.GetCount() < 2 || code.GetToken(0).lettersOnly == 0 || !AllDigits(code, 1)) {
    return false;
  }
  UniString stop(code.GetToken(0).trailingSeparators);
  stop.TrimIfSpaced();
  if (!stop.EqualsAscii(".")) return false;
  if (!AllDigits(TokenRange(TextSegment::ConstructSub(rest, 1, 1)), 0)) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 39) = {
    6, GrammarRule::kNoLimit, 3, 4, RULE_KIND_ANY, 1, &RecognizeBuilding39,
    &BuildLetteredBlockName};

}  // namespace QV
