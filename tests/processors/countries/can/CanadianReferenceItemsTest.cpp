// The item strings of the Canadian reference fixture, read from its file
// the way the processor reads lookup strings (Latin-1, the type masks from
// its header) and written into a result by the Canadian item writers: the
// areas with the province's short form, the post-office box at its
// station, the rural route at its RPO and general delivery with their
// address types,
// and King Street West as the reference and as the input write it.

#include <memory>
#include <string>
#include <vector>

#include "processors/candidates/CandidateAttributes.h"
#include "processors/candidates/CandidateReference.h"
#include "processors/matching/MatchState.h"
#include "processors/search/ValueParts.h"
#include "processors/terms/InputTerm.h"
#include "refdata/ContextCache.h"
#include "refdata/LookupString.h"
#include "support/refdb/CanadianReference.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;
using ProcessorTesting::Text;
using Testing::CanadianReferenceIds;

// Areas, streets and delivery records: the table a word-index pair names.
constexpr int kAreaAndStreetItems = 13;

class ItemsProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessorCAN::WriteAddressType;
};

class CanadianReferenceItemsTest : public CanadianRuleFixture {
 protected:
  void Start(std::int32_t mode) {
    writer = Testing::CanadianReference(1, &ids);
    UseDatabase(writer, "CAN5BI.MD");
    p = MakeProcessor<ItemsProbe>(mode);
    p->m_results.AppendNew();
    state = std::make_unique<MatchState>(&allocator);
    state->m_rows.AppendNew();
    details = std::make_unique<CandidateAttributes>(&allocator);
  }
  // Lookup string `id` of table `table` of the written file.
  UniString Read(int table, std::uint32_t id) {
    return ReadLookupString(&allocator, &cache, database->View<LookupSlot>(table),
                            database->View<std::uint8_t>(10), id, database->GetTextEncoding());
  }
  // Every delivery item of the string through the Canadian writer.
  void WriteDeliveryItems(const UniString& items) {
    std::vector<UniString> values;
    std::vector<UniString> codes;
    ASSERT_TRUE(SplitValuesAndCodes(&allocator, items, values, codes));
    for (std::size_t i = 0; i < codes.size(); ++i) {
      EXPECT_TRUE(p->WriteDeliveryServiceItem(*state, *details, values[i], codes[i], 0));
    }
  }
  // Lists 4, 2 and 1 of the delivery-service entry with level flag `flag`.
  std::string Delivery(std::uint32_t flag) {
    const CandidateRecord& r = p->m_results[0];
    const std::uint64_t e = r.FindDeliveryServiceEntryByLevel(flag, false);
    if (e >= r.deliveryServiceEntries.Count()) return "(none)";
    return Narrow(r.GetDeliveryServiceElementList(e, 4).JoinText()) + "/" +
           Narrow(r.GetDeliveryServiceElementList(e, 2).JoinText()) + "/" +
           Narrow(r.GetDeliveryServiceElementList(e, 1).JoinText());
  }
  ElementMatch& Row(std::uint64_t row, std::int64_t group) { return *state->MatchAt(row, group); }

  Testing::ReferenceDataWriter writer;
  Testing::CanadianReferenceIds ids;
  ContextCache cache{&files, kCacheSizeSmall, nullptr};
  std::unique_ptr<ItemsProbe> p;
  std::unique_ptr<MatchState> state;
  std::unique_ptr<CandidateAttributes> details;
};

TEST_F(CanadianReferenceItemsTest, AreasGiveTheLocalityProvinceAndProvinceShortForm) {
  Start(kProcessBatch);
  CandidateRecord& r = p->m_results[0];
  r.AddLocalityEntry(0x1);
  r.AddProvinceEntry(0x1);
  CandidateReference reference(&allocator);
  reference.m_ausTexts[kReferenceValuesCodes] = Read(kAreaAndStreetItems, ids.toronto);
  const std::int32_t status = p->GetStatus();
  p->WriteAreaItems(*state, reference, 0, 0);
  EXPECT_EQ(p->GetStatus(), status);
  EXPECT_EQ(Narrow(r.GetLocalityElementList(0, 1).JoinText()), "TORONTO");
  EXPECT_EQ(Narrow(r.GetProvinceElementList(0, 4).JoinText()), "ONT");
}

TEST_F(CanadianReferenceItemsTest, DeliveryRecordsGiveTheirEntriesAndAddressType) {
  struct Case {
    const char* name;
    std::uint32_t CanadianReferenceIds::*id;
    const char* level1;
    const char* level2;
    const char* addressType;
  };
  const Case cases[] = {
      // A type word without a name of the record is written as the name,
      // so that no blank stands before the missing name.
      {"rural route of an RPO", &CanadianReferenceIds::ruralRoute, "//RR", "BRANT//", "R"},
      {"general delivery", &CanadianReferenceIds::generalDelivery, "//GD", "(none)", "G"},
      {"box at a station", &CanadianReferenceIds::postBox, "TORONTO//PO BOX", "TORONTO/STN/ADELAIDE",
       "P"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(kProcessBatch);
    state->m_rows.AppendNew();
    for (std::uint64_t row : {0u, 1u}) {
      Row(row, kTermDeliveryService).m_i32Kind = 1;
      Row(row, kTermDeliveryService).m_i32Quality = 9;
    }
    CandidateReference reference(&allocator);
    reference.m_ausTexts[kReferenceValuesCodes] = Read(kAreaAndStreetItems, ids.*k.id);
    const std::int32_t status = p->GetStatus();
    WriteDeliveryItems(reference.m_ausTexts[kReferenceValuesCodes]);
    EXPECT_EQ(p->GetStatus(), status) << "the type masks of the header allow every item";
    EXPECT_EQ(Delivery(0x1), k.level1);
    EXPECT_EQ(Delivery(0x2), k.level2);
    // An installation named only by its kind leaves the input's second
    // delivery service weaker; a named station keeps it.
    const bool kindOnly = k.id == &CanadianReferenceIds::ruralRoute;
    EXPECT_EQ(Row(1, kTermDeliveryService).m_i32Kind, kindOnly ? 4 : 1);
    EXPECT_EQ(Row(1, kTermDeliveryService).m_i32Quality, kindOnly ? 6 : 9);
    p->WriteAddressType(p->m_results[0], *state, reference);
    EXPECT_EQ(Narrow(p->m_results[0].resultTexts[kAddressType]), k.addressType);
  }
}

TEST_F(CanadianReferenceItemsTest, StreetKeepsTheTypeWordTheCertifiedInputWrote) {
  struct Case {
    std::int32_t mode;
    const char* postDescriptor;
  };
  for (const Case& k : {Case{kProcessBatch, "ST"}, Case{kProcessCertified, "STREET"}}) {
    SCOPED_TRACE(k.mode);
    Start(k.mode);
    InputTerm term(&allocator);
    term.m_usEntryText = Text("KING STREET W");
    term.m_usKey = Text("KING_STREET_W");
    Row(0, kTermStreet).m_i32Kind = 1;
    Row(0, kTermStreet).m_i32Quality = 9;
    Row(0, kTermStreet).m_pInputTerm = &term;
    details->m_ausTexts[0] = Text("KING");
    details->m_usStreetType = Text("STREET");
    std::vector<UniString> values;
    std::vector<UniString> codes;
    ASSERT_TRUE(SplitValuesAndCodes(&allocator, Read(kAreaAndStreetItems, ids.king), values, codes));
    ASSERT_EQ(codes.size(), 1u);
    const std::int32_t status = p->GetStatus();
    EXPECT_TRUE(p->WriteStreetItem(*state, *details, values[0], codes[0], 0));
    EXPECT_EQ(p->GetStatus(), status);
    const CandidateRecord& r = p->m_results[0];
    ASSERT_EQ(r.GetStreetCount(), 1u);
    EXPECT_EQ(List(r, 0, 2), "KING");
    EXPECT_EQ(List(r, 0, 6), "W");
    EXPECT_EQ(List(r, 0, 4), k.postDescriptor);
    EXPECT_EQ(List(r, 0, 3), "");
    EXPECT_EQ(r.GetStreetLevelFlags(0), 0x40u | 0x1u) << "street type 1 and level 1";
  }
}

}  // namespace
}  // namespace QV
