/*
 * Tests MoveLevelDuplicatesToResidue, which keeps the first value of each level in a list and
 * moves later ones of the same level to the residue list. Only lists with more than five values
 * are handled. The fixture gives each value a token of its own and records where it starts, so a
 * residue can be traced back to the value it came from. The last test reaches the step through
 * CheckCandidates, after the levels have been assigned.
 */
#include "parse/grammars/finishing/LevelDuplicates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parse/CountryFinishing.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;

class LevelDuplicatesTest : public ::testing::Test {
 protected:
  // p and whole must be declared before ws, which is built from both in the constructor body. The
  // single appended value set is the one Result returns.
  LevelDuplicatesTest()
      : p(Country::kDEU), whole(TokenRange::ConstructWhole(p.parser->GetTokenizer())) {
    ws = std::make_unique<ParseWorkspace>(p.region.get(), whole);
    ws->CountryIndex = Country::kDEU;
    ws->SavedValueSets.AppendNew();
  }
  ParseResult& Result() { return ws->SavedValueSets[0]; }
  // Appends one value per level to `list`, value i over a token of its own
  // starting at token position starts[i].
  template <class List>
  void Fill(List& list, const std::vector<std::uint32_t>& levels) {
    for (std::uint32_t level : levels) {
      auto& v = list[list.AppendNew()];
      v.Level = level;
      // The letter comes from the count of values so far, giving WA, WB and so on. Since starts
      // keeps growing over several Fill calls, numbering runs on through all lists until it is
      // cleared.
      v.range = p.AddText(u"W" + std::u16string(1, static_cast<char16_t>(u'A' + starts.size())));
      starts.push_back(v.range.GetStart());
    }
  }
  template <class List>
  std::vector<std::uint32_t> Levels(const List& list) {
    std::vector<std::uint32_t> out;
    for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(list[i].Level);
    return out;
  }
  // The value numbers (by order of filling) the residues were made from.
  std::vector<std::size_t> ResidueSources() {
    std::vector<std::size_t> out;
    const auto& residues = Result().ResidueList;
    for (std::uint64_t i = 0; i < residues.Count(); ++i) {
      // A residue carries only the range of the value and no texts, so its start token is the only
      // way to find its source.
      EXPECT_TRUE(residues[i].AllEmpty());
      for (std::size_t k = 0; k < starts.size(); ++k) {
        if (starts[k] == residues[i].range.GetStart()) out.push_back(k);
      }
    }
    return out;
  }
  ParserOnRegion p;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
  std::vector<std::uint64_t> starts;
};

TEST_F(LevelDuplicatesTest, StreetLevelsKeepTheFirstOfEachLevel) {
  // Values 0, 2 and 4 are the first of levels 1, 2 and 4. Values 1 and 3 repeat level 1 and value
  // 5 repeats level 2, so those three move.
  Fill(Result().StreetList, {1, 1, 2, 1, 4, 2});
  EXPECT_TRUE(MoveLevelDuplicatesToResidue(Result()));
  EXPECT_EQ(Levels(Result().StreetList), (std::vector<std::uint32_t>{1, 2, 4}));
  EXPECT_EQ(ResidueSources(), (std::vector<std::size_t>{1, 3, 5}));
}

TEST_F(LevelDuplicatesTest, ListsOfFiveOrFewerAreLeftAlone) {
  // Five equal levels are the largest list that is left alone; the next test has six and loses
  // five.
  Fill(Result().ContactList, {1, 1, 1, 1, 1});
  Fill(Result().HouseNumberList, {1, 1, 1, 1, 1, 1, 1});  // not a checked list
  MoveLevelDuplicatesToResidue(Result());
  EXPECT_EQ(Result().ContactList.Count(), 5u);
  EXPECT_EQ(Result().HouseNumberList.Count(), 7u);
  EXPECT_EQ(Result().ResidueList.Count(), 0u);
}

TEST_F(LevelDuplicatesTest, SixOfOneLevelLeaveTheFirst) {
  Fill(Result().ContactList, {1, 1, 1, 1, 1, 1});
  MoveLevelDuplicatesToResidue(Result());
  EXPECT_EQ(Result().ContactList.Count(), 1u);
  EXPECT_EQ(Result().ContactList[0].range.GetStart(), starts[0]);
  EXPECT_EQ(ResidueSources(), (std::vector<std::size_t>{1, 2, 3, 4, 5}));
}

TEST_F(LevelDuplicatesTest, AValueOfSeveralLevelsIsClaimedOnce) {
  // In the first row the 3 claims level 1 only, so the first 2 can still claim level 2; the 1 and
  // the second 2 then find their levels taken. In the second row, repeated 0 and 64 are no
  // duplicates, as only levels 1 to 32 are claimed.
  const struct {
    std::vector<std::uint32_t> levels, kept;
    std::vector<std::size_t> moved;
  } cases[] = {
      {{3, 2, 1, 2, 0, 0}, {3, 2, 0, 0}, {2, 3}},
      {{0, 0, 64, 0, 64, 0, 128}, {0, 0, 64, 0, 64, 0, 128}, {}},
      {{32, 32, 16, 8, 4, 2, 1}, {32, 16, 8, 4, 2, 1}, {1}},
  };
  for (const auto& c : cases) {
    Result().LocalityList.DestroyValues();
    Result().ResidueList.DestroyValues();
    // Without this, value numbers would go on from the previous row and the expected sources,
    // which count from 0, would not match.
    starts.clear();
    Fill(Result().LocalityList, c.levels);
    MoveLevelDuplicatesToResidue(Result());
    EXPECT_EQ(Levels(Result().LocalityList), c.kept);
    EXPECT_EQ(ResidueSources(), c.moved);
  }
}

TEST_F(LevelDuplicatesTest, TheCandidateChecksRunIt) {
  // The level assignment runs first and gives six of the seven levels 1 to
  // 6 by input order; the seventh keeps level 2, which the first holds.
  Fill(Result().BuildingList, {2, 2, 2, 2, 2, 2, 2});
  // The delivery-phrase check answers false for a result without streets.
  EXPECT_EQ(CheckCandidates(*ws, *p.parser), 0);
  // The first building keeps 2, so the second gets 1 and the next ones go on from 4 up to 32.
  // Without the duplicate step a seventh entry of level 2 would still end this list.
  EXPECT_EQ(Levels(Result().BuildingList), (std::vector<std::uint32_t>{2, 1, 4, 8, 16, 32}));
  EXPECT_EQ(ResidueSources(), (std::vector<std::size_t>{6}));
}

}  // namespace
}  // namespace QV
