// Level lists of the country rules and the candidate limit.

#include <gtest/gtest.h>

#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;

// Checks the helpers that keep entry levels distinct, exchange them and look up matches by level,
// along with the limit on the number of candidates. The level lists hold one-based levels, of
// which 1 to 5 can be assigned, whereas SwapEntryLevels takes zero-based ones. Distinct wraps the
// in-place list helper so that a whole list can be compared in one line.
class LevelHelpersTest : public CountryProcessorFixture {
 protected:
  std::vector<std::uint64_t> Distinct(std::vector<std::uint64_t> in) {
    CountryProcessor::LevelList levels(&allocator, 1);
    for (std::uint64_t v : in) levels.Append(&v);
    CountryProcessor::MakeLevelsDistinct(levels);
    std::vector<std::uint64_t> out;
    for (std::uint64_t i = 0; i < levels.Count(); ++i) out.push_back(levels[i]);
    return out;
  }
};

TEST_F(LevelHelpersTest, MakeLevelsDistinct) {
  using V = std::vector<std::uint64_t>;
  // The results fit a walk from the front in which a repeated or out-of-range level takes the
  // lowest one not held by an earlier entry. In {3, 3} the first entry becomes 1, after which the
  // second 3 is unique and stays.
  EXPECT_EQ(Distinct({1, 1, 1}), (V{1, 2, 3}));
  EXPECT_EQ(Distinct({3, 3}), (V{1, 3}));
  EXPECT_EQ(Distinct({6, 6}), (V{1, 2}));
  EXPECT_EQ(Distinct({2, 6}), (V{2, 1}));
  // Six entries cannot share five levels, so the last 5 finds nothing free and remains a
  // duplicate.
  EXPECT_EQ(Distinct({1, 2, 3, 4, 5, 5}), (V{1, 2, 3, 4, 5, 5}));
  EXPECT_EQ(Distinct({6}), (V{1}));
  EXPECT_EQ(Distinct({}), (V{}));
}

TEST_F(LevelHelpersTest, AssignFreeLevel) {
  CountryProcessor::LevelList levels(&allocator, 1);
  for (std::uint64_t v : {1u, 2u, 9u}) {
    std::uint64_t value = v;
    levels.Append(&value);
  }
  // The last argument is how many leading entries block a level. With 2, the entries 1 and 2 are
  // taken and the 9 becomes 3; with 0 nothing is taken and it becomes 1.
  CountryProcessor::AssignFreeLevel(2, levels, 2);
  EXPECT_EQ(levels[2], 3u);
  CountryProcessor::AssignFreeLevel(2, levels, 0);
  EXPECT_EQ(levels[2], 1u);
  CountryProcessor::AssignFreeLevel(7, levels, 2);  // past the list: nothing
  EXPECT_EQ(levels.Count(), 3u);
}

TEST_F(LevelHelpersTest, CandidateLimitCountsBothLists) {
  AddParseCandidates(20);
  struct Probe : CountryProcessor {
    using CountryProcessor::CountryProcessor;
    using CountryProcessor::IsCandidateCountWithinLimit;
    using CountryProcessor::m_addedCandidates;
  } p(Arguments(Country::kDEU, kProcessBatch));
  // 20 parse candidates and 10 added ones make 30, which is still within the limit; the next one
  // makes 31 and exceeds it.
  for (int i = 0; i < 10; ++i) p.m_addedCandidates.AppendNew();
  EXPECT_TRUE(p.IsCandidateCountWithinLimit());
  p.m_addedCandidates.AppendNew();
  EXPECT_FALSE(p.IsCandidateCountWithinLimit());
}

TEST_F(LevelHelpersTest, SwapEntryLevels) {
  AddParseCandidates(1);
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord c(&allocator);
  c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(0, 2, ProcessorTesting::Text("ERSTE"));
  c.AddStreetEntry(0x2, 0, 0);
  c.SetStreetElementListText(1, 2, ProcessorTesting::Text("ZWEITE"));
  c.AddSubBuildingEntry(0x1, 0, 0);
  c.AddSubBuildingEntry(0x2, 0, 0);
  p.SwapEntryLevels(c, kTermStreet, 0, 1);
  // Sorted by level again: the former level-2 street comes first.
  EXPECT_EQ(c.GetStreetLevel(0), 1u);
  UniString first = c.GetStreetElementList(0, 2).JoinText();
  EXPECT_TRUE(first.EqualsAscii("ZWEITE"));
  EXPECT_EQ(c.GetStreetLevel(1), 2u);
  // Sub-buildings are not swapped; a missing level changes nothing.
  p.SwapEntryLevels(c, kTermSubBuilding, 0, 1);
  EXPECT_EQ(c.GetSubBuildingLevelFlags(0), 0x1u);
  // Zero-based 4 means level 5, which has no entry here.
  p.SwapEntryLevels(c, kTermStreet, 0, 4);
  EXPECT_EQ(c.GetStreetLevel(0), 1u);
}

TEST_F(LevelHelpersTest, MatchedFromAnotherRow) {
  AddParseCandidates(1);
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  MatchState state(&allocator);
  state.Reset();
  // Levels are one-based in this call, so 0 names no level and gives false.
  EXPECT_FALSE(p.IsMatchedFromOtherRow(state, kTermStreet, 0));
  EXPECT_FALSE(p.IsMatchedFromOtherRow(state, kTermStreet, 2));
  EXPECT_EQ(state.m_rows.Count(), 2u);  // rows made up to the level
}

}  // namespace
}  // namespace QV
