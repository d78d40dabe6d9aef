// British match records: the house-number results of the two street
// levels.

#include <gtest/gtest.h>

#include "processors/matching/MatchState.h"
#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

class GbrMatchAcceptanceTest : public GbrTest {
 protected:
  std::uint64_t AddStreet(CandidateRecord& c, std::uint32_t level, const char* number) {
    const std::uint64_t s = c.AddStreetEntry(level, 0, 0);
    c.SetStreetElementListText(s, 2, T(level == 1 ? "HIGH STREET" : "MILL LANE"));
    if (number != nullptr) c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, T(number));
    return s;
  }
};

TEST_F(GbrMatchAcceptanceTest, AnExactSecondHouseNumberMakesTheFirstExact) {
  auto p = Make(0);
  for (const std::int32_t quality : {13, 7}) {
    MatchState record(&allocator);
    record.m_aResults[1].m_i32Quality = quality;
    p->AdjustSecondStreetResult(record);
    EXPECT_EQ(record.m_aResults[0].m_i32Quality, quality == 13 ? 13 : 0) << quality;
    EXPECT_EQ(record.m_aResults[0].m_i32Kind, quality == 13 ? 6 : 0) << quality;
  }
}

TEST_F(GbrMatchAcceptanceTest, OnlyTheDependentThoroughfareKeepsItsMatchedNumber) {
  auto p = Make(0);
  CandidateRecord result(&allocator);
  const std::uint64_t s1 = AddStreet(result, 0x1, "12");
  AddStreet(result, 0x2, "3");
  MatchState record(&allocator);
  record.m_aResults[1].m_i32Kind = 6;
  record.m_aResults[1].m_i32Quality = 13;
  p->AdjustWrittenHouseNumber(result, record);
  EXPECT_EQ(result.GetStreetPartCount(s1), 0u);
  EXPECT_EQ(record.m_aResults[1].m_i32Quality, 13);

  CandidateRecord bare(&allocator);
  AddStreet(bare, 0x1, "12");
  AddStreet(bare, 0x2, nullptr);
  MatchState other(&allocator);
  other.m_aResults[0].m_i32Quality = 13;
  other.m_aResults[1].m_i32Quality = 7;
  p->AdjustWrittenHouseNumber(bare, other);
  EXPECT_EQ(bare.GetStreetPartCount(0), 1u);
  EXPECT_EQ(other.m_aResults[0].m_i32Quality, 13);
  EXPECT_EQ(other.m_aResults[1].m_i32Quality, 0);
}

}  // namespace
}  // namespace QV::ProcessorTesting
