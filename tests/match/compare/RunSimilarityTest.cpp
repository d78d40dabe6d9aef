// Run-weighted similarity percentages.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/MatchTestSupport.h"
#include "match/compare/RunSimilarity.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// The expected values fit one rule: a common run of k units earns k times min(k, 3) / 3
// (RunSimilarity2 uses 2 for 3), and the sum is doubled, divided by both lengths and cut to a
// whole percentage. MUELLER against MULLER shares MU and LLER: 2 * (4/3 + 4) / 13 gives 82, and 2
// * (2 + 4) / 13 gives 92.
TEST(RunSimilarityTest, Table) {
  struct Case {
    const char* a;
    const char* b;
    std::int32_t run3;
    std::int32_t run2;
  } cases[] = {
      {"A", "A", 33, 50},          {"AB", "AB", 66, 100},       {"ABC", "ABC", 100, 100},
      {"HELLO", "HALLO", 66, 70},  {"MUELLER", "MULLER", 82, 92}, {"AB", "BA", 16, 25},
      {"ABCDEF", "ABXDEF", 72, 83}, {"ABCXYZ", "XYZABC", 50, 50}, {"STRASSE", "STR", 60, 60},
  };
  for (const Case& c : cases) {
    const auto a8 = Units<Unit8>(c.a), b8 = Units<Unit8>(c.b);
    const std::uint32_t n = static_cast<std::uint32_t>(a8.size());
    const std::uint32_t m = static_cast<std::uint32_t>(b8.size());
    EXPECT_EQ(RunSimilarity3(a8.data(), n, b8.data(), m), c.run3) << c.a << "/" << c.b;
    EXPECT_EQ(RunSimilarity2(a8.data(), n, b8.data(), m), c.run2) << c.a << "/" << c.b;
    // Wider units with the two texts exchanged must give the same percentage, so neither unit
    // width nor argument order may matter.
    const auto a32 = Units<Unit32>(c.a), b32 = Units<Unit32>(c.b);
    EXPECT_EQ(RunSimilarity3(b32.data(), m, a32.data(), n), c.run3);
    EXPECT_EQ(RunSimilarity2OfForms(TestForm<Unit16>(Units<Unit16>(c.a)),
                                    TestForm<Unit16>(Units<Unit16>(c.b))),
              c.run2);
  }
}

TEST(RunSimilarityTest, BoundsAndEmptyForms) {
  const std::string fifty(50, 'A'), fortyNine(49, 'A');
  const auto f = Units<Unit8>(fifty.c_str()), g = Units<Unit8>(fortyNine.c_str());
  EXPECT_EQ(RunSimilarity3(f.data(), 50, f.data(), 50), 0);
  EXPECT_EQ(RunSimilarity2(f.data(), 50, g.data(), 49), 0);
  // 49 units is the longest length rated here; at 50 even a text against itself gives 0.
  EXPECT_EQ(RunSimilarity3(g.data(), 49, g.data(), 49), 100);
  try {
    RunSimilarity3OfForms(Form8(""), Form8(fifty.c_str()));
    FAIL();
  } catch (const QV_TokenListException& e) {
    EXPECT_EQ(e.GetStatus(), 11);
  }
  EXPECT_EQ(RunSimilarity3OfForms(Form8(fifty.c_str()), Form8("A")), 0);
}

}  // namespace
