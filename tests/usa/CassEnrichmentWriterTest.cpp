// The CASS and SupplementaryUS enrichment records of a US result.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/ResultStatusTexts.h"
#include "support/ModelTestSupport.h"
#include "text/UniStringTestSupport.h"
#include "usa/CassEnrichmentWriter.h"
#include "usa/CassProcessor.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Builds a processor in storage from the test allocator, with one candidate slot in use, and an
// empty address record. Tests fill the candidate, run a writer and read the result back through
// Slot and Status.
class CassEnrichmentWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storage = ZBRL::Allocate(&allocator, sizeof(CassProcessor));
    p = CassProcessor::Construct(storage, &allocator, 1);
    record = std::make_unique<AddressRecord>(&allocator);
  }
  void TearDown() override {
    // The record was built with the same allocator and is destroyed first, while the fixture is
    // otherwise intact.
    record.reset();
    CassProcessor::Destruct({&allocator, p});
  }
  CassCandidate& C() { return *p->Candidates[0]; }
  std::string Slot(int k) {
    // Reads the enrichment added last, so a writer must have run before: with a count of 0 the
    // subtraction would wrap around.
    const std::uint64_t last = record->GetEnrichmentCount() - 1;
    const UniString& v = record->GetEnrichmentValue(last, static_cast<std::uint64_t>(k)).value;
    std::string out;
    // Narrowing each unit to a char is enough here, as the expected values are plain ASCII.
    for (std::uint32_t i = 0; i < v.GetUnitLength(); ++i) out += static_cast<char>(v.GetUnits()[i]);
    return out;
  }
  std::string Status() {
    const UniString& v = record->resultTexts[kCassStatus];
    std::string out;
    for (std::uint32_t i = 0; i < v.GetUnitLength(); ++i) out += static_cast<char>(v.GetUnits()[i]);
    return out;
  }

  TestAllocator allocator;
  void* storage = nullptr;
  CassProcessor* p = nullptr;
  std::unique_ptr<AddressRecord> record;
};

TEST_F(CassEnrichmentWriterTest, ValuesOfACandidateWithoutAddOn) {
  C().RecordType.SetCString("S");
  C().CarrierRoute.SetCString("C001");
  C().DpvFootnote1.SetCString("AA");
  C().DpvFootnote3.SetCString("R7");
  C().DpvConfirmation = 4;
  C().DpvCmra = 1;
  C().DpvPbsa = 0;
  C().RuralRouteDefault = 1;
  C().LacsLinkReturnCode.SetCString("00");
  C().RdiState = 2;
  p->StepCode = 178;
  WriteCassEnrichment(&allocator, *p, 0, *record, false);
  EXPECT_EQ(Status(), "ECA1");
  EXPECT_EQ(record->GetEnrichmentKind(record->GetEnrichmentCount() - 1), kCassEnrichmentKind);
  // The table pairs a slot with its expected text. The complete footnote joins the parts in order,
  // AA + nothing + R7. Confirmation 4 gives Y in one slot but N in the 3553 slot, and a flag of 0
  // gives N while one left unset, such as DNA, gives an empty text.
  struct Case {
    int slot;
    const char* value;
  } cases[] = {
      {kCassBarcode, ""},        {kCassDeliveryPoint, ""},     {kCassRecordType, "S"},
      {kCassCarrierRoute, "C001"}, {kCassErrorCode, ""},       {kCassEwsReturnCode, ""},
      {kCassZipMoveReturnCode, "N"}, {kCassHighriseDefault, "N"}, {kCassRuralRouteDefault, "Y"},
      {kCassDefaultFlag, "Y"},   {kCassDpvConfirmation, "Y"},  {kCassDpvConfirmation3553, "N"},
      {kCassDpvCmra, "Y"},       {kCassDpvPbsa, "N"},          {kCassDpvDna, ""},
      {kCassDpvFootnote2, ""},   {kCassDpvFootnoteComplete, "AAR7"},
      {kCassLacsLinkReturnCode, "00"}, {kCassLacsLinkIndicator, "N"}, {kCassRdi, "Y"},
      {kCassPoBoxOnly, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Slot(c.slot), c.value) << c.slot;
}

TEST_F(CassEnrichmentWriterTest, StatusAndSupplementaryRecord) {
  p->StepCode = 185;
  // Confirmation 0 leaves its own slot empty, yet the 3553 slot still says N.
  C().DpvConfirmation = 0;
  WriteCassEnrichment(&allocator, *p, 0, *record, true);
  EXPECT_EQ(Status(), "ECA5");
  EXPECT_EQ(Slot(kCassEwsReturnCode), "Y");
  EXPECT_EQ(Slot(kCassZipMoveReturnCode), "");
  EXPECT_EQ(Slot(kCassDpvConfirmation), "");
  EXPECT_EQ(Slot(kCassDpvConfirmation3553), "N");
  EXPECT_EQ(Slot(kCassDefaultFlag), "");
  EXPECT_EQ(Slot(kCassLacsLinkIndicator), "");
  C().RecordType.SetCString("H");
  C().FinanceNumber.SetCString("171234");
  // This adds a second enrichment to the same record, so from here on Slot reads the supplementary
  // values and no longer the CASS ones.
  WriteSupplementaryUsEnrichment(&allocator, *p, 0, *record);
  EXPECT_EQ(record->GetEnrichmentKind(record->GetEnrichmentCount() - 1),
            kSupplementaryUsEnrichmentKind);
  EXPECT_EQ(Slot(kSupplementaryUsRecordType), "H");
  EXPECT_EQ(Slot(kSupplementaryUsFinanceNumber), "171234");
  EXPECT_EQ(record->CountEnrichmentsOfKind(kSupplementaryUsEnrichmentKind), 1u);
}

}  // namespace
}  // namespace QV
