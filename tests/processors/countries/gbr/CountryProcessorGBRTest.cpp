// The British processor's construction and its building-reading helper.

#include <gtest/gtest.h>

#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

using CountryProcessorGBRTest = GbrTest;

// These tests check the values a British processor holds once constructed, and then its test of
// whether a street can be read as a building. Each adds a parse candidate before calling Make,
// whose first argument is the reference version and whose second, where given, is the process
// mode. The loop shows that the margins and options do not depend on the mode.
TEST_F(CountryProcessorGBRTest, ConstructionValuesOfEveryLevel) {
  AddParseCandidates(1);
  for (const int mode : {kProcessBatch, kProcessInteractive, kProcessFastCompletion}) {
    auto p = Make(0, mode);
    EXPECT_EQ(p->ScoreMarginA(), 1300) << mode;
    EXPECT_EQ(p->ScoreMarginB(), 5000) << mode;
    EXPECT_EQ(p->MergeValue(), 1);
    EXPECT_TRUE(p->SplitsSearchTermWords());
    // The mask checks a single bit, so other options may be set without failing the test.
    EXPECT_EQ(p->m_ui32ScoreOptions & 0x1u, 0x1u);
    EXPECT_EQ(p->m_ui16ElementOptions & 0x200u, 0x200u);
  }
}

TEST_F(CountryProcessorGBRTest, CountryOptionsOnlyAboveLevelFive) {
  AddParseCandidates(1);
  struct Case {
    std::uint16_t level;
    bool set;
  };
  // 5 and 6 lie on either side of the limit: 5 is still too low to set the bits, 6 sets them.
  for (const Case c : {Case{5, false}, Case{6, true}}) {
    auto p = Make(c.level);
    EXPECT_EQ(p->Settings().m_ui16ReferenceVersion, c.level);
    EXPECT_EQ((p->m_ui32CountryOptions & 0x10) != 0, c.set) << c.level;
    EXPECT_EQ((p->m_ui32CountryOptions & 0x40) != 0, c.set) << c.level;
    // The base's own British value: result merging above level 5.
    EXPECT_EQ(p->m_bGbrAreFlag != 0, c.set) << c.level;
  }
}

TEST_F(CountryProcessorGBRTest, StreetReadableAsBuildingWithoutAWord) {
  AddParseCandidates(1);
  auto p = Make(0);
  struct Case {
    const char* name;
    bool expected;
  };
  // The pairs show that neither letter case nor a street-type word settles the answer: THE AVENUE
  // passes in both spellings, while HIGH STREET and Station Road fail.
  for (const Case c : {Case{"HIGH STREET", false}, Case{"THE AVENUE", true}, Case{"MALL", true},
                       Case{"OLD CHURCH LANE", true}, Case{"the avenue", true},
                       Case{"Station Road", false}}) {
    CandidateRecord r(&allocator);
    AddStreet(r, 0x1, c.name);
    EXPECT_EQ(p->IsStreetReadableAsBuilding(r, 0, UniString(&allocator)), c.expected) << c.name;
  }
  CandidateRecord none(&allocator);
  // With no street entry, index 0 points at nothing, and the answer must be false.
  EXPECT_FALSE(p->IsStreetReadableAsBuilding(none, 0, UniString(&allocator)));
}

TEST_F(CountryProcessorGBRTest, StreetReadableAsBuildingWithAWord) {
  AddParseCandidates(1);
  auto p = Make(0);
  CandidateRecord r(&allocator);
  AddStreet(r, 0x1, "HIGH STREET");
  // Without a word HIGH STREET is refused, so here the word decides: HOUSE turns the answer to
  // true, MANCHESTER does not.
  EXPECT_TRUE(p->IsStreetReadableAsBuilding(r, 0, T("HOUSE")));
  EXPECT_FALSE(p->IsStreetReadableAsBuilding(r, 0, T("MANCHESTER")));
}

}  // namespace
}  // namespace QV::ProcessorTesting
