// The chome split of a level-1 street and the residue check.

#include "tests/processors/countries/jpn/JapaneseProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Runs SplitBareStreets on a candidate built by hand and reads the street, locality and building
// entries back. AddStreet takes the level flags, then the name, the part and the whole text; list
// 2 of a street is read back as its name and list 0 as its whole text. The last test uses
// PrepareCandidateForRules on candidates held by the processor itself, because the result depends
// on how many there are.
class JapaneseChomeSplitTest : public JapaneseProcessorFixture {};

TEST_F(JapaneseChomeSplitTest, NumberTextIsCutAfterTheChome) {
  struct Case {
    const char* number;
    bool level2;
    const char* name;
    const char* part;       // of street 0 after the split
    const char* newLevel2;  // name of the added level-2 street, or nullptr
  };
  // What follows 丁目 is cut at the dash: 5-3 gives level 2 the 5 and leaves 3 as the part. Without
  // a dash, as in 12番地 or 5番3, all of it goes to level 2 and no part remains. Spaces around the
  // dash are kept. An empty newLevel2 still means that an entry was added, only without text.
  const Case cases[] = {
      {"銀座四丁目5-3", false, "銀座四丁目", "3", "5"},
      {"銀座四丁目5-3", true, "銀座四丁目", "5-3", nullptr},
      {"銀座四丁目12番地", false, "銀座四丁目", "<none>", "12番地"},
      {"銀座四丁目5番3", false, "銀座四丁目", "<none>", "5番3"},
      {"銀座四丁目", false, "銀座四丁目", "<none>", ""},
      {"銀座四丁目5 - 3", false, "銀座四丁目", " 3", "5 "},
  };
  for (const Case& c : cases) {
    auto p = Make();
    auto cand = Candidate();
    AddStreet(*cand, 0x1, nullptr, c.number);
    // A level-2 street that is already there keeps its text, so the rest, 5-3, stays together as
    // the part of level 1.
    if (c.level2) AddStreet(*cand, 0x2, "X");
    p->SplitBareStreets(*cand);
    EXPECT_EQ(StreetList(*cand, 0, 2), c.name) << c.number;
    EXPECT_EQ(StreetPart(*cand, 0), c.part) << c.number;
    if (c.newLevel2 != nullptr) {
      ASSERT_EQ(cand->GetStreetCount(), 2u) << c.number;
      EXPECT_EQ(cand->GetStreetLevelFlags(1), 0x2u);
      EXPECT_EQ(StreetList(*cand, 1, 2), c.newLevel2) << c.number;
    } else {
      EXPECT_EQ(StreetList(*cand, 1, 2), "X");
    }
  }
}

TEST_F(JapaneseChomeSplitTest, TextsWithoutACutStayAsTheyAre) {
  // The first text has 丁目 with nothing before it, the second has no 丁目 at all.
  for (const char* number : {"丁目3", "銀座5-3"}) {
    auto p = Make();
    auto cand = Candidate();
    AddStreet(*cand, 0x1, "N", number);
    p->SplitBareStreets(*cand);
    EXPECT_EQ(StreetList(*cand, 0, 2), "N") << number;
    EXPECT_EQ(StreetPart(*cand, 0), number);
    EXPECT_EQ(cand->GetStreetCount(), 1u);
  }
  // No part sub-entry: never split.
  auto p = Make();
  auto cand = Candidate();
  AddStreet(*cand, 0x1, "銀座四丁目5-3");
  p->SplitBareStreets(*cand);
  EXPECT_EQ(StreetList(*cand, 0, 2), "銀座四丁目5-3");
  // A whole text holding 丁目 stops everything.
  auto chome = Candidate();
  AddStreet(*chome, 0x1, "N", "銀座四丁目5-3", "四丁目");
  p->SplitBareStreets(*chome);
  EXPECT_EQ(StreetList(*chome, 0, 2), "N");
}

TEST_F(JapaneseChomeSplitTest, AreaNameOfTheWholeTextMoves) {
  {
    auto p = Make();
    auto cand = Candidate();
    // With no localities present, 銀座 goes to a new level-3 entry (0x44), and an empty level-2
    // entry (0x42) is put in before it.
    AddStreet(*cand, 0x1, nullptr, "四丁目5-3", "銀座");
    p->SplitBareStreets(*cand);
    ASSERT_EQ(cand->GetLocalityCount(), 2u);
    EXPECT_EQ(cand->GetLocalityLevelFlags(0), 0x42u);
    EXPECT_EQ(LocalityList(*cand, 0), "");
    EXPECT_EQ(cand->GetLocalityLevelFlags(1), 0x44u);
    EXPECT_EQ(LocalityList(*cand, 1), "銀座");
    EXPECT_EQ(StreetList(*cand, 0, 0), "");
    EXPECT_EQ(StreetList(*cand, 0, 2), "四丁目");
  }
  {
    auto p = Make();
    auto cand = Candidate();
    // The 0x4 level is taken here, so the name goes to 0x42 instead.
    cand->SetLocalityElementListText(cand->AddLocalityEntry(0x4), 1, U8("A"));
    AddStreet(*cand, 0x1, nullptr, "四丁目5-3", "銀座");
    p->SplitBareStreets(*cand);
    ASSERT_EQ(cand->GetLocalityCount(), 2u);
    EXPECT_EQ(cand->GetLocalityLevelFlags(1), 0x42u);
    EXPECT_EQ(LocalityList(*cand, 1), "銀座");
  }
  {
    auto p = Make();
    auto cand = Candidate();
    // Both entries are without text but still count as taken, which leaves a building entry as the
    // place for the name.
    cand->AddLocalityEntry(0x4);
    cand->AddLocalityEntry(0x2);
    AddStreet(*cand, 0x1, nullptr, "四丁目5-3", "銀座");
    p->SplitBareStreets(*cand);
    ASSERT_EQ(cand->GetBuildingCount(), 1u);
    EXPECT_EQ(Utf8(cand->GetBuildingElementList(0, 1).JoinText()), "銀座");
  }
}

TEST_F(JapaneseChomeSplitTest, ResidueChomeClosesOnlyAmongSeveral) {
  auto build = [&](CandidateRecord& c, const char* street) {
    AddStreet(c, 0x1, street);
    c.SetResidueElementListText(c.AddResidueEntry(0, 0), 1, U8("四丁目"));
  };
  {
    auto p = Make();
    CandidateRecord& first = p->m_candidates.AppendNew();
    build(first, "銀座");
    // The empty second candidate is there only to make several. The reference to the first is used
    // after this append, so the test relies on the list keeping its elements in place.
    p->m_candidates.AppendNew();
    p->PrepareCandidateForRules(first);
    EXPECT_FALSE(first.IsActive());
    CandidateRecord& chome = p->m_candidates.AppendNew();
    // Same residue as the first candidate, but this street holds the chome itself and so stays
    // open.
    build(chome, "銀座四丁目");
    p->PrepareCandidateForRules(chome);
    EXPECT_TRUE(chome.IsActive());
  }
  // A new processor, so that the same 銀座 candidate that was closed above is now the only one.
  auto p = Make();
  CandidateRecord& only = p->m_candidates.AppendNew();
  build(only, "銀座");
  p->PrepareCandidateForRules(only);
  EXPECT_TRUE(only.IsActive());
}

}  // namespace
}  // namespace QV::ProcessorTesting
