// LCS lengths in the unit and character forms, the blank-skipping comparison
// and the collapsing of doubled units.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/MatchTestSupport.h"
#include "match/compare/CommonSubsequence.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

template <typename U>
std::uint32_t Lcs(const std::basic_string<U>& a, const std::basic_string<U>& b) {
  return LcsLength(a.data(), static_cast<std::uint32_t>(a.size()), b.data(),
                   static_cast<std::uint32_t>(b.size()));
}

// Plain dynamic programme as the reference.
std::uint32_t ReferenceLcs(const std::string& a, const std::string& b) {
  std::uint32_t t[64][64] = {};
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;) {
      t[i][j] = a[i] == b[j] ? t[i + 1][j + 1] + 1 : std::max(t[i + 1][j], t[i][j + 1]);
    }
  }
  return t[0][0];
}

TEST(CommonSubsequenceTest, UnitFormIsExactWithinFiftyUnits) {
  const char* cases[][2] = {{"HAUPTSTRASSE", "HPTSTR"}, {"ABCBDAB", "BDCABA"},
                            {"XMJYAUZ", "MZJAWXU"},     {"A", "B"},
                            {"AAAA", "AA"},             {"ABAB", "BABA"}};
  for (auto& c : cases) {
    EXPECT_EQ(Lcs(Units<Unit8>(c[0]), Units<Unit8>(c[1])), ReferenceLcs(c[0], c[1])) << c[0];
    EXPECT_EQ(Lcs(Units<Unit16>(c[0]), Units<Unit16>(c[1])), ReferenceLcs(c[0], c[1]));
    EXPECT_EQ(Lcs(Units<Unit32>(c[0]), Units<Unit32>(c[1])), ReferenceLcs(c[0], c[1]));
  }
  // Pseudo-random texts over a small alphabet reach the middle-part table.
  std::uint32_t seed = 7;
  for (int round = 0; round < 200; ++round) {
    std::string a, b;
    const int n = 1 + round % 50, m = 1 + (round * 7) % 50;
    for (int i = 0; i < n; ++i) a.push_back("ABCD"[(seed = seed * 1103515245 + 12345) >> 29 & 3]);
    for (int i = 0; i < m; ++i) b.push_back("ABCD"[(seed = seed * 1103515245 + 12345) >> 29 & 3]);
    ASSERT_EQ(Lcs(Units<Unit8>(a.c_str()), Units<Unit8>(b.c_str())), ReferenceLcs(a, b)) << a << "/" << b;
  }
}

TEST(CommonSubsequenceTest, UnitFormRefusesLengthsOutsideOneToFifty) {
  const std::string fifty(50, 'A'), fiftyOne(51, 'A');
  EXPECT_EQ(Lcs(Units<Unit8>(fifty.c_str()), Units<Unit8>(fifty.c_str())), 50u);
  EXPECT_EQ(Lcs(Units<Unit8>(fiftyOne.c_str()), Units<Unit8>(fiftyOne.c_str())), 0u);
  EXPECT_EQ(Lcs(Units<Unit8>(""), Units<Unit8>("A")), 0u);
}

TEST(CommonSubsequenceTest, CharacterFormSeesFortyNineCodePoints) {
  const UniString sixty = Str(std::string(60, 'Q').c_str());
  EXPECT_EQ(LcsLength(&sixty, &sixty), 49u);
  const UniString empty;
  EXPECT_EQ(LcsLength(&sixty, &empty), 0u);
  EXPECT_EQ(LcsLength(&sixty, nullptr), 0u);
  // A surrogate pair is one character: 48 'A' and one pair are 49 characters,
  // so the 'B' after them is cut.
  std::u16string units(48, u'A');
  units += u"\xD83D\xDE00";
  const UniString withPair = Str16(units + u"B");
  const UniString plain = Str16(units + u"C");
  EXPECT_EQ(LcsLength(&withPair, &plain), 49u);
  const UniString other = Str16(std::u16string(48, u'A') + u"\xD83D\xDE01");
  EXPECT_EQ(LcsLength(&withPair, &other), 48u);
}

TEST(CommonSubsequenceTest, CompareIgnoringSpacesInBothForms) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {{"A B", "AB", 0}, {"AB", "A B", 0}, {"AB ", "AB", 1},  {"AB", "AB ", -1},
               {"ABC", "AB", 1}, {"AB", "ABC", -1}, {"ABD", "ABC", 2}, {"A C", "AD", -2},
               {"", "", 0},      {"", " ", -1}};
  for (const Case& c : cases) {
    const auto a = Units<Unit8>(c.a), b = Units<Unit8>(c.b);
    EXPECT_EQ(CompareIgnoringSpaces(a.data(), static_cast<std::uint32_t>(a.size()), b.data(),
                                    static_cast<std::uint32_t>(b.size())),
              c.expected)
        << c.a << "/" << c.b;
    EXPECT_EQ(CompareIgnoringSpacesTerminated(a.c_str(), b.c_str()), c.expected)
        << c.a << "/" << c.b;
  }
}

TEST(CommonSubsequenceTest, CollapseDoubledUnits) {
  struct Case {
    const char* in;
    const char* out;
    bool changed;
  } cases[] = {{"ABBA", "ABA", true}, {"ABC", "ABC", false}, {"AAAB", "AB", true},
               {"A", "A", false},     {"MUELLER", "MUELER", true}};
  for (const Case& c : cases) {
    auto units = Units<Unit16>(c.in);
    std::uint32_t length = static_cast<std::uint32_t>(units.size());
    EXPECT_EQ(CollapseDoubledUnits(units.data(), length), c.changed) << c.in;
    EXPECT_EQ(units.substr(0, length), Units<Unit16>(c.out)) << c.in;
  }
}

}  // namespace
