// Re-scoring of pairs with trailing parts; the window search and the shared
// prefix test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "match/compare/TextSearch.h"
#include "match/compare/TrailingParts.h"
#include "support/MatchTestSupport.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// A form whose last `ending` units are its trailing part.
ListForm WithEnding(const std::string& text, std::int32_t ending) {
  ListForm form;
  form.m_i32Length = static_cast<std::int32_t>(text.size());
  form.m_psText = reinterpret_cast<const std::uint8_t*>(text.c_str());
  form.m_i32EndingLength = ending;
  form.m_psEnding = ending > 0 ? form.m_psText + (text.size() - ending) : nullptr;
  return form;
}

TEST(TrailingPartsTest, RefinePairScore) {
  TokenListComparer comparer(nullptr);
  comparer.Reset(1);
  const std::string a = "BAHNSTR", b = "BAHNWEG", c = "BAHNWEG";
  const ListForm fa = WithEnding(a, 3), fb = WithEnding(b, 3), fc = WithEnding(c, 3);
  TokenPair pair;
  pair.i32Kind = 5;
  pair.i32Score = 980000;
  comparer.RefinePairScore(fa, fb, pair);
  EXPECT_EQ(pair.i32Score, 980000);
  EXPECT_EQ(pair.i32PartState, 0);
  pair.i32Score = 550000;
  comparer.RefinePairScore(fa, fb, pair);
  EXPECT_EQ(pair.i32Score, 450000);
  EXPECT_EQ(pair.i32PartState, 4);
  // Equal trailing parts: the marked pairs go down by one per refinement and
  // never below 0.
  comparer.m_ui32MarkedPairs = 1;
  pair = TokenPair{};
  pair.i32Kind = 6;
  pair.i32Score = 900000;
  comparer.RefinePairScore(fb, fc, pair);
  EXPECT_EQ(pair.i32PartState, 3);  // equal stems raise the score
  EXPECT_EQ(pair.i32PartScore, 1000000);
  EXPECT_EQ(pair.i32Score, 950000);
  EXPECT_EQ(comparer.m_ui32MarkedPairs, 0u);
  pair.i32Score = 900000;
  comparer.RefinePairScore(fb, fc, pair);
  EXPECT_EQ(comparer.m_ui32MarkedPairs, 0u);
}

TEST(TrailingPartsTest, WeakStemsLowerTheScore) {
  TokenListComparer comparer(nullptr);
  const std::string a = "ABCDEFSTR", b = "QRSTUVSTR";
  const ListForm fa = WithEnding(a, 3), fb = WithEnding(b, 3);
  TokenPair pair;
  pair.i32Kind = 6;
  pair.i32Score = 800000;
  comparer.RefinePairScore(fa, fb, pair);
  // Stems without anything in common: the pair falls low enough to be dropped.
  EXPECT_LE(pair.i32Score, 500000);
  EXPECT_EQ(pair.i32PartState, 4);
  // Only one form with a trailing part, Russian rules: nothing changes.
  comparer.m_ePrimaryLanguage = 64;
  const ListForm plain = WithEnding(a, 0);
  pair = TokenPair{};
  pair.i32Kind = 6;
  pair.i32Score = 800000;
  comparer.RefinePairScore(plain, fb, pair);
  EXPECT_EQ(pair.i32Score, 800000);
  EXPECT_EQ(pair.i32PartState, 1);
}

TEST(TrailingPartsTest, FindInWindowAndSharesPrefix) {
  const std::string abcab = "ABCAB", ab = "AB", xxab = "XXAB";
  std::int64_t offset = -1;
  EXPECT_TRUE(FindInWindow(abcab.data(), 5, 4, ab.data(), 2, offset));
  EXPECT_EQ(offset, 0);
  EXPECT_FALSE(FindInWindow(xxab.data(), 4, 2, ab.data(), 2, offset));
  EXPECT_TRUE(FindInWindow(xxab.data(), 4, 3, ab.data(), 2, offset));
  EXPECT_EQ(offset, 2);
  EXPECT_FALSE(FindInWindow(xxab.data(), 4, 0, ab.data(), 2, offset));
  EXPECT_TRUE(FindInWindow(ab.data(), 2, 1, ab.data(), 2, offset));
  const std::string abc = "ABC";
  EXPECT_FALSE(SharesPrefix(ab.data(), 2, abc.data(), 3, 3));
  EXPECT_TRUE(SharesPrefix(ab.data(), 2, abc.data(), 3, 2));
  EXPECT_TRUE(SharesPrefix(ab.data(), 2, ab.data(), 2, 5));
}

}  // namespace
