// British revisions of a result record: a building named BLDG, a short
// second building before a number, the status code of an exact house
// number with a descriptor, and rough house numbers made exact.

#include <gtest/gtest.h>

#include <string>

#include "processors/matching/MatchState.h"
#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

class GbrResultRevisionsTest : public GbrTest {
 protected:
  std::uint64_t AddBuilding(CandidateRecord& c, std::uint32_t level, const char* name,
                            const char* number) {
    const std::uint64_t b = c.AddBuildingEntry(level, 0, 0);
    c.SetBuildingElementListText(b, 1, T(name));
    if (number != nullptr) {
      const std::uint64_t part = c.AddBuildingPart(b);
      c.SetBuildingPartElementListText(b, part, 0, T(number));
    }
    return b;
  }
  std::uint64_t AddStreet(CandidateRecord& c, const char* number) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, T("HIGH STREET"));
    c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, T(number));
    return s;
  }
  static void Levels(MatchState& record, std::uint64_t n) {
    while (record.m_rows.Count() < n) record.m_rows.AppendNew();
  }
};

TEST_F(GbrResultRevisionsTest, ABuildingNamedBldgAloneIsDropped) {
  struct Case {
    const char* name;
    const char* number;
    std::int32_t kind;
    bool dropped;
  };
  const Case cases[] = {
      {"BLDG", nullptr, 2, true},   {"bldg", nullptr, 2, true},  {"BLDG", "5", 2, false},
      {"BLDG", nullptr, 3, false},  {"ACME HOUSE", nullptr, 2, false},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + (k.number != nullptr ? " with a number" : ""));
    CandidateRecord result(&allocator);
    AddBuilding(result, 0x1, k.name, k.number);
    MatchState record(&allocator);
    Levels(record, 1);
    record.MatchAt(0, kTermBuilding)->m_i32Kind = k.kind;
    record.MatchAt(0, kTermBuilding)->m_i32Quality = 7;
    record.MatchAt(0, kTermSubBuilding)->m_usText = T("FLAT 3");
    p->ReviseResultEntries(result, record, 0);
    EXPECT_EQ(result.GetBuildingCount(), k.dropped ? 0u : 1u);
    EXPECT_EQ(record.MatchAt(0, kTermBuilding)->m_i32Kind, k.dropped ? 0 : k.kind);
    EXPECT_EQ(record.MatchAt(0, kTermSubBuilding)->m_i32Kind, k.dropped ? 4 : 0);
    EXPECT_EQ(record.MatchAt(0, kTermSubBuilding)->m_i32Quality, k.dropped ? 7 : 0);
  }
}

TEST_F(GbrResultRevisionsTest, AnExactHouseNumberWithADescriptorGetsSecondCode6) {
  auto p = Make(0);
  for (const bool descriptor : {true, false}) {
    SCOPED_TRACE(descriptor);
    CandidateRecord result(&allocator);
    const std::uint64_t s = AddStreet(result, "12");
    if (descriptor) result.SetStreetPartElementListText(s, 0, 2, T("A"));
    MatchState record(&allocator);
    Levels(record, 1);
    record.m_aResults[0].m_i32Quality = 13;
    p->ReviseResultEntries(result, record, 0);
    EXPECT_EQ(record.m_aResults[0].m_i32Code2, descriptor ? 6 : 0);
  }
}

TEST_F(GbrResultRevisionsTest, AShortSecondBuildingBeforeANumberBecomesAResidue) {
  struct Case {
    const char* second;
    bool residue;
  };
  const Case cases[] = {{"PO 12", true},     {"FLAT 12", true}, {"PO BOX 12", false},
                        {"P1 12", false},    {"PO 12A", false}, {"12", false},
                        {"PO", false}};
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.second);
    CandidateRecord result(&allocator);
    AddBuilding(result, 0x1, "ACME HOUSE", nullptr);
    AddBuilding(result, 0x1, k.second, nullptr);
    MatchState record(&allocator);
    Levels(record, 1);
    p->ReviseResultLocalities(result, record);
    EXPECT_EQ(result.GetBuildingCount(), k.residue ? 1u : 2u);
    ASSERT_EQ(result.GetResidueCount(), k.residue ? 1u : 0u);
    if (k.residue) EXPECT_EQ(Narrow(result.GetResidueElementList(0, 1).JoinText()), k.second);
  }
  // A second level whose building matched keeps the second building.
  CandidateRecord result(&allocator);
  AddBuilding(result, 0x1, "ACME HOUSE", nullptr);
  AddBuilding(result, 0x2, "PO 12", nullptr);
  MatchState record(&allocator);
  Levels(record, 2);
  record.MatchAt(1, kTermBuilding)->m_i32Quality = 7;
  p->ReviseResultLocalities(result, record);
  EXPECT_EQ(result.GetBuildingCount(), 2u);
}

TEST_F(GbrResultRevisionsTest, ARoughHouseNumberOfTwoNumbersIsWrittenWithASlashAndMadeExact) {
  struct Case {
    const char* number;
    const char* term;
    std::int32_t quality;
    std::int64_t start, length;
    const char* written;  // nullptr: left as it was
  };
  const Case cases[] = {
      {"12-14", "12-14 HIGH STREET", 9, 0, 5, "12/14"},
      // A span past the term's end is cut to the text.
      {"12-14", "12-14", 9, 0, 40, "12/14"},
      {"12-14", "12/14 HIGH STREET", 9, 0, 5, nullptr},
      {"12-14", "12-14 HIGH STREET", 8, 0, 5, nullptr},
      {"12-14", "12-14 HIGH STREET", 9, 0, 0, nullptr},
      {"-14", "-14 HIGH STREET", 9, 0, 3, nullptr},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.number) + " in " + k.term + " at " + std::to_string(k.quality));
    CandidateRecord result(&allocator);
    const std::uint64_t s = AddStreet(result, k.number);
    MatchState record(&allocator);
    Levels(record, 1);
    ElementResult& number = record.m_aResults[0];
    number.m_i32Quality = k.quality;
    number.m_i32Kind = 4;
    number.m_i64Value = k.start;
    number.m_i64Count = k.length;
    p->FinishResultStreet(result, record, T(k.term));
    const bool exact = k.written != nullptr;
    EXPECT_EQ(Narrow(result.GetStreetPartElementList(s, 0, 0).JoinText()),
              exact ? k.written : k.number);
    EXPECT_EQ(number.m_i32Quality, exact ? 13 : k.quality);
    EXPECT_EQ(number.m_i32Kind, exact ? 6 : 4);
    EXPECT_EQ(number.m_i32Score, exact ? 1000000 : 0);
    EXPECT_EQ(number.m_i32Code2, exact ? 3 : 0);
    EXPECT_EQ(result.m_ui32ElementPositionMarks, exact ? 0x100u : 0u);
  }
}

TEST_F(GbrResultRevisionsTest, ASubBuildingWordsNumberJoinsTheHouseNumber) {
  auto p = Make(0);
  ASSERT_TRUE(p->IsSubBuildingWord(T("FLAT")));
  // The sub-building's text with its number is the record's ("3 FLAT").
  for (const char* term : {"12 FLAT 3 HIGH STREET", "12/3 FLAT HIGH STREET"}) {
    SCOPED_TRACE(term);
    CandidateRecord result(&allocator);
    const std::uint64_t s = AddStreet(result, "12");
    const std::uint64_t u = result.AddSubBuildingEntry(0x1, 0, 0);
    result.SetSubBuildingElementListText(u, 1, T("FLAT"));
    result.SetSubBuildingPartElementListText(u, result.AddSubBuildingPart(u), 0, T("3"));
    MatchState record(&allocator);
    Levels(record, 1);
    record.m_aResults[0].m_i32Quality = 9;
    record.m_aResults[0].m_i64Count = 9;
    record.m_aResults[5].m_i32Quality = 4;
    record.MatchAt(0, kTermSubBuilding)->m_i32Quality = 4;
    p->FinishResultStreet(result, record, T(term));
    const bool joined = term[2] == ' ';
    EXPECT_EQ(Narrow(result.GetStreetPartElementList(s, 0, 0).JoinText()), joined ? "12/3 FLAT" : "12");
    EXPECT_EQ(result.GetSubBuildingCount(), joined ? 0u : 1u);
    EXPECT_EQ(record.m_aResults[5].m_i32Quality, joined ? 0 : 4);
    EXPECT_EQ(record.m_aResults[0].m_i32Quality, joined ? 13 : 9);
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
