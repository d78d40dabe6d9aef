// Delivery parts written into Australian and New Zealand results: the
// delivery-type flags of the reference data (rural flag, status 206), the
// input's own delivery word, care-of words moved to the residue and the
// New Zealand rural-delivery number.

#include <gtest/gtest.h>

#include "tests/processors/countries/aus/AusTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

class AusDeliveryServiceWritingTest : public AusTest {
 protected:
  std::int32_t Status(AusProbe& p) { return p.GetStatus(); }
};

TEST_F(AusDeliveryServiceWritingTest, TypeFlagsOfTheReferenceData) {
  struct Case {
    std::uint32_t flags;
    bool rural;
    std::int32_t status;
  };
  const Case cases[] = {{0, false, 0}, {0x4000, true, 0}, {0x1, false, 206}};
  for (const Case& k : cases) {
    auto p = Make(Country::kAUS, kProcessBatch, k.flags);
    p->AddResult();
    EXPECT_TRUE(p->WriteDeliveryServicePart(p->m_matchState, T("RMB"), T("D101"), 0));
    EXPECT_EQ((p->m_ui32RunFlags & 0x8) != 0, k.rural) << k.flags;
    EXPECT_EQ(Status(*p), k.status) << k.flags;
    const CandidateRecord& r = p->m_results[0];
    ASSERT_EQ(r.GetDeliveryServiceCount(), 1u) << k.flags;
    EXPECT_EQ(S(r.GetDeliveryServiceElementList(0, 1).JoinText()), "RMB");
    EXPECT_EQ(r.GetDeliveryServiceAttr3(0), 0x40000000u);
    EXPECT_EQ(r.GetDeliveryServiceLevelFlags(0), (k.flags & 0x803FFFC0u) | 1u);
  }
}

TEST_F(AusDeliveryServiceWritingTest, BadTypeCodesReadNothing) {
  for (const char* marker : {"D1", "D1X1", "D121", "D100", "D1-1"}) {
    auto p = Make(Country::kAUS, kProcessBatch, 0x4000);
    p->AddResult();
    EXPECT_TRUE(p->WriteDeliveryServicePart(p->m_matchState, T("RMB"), T(marker), 0));
    EXPECT_EQ(Status(*p), 206) << marker;
    EXPECT_EQ(p->m_ui32RunFlags & 0x8, 0u) << marker;
    ASSERT_EQ(p->m_results[0].GetDeliveryServiceCount(), 1u) << marker;
    EXPECT_EQ(p->m_results[0].GetDeliveryServiceLevelFlags(0), 1u) << marker;
  }
  // A level other than 1 to 3 writes nothing.
  auto p = Make(Country::kAUS);
  p->AddResult();
  EXPECT_TRUE(p->WriteDeliveryServicePart(p->m_matchState, T("RMB"), T("D401"), 0));
  EXPECT_EQ(p->m_results[0].GetDeliveryServiceCount(), 0u);
  // A result index past the list writes nothing either.
  EXPECT_TRUE(p->WriteDeliveryServicePart(p->m_matchState, T("RMB"), T("D101"), 3));
}

TEST_F(AusDeliveryServiceWritingTest, InputWordKeptOnlyAtLevelOneAndNotRural) {
  struct Case {
    std::uint32_t flags;
    const char* marker;
    const char* written;
  };
  const Case cases[] = {
      {0, "D101", "P O BOX"}, {0x4000, "D101", "PO BOX"}, {0, "D201", "PO BOX"}};
  for (const Case& k : cases) {
    auto p = Make(Country::kAUS, kProcessBatch, k.flags);
    p->AddResult();
    ElementMatch& m = p->Match(0, kTermDeliveryService);
    m.m_usText = T("P O BOX");
    m.m_i32Quality = 13;
    p->WriteDeliveryServicePart(p->m_matchState, T("PO BOX"), T(k.marker), 0);
    EXPECT_EQ(S(p->m_results[0].GetDeliveryServiceElementList(0, 1).JoinText()), k.written)
        << k.marker << " " << k.flags;
  }
}

// The result records are built from saved match states: the delivery-service
// item slot writes from the state it is given, so the input's own delivery
// word of that state is kept, whatever the working state holds.
TEST_F(AusDeliveryServiceWritingTest, ItemSlotWritesFromTheStateOfTheResult) {
  auto p = Make(Country::kAUS);
  p->AddResult();
  MatchState saved(&allocator);
  ElementMatch& own = p->Match(0, kTermDeliveryService, &saved);
  own.m_usText = T("P O BOX");
  own.m_i32Quality = 13;
  ElementMatch& working = p->Match(0, kTermDeliveryService);
  working.m_usText = T("LOCKED BAG");
  working.m_i32Quality = 13;
  CandidateReference reference(&allocator);
  CandidateAttributes details(&allocator);
  CountryProcessor& base = *p;
  EXPECT_TRUE(base.IsResultPostBox(saved, reference, details, T("PO BOX"), T("D101"), 0));
  EXPECT_EQ(S(p->m_results[0].GetDeliveryServiceElementList(0, 1).JoinText()), "P O BOX");
}

TEST_F(AusDeliveryServiceWritingTest, CareOfWordGoesToTheResidueOnce) {
  auto p = Make(Country::kAUS);
  CandidateRecord& c = p->AddResult();
  const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
  c.AddDeliveryServicePart(d);
  ElementMatch& m = p->Match(0, kTermDeliveryService);
  m.m_usText = T("CMA");
  UniString text = T("COMMUNITY MAIL AGENT");
  p->AdjustDeliveryServiceWrite(c, p->m_matchState, text);
  p->AdjustDeliveryServiceWrite(c, p->m_matchState, text);
  EXPECT_EQ(c.GetResidueCount(), 1u);
  EXPECT_EQ(S(c.GetResidueElementList(0, 1).JoinText()), "COMMUNITY MAIL AGENT");
  EXPECT_EQ(c.GetDeliveryServicePartCount(d), 0u);
  EXPECT_EQ(m.m_i32Kind, 3);
  EXPECT_EQ(m.m_i32Quality, 6);
  EXPECT_EQ(p->m_matchState.m_aResults[2].m_i32Kind, 3);
  EXPECT_EQ(p->m_matchState.m_aResults[2].m_i32Quality, 6);
}

TEST_F(AusDeliveryServiceWritingTest, BoxResultKeepsTheInputDigits) {
  auto p = Make(Country::kAUS);
  CandidateRecord& c = p->AddResult();
  ElementResult& r = p->m_matchState.m_aResults[2];
  r.m_i32Quality = 9;
  r.m_usText3 = T("PO BOX ");
  UniString text = T("BOX 12A");
  p->AdjustDeliveryServiceWrite(c, p->m_matchState, text);
  EXPECT_EQ(S(text), "PO BOX 12");
  EXPECT_EQ(r.m_i32Kind, 4);
  EXPECT_EQ(r.m_i32Quality, 7);
  EXPECT_EQ(r.m_i32Code2, 3);
}

TEST_F(AusDeliveryServiceWritingTest, EmptyRuralTextTakesTheStoredNumber) {
  for (const std::int32_t country : {Country::kNZL, Country::kAUS}) {
    auto p = Make(country);
    CandidateRecord& c = p->AddResult();
    const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
    c.SetDeliveryServiceElementListText(d, 1, T("RD"));
    p->m_usRuralDeliveryNumber = T("3");
    p->m_matchState.m_aResults[2].m_i32Quality = 7;
    UniString text(&allocator);
    p->AdjustDeliveryServiceWrite(c, p->m_matchState, text);
    EXPECT_EQ(S(text), country == Country::kNZL ? "3" : "") << country;
  }
}

TEST_F(AusDeliveryServiceWritingTest, RuralTextWithItsNumberLosesThePart) {
  auto p = Make(Country::kNZL);
  CandidateRecord& c = p->AddResult();
  const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
  c.SetDeliveryServiceElementListText(d, 1, T("RD 3"));
  c.AddDeliveryServicePart(d);
  ElementMatch& m = p->Match(0, kTermDeliveryService);
  m.m_usText = T("RD 3");
  m.m_i32Quality = 7;
  p->m_matchState.m_aResults[2].m_i32Score = 900000;
  const std::uint64_t d2 = c.AddDeliveryServiceEntry(0x2);
  c.SetDeliveryServiceElementListText(d2, 1, T("KAIKOURA"));
  p->FinishReferenceWrite(c, p->m_matchState);
  EXPECT_EQ(c.GetDeliveryServicePartCount(d), 0u);
  EXPECT_EQ(p->m_matchState.m_aResults[2].m_i32Score, 0);
  EXPECT_EQ(p->m_matchState.m_rows.Count(), 3u);
  // The unmatched second entry went to the residue.
  EXPECT_EQ(c.GetDeliveryServiceCount(), 1u);
  EXPECT_EQ(p->Match(1, kTermDeliveryService).m_i32Quality, 6);
}

}  // namespace
}  // namespace QV::ProcessorTesting

namespace QV::ProcessorTesting {
namespace {

// The delivery-service example at the level of the result writer: the
// delivery part "RMB" coded "D101" written into the one result, whose
// delivery service then counts as matched; the reference flags of type 1
// decide the address type, and a flag outside the supported mask the run
// status 206 (which the interface reports as 1501).
TEST_F(AusDeliveryServiceWritingTest, ExampleAddressTypeByDeliveryTypeFlags) {
  struct Case {
    std::uint32_t flags;
    const char* letter;
    std::int32_t status;
  };
  const Case cases[] = {{0x4000, "R", 0}, {0, "P", 0}, {0x1, "P", 206}};
  for (const Case& k : cases) {
    auto p = Make(Country::kAUS, kProcessBatch, k.flags);
    CandidateRecord& result = p->AddResult();
    ASSERT_TRUE(p->WriteDeliveryServicePart(p->m_matchState, T("RMB"), T("D101"), 0));
    ASSERT_EQ(result.GetDeliveryServiceCount(), 1u);
    EXPECT_EQ(S(result.GetDeliveryServiceElementList(0, 1).JoinText()), "RMB");
    ElementResult& number = p->m_matchState.m_aResults[2];
    number.m_i32Quality = 13;
    number.m_i32Score = 1000000;
    const CandidateReference reference(&allocator);
    p->SetAddressType(result, p->m_matchState, reference);
    EXPECT_EQ(S(result.resultTexts[kAddressType]), k.letter) << k.flags;
    EXPECT_EQ(Status(*p), k.status) << k.flags;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
