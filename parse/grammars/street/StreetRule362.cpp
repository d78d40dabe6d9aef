// Street rule 362 (TWN): a lane or alley word and its number, twice ("LANE
// 5 ALLEY 3"). The last pair is this street (its level the lane or alley
// code, 2 or 4); the first pair becomes a street value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool IsLaneOrAlley(const TokenRange& word) {
  const std::uint32_t kind = ClassifyLexiconWord(word);
  return kind == 2 || kind == 4;
}

bool RecognizeStreet362(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, 0, 1).IsEmpty() ||
      rest.IsEmpty()) {
    return false;
  }
  const TokenRange keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  if (keyword.IsEmpty() || rest.IsEmpty() || !IsLaneOrAlley(keyword)) return false;
  if (rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, 0, 1).IsEmpty() ||
      rest.IsEmpty()) {
    return false;
  }
  if (!IsStreetKeywordRange(rest, workspace, &parser) || !IsLaneOrAlley(rest)) return false;
  MarkStreetDirect(segment, D_ST, 2, passValue, 100);
  return true;
}

bool BuildStreet362(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  const TokenRange number = rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, 0, 1);
  const TokenRange keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  street.Level = ClassifyLexiconWord(keyword);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &number}, parser);
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 362) = {
    4, 25, 2, 4, RULE_KIND_ANY, 1, &RecognizeStreet362, &BuildStreet362};

}  // namespace QV
