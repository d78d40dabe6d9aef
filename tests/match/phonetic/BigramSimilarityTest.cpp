/*
 * Scores two byte strings by the letter pairs they share, from 0 to 1,000,000, and checks the
 * results against fixed values. Score wraps the call for std::string, and the tests cover the
 * truncated flag, the cut of long texts, empty input and argument order.
 */
#include "match/phonetic/BigramSimilarity.h"

#include <gtest/gtest.h>

#include <string>

namespace QV {
namespace {

std::uint32_t Score(const std::string& a, const std::string& b, bool truncated = false) {
  return BigramSimilarity(reinterpret_cast<const std::uint8_t*>(a.data()),
                          reinterpret_cast<const std::uint8_t*>(b.data()),
                          static_cast<std::uint32_t>(a.size()),
                          static_cast<std::uint32_t>(b.size()), truncated);
}

struct Case {
  const char* a;
  const char* b;
  std::uint32_t score;
  std::uint32_t truncatedScore;
};

// The flag takes 100,000 off the higher scores but leaves 0 and 333,333 alone. Swapping whole
// words, as in PARK AVENUE, costs nothing.
TEST(BigramSimilarity, Scores) {
  const Case cases[] = {
      {"A", "A", 1000000, 900000},
      {"A", "B", 0, 0},
      {"KING", "QUEEN", 0, 0},
      {"AX", "AB", 333333, 333333},
      {"ABCDE", "ABCDE", 1000000, 900000},
      {"ABCDE", "ABCDEF", 830000, 730000},
      {"MAIN", "MAINE", 800000, 700000},
      {"ROSE", "ROSA", 740000, 640000},
      {"ELM", "ELMS", 740000, 640000},
      {"MAIN STREET", "MAIN ST", 910000, 810000},
      {"HAUPTSTRASSE", "HAUPTSTR", 860000, 760000},
      {"PARK AVENUE", "AVENUE PARK", 1000000, 900000},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDE", 710000, 610000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Score(c.a, c.b), c.score) << c.a << " / " << c.b;
    EXPECT_EQ(Score(c.a, c.b, true), c.truncatedScore) << c.a << " / " << c.b;
  }
}

TEST(BigramSimilarity, LongTextsAreCut) {
  const std::string a(101, 'A');
  EXPECT_EQ(Score(a, a), 720000u);
  // A text cut to 100 characters scores as if the caller had set the flag, so even equal texts of
  // 101 characters miss 1,000,000.
  EXPECT_EQ(Score(std::string(1000, 'Z'), "Z"), Score(std::string(100, 'Z'), "Z", true));
}

TEST(BigramSimilarity, EmptyAndOrder) {
  EXPECT_EQ(Score("", "A"), 0u);
  EXPECT_EQ(Score("A", ""), 0u);
  EXPECT_EQ(Score("MAIN", "MAINE"), Score("MAINE", "MAIN"));
  // The first character of a pair is compared by its low seven bits only:
  // the pair (0xC4, X) finds (D, X), while (Q, X) finds nothing.
  EXPECT_EQ(Score("\xC4X", "DX"), 650000u);
  // Q and D differ in their low seven bits too, so this pair is not found.
  EXPECT_EQ(Score("QX", "DX"), 333333u);
}

}  // namespace
}  // namespace QV
