// The engine's own result records and the status digits they carry.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

class ResultOutputTest : public EngineFixture {
 protected:
  FreeformElementSet& Candidate() {
    if (Engine().Work().CandidateCount() == 0) Engine().Work().AppendCandidate();
    return Engine().Work().Candidate(0).m_Elements;
  }
  // The text of list e of an entry.
  std::string TextOf(const ElementItemList& list) {
    return list.Count() == 0 ? std::string() : Narrow(list.Item(0).value);
  }
};

TEST_F(ResultOutputTest, AddressTypeFromTheElements) {
  const struct {
    bool organization, vetoed, street, box;
    const char* letter;
    std::uint32_t code;
  } cases[] = {
      {true, false, true, false, "F", 3},  {true, true, true, false, "S", 2},
      {false, false, true, true, "S", 3},  {false, false, false, true, "P", 1},
      {false, false, false, false, "U", 3},
  };
  for (const auto& c : cases) {
    engine_.reset();
    results_.Clear();
    FreeformElementSet& e = Candidate();
    if (c.organization) {
      e.m_Organization.AddAlternative(Text("STATE BANK"), 1, false, 1, false);
      e.m_Organization.MutableMatch(1, 1).m_bExact = 1;
      e.m_Organization.MutableMatch(1, 1).m_bVetoed = c.vetoed ? 1 : 0;
    }
    if (c.street) e.m_Street.AddAlternative(Text("MG ROAD"), 1, false, 1, false);
    if (c.box) e.m_DeliveryService.StoreSlot(1, Text("12"), 1, 3, false);
    Engine().WriteResult(0);
    ASSERT_EQ(results_.Count(), 1u);
    EXPECT_EQ(Narrow(results_[0].resultTexts[kAddressType]), c.letter) << c.letter << c.code;
    EXPECT_EQ(results_[0].elementPresence, c.code) << c.letter << c.code;
    // Without any country the result gets an empty one of India.
    ASSERT_EQ(results_[0].countryEntries.Count(), 1u);
    EXPECT_EQ(results_[0].GetCountryIndex(0), 100);
  }
}

TEST_F(ResultOutputTest, EntriesFromTheSlots) {
  FreeformElementSet& e = Candidate();
  e.m_PostalCode.StoreSlot(1, Text("400050"), 1, 2, false);
  e.m_PostalCode.StoreSlot(2, Text("400051"), 1, 2, false);
  e.m_SubBuilding.AddAlternative(Text("FLAT 12"), 1, false, 1, false);
  e.m_SubBuilding.StoreSlot(1, Text("FLAT"), 1, 2, false);
  e.m_SubBuilding.StoreSlot(1, Text("12"), 1, 3, false);
  e.m_DeliveryService.AddAlternative(Text("GPO"), 1, false, 1, false);
  e.m_Street.AddAlternative(Text("MG ROAD"), 1, false, 1, false);
  e.m_HouseNumber.AddAlternative(Text("12"), 1, false, 1, false);
  e.m_Province.AddAlternative(Text("MAHARASHTRA"), 1, false, 1, false);
  for (const char* p : {"A", "B", "C"}) e.m_Province.AddAlternative(Text(p), 1, false, 1, false);
  Engine().WriteResult(0);
  AddressRecord& r = results_[0];
  // Only slot 2 of the first postal code.
  ASSERT_EQ(r.postalCodeEntries.Count(), 1u);
  EXPECT_EQ(TextOf(r.GetPostalCodeElementList(0, 3)), "400050");
  // The sub-building's whole text holds both parts: written as its parts.
  EXPECT_EQ(TextOf(r.GetSubBuildingElementList(0, 2)), "FLAT");
  EXPECT_EQ(TextOf(r.GetSubBuildingPartElementList(0, 0, 0)), "12");
  // One delivery service gives an empty entry of level 1 and its own.
  EXPECT_EQ(r.deliveryServiceEntries.Count(), 2u);
  // The house number is a part of its street.
  EXPECT_EQ(TextOf(r.GetStreetElementList(0, 2)), "MG ROAD");
  EXPECT_EQ(TextOf(r.GetStreetPartElementList(0, 0, 0)), "12");
  EXPECT_EQ(r.GetStreetAttr2(0), 1u);
  // Provinces past the third are not written.
  EXPECT_EQ(r.provinceEntries.Count(), 3u);
}

TEST_F(ResultOutputTest, StatusDigitsOfTheRun) {
  FreeformCandidateList& work = Engine().Work();
  // Without candidates only the missing input elements get their digits.
  Engine().SelectOutputCandidate(0, 0);
  EXPECT_STREQ(work.m_StatusCodes.GetText1(), "20202020002000000000");
  // A postal code that did not match while the locality is exact: 6 at 0
  // and 2; with one output candidate that the run did not choose the digits
  // are reset.
  work.m_StatusCodes.ResetDigits1();
  Input().m_PostalCode.AddAlternative(Text("400050"), 1, false, 1, false);
  Input().m_Locality.AddAlternative(Text("BANDRA"), 1, false, 1, false);
  FreeformElementSet& e = Candidate();
  work.m_ulCount = 1;
  e.m_PostalCode.MutableMatch(1, 1).m_bNoMatch = 1;
  e.m_Locality.MutableMatch(1, 1).m_bExact = 1;
  Engine().SelectOutputCandidate(0, 2);
  EXPECT_EQ(work.m_StatusCodes.GetDigit1(0), 6);
  EXPECT_EQ(work.m_StatusCodes.GetDigit1(2), 6);
  Engine().SelectOutputCandidate(0, 1);
  EXPECT_STREQ(work.m_StatusCodes.GetText1(), "00000000000000000000");
}

}  // namespace
}  // namespace QV
