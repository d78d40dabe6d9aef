// The coded reference values written into a result record: street values
// with their joining bits, the level checks of the codes, and the marking
// of element kinds that received no value.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class WordProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_results;
};

std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

class ReferenceWordAssignmentTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    probe = std::make_unique<WordProbe>(Arguments(Country::kDEU, kProcessBatch));
    probe->m_results.AppendNew();
    state.Reset();
  }
  // Assigns "values¤codes" (Latin-1, '¤' written as \xA4) to result 0.
  bool Assign(const char* coded) {
    reference.m_ausTexts[kReferenceValuesCodes] = Text(coded);
    return probe->AssignResultWords(state, reference, snapshot, 0);
  }
  std::string List(std::uint64_t entry, int list) {
    return Narrow(Result().GetStreetElementList(entry, list).JoinText());
  }
  CandidateRecord& Result() { return probe->m_results[0]; }
  ElementMatch& Match(std::uint64_t row, std::int64_t kind) { return state.m_rows[row].m_aMatches[kind]; }

  std::unique_ptr<WordProbe> probe;
  MatchState state{&allocator};
  CandidateReference reference{&allocator};
  CandidateAttributes snapshot{&allocator};
};

TEST_F(ReferenceWordAssignmentTest, StreetPartsAndJoiningBits) {
  struct Case {
    const char* coded;
    const char* pre;
    const char* name;
    const char* post;
    std::uint32_t joins;
  };
  const Case cases[] = {
      {"RUE__VICTOR HUGO__\xA4S1", "RUE", "VICTOR HUGO", "", 0x1},
      {"RUE __VICTOR HUGO__\xA4S1", "RUE", "VICTOR HUGO", "", 0x0},
      {"__MAIN__ST\xA4S1", "", "MAIN", "ST", 0x2},
      {"__MAIN__ ST\xA4S1", "", "MAIN", "ST", 0x0},
      {"__CHAUSSEESTRASSE__\xA4S1", "", "CHAUSSEESTRASSE", "", 0x0},
  };
  for (const Case& c : cases) {
    Result().Clear();
    EXPECT_TRUE(Assign(c.coded)) << c.coded;
    ASSERT_EQ(Result().GetStreetCount(), 1u) << c.coded;
    EXPECT_EQ(List(0, 3), c.pre) << c.coded;
    EXPECT_EQ(List(0, 2), c.name) << c.coded;
    EXPECT_EQ(List(0, 4), c.post) << c.coded;
    EXPECT_EQ(Result().GetStreetAttr1(0), c.joins) << c.coded;
    EXPECT_EQ(Result().GetStreetAttr3(0), 0x40000000u) << c.coded;
    EXPECT_EQ(probe->GetStatus(), 0) << c.coded;
  }
}

TEST_F(ReferenceWordAssignmentTest, NumberedGermanStreetAndEmptyValue) {
  EXPECT_TRUE(Assign("__B 27__\xA4S1"));
  EXPECT_EQ(Result().GetStreetLevelFlags(0), 0x1001u);
  Result().Clear();
  EXPECT_TRUE(Assign("__B 27__STR\xA4S1"));
  EXPECT_EQ(Result().GetStreetLevelFlags(0), 0x1u);
  // Four separators at level 1 empty the entry.
  Result().Clear();
  EXPECT_TRUE(Assign("____\xA4S1"));
  ASSERT_EQ(Result().GetStreetCount(), 1u);
  EXPECT_EQ(List(0, 2), "");
  EXPECT_EQ(Result().GetStreetAttr1(0), 0u);
}

TEST_F(ReferenceWordAssignmentTest, BadCodesAndShortValuesGive206) {
  // A level digit outside 1-6 is skipped; the other pairs are written.
  EXPECT_FALSE(Assign("__NORD__|__SUED__\xA4S7|S1"));
  EXPECT_EQ(probe->GetStatus(), 206);
  ASSERT_EQ(Result().GetStreetCount(), 1u);
  EXPECT_EQ(List(0, 2), "SUED");
  // Four parts: only the level handling and the form flags.
  probe->SetStatus(0);
  Result().Clear();
  Assign("A_B_C_D\xA4S1");
  EXPECT_EQ(probe->GetStatus(), 206);
  ASSERT_EQ(Result().GetStreetCount(), 1u);
  EXPECT_EQ(List(0, 2), "");
  EXPECT_EQ(Result().GetStreetAttr3(0), 0x40000000u);
  // A short code, a code without level and a level-5 street read nothing.
  probe->SetStatus(0);
  Result().Clear();
  EXPECT_FALSE(Assign("__X__\xA4S"));
  EXPECT_TRUE(Assign("__X__\xA4"));
  EXPECT_EQ(Result().GetStreetCount(), 0u);
  probe->SetStatus(0);
  EXPECT_TRUE(Assign("__X__\xA4S5"));
  EXPECT_EQ(Result().GetStreetCount(), 0u);
}

TEST_F(ReferenceWordAssignmentTest, KindsWithoutValueAreMarkedOrReset) {
  CandidateRecord& r = Result();
  r.AddBuildingEntry(0x1, 0, 0);
  Match(0, kTermBuilding).m_i32Kind = 3;
  Match(0, kTermBuilding).m_i32Quality = 7;
  Match(0, kTermSubBuilding).m_i32Kind = 4;
  Match(0, kTermSubBuilding).m_i32Quality = 7;
  Match(0, kTermOrganization).m_i32Kind = 4;
  Match(0, kTermOrganization).m_i32Quality = 6;  // weak matches stay
  EXPECT_TRUE(Assign("__MAIN__ST\xA4S1"));
  // The building is present in the result but not confirmed.
  EXPECT_EQ(Match(0, kTermBuilding).m_i32Kind, 2);
  EXPECT_EQ(Match(0, kTermBuilding).m_i32Quality, 4);
  // No sub-building entry: the match is reset.
  EXPECT_EQ(Match(0, kTermSubBuilding).m_i32Kind, 0);
  EXPECT_EQ(Match(0, kTermOrganization).m_i32Kind, 4);

  // A street match of quality 4 keeps the input's street: origin 1, and the
  // street counts as not seen (its entry is marked).
  r.Clear();
  r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(0, 2, Text("HAUPTSTR"));
  Match(0, kTermStreet).m_i32Kind = 4;
  Match(0, kTermStreet).m_i32Quality = 4;
  EXPECT_TRUE(Assign("__HAUPTSTRASSE__\xA4S1"));
  EXPECT_EQ(Match(0, kTermStreet).m_i32OriginCode, 1);
  EXPECT_EQ(List(0, 2), "HAUPTSTR");
  EXPECT_EQ(Match(0, kTermStreet).m_i32Kind, 2);
}

TEST_F(ReferenceWordAssignmentTest, SecondEntryOfTheLevelGoesToTheResidue) {
  CandidateRecord& r = Result();
  r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(0, 2, Text("ERSTE"));
  r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(1, 2, Text("ZWEITE"));
  EXPECT_TRUE(Assign("__CHAUSSEESTRASSE__\xA4S1"));
  ASSERT_EQ(r.GetStreetCount(), 1u);
  EXPECT_EQ(List(0, 2), "CHAUSSEESTRASSE");
  ASSERT_EQ(r.GetResidueCount(), 1u);
}

}  // namespace
}  // namespace QV
