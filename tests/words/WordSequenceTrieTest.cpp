#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ModelTestSupport.h"
#include "words/WordSequenceTrie.h"

namespace QV {
namespace {

struct Word {
  std::uint32_t unit;
  std::uint32_t units;
};

// The words of `text` between single blanks.
std::vector<Word> WordsOf(const std::u16string& text) {
  std::vector<Word> words;
  std::uint32_t start = 0;
  for (std::uint32_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == u' ') {
      words.push_back({start, i - start});
      start = i + 1;
    }
  }
  return words;
}

// The node of every window (i, j) of the text, from word i on.
std::vector<std::vector<std::uint32_t>> Windows(WordSequenceTrie& runs,
                                                const std::u16string& text) {
  const std::vector<Word> words = WordsOf(text);
  runs.SetWords(text.data(), words.data(), static_cast<std::uint32_t>(words.size()));
  std::vector<std::vector<std::uint32_t>> nodes(words.size());
  for (std::uint32_t i = 0; i < words.size(); ++i) {
    std::uint32_t node = WordSequenceTrie::kRoot;
    for (std::uint32_t j = i; j < words.size(); ++j) {
      bool fresh = false;
      node = runs.Extend(node, j, fresh);
      nodes[i].push_back(node);
    }
  }
  return nodes;
}

// Two windows share a node exactly when they hold the same words: a word
// that is a prefix of another ("PAR", "PARIS") or differs in one unit is
// another word, and the same words in another order another run.
TEST(WordSequenceTrieTest, EqualWindowsShareTheirNode) {
  ModelTesting::TestRegion region;
  WordSequenceTrie runs(region.get(), 4096);
  const std::u16string text = u"PARIS FRANCE PAR PARIS FRANCE FRANCE PARIS PARIs PARIS FRANCE";
  const std::vector<Word> words = WordsOf(text);
  const auto nodes = Windows(runs, text);
  std::vector<std::u16string> seen(runs.NodeCount() + 1);
  for (std::uint32_t i = 0; i < nodes.size(); ++i) {
    std::u16string window;
    for (std::uint32_t j = i; j < words.size(); ++j) {
      if (j > i) window += u' ';
      window += text.substr(words[j].unit, words[j].units);
      const std::uint32_t node = nodes[i][j - i];
      ASSERT_NE(node, WordSequenceTrie::kNoNode);
      ASSERT_LE(node, runs.NodeCount());
      if (seen[node].empty()) seen[node] = window;
      EXPECT_EQ(seen[node], window) << i << " " << j;
    }
  }
  // Every distinct window got a node of its own.
  for (std::uint32_t n = 1; n <= runs.NodeCount(); ++n) {
    for (std::uint32_t m = n + 1; m <= runs.NodeCount(); ++m) EXPECT_NE(seen[n], seen[m]);
  }
  EXPECT_EQ(runs.WordId(3), runs.WordId(0));
  EXPECT_NE(runs.WordId(2), runs.WordId(0));
  EXPECT_NE(runs.WordId(7), runs.WordId(0));
}

// A fresh run is numbered once; past the limit no run is numbered, and the
// extension of a run without a node has none either. Setting new words
// forgets the runs of the old. The storage goes back to the allocator.
TEST(WordSequenceTrieTest, LimitAndNewWords) {
  ModelTesting::TestRegion region;
  {
    WordSequenceTrie runs(region.get(), 3);
    const std::u16string text = u"a b c d";
    const std::vector<Word> words = WordsOf(text);
    runs.SetWords(text.data(), words.data(), 4);
    bool fresh = false;
    std::uint32_t node = WordSequenceTrie::kRoot;
    const std::uint32_t expected[] = {1, 2, 3, WordSequenceTrie::kNoNode};
    for (std::uint32_t j = 0; j < 4; ++j) {
      node = runs.Extend(node, j, fresh);
      EXPECT_EQ(node, expected[j]);
      EXPECT_EQ(fresh, j < 3);
    }
    EXPECT_EQ(runs.Extend(WordSequenceTrie::kRoot, 0, fresh), 1u);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(runs.Extend(WordSequenceTrie::kRoot, 1, fresh), WordSequenceTrie::kNoNode);
    EXPECT_EQ(runs.Extend(WordSequenceTrie::kNoNode, 0, fresh), WordSequenceTrie::kNoNode);
    runs.SetWords(text.data(), words.data(), 4);
    EXPECT_EQ(runs.NodeCount(), 0u);
    EXPECT_EQ(runs.Extend(WordSequenceTrie::kRoot, 1, fresh), 1u);
    EXPECT_TRUE(fresh);
  }
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
}  // namespace QV
