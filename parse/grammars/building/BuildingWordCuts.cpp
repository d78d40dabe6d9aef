/*
 * Splits token ranges around building words, recognized by IsLexiconClass2000Token. The cuts work
 * in place: the run found is returned and the range passed in keeps what remains, so callers hand
 * over a copy when they still need the whole. FindFirstBuildingWord and BuildNameWordAndNumber are
 * both built on the suffix cut.
 */
#include "parse/grammars/building/BuildingWordCuts.h"

#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint64_t kMostWordTokens = 3;
constexpr std::uint64_t kMostSignTokens = 2;

}  // namespace

bool FindFirstBuildingWord(const TokenRange& range, BuildingWordCut& cut,
                           ParseWorkspace* workspace, GeneralParser& parser) {
  const std::uint64_t n = range.GetCount();
  // Heads grow by one token until one ends in a building word. For "SUNRISE TOWER 2" the head
  // "SUNRISE" gives nothing and "SUNRISE TOWER" gives "TOWER", leaving "2" as the rest. Without a
  // match `cut` keeps its old contents.
  for (std::uint64_t i = 1; i <= n; ++i) {
    TokenRange head = TokenRange::ConstructSub(range, 0, i);
    const TokenRange word = TakeBuildingWordSuffix(head, kMostWordTokens, workspace, parser);
    if (word.IsEmpty()) continue;
    cut.name = head;
    cut.word = word;
    cut.rest = TokenRange::ConstructTail(range, i);
    return true;
  }
  return false;
}

TokenRange TakeBuildingWordSuffix(TokenRange& rest, std::uint64_t maxTokens,
                                  ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser, maxTokens, 1);
}

TokenRange TakeBuildingWordPrefix(TokenRange& rest, std::uint64_t maxTokens,
                                  ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, maxTokens, 1);
}

bool HoldsLexiconClass(const TokenRange& range, std::uint32_t classMask) {
  return range.FindLexiconClass(classMask, 0, false, TokenRange::kWholeRange,
                                TokenRange::kWholeRange);
}

bool BuildNameWordAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  const TokenRange whole(segment);
  // Works from the back: number, sign, word, and the name is what remains. The sign has to go
  // before the word cut, which looks only at the end of the range. Steps and limits match
  // RecognizeWordAndNumberLast, so both split a line alike.
  TokenRange name(whole);
  name.DropBack(1);
  name.TakeLongestSuffixWhere(IsNumberSignToken, workspace, parser, kMostSignTokens, 1);
  // The number sign, if any, and the number.
  const TokenRange number =
      TokenRange::ConstructSub(whole, name.GetCount(), whole.GetCount() - name.GetCount());
  building.Text2() = number.GetText(0);
  const TokenRange word = TakeBuildingWordSuffix(name, kMostWordTokens, workspace, parser);
  building.Text4() = word.GetText(0);
  building.Text1() = name.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace QV
