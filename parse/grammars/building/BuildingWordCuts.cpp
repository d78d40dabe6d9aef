#include "parse/grammars/building/BuildingWordCuts.h"

#include "parse/grammars/LexiconClassPredicates.h"

namespace QV {
namespace {

constexpr std::uint64_t kMostWordTokens = 3;

}  // namespace

bool FindFirstBuildingWord(const TokenRange& range, BuildingWordCut& cut,
                           ParseWorkspace* workspace, GeneralParser& parser) {
  const std::uint64_t n = range.GetCount();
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

}  // namespace QV
