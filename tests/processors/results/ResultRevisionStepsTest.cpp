// The record's street levels brought into line with a result's street
// entries after a country step moved them.

#include <gtest/gtest.h>

#include <vector>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

using ResultRevisionStepsTest = CountryProcessorFixture;

TEST_F(ResultRevisionStepsTest, StreetLevelsFollowTheResultsStreets) {
  struct Case {
    const char* label;
    std::vector<std::uint32_t> streetLevels;  // level flags of the result's streets
    std::uint64_t rowsBefore, rowsAfter;
    bool secondKept;  // the level-2 street match and house-number result stay
  };
  const Case cases[] = {
      {"levels 1 and 2", {0x1, 0x2}, 2, 2, true},
      {"level 2 gone", {0x1}, 2, 2, false},
      {"level 3 without its row", {0x1, 0x4}, 2, 3, false},
      {"no street at all", {}, 1, 1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    CandidateRecord result(&allocator);
    for (const std::uint32_t flags : k.streetLevels) {
      result.SetStreetElementListText(result.AddStreetEntry(flags, 0, 0), 2, Text(&allocator, "X"));
    }
    MatchState record(&allocator);
    while (record.m_rows.Count() < k.rowsBefore) record.m_rows.AppendNew();
    record.MatchAt(0, kTermStreet)->m_i32Quality = 13;
    if (k.rowsBefore >= 2) {
      record.MatchAt(1, kTermStreet)->m_i32Quality = 13;
      record.MatchAt(1, kTermStreet)->m_usText = Text(&allocator, "X");
      record.MatchAt(1, kTermLocality)->m_i32Quality = 13;
    }
    record.m_aResults[1].m_i32Quality = 13;
    p.CopyStreetLevelsToMatch(result, record);
    EXPECT_EQ(record.m_rows.Count(), k.rowsAfter);
    // Level 1 and the other elements of a level are never touched.
    EXPECT_EQ(record.MatchAt(0, kTermStreet)->m_i32Quality, 13);
    if (k.rowsBefore < 2) continue;
    EXPECT_EQ(record.MatchAt(1, kTermLocality)->m_i32Quality, 13);
    EXPECT_EQ(record.MatchAt(1, kTermStreet)->m_i32Quality, k.secondKept ? 13 : 0);
    EXPECT_EQ(record.MatchAt(1, kTermStreet)->m_usText.IsEmpty(), !k.secondKept);
    EXPECT_EQ(record.m_aResults[1].m_i32Quality, k.secondKept ? 13 : 0);
  }
}

}  // namespace
}  // namespace QV
