// The Canadian questions of the reference reading: the end of the entry
// expansion, the skips of the two passes (the first as the reading asks
// it), the note of rural-route input and the weakly stated parts of a
// record.

#include <string>

#include "support/refdb/CanadianReference.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// The state the pass questions read.
struct Reading {
  std::int32_t mode;
  bool saved;
  const char* postalCode;
  std::uint32_t postalFlags;
  std::int32_t numberKind, deliveryKind, unitKind, streetQuality;
};

class CanadianReferenceReadingTest : public CanadianProcessorFixture {
 protected:
  std::unique_ptr<CanadaProbe> With(const Reading& r) {
    parseCandidates.Clear();
    std::unique_ptr<CanadaProbe> p = Make(r.mode);
    p->m_matchState.Reset();
    if (r.saved) p->m_perfectPostalCodeMatch.m_i32Index = 2;
    p->m_usReferencePostalCode = Text(r.postalCode);
    p->m_ui32OutcomeFlags = r.postalFlags;
    p->m_matchState.m_aResults[0].m_i32Kind = r.numberKind;
    p->m_matchState.m_rows[0].m_aMatches[kTermDeliveryService].m_i32Kind = r.deliveryKind;
    p->m_matchState.m_aResults[5].m_i32Kind = r.unitKind;
    p->m_matchState.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = r.streetQuality;
    return p;
  }
};

TEST_F(CanadianReferenceReadingTest, FirstPassSkip) {
  struct Case {
    const char* what;
    Reading r;
    bool skip;
  };
  const Case cases[] = {
      {"no saved code", {kProcessCertified, false, "N0E1K0", 0x10, 1, 0, 0, 13}, false},
      {"batch", {kProcessBatch, true, "N0E1K0", 0x10, 1, 0, 0, 13}, false},
      {"flag 0x10", {kProcessCertified, true, "M5V2T6", 0x10, 0, 0, 0, 13}, true},
      {"rural", {kProcessCertified, true, "N0E1K0", 0, 0, 0, 0, 13}, true},
      {"no house number", {kProcessCertified, true, "M5V2T6", 0, 0, 0, 0, 13}, false},
      {"no delivery service, flag 0x20", {kProcessCertified, true, "M5V2T6", 0x20, 1, 0, 0, 13},
       false},
      {"delivery service, flag 0x20", {kProcessCertified, true, "M5V2T6", 0x20, 1, 2, 0, 13},
       true},
      {"house number kind 3", {kProcessCertified, true, "M5V2T6", 0, 3, 0, 0, 13}, false},
      {"unit kind 6", {kProcessCertified, true, "M5V2T6", 0, 1, 0, 6, 13}, true},
      {"unit kind 4", {kProcessCertified, true, "M5V2T6", 0, 1, 0, 4, 13}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(With(c.r)->SkipFirstReferencePass(), c.skip) << c.what;
}

TEST_F(CanadianReferenceReadingTest, SecondPassSkip) {
  struct Case {
    const char* what;
    Reading r;
    bool skip;
  };
  const Case cases[] = {
      {"fast completion", {kProcessFastCompletion, true, "", 0, 1, 0, 0, 0}, false},
      {"saved code", {kProcessBatch, true, "", 0, 0, 0, 0, 13}, true},
      {"batch", {kProcessBatch, false, "", 0, 1, 0, 0, 0}, false},
      {"weak street", {kProcessCertified, false, "", 0, 0, 0, 0, 6}, true},
      {"house number", {kProcessCertified, false, "", 0, 1, 0, 0, 13}, true},
      {"no house number", {kProcessCertified, false, "", 0, 0, 0, 0, 7}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(With(c.r)->SkipSecondReferencePass(), c.skip) << c.what;
}

// The processor with the reading's term combinations and target id within
// reach.
class ReadingProbe : public CanadaProbe {
 public:
  using CanadaProbe::CanadaProbe;
  using CountryProcessor::m_termCoverage;
  using CountryProcessor::m_ui32TargetPrimaryId;

  // A street term numbered `number` in slot 0 for candidate 0, in area 1,
  // beside a locality match too weak to end the reading after the target's
  // sub-entries.
  void AddStreetTerm(const char* number) {
    ElementMatch& locality = m_matchState.m_rows[0].m_aMatches[kTermLocality];
    locality.m_i32Index = 1;
    locality.m_i32Kind = 4;
    locality.m_i32Quality = 7;
    locality.m_i32Score = 700000;
    InputTerm& term = m_inputTermRows[kTermStreet].AppendNew();
    term.m_usNumberText = Text(number);
    term.m_recNumber.m_i32NumberKind = 1;
    TermCoverageRecord& c = m_termCoverage.AppendNew();
    c.m_ai64Rows[0] = kTermStreet;
    c.m_ai64Columns[0] = 0;
    SetBit(c.m_bsCandidates, 0);
  }
  // Makes `record` current and reads it.
  void Read(std::uint32_t record) {
    SetCurrentReference(record, 1, Text("KING ST W"));
    ProcessorSnapshot snapshot(m_pAllocator);
    FetchReferenceRecord(snapshot);
  }
};

// The reading of a record whose two sub-entries both fit the typed number
// 12, the first the target's: after the target's sub-entry the reading asks
// whether to walk the other one. Canada skips that walk only in CERTIFIED
// mode beside a saved postal match, here for a rural postal code, postal
// records flagged 0x10, or a house number the target's sub-entry matched.
TEST_F(CanadianReferenceReadingTest, TheReadingWalksTheOtherEntriesUnlessCanadaSkipsThem) {
  struct Case {
    const char* what;
    std::int32_t mode;
    bool saved;
    const char* postalCode;
    std::uint32_t postalFlags;
    std::uint64_t recorded;
  };
  const Case cases[] = {
      {"certified, rural code", kProcessCertified, true, "N0E1K0", 0, 1},
      {"certified, records flagged 0x10", kProcessCertified, true, "M5V2T6", 0x10, 1},
      {"certified, the number matched", kProcessCertified, true, "M5V2T6", 0, 1},
      {"certified without a saved code", kProcessCertified, false, "N0E1K0", 0x10, 2},
      {"batch, rural code", kProcessBatch, true, "N0E1K0", 0x10, 2},
      {"interactive, rural code", kProcessInteractive, true, "N0E1K0", 0x10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::ReferenceDataWriter writer;
    const std::uint32_t record = writer.AddReferenceRecord({1, 2}, {1, 1}, "12|12|");
    UseDatabase(writer, "CAN5BI.MD");
    AddParseCandidates(1);
    ReadingProbe p(Arguments(Country::kCAN, c.mode));
    static constexpr std::int64_t kStreetOnly[8] = {0, -1, -1, -1, -1, -1, -1, -1};
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("12");
    p.m_ui32TargetPrimaryId = 1;
    if (c.saved) p.m_perfectPostalCodeMatch.m_i32Index = 2;
    p.m_usReferencePostalCode = Text(c.postalCode);
    p.m_ui32OutcomeFlags = c.postalFlags;
    p.Read(record);
    EXPECT_EQ(p.RecordedMatches(), c.recorded);
    parseCandidates.Clear();
  }
}

// A record without sub-entry text is evaluated by the lookup text alone.
// Without delivery-service input the evaluation ends at once, unless the
// delivery-service match is general delivery: then Canada goes on and the
// entry is recorded.
TEST_F(CanadianReferenceReadingTest, TextFreeReadingGoesOnOnlyForGeneralDelivery) {
  for (const char* delivery : {"GD", "RR", ""}) {
    SCOPED_TRACE(delivery);
    Testing::ReferenceDataWriter writer;
    const std::uint32_t record = writer.AddReferenceRecord({1}, {1}, "");
    UseDatabase(writer, "CAN5BI.MD");
    AddParseCandidates(1);
    ReadingProbe p(Arguments(Country::kCAN, kProcessBatch));
    p.AddStreetTerm("12");
    p.m_matchState.m_rows[0].m_aMatches[kTermDeliveryService].m_usText = Text(delivery);
    p.Read(record);
    EXPECT_EQ(p.RecordedMatches() != 0, std::string(delivery) == "GD");
    parseCandidates.Clear();
  }
}

// Before it compares the street numbers of a record, the reading notes
// rural-route input: a route matched as "RR" that the input wrote "RR".
TEST_F(CanadianReferenceReadingTest, StreetNumberReadingNotesRuralRouteInput) {
  for (const char* input : {"RR", "SS"}) {
    SCOPED_TRACE(input);
    Testing::ReferenceDataWriter writer;
    const std::uint32_t record = writer.AddReferenceRecord({1}, {1}, "12|");
    UseDatabase(writer, "CAN5BI.MD");
    AddParseCandidates(1);
    ReadingProbe p(Arguments(Country::kCAN, kProcessBatch));
    static constexpr std::int64_t kStreetOnly[8] = {0, -1, -1, -1, -1, -1, -1, -1};
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("12");
    p.m_matchState.m_rows[0].m_aMatches[kTermDeliveryService].m_usText = Text("RR");
    p.m_inputTermRows[kTermDeliveryService].AppendNew().m_usEntryText = Text(input);
    p.Read(record);
    EXPECT_EQ(p.m_bRuralRouteInput != 0, std::string(input) == "RR");
    parseCandidates.Clear();
  }
}

TEST_F(CanadianReferenceReadingTest, ExpansionEndsUnlessGeneralDelivery) {
  const std::unique_ptr<CanadaProbe> p = Make();
  p->m_matchState.Reset();
  EXPECT_TRUE(p->StopReferenceExpansion());
  p->m_matchState.m_rows[0].m_aMatches[kTermDeliveryService].m_usText = Text("GD");
  EXPECT_FALSE(p->StopReferenceExpansion());
}

TEST_F(CanadianReferenceReadingTest, RuralRouteInputNoted) {
  struct Case {
    const char* match;
    const char* input;
    bool noted;
  };
  for (const Case& c : {Case{"RR", "RR", true}, Case{"RR", "SS", false}, Case{"SS", "RR", false},
                        Case{"RR", nullptr, false}}) {
    parseCandidates.Clear();
    const std::unique_ptr<CanadaProbe> p = Make();
    p->m_matchState.Reset();
    p->m_matchState.m_rows[0].m_aMatches[kTermDeliveryService].m_usText = Text(c.match);
    if (c.input != nullptr) {
      p->m_inputTermRows[kTermDeliveryService].AppendNew().m_usEntryText = Text(c.input);
    }
    p->OnCandidateSetsIncomplete();
    EXPECT_EQ(p->m_bRuralRouteInput != 0, c.noted) << c.match << " " << (c.input ? c.input : "-");
  }
}

TEST_F(CanadianReferenceReadingTest, WeaklyStatedPartOfAListedPostalRecord) {
  struct Case {
    const char* what;
    std::int32_t stated;
    bool saved;
    std::uint32_t recordFlags, partFlags;
    std::int64_t index;
    bool unitRewritten;
    const char* delivery;
    bool listed;
    bool accepted;
  };
  const Case cases[] = {
      {"house number", 250000, true, 0x10, 0, 0, false, "", true, true},
      {"house number, record not listed", 250000, true, 0x10, 0, 0, false, "", false, false},
      {"stated 240,000", 240000, true, 0x10, 0, 0, false, "", true, false},
      {"no saved postal match", 250000, false, 0x10, 0, 0, false, "", true, false},
      {"no record flag", 250000, true, 0, 0, 0, false, "", true, false},
      {"delivery service", 250000, true, 0x10, 0, 2, false, "", true, true},
      {"unit", 250000, true, 0x10, 0, 5, false, "", true, false},
      {"rewritten unit", 250000, true, 0x10, 0, 5, true, "", true, true},
      {"box by the part flag", 250000, true, 0, 0x10, 2, false, "PO BOX", true, true},
      {"route by the part flag", 250000, true, 0, 0x10, 2, false, "RR", true, false},
      {"house number by the part flag", 250000, true, 0, 0x10, 0, false, "CP", true, false},
  };
  for (const Case& k : cases) {
    parseCandidates.Clear();
    std::unique_ptr<CanadaProbe> p = Make(kProcessCertified);
    p->m_matchState.Reset();
    if (k.saved) p->m_perfectPostalCodeMatch.m_i32Index = 2;
    p->m_matchState.m_emPostalCode.m_i32Index = 7;
    if (k.listed) AppendU32(p->m_highQualityIds, 7);
    AppendU32(p->m_highQualityIds, 9);
    p->m_ui32OutcomeFlags = k.recordFlags;
    p->m_ui32OutcomeFlagsTwin = k.partFlags;
    p->m_bUnitNumberAdjusted = k.unitRewritten ? 1 : 0;
    p->m_matchState.m_rows[0].m_aMatches[kTermDeliveryService].m_usText = Text(k.delivery);
    EXPECT_EQ(p->AcceptWeakReferencePart(k.index, k.stated), k.accepted) << k.what;
    // The part scoring asks through its post-box slot, the part's score
    // being the stated one.
    p->m_matchState.m_aResults[k.index].m_i32Score = k.stated;
    EXPECT_EQ(p->IsReferencePostBox(k.index), k.accepted) << k.what;
  }
  // A slot outside the element results is no part.
  parseCandidates.Clear();
  EXPECT_FALSE(Make(kProcessCertified)->IsReferencePostBox(8));
}

TEST_F(CanadianReferenceReadingTest, ListedRecordRestoresTheSavedPostalMatchOrReadsItsCode) {
  Testing::CanadianReferenceIds ids;
  Testing::ReferenceDataWriter writer = Testing::CanadianReference(1, &ids);
  UseDatabase(writer, "CAN5BI.MD");
  const auto urban = static_cast<std::int32_t>(ids.urbanCode);
  const auto rural = static_cast<std::int32_t>(ids.ruralCode);
  const auto start = [this](std::int32_t savedId) {
    parseCandidates.Clear();
    std::unique_ptr<CanadaProbe> p = Make(kProcessBatch);
    p->m_matchState.Reset();
    ElementMatch& saved = p->m_perfectPostalCodeMatch;
    saved.m_i32Index = savedId;
    saved.m_i32Score = 1000000;
    saved.m_i32Quality = 13;
    saved.m_i32Kind = 3;
    saved.m_usText = Text("M5V2T6X");
    p->m_ui32OutcomeFlags = 0x30;
    return p;
  };

  // The saved match's record, never read in this run: restored whole, its
  // text cut to six characters for the postal code, the postal records'
  // flags the current record's.
  std::unique_ptr<CanadaProbe> p = start(urban);
  p->LoadReferenceRecordAt(urban);
  const ElementMatch& postal = p->m_matchState.m_emPostalCode;
  EXPECT_EQ(postal.m_i32Index, urban);
  EXPECT_EQ(postal.m_i32Score, 1000000);
  EXPECT_EQ(postal.m_i32Quality, 13);
  EXPECT_EQ(postal.m_i32Kind, 3);
  EXPECT_EQ(Narrow(postal.m_usText), "M5V2T6X");
  EXPECT_EQ(Narrow(p->m_usReferencePostalCode), "M5V2T6");
  EXPECT_EQ(p->m_currentReference.m_ui32RecordFlags, 0x30u);

  // Another record: its own postal code is read from the file.
  p = start(urban);
  p->LoadReferenceRecordAt(rural);
  EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Index, rural);
  EXPECT_EQ(Narrow(p->m_usReferencePostalCode), "N0E1K0");
  EXPECT_EQ(p->m_currentReference.m_ui32RecordFlags, 0u);

  // The record the postal-code match already carries: nothing changes; no
  // id (-1) neither reads nor restores.
  for (const std::int32_t id : {urban, -1}) {
    p = start(id);
    p->m_matchState.m_emPostalCode.m_i32Index = id;
    p->m_matchState.m_emPostalCode.m_i32Score = 400000;
    p->LoadReferenceRecordAt(id);
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Score, 400000) << id;
    EXPECT_TRUE(p->m_usReferencePostalCode.IsEmpty()) << id;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
