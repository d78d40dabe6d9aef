// Building and sub-building terms with their numbers apart and merged, and
// the number compaction.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::TestWorkspace;
using ProcessorTesting::Text;

// Sends one building entry, the name in element list 1 and the number 2 in list 0 of its part,
// through the marking under the given country's rules. Each term of the building row comes back as
// entry text, a bar, then number text, so nothing after the bar means the term holds no separate
// number. The set hides the order of the terms and any repeats.
std::set<std::string> BuildingTexts(std::int32_t country, const char* name) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, country);
  CandidateRecord candidate(&allocator);
  candidate.AddBuildingEntry(1, 0, 0);
  candidate.SetBuildingElementListText(0, 1, Text(&allocator, name));
  candidate.AddBuildingPart(0);
  candidate.SetBuildingPartElementListText(0, 0, 0, Text(&allocator, "2"));
  work.MarkBuildingsSubBuildingsOrganizations(candidate, 0);
  std::set<std::string> texts;
  const InputTermRow& row = work.m_inputTermRows[kTermBuilding];
  for (std::uint64_t i = 0; i < row.Count(); ++i) {
    texts.insert(Narrow(row[i].m_usEntryText) + "|" + Narrow(row[i].m_usNumberText));
  }
  // Masked, so other flags of candidate 0 may be set too. A failure here still returns the texts
  // for the caller to compare.
  EXPECT_EQ(work.m_aCandidateTable[0].m_ui32Flags & 0x2, 0x2u);
  return texts;
}

using Texts = std::set<std::string>;

TEST(BuildingTermsTest, NumbersBeforeAndAfterTheName) {
  EXPECT_EQ(BuildingTexts(Country::kDEU, "ROSE"), (Texts{"ROSE|2", "2 ROSE|", "ROSE 2|"}));
  EXPECT_EQ(BuildingTexts(Country::kCAN, "ROSE"), (Texts{"ROSE|2", "2 ROSE|"}));
  EXPECT_EQ(BuildingTexts(Country::kFRA, "ROSE"), (Texts{"ROSE|2", "ROSE 2|"}));
  EXPECT_EQ(BuildingTexts(Country::kGBR, "ROSE"), (Texts{"ROSE|2", "2 ROSE|"}));
  // Same country as the line above, so here the word decides the order: UNIT takes its number
  // after it, ROSE before it.
  EXPECT_EQ(BuildingTexts(Country::kGBR, "UNIT"), (Texts{"UNIT|2", "UNIT 2|"}));
}

TEST(BuildingTermsTest, BuildingNamesGoToTheWordList) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kDEU);
  // Each pass marks a fresh record with the same name, so only the candidate index c tells the two
  // apart.
  for (std::uint64_t c = 0; c < 2; ++c) {
    CandidateRecord candidate(&allocator);
    candidate.AddBuildingEntry(1, 0, 0);
    candidate.SetBuildingElementListText(0, 8, Text(&allocator, "Rose House"));
    work.MarkBuildingsSubBuildingsOrganizations(candidate, c);
  }
  // Equal names share one record. The assertion must stop the test on an empty list, since the
  // next lines read element 0.
  ASSERT_EQ(work.m_wordRecords.Count(), 1u);
  // One bit for each candidate index: 1 << 0 for the first pass and 1 << 1 for the second give
  // 0x3.
  EXPECT_EQ(work.m_wordRecords[0].m_bsCandidates.Words()[0], 0x3u);
  EXPECT_EQ(work.m_wordRecords[0].m_i64Value, 2);
}

TEST(BuildingTermsTest, ANewZealandLevelIsOneTerm) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kNZL);
  CandidateRecord candidate(&allocator);
  candidate.AddSubBuildingEntry(1, 0, 0);
  candidate.SetSubBuildingElementListText(0, 2, Text(&allocator, "LEVEL"));
  candidate.AddSubBuildingPart(0);
  candidate.SetSubBuildingPartElementListText(0, 0, 0, Text(&allocator, "3"));
  work.MarkBuildingsSubBuildingsOrganizations(candidate, 0);
  const InputTermRow& row = work.m_inputTermRows[kTermSubBuilding];
  // A count of one rules out a second form beside the merged text, such as LEVEL with the 3 kept
  // apart.
  ASSERT_EQ(row.Count(), 1u);
  EXPECT_EQ(Narrow(row[0].m_usEntryText), "LEVEL 3");
  // Compares the whole flag word, so any bit besides 0x100 fails the test, unlike the masked check
  // in BuildingTexts.
  EXPECT_EQ(work.m_aCandidateTable[0].m_ui32Flags, 0x100u);
}

TEST(BuildingTermsTest, ACanadianHashDescriptorLeavesTheCandidate) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kCAN);
  CandidateRecord candidate(&allocator);
  candidate.AddSubBuildingEntry(1, 0, 0);
  candidate.GetSubBuildingElementList(0, 2).AppendValue(Text(&allocator, "#"), 0, 0);
  candidate.AddSubBuildingPart(0);
  candidate.SetSubBuildingPartElementListText(0, 0, 0, Text(&allocator, "12"));
  work.MarkBuildingsSubBuildingsOrganizations(candidate, 0);
  // The marking edits the candidate passed to it: the hash is gone from list 2 afterwards, and bit
  // 0x4000 of the second change-flag word is set.
  EXPECT_TRUE(candidate.GetSubBuildingElementList(0, 2).JoinText().IsEmpty());
  EXPECT_EQ(candidate.m_aui32ChangeFlags[1] & 0x4000, 0x4000u);
  // The number 12 must still give a term once its descriptor is gone; the wording and count of the
  // terms are left open.
  EXPECT_NE(work.m_inputTermRows[kTermSubBuilding].Count(), 0u);
}

TEST(BuildingTermsTest, CompactNumbers) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kGBR);
  // A space between digit and letter goes (12 A to 12A), but a hash between digits turns into a
  // space, so 12#4 does not run together as 124. With dots false, the dot in 1.5 becomes a space
  // while the one after ST stays.
  struct Case {
    const char* text;
    bool dots;
    const char* result;
    bool changed;
  } cases[] = {
      {"12-14", false, "12-14", false}, {"12 A", false, "12A", true},
      {"12#4", false, "12 4", true},    {"ST. 4", false, "ST.4", true},
      {"1.5", true, "1.5", false},      {"1.5", false, "1 5", true},
  };
  for (const Case& c : cases) {
    UniString text = Text(&allocator, c.text);
    // The call rewrites text in place and returns whether it changed, so the result is read only
    // afterwards.
    EXPECT_EQ(work.CompactNumberText(text, c.dots), c.changed) << c.text;
    EXPECT_EQ(Narrow(text), c.result) << c.text;
  }
}

// A Turkish building name that is only a building word becomes the entry's
// trailing descriptor: the name is empty and the number alone is a term.
TEST(BuildingTermsTest, ATurkishBuildingWordAloneBecomesTheDescriptor) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kTUR);
  CandidateRecord candidate(&allocator);
  candidate.AddBuildingEntry(1, 0, 0);
  candidate.SetBuildingElementListText(0, 1, Text(&allocator, "BLOK"));
  candidate.AddBuildingPart(0);
  candidate.SetBuildingPartElementListText(0, 0, 0, Text(&allocator, "2"));
  work.MarkBuildingsSubBuildingsOrganizations(candidate, 0);
  // The word is moved, not copied: list 3 receives it and list 1 ends empty.
  EXPECT_EQ(Narrow(candidate.GetBuildingElementList(0, 3).JoinText()), "BLOK");
  EXPECT_TRUE(candidate.GetBuildingElementList(0, 1).JoinText().IsEmpty());
  const InputTermRow& row = work.m_inputTermRows[kTermBuilding];
  ASSERT_EQ(row.Count(), 1u);
  // With no name left, the number itself is the entry text.
  EXPECT_EQ(Narrow(row[0].m_usEntryText), "2");
}

}  // namespace
}  // namespace QV
