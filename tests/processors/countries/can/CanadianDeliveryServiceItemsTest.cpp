// The Canadian delivery-service item of a result: the Quebec and input
// forms of a post-office box, general delivery without an input term, an
// installation that names only its kind, and damaged type numbers and
// values.

#include <string>

#include "processors/candidates/CandidateAttributes.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/InputTerm.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;
using ProcessorTesting::Text;

// Checks how one reference value is written into the delivery-service entry of a result. A value
// such as TORONTO_PO BOX_123 holds locality, type and number. In its code D104 the first digit
// picks the service, and so the match row, and the last two pick the type mask. Tests set up the
// match rows, and Write runs the processor and returns the entry as one string,
// locality/type/number. Some cases also change the match or the processor status, which are read
// after Write. Loops over cases renew the processor, since Write reads entry 0 of result 0.
class DeliveryProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessorCAN::m_typeMasks;
};

class CanadianDeliveryServiceItemsTest : public CanadianRuleFixture {
 protected:
  void SetUp() override {
    // Tests call SetUp again between cases. The old processor has to go first, so that it does not
    // outlive anything the base SetUp renews.
    p.reset();
    CanadianRuleFixture::SetUp();
    st = std::make_unique<MatchState>(&allocator);
    details = std::make_unique<CandidateAttributes>(&allocator);
    p = MakeProcessor<DeliveryProbe>(kProcessBatch);
    // Type numbers start at 1 and the table at 0, so type 4 is found at index 3.
    p->m_typeMasks.deliveryService[3] = 0x40u;  // type 4: a plain box
    p->m_results.AppendNew();
    // Two rows, one for each delivery service: codes D1xx work with row 0, codes D2xx with row 1.
    st->m_rows.AppendNew();
    st->m_rows.AppendNew();
    // Kind 1 with quality 9 stands for a service the input really gave. Tests about a missing or
    // weaker match overwrite both.
    Delivery(0).m_i32Kind = 1;
    Delivery(0).m_i32Quality = 9;
  }
  ElementMatch& Delivery(std::uint64_t row) { return *st->MatchAt(row, kTermDeliveryService); }
  // The entry written (or none), its lists 4, 2 and 1.
  std::string Write(const char* value, const char* code) {
    // The call returns true for damaged data and for a service left out as well. Failure shows in
    // the processor status, and omission in the missing entry.
    EXPECT_TRUE(p->WriteDeliveryServiceItem(*st, *details, Text(value), Text(code), 0));
    const CandidateRecord& r = p->m_results[0];
    if (r.deliveryServiceEntries.Count() == 0) return "(none)";
    return Narrow(r.GetDeliveryServiceElementList(0, 4).JoinText()) + "/" +
           Narrow(r.GetDeliveryServiceElementList(0, 2).JoinText()) + "/" +
           Narrow(r.GetDeliveryServiceElementList(0, 1).JoinText());
  }
  void Term(const char* key) {
    term = std::make_unique<InputTerm>(&allocator);
    term->m_usKey = Text(key);
    // The match holds a plain pointer, so the fixture must own the term for as long as the match
    // is used. A second call frees the former term and points row 0 to the new one.
    Delivery(0).m_pInputTerm = term.get();
  }
  std::unique_ptr<DeliveryProbe> p;
  std::unique_ptr<MatchState> st;
  std::unique_ptr<CandidateAttributes> details;
  std::unique_ptr<InputTerm> term;
};

TEST_F(CanadianDeliveryServiceItemsTest, QuebecBoxTakesTheFrenchFormTheInputUsed) {
  // Both conditions are set here: the result lies in Quebec and the input term's key is CP. The PO
  // BOX of the reference value then comes out as CP.
  st->MatchAt(0, kTermProvince)->m_usText = Text("QC");
  Term("CP");
  const std::int32_t status = p->GetStatus();
  EXPECT_EQ(Write("TORONTO_PO BOX_123", "D104"), "TORONTO/CP/123");
  EXPECT_EQ(p->GetStatus(), status);
  EXPECT_EQ(p->m_results[0].GetDeliveryServiceLevelFlags(0), 0x41u);
  EXPECT_EQ(p->m_results[0].GetDeliveryServiceAttr3(0), 0x40000000u);
}

TEST_F(CanadianDeliveryServiceItemsTest, InstallationLocalityIsNotRepeatedWhenItIsTheResultLocality) {
  CandidateRecord& r = p->m_results[0];
  r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, Text("TORONTO"));
  Term("PO BOX");
  // The bracket that ends the value does not reach the number, and list 4 stays empty because the
  // result already names TORONTO.
  EXPECT_EQ(Write("TORONTO_PO BOX_123[", "D104"), "/PO BOX/123");
}

// The result's locality holds the letters as typed when the item is written:
// the installation's locality is the result's whatever their case.
TEST_F(CanadianDeliveryServiceItemsTest, InstallationLocalityIsTheResultLocalityInAnyLetterCase) {
  // The whole locality is compared, not its beginning: TORONTO EAST differs from TORONTO, so the
  // installation's locality is written.
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"toronto", "/PO BOX/123"},
      {"Toronto", "/PO BOX/123"},
      {"ottawa", "TORONTO/PO BOX/123"},
      {"TORONTO EAST", "TORONTO/PO BOX/123"},
  };
  for (const auto& c : cases) {
    SetUp();
    CandidateRecord& r = p->m_results[0];
    r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, Text(c.typed));
    Term("PO BOX");
    EXPECT_EQ(Write("TORONTO_PO BOX_123", "D104"), c.written) << c.typed;
  }
}

TEST_F(CanadianDeliveryServiceItemsTest, GeneralDeliveryWithoutInputTermIsGd) {
  // Kind 0 without an input term still leads to an entry because the quality is 5; with quality 0
  // nothing is written, as a later test shows.
  Delivery(0).m_i32Kind = 0;
  Delivery(0).m_i32Quality = 5;
  // The type word stands as the name where the record gives none.
  EXPECT_EQ(Write("TORONTO_GD_", "D104"), "TORONTO//GD");
  // Writing also updates the match: its quality rises from 5 to 8, and it takes the text GD.
  EXPECT_EQ(Delivery(0).m_i32Quality, 8);
  EXPECT_EQ(Narrow(Delivery(0).m_usText), "GD");
}

TEST_F(CanadianDeliveryServiceItemsTest, InstallationNamingOnlyItsKindIsDropped) {
  // The code D204 below concerns the second service, so row 1 needs a match of its own.
  Delivery(1).m_i32Kind = 1;
  Delivery(1).m_i32Quality = 9;
  // RPO comes without a number, so the type is dropped while the locality remains. The match is
  // lowered accordingly, from kind 1 and quality 9 to kind 4 and quality 6.
  EXPECT_EQ(Write("TORONTO_RPO_", "D204"), "TORONTO//");
  EXPECT_EQ(Delivery(1).m_i32Kind, 4);
  EXPECT_EQ(Delivery(1).m_i32Quality, 6);
}

TEST_F(CanadianDeliveryServiceItemsTest, NothingOfTheInputBehindTheServiceWritesNothing) {
  Delivery(0).m_i32Kind = 0;
  Delivery(0).m_i32Quality = 0;
  EXPECT_EQ(Write("TORONTO_PO BOX_123", "D104"), "(none)");
}

TEST_F(CanadianDeliveryServiceItemsTest, DamagedTypeNumbersAndValuesAreInvalidReferenceData) {
  struct Case {
    const char* value;
    const char* code;
    std::uint32_t flags;
  };
  // Type numbers: outside 1-20, not digits, cut short; then two parts only.
  for (const Case& k : {Case{"A_PO BOX_1", "D121", 0x1u}, Case{"A_PO BOX_1", "D100", 0x1u},
                        Case{"A_PO BOX_1", "D1A4", 0x1u}, Case{"A_PO BOX_1", "D10", 0x1u},
                        Case{"A_PO BOX_1", "D1", 0x1u}, Case{"A_PO BOX", "D104", 0x41u}}) {
    SetUp();
    Write(k.value, k.code);
    EXPECT_EQ(p->GetStatus(), 206) << k.code << " " << k.value;
    ASSERT_EQ(p->m_results[0].deliveryServiceEntries.Count(), 1u) << k.code;
    // The flags show how far the writing got: 0x1 when the type number could not be used, 0x41
    // when the type was known and the value failed. The entry exists in both cases.
    EXPECT_EQ(p->m_results[0].GetDeliveryServiceLevelFlags(0), k.flags) << k.code;
    EXPECT_EQ(p->m_results[0].GetDeliveryServiceAttr3(0), 0x40000000u) << k.code;
  }
  SetUp();
  // The type number itself is valid this time; it is its mask that leads to no delivery kind, and
  // the status is the same 206.
  p->m_typeMasks.deliveryService[3] = 0x1u;  // a bit no delivery kind has
  Write("A_PO BOX_1", "D104");
  EXPECT_EQ(p->GetStatus(), 206);
}

TEST_F(CanadianDeliveryServiceItemsTest, CertifiedGatesLeaveOutServicesTheInputDoesNotNeed) {
  struct Case {
    const char* name;
    std::int32_t mode;
    const char* code;
    std::uint32_t properties;
    std::uint8_t station;
    const char* postal;  // the reference postal code
    std::int32_t street;
    std::int32_t kind1, quality1, kind2, quality2;
    const char* inputService;  // whole text of a delivery-service input term
    bool written;
  };
  // Neighbouring rows mostly differ in one condition that turns the outcome. K0A1B0 and K1A1B0
  // differ in the second character, where 0 means a rural code. For a station, a second service of
  // quality 9 is enough to have it written, while one of quality 6 is not.
  const Case cases[] = {
      {"sure street in a rural area", kProcessCertified, "D104", 0x00200000u, 0, "K1A1B1", 7, 0, 5, 0, 0, "", false},
      {"the same in batch mode", kProcessBatch, "D104", 0x00200000u, 0, "K1A1B1", 7, 0, 5, 0, 0, "", true},
      {"input service beside the street", kProcessCertified, "D104", 0x00200000u, 0, "K1A1B1", 7, 1, 9, 0, 0, "", true},
      {"post-office area, no input service", kProcessCertified, "D104", 0x00000100u, 0, "K0A1B0", 0, 0, 5, 0, 0, "", false},
      {"post-office area, urban code", kProcessCertified, "D104", 0x00000100u, 0, "K1A1B0", 0, 0, 5, 0, 0, "", true},
      {"station without second service", kProcessCertified, "D204", 0, 1, "K1A1B1", 0, 1, 9, 0, 0, "", false},
      {"station with second service", kProcessCertified, "D204", 0, 1, "K1A1B1", 0, 1, 9, 1, 9, "", true},
      {"station area, partial second", kProcessCertified, "D204", 0x40u, 0, "K1A1B1", 0, 1, 9, 1, 6, "", false},
      {"rural route the input names", kProcessCertified, "D104", 0x00200000u, 0, "K0A1B0", 0, 1, 9, 0, 0, "RR", false},
      {"rural route, short code", kProcessCertified, "D104", 0x00200000u, 0, "K", 0, 1, 9, 0, 0, "RR", true},
      {"exact service the input names", kProcessCertified, "D104", 0x00080000u, 0, "K0A1B0", 0, 1, 13, 0, 0, "SS", false},
      {"exact service, other input", kProcessCertified, "D104", 0x00080000u, 0, "K0A1B0", 0, 1, 13, 0, 0, "PO BOX", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the processor is new for each case, which empties its results and input terms. The
    // match state and the details carry over, so the loop sets every field the table names, zeros
    // included.
    p = MakeProcessor<DeliveryProbe>(c.mode);
    p->m_typeMasks.deliveryService[3] = 0x40u;
    p->m_results.AppendNew();
    p->m_usReferencePostalCode = Text(c.postal);
    // An empty text in the table means that no input term is added, not a term with empty text.
    if (*c.inputService != 0) p->m_inputTermRows[kTermDeliveryService].AppendNew().m_usEntryText = Text(c.inputService);
    details->m_ui32ReferenceMatchFlags = c.properties;
    details->m_bStationByte = c.station;
    st->MatchAt(0, kTermStreet)->m_i32Quality = c.street;
    Delivery(0).m_i32Kind = c.kind1;
    Delivery(0).m_i32Quality = c.quality1;
    Delivery(1).m_i32Kind = c.kind2;
    Delivery(1).m_i32Quality = c.quality2;
    // Only the presence of an entry is compared; its text is left to the tests above.
    EXPECT_EQ(Write("TORONTO_PO BOX_123", c.code) != "(none)", c.written);
  }
}

}  // namespace
}  // namespace QV
