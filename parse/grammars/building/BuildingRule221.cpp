// Building rule 221 (LUX, TLS, ZAF): a number, a building word and a name
// ("12 TORRE NORTE").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

// Matches a digits-only first token, then a building word, then a name. Cut works from the front,
// with name as the shrinking remainder, and both callbacks call it. The builder reads the number
// straight from token 0, the token that Cut has tested, and relies on the segment having been
// accepted.
constexpr std::uint64_t kMostWordTokens = 3;

bool Cut(const TextSegment& segment, TokenRange& word, TokenRange& name,
         ParseWorkspace* workspace, GeneralParser& parser) {
  if (segment.GetToken(0).digitsOnly == 0) return false;
  name = TokenRange::ConstructTail(segment, 1);
  if (name.IsEmpty()) return false;
  // For "12 TORRE NORTE" name is TORRE NORTE before this call; afterwards word is TORRE and name
  // is NORTE.
  word = TakeBuildingWordPrefix(name, kMostWordTokens, workspace, parser);
  // "12 TORRE" fails, since the word leaves nothing for the name.
  return !word.IsEmpty() && !name.IsEmpty();
}

bool RecognizeBuilding221(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange word(segment), name(segment);
  if (!Cut(segment, word, name, workspace, parser)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding221(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TokenRange word(segment), name(segment);
  Cut(segment, word, name, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  // This is the token's own text, without the separators that follow it.
  building.Text2() = segment.GetToken(0).text;
  building.Text3() = word.GetText(0);
  building.Text1() = name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 221) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding221, &BuildBuilding221};

}  // namespace QV
