// A candidate built from a reference text of 26 fields.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"
#include "tests/support/refdb/IndReferenceWriter.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;
using Testing::IndRecordText;

class ReferenceRecordPassTest : public EngineFixture {
 protected:
  // Field numbers here count from 1, as the reference layout does.
  FreeformElementSet& Add(const std::map<int, std::string>& fields, bool* result = nullptr) {
    std::map<int, std::string> zeroBased;
    for (const auto& [f, text] : fields) zeroBased[f - 1] = text;
    UniString reference = Text(IndRecordText(zeroBased));
    const std::uint64_t index = Engine().Work().CandidateCount();
    const bool r = Engine().AddCandidateFromReference(index, reference, false);
    if (result != nullptr) *result = r;
    return Engine().Work().Candidate(index).m_Elements;
  }
  int Digit(std::uint32_t p) { return Engine().Work().m_StatusCodes.GetDigit2(p); }
};

TEST_F(ReferenceRecordPassTest, EmptyTextWithoutAnchors) {
  bool result = true;
  FreeformElementSet& c = Add({}, &result);
  EXPECT_FALSE(result);
  EXPECT_EQ(Engine().Work().CandidateCount(), 1u);
  EXPECT_EQ(c.m_Street.Count(), 0u);
  EXPECT_EQ(Digit(8), 1);
  EXPECT_EQ(Digit(10), 0);
  EXPECT_EQ(Digit(16), 0);
}

TEST_F(ReferenceRecordPassTest, BombayIsNoOrganisation) {
  Input().m_Organization.AddAlternative(Text("Acme"), 1, false, 1, false);
  FreeformElementSet& c = Add({{1, "Bombay"}, {2, "Gateway House"}});
  EXPECT_TRUE(c.m_Organization.Text(1, 1).IsEmpty());
  EXPECT_EQ(Narrow(c.m_Organization.Text(2, 1)), "Gateway House");
  EXPECT_EQ(c.m_Organization.Count(), 1u);
  FreeformElementSet& d = Add({{1, " Bombay"}});
  EXPECT_EQ(Narrow(d.m_Organization.Text(1, 1)), " Bombay");
}

TEST_F(ReferenceRecordPassTest, OrganisationConfirmedByTheInput) {
  Input().m_Building.AddAlternative(Text("SUNRISE TOWERS A WING"), 1, false, 1, false);
  FreeformElementSet& c = Add({{1, "Sunrise Towers"}});
  EXPECT_EQ(Narrow(c.m_Organization.Text(1, 1)), "Sunrise Towers");
  engine_.reset();
  Input().m_Building.AddAlternative(Text("MOONLIGHT"), 1, false, 1, false);
  Input().m_Street.AddAlternative(Text("MG ROAD"), 1, false, 1, false);
  FreeformElementSet& d = Add({{1, "Sunrise Towers"}});
  EXPECT_EQ(d.m_Organization.Count(), 0u);
  EXPECT_EQ(Digit(16), 1);
  engine_.reset();
  Input().m_SubBuilding.AddAlternative(Text("FLAT 12"), 1, false, 1, false);
  EXPECT_EQ(Narrow(Add({{1, "flat 12 "}}).m_Organization.Text(1, 1)), "flat 12 ");
  EXPECT_EQ(Add({{1, "FLAT 12B"}}).m_Organization.Count(), 0u);
}

TEST_F(ReferenceRecordPassTest, PostBoxAndDeliveryService) {
  FreeformElementSet& c = Add({{3, "1234"}, {14, "GPO"}});
  EXPECT_EQ(Narrow(c.m_DeliveryService.Text(1, 3)), "1234");
  EXPECT_EQ(Narrow(c.m_DeliveryService.Text(1, 4)), "PO BOX");
  EXPECT_EQ(c.m_DeliveryService.Count(), 1u);
  EXPECT_EQ(Digit(10), 1);  // no delivery service in the input
  FreeformElementSet& d = Add({{3, "TIMEDDELIVERY"}});
  EXPECT_TRUE(d.m_DeliveryService.Text(1, 4).IsEmpty());
  Input().m_DeliveryService.AddAlternative(Text("GPO"), 1, false, 1, false);
  FreeformElementSet& e = Add({{3, "1234"}, {14, "GPO"}});
  EXPECT_EQ(Narrow(e.m_DeliveryService.Text(2, 1)), "GPO");
  EXPECT_EQ(Digit(10), 0);
}

TEST_F(ReferenceRecordPassTest, HouseNumberLists) {
  Input().m_Organization.AddAlternative(Text("Acme"), 1, false, 1, false);
  Input().m_HouseNumber.AddAlternative(Text("12"), 1, false, 1, false);
  FreeformElementSet& c = Add({{1, "Acme"}, {10, "12;14;16"}, {11, "MG Road"}});
  EXPECT_EQ(Narrow(c.m_HouseNumber.Text(1, 5)), "12;14;16");
  EXPECT_TRUE(c.m_HouseNumber.Text(1, 1).IsEmpty());
  EXPECT_EQ(c.m_HouseNumber.Origin(1), 0);
  FreeformElementSet& d = Add({{10, "12;14;16"}});
  EXPECT_EQ(d.m_HouseNumber.Count(), 0u);
  EXPECT_EQ(Digit(8), 1);
  EXPECT_EQ(Narrow(Add({{10, "12"}}).m_HouseNumber.Text(1, 1)), "12");
  EXPECT_EQ(Add({{10, "14"}}).m_HouseNumber.Count(), 0u);
  EXPECT_EQ(Narrow(Add({{1, "Acme"}, {10, ";12"}}).m_HouseNumber.Text(1, 1)), ";12");
}

TEST_F(ReferenceRecordPassTest, FieldsPlacesAndResult) {
  bool result = false;
  FreeformElementSet& c =
      Add({{6, "Raj"}, {7, "Towers"}, {11, "MG Road"}, {13, "Near Temple"}, {16, "Bandra"},
           {17, "Mumbai"}, {22, "Maharashtra"}, {25, "400001"}},
          &result);
  EXPECT_TRUE(result);
  EXPECT_EQ(Narrow(c.m_Building.Text(1, 2)), "Raj");
  EXPECT_EQ(Narrow(c.m_Building.Text(1, 3)), "Towers");
  EXPECT_EQ(Narrow(c.m_Street.Text(1, 4)), "Near Temple");
  EXPECT_EQ(Narrow(c.m_Locality.Text(2, 1)), "Mumbai");
  EXPECT_EQ(Narrow(c.m_Province.Text(1, 1)), "Maharashtra");
  EXPECT_EQ(Narrow(c.m_PostalCode.Text(1, 2)), "400001");
  Add({{16, "Mumbai"}, {25, "4000 01"}}, &result);
  EXPECT_FALSE(result);
  // Text past the 26th field stays in the caller's string.
  UniString reference = Text(IndRecordText({}) + "|a|b|c|d");
  Engine().AddCandidateFromReference(Engine().Work().CandidateCount(), reference, false);
  EXPECT_EQ(Narrow(reference), "a|b|c|d");
}

}  // namespace
}  // namespace QV
