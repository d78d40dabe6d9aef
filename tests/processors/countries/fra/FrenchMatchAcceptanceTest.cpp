// French match acceptance: the CEDEX offices in the postal-code score, the
// conflict-check skip and its house-number grading, the answers about one
// match record left, the records kept beside the working match and the
// candidate veto.

#include <string>

#include "processors/ranking/CandidateComparison.h"
#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

constexpr std::uint32_t kOffice = 0x40;
constexpr std::uint32_t kShared = 0x1;

// Reaches the working match, the match records and the current reference
// record of the processor.
class AcceptanceProbe : public CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  MatchState& Working() {
    if (m_matchState.m_rows.Count() == 0) m_matchState.Reset();
    return m_matchState;
  }
  CandidateReference& WorkingReference() { return m_currentReference; }
  // Appends a match record (one level) with its reference and per-match
  // record.
  MatchState& AddRecord() {
    const std::uint64_t i = m_stSavedStatesInUse++;
    while (m_matchStates.Count() <= i) m_matchStates.AppendNew();
    while (m_savedReferences.Count() <= i) m_savedReferences.AppendNew();
    while (m_savedAttributes.Count() <= i) m_savedAttributes.AppendNew();
    m_matchStates[i].Reset();
    return m_matchStates[i];
  }
  CandidateReference& RecordReference(std::uint64_t i) { return m_savedReferences[i]; }
  CandidateAttributes& RecordAttributes(std::uint64_t i) { return m_savedAttributes[i]; }
  CandidateRecord& AddCandidate() { return m_candidates.AppendNew(); }
  // The current reference record: its index and flags.
  void SetCurrentRecord(std::uint32_t index, std::uint32_t flags) {
    m_ui32RecordIndex = index;
    m_ui32ReferenceFlagWord = flags;
  }
  InputTerm& AddInputTerm(std::int64_t row, const char* text) {
    InputTerm& term = m_inputTermRows[row].AppendNew();
    term.m_usEntryText = Text(m_pAllocator, text);
    return term;
  }
  bool SearchComplete() const { return m_bSearchComplete != 0; }
  // Ranks the working match as the current candidate (street entry
  // `street`, so the duplicate test tells candidates apart); true when the
  // ranking kept it.
  bool RankWorking(std::int32_t score, std::int32_t street) {
    MatchState& m = Working();
    m.m_i32Score = score;
    m.MatchAt(0, kTermStreet)->m_i32Index = street;
    m.MatchAt(0, kTermStreet)->m_usText = Text(m_pAllocator, street == 1 ? "RUE A" : "RUE B");
    m_currentReference.m_i32LookupId = street;
    m_currentReference.m_i32RecordIndex = street;
    m_bCandidateRejected = 0;
    RankCurrentCandidate();
    return m_bCandidateRejected == 0;
  }
};

class FrenchMatchAcceptanceTest : public FrenchProcessorFixture {
 protected:
  std::unique_ptr<AcceptanceProbe> Probe(std::int32_t mode) {
    return std::make_unique<AcceptanceProbe>(Arguments(Country::kFRA, mode));
  }
  // The working reference of `p`, a locality input term `input`, and `term`
  // a locality search term of lookup text `key`.
  void LocalityTermAgainst(AcceptanceProbe& p, const char* input, SearchTerm& term, const char* key) {
    p.Working();
    p.AddInputTerm(kTermLocality, input).m_usCleanText = Text(&allocator, input);
    term.m_i64Kind = kTermLocality;
    term.m_i64SubKind = 0;
    term.m_usKeyText = Text(&allocator, key);
  }
};

TEST_F(FrenchMatchAcceptanceTest, CedexOfficesInThePostalCodeScore) {
  // The input code 75008 against the reference's 75018 scores 990,000
  // when no office is involved.
  struct Case {
    std::int32_t mode;
    std::uint32_t matchFlags, recordFlags;
    bool mismatch;
    std::int32_t organizationKind;
    std::int32_t score;
  };
  const Case cases[] = {
      {kProcessBatch, kOffice, 0, true, 0, 0},
      {kProcessBatch, 0, kOffice, true, 0, 990000},
      {kProcessBatch, 0, kOffice, true, 3, 0},
      {kProcessBatch, kOffice, kOffice, true, 0, 740000},
      {kProcessBatch, 0, kOffice, false, 3, 990000},
      {kProcessBatch, kOffice, 0, false, 0, 990000},
      {kProcessCertified, 0, kOffice, true, 0, 0},
      {kProcessCertified, kOffice, kOffice, true, 0, 0},
      {kProcessCertified, 0, 0, true, 3, 990000},
  };
  for (const Case& k : cases) {
    auto p = Probe(k.mode);
    MatchState& m = p->Working();
    m.m_ui32ReferenceKind = k.matchFlags;
    m.m_emPostalCode.m_i32Index = 5;
    m.MatchAt(0, kTermOrganization)->m_i32Kind = k.organizationKind;
    p->SetCurrentRecord(k.mismatch ? 6 : 5, k.recordFlags);
    std::int32_t score = -1;
    EXPECT_TRUE(p->ScorePostalCodeMatch(Text("75018"), Text("75008"), score));
    EXPECT_EQ(score, k.score) << "mode " << k.mode << " match " << k.matchFlags << " record "
                              << k.recordFlags << " mismatch " << k.mismatch;
  }
}

TEST_F(FrenchMatchAcceptanceTest, ConflictCheckSkippedAtAnOfficeOnOneSide) {
  auto p = Probe(kProcessBatch);
  MatchState& m = p->Working();
  m.m_emPostalCode.m_i32Index = 5;
  p->SetCurrentRecord(6, kOffice);
  m.MatchAt(0, kTermOrganization)->m_i32Score = 899999;
  m.MatchAt(0, kTermLocality)->m_i32Quality = 10;
  m.m_aResults[0].m_i32Quality = 13;
  EXPECT_TRUE(p->SkipMatchConflictCheck());
  // A strong organisation, or the same office flag on both sides, lets the
  // check run.
  m.MatchAt(0, kTermOrganization)->m_i32Score = 900000;
  m.MatchAt(0, kTermOrganization)->m_i32Quality = 13;
  EXPECT_FALSE(p->SkipMatchConflictCheck());
  m.MatchAt(0, kTermOrganization)->m_i32Score = 0;
  m.m_ui32ReferenceKind = kOffice;
  m.m_aResults[0].m_i32Quality = 0;
  EXPECT_FALSE(p->SkipMatchConflictCheck());
}

TEST_F(FrenchMatchAcceptanceTest, ConflictCheckSkippedForAPartialCodeBesideAnUnnamedStreet) {
  for (const std::int32_t mode : {kProcessBatch, kProcessFastCompletion}) {
    auto p = Probe(mode);
    MatchState& m = p->Working();
    p->SetCurrentRecord(0xFFFFFFFFu, 0);
    m.m_emPostalCode.m_i32Quality = 7;
    m.m_emPostalCode.m_i32Score = 899999;
    m.MatchAt(0, kTermStreet)->m_i32Kind = 2;
    EXPECT_EQ(p->SkipMatchConflictCheck(), mode != kProcessFastCompletion) << mode;
  }
}

TEST_F(FrenchMatchAcceptanceTest, HouseNumberGradedBeforeTheConflictCheck) {
  struct Case {
    std::int32_t mode;
    std::uint32_t matchFlags;
    std::uint8_t flag;
    std::int32_t kind, quality, score;
    const char* range;  // the reference's range text; the span is all of it
    std::int32_t buildingQuality;
    std::uint8_t wantFlag;
    std::int32_t wantKind, wantQuality, wantScore;
    std::int64_t wantCount;
  };
  const Case cases[] = {
      // At an office: a set-aside number of 900,000 and quality 9 counts.
      {kProcessBatch, kOffice, 1, 3, 9, 900000, "", 0, 0, 5, 12, 900000, 0},
      {kProcessBatch, kOffice, 1, 3, 9, 899999, "", 0, 1, 3, 9, 899999, 0},
      // A plain reference value beside a strong building confirms it.
      {kProcessBatch, 0, 0, 3, 9, 500000, "12", 13, 0, 5, 12, 990000, 2},
      // A range value is no confirmation: set aside in BATCH.
      {kProcessBatch, 0, 0, 3, 9, 500000, "12-14", 13, 1, 3, 4, 0, 0},
      {kProcessBatch, 0, 0, 3, 9, 500000, "12|14", 13, 1, 3, 4, 0, 0},
      // CERTIFIED sets aside every number not set aside yet.
      {kProcessCertified, 0, 0, 0, 8, 500000, "", 0, 1, 0, 0, 0, 0},
      {kProcessBatch, 0, 0, 0, 8, 500000, "", 0, 0, 0, 8, 500000, 0},
      // FASTCOMPLETION leaves it.
      {kProcessFastCompletion, 0, 0, 3, 8, 500000, "", 0, 0, 3, 8, 500000, 0},
  };
  for (const Case& k : cases) {
    auto p = Probe(k.mode);
    MatchState& m = p->Working();
    p->SetCurrentRecord(0xFFFFFFFFu, 0);
    m.m_ui32ReferenceKind = k.matchFlags;
    m.MatchAt(0, kTermOrganization)->m_i32Quality = 13;
    m.MatchAt(0, kTermBuilding)->m_i32Quality = k.buildingQuality;
    ElementResult& h = m.m_aResults[0];
    h.m_bRuleFlag = k.flag;
    h.m_i32Kind = k.kind;
    h.m_i32Quality = k.quality;
    h.m_i32Score = k.score;
    const std::string range = k.range;
    p->WorkingReference().m_ausTexts[kReferenceElementValues] = Text(&allocator, k.range);
    h.m_i64Value = 0;
    h.m_i64Count = static_cast<std::int64_t>(range.size());
    EXPECT_FALSE(p->SkipMatchConflictCheck());
    const std::string label = "mode " + std::to_string(k.mode) + " range '" + range + "' q " +
                              std::to_string(k.quality);
    EXPECT_EQ(h.m_bRuleFlag, k.wantFlag) << label;
    EXPECT_EQ(h.m_i32Kind, k.wantKind) << label;
    EXPECT_EQ(h.m_i32Quality, k.wantQuality) << label;
    EXPECT_EQ(h.m_i32Score, k.wantScore) << label;
    EXPECT_EQ(h.m_i64Count, k.wantCount) << label;
  }
}

// Asked as the search and the merging ask it: through slot 57.
TEST_F(FrenchMatchAcceptanceTest, FurtherSearchWithOneMatchRecordLeft) {
  auto further = [](CountryProcessor& slots) { return slots.CompareMergedTexts(); };
  auto p = Probe(kProcessBatch);
  p->AddRecord();
  MatchState& second = p->AddRecord();
  EXPECT_TRUE(further(*p));  // two records
  auto q = Probe(kProcessBatch);
  MatchState& m = q->AddRecord();
  m.MatchAt(0, kTermStreet)->m_i32Quality = 7;
  EXPECT_TRUE(further(*q));  // partial street, unconfirmed delivery number
  q->RecordReference(0).m_bCedexLocality = 1;
  EXPECT_FALSE(further(*q));
  q->RecordReference(0).m_bCedexLocality = 0;
  m.m_ui32ReferenceKind = kOffice;
  EXPECT_FALSE(further(*q));
  m.m_ui32ReferenceKind = 0;
  m.MatchAt(0, kTermStreet)->m_i32Quality = 13;
  // A strong street: organisation input left over asks for more.
  CandidateRecord& c = q->AddCandidate();
  m.m_stCurrentCandidate = 0;
  EXPECT_FALSE(further(*q));
  c.AddOrganizationEntry(1, 0);
  EXPECT_TRUE(further(*q));
  m.MatchAt(0, kTermOrganization)->m_usText = Text(&allocator, "MAIRIE");
  EXPECT_FALSE(further(*q));
  (void)second;
}

TEST_F(FrenchMatchAcceptanceTest, ResultSetKeptForAPartialStreetAtATownCode) {
  struct Case {
    std::int32_t mode;
    std::uint32_t recordFlags;
    std::int32_t postalQuality, streetQuality, firstCode;
    std::uint8_t cedex;
    bool accepted, complete;
  };
  const Case cases[] = {
      {kProcessBatch, 0, 7, 7, 0, 0, true, false},
      {kProcessBatch, 0, 7, 7, 13, 0, false, false},
      {kProcessBatch, 0, 7, 13, 0, 0, false, false},
      {kProcessBatch, 0, 13, 7, 0, 0, false, false},
      {kProcessBatch, kOffice, 7, 7, 0, 0, false, false},
      // A code shared by an office and a town: an exact code stands on the
      // office byte of the record.
      {kProcessBatch, kShared, 13, 7, 0, 1, true, true},
      {kProcessBatch, kShared, 13, 7, 0, 0, false, false},
      {kProcessBatch, kShared, 7, 7, 0, 0, true, false},
      {kProcessFastCompletion, kShared, 13, 7, 0, 1, false, false},
  };
  for (const Case& k : cases) {
    auto p = Probe(k.mode);
    p->SetCurrentRecord(0, k.recordFlags);
    MatchState& m = p->AddRecord();
    m.m_emPostalCode.m_i32Quality = k.postalQuality;
    m.MatchAt(0, kTermStreet)->m_i32Quality = k.streetQuality;
    p->RecordAttributes(0).m_ai32Values[0] = k.firstCode;
    p->RecordReference(0).m_bCedexLocality = k.cedex;
    EXPECT_EQ(p->AcceptsResultSet(), k.accepted)
        << "flags " << k.recordFlags << " postal " << k.postalQuality << " cedex " << int(k.cedex);
    EXPECT_EQ(p->SearchComplete(), k.complete);
  }
}

TEST_F(FrenchMatchAcceptanceTest, ExactOfficeCodeKeptBesideAPartialOne) {
  struct Case {
    std::int32_t mode;
    std::uint32_t recordFlags;
    const char* workingCode;
    bool workingLinked, otherLinked;
    bool kept;
  };
  const Case cases[] = {
      {kProcessBatch, 0x1, "75008", false, false, true},
      {kProcessBatch, 0x1, "75", false, false, false},
      {kProcessBatch, 0x1, "75008", true, false, false},
      {kProcessBatch, 0x1, "75008", true, true, true},
      {kProcessBatch, 0, "75008", false, false, false},
      {kProcessFastCompletion, 0x1, "75008", false, false, false},
  };
  for (const Case& k : cases) {
    auto p = Probe(k.mode);
    p->SetCurrentRecord(0, k.recordFlags);
    MatchState& w = p->Working();
    w.m_emPostalCode.m_i32Quality = 7;
    w.m_emPostalCode.m_usText = Text(&allocator, k.workingCode);
    if (k.workingLinked) w.MatchAt(0, kTermStreet)->m_i64InputTermRow = 0;
    MatchState& other = p->AddRecord();
    other.m_emPostalCode.m_i32Quality = 13;
    if (k.otherLinked) other.MatchAt(0, kTermStreet)->m_i64InputTermRow = 0;
    p->RecordReference(0).m_bCedexLocality = 1;
    EXPECT_EQ(p->KeepsMatchRecord(0), k.kept) << k.workingCode << " " << k.workingLinked;
    p->RecordReference(0).m_bCedexLocality = 0;
    EXPECT_FALSE(p->KeepsMatchRecord(0));
    EXPECT_FALSE(p->KeepsMatchRecord(1));  // no such record
  }
}

TEST_F(FrenchMatchAcceptanceTest, QualifiedCandidateAndOfficeByteReset) {
  auto p = Probe(kProcessBatch);
  EXPECT_FALSE(p->ConfirmQualifiedCandidate());  // no record
  MatchState& m = p->AddRecord();
  m.MatchAt(0, kTermStreet)->m_i32Quality = 7;
  EXPECT_TRUE(p->ConfirmQualifiedCandidate());
  p->RecordAttributes(0).m_ai32Values[1] = 13;
  EXPECT_FALSE(p->ConfirmQualifiedCandidate());

  p->WorkingReference().m_bCedexLocality = 1;
  p->Working().m_ui32ReferenceKind = kOffice;
  p->OnCandidateMatchesReset();
  EXPECT_EQ(p->WorkingReference().m_bCedexLocality, 1);
  p->Working().m_ui32ReferenceKind = 0;
  p->OnCandidateMatchesReset();
  EXPECT_EQ(p->WorkingReference().m_bCedexLocality, 0);
}

TEST_F(FrenchMatchAcceptanceTest, OfficeCodeOfTheInputDepartmentRaisedBeforeTheConflictCheck) {
  for (const char* input : {"75999", "76008", "7"}) {
    auto p = Probe(kProcessBatch);
    MatchState& m = p->Working();
    m.m_ui32ReferenceKind = kOffice;
    m.m_emPostalCode.m_i32Quality = 7;
    m.m_emPostalCode.m_i32Score = 989999;
    m.m_emPostalCode.m_usText = Text(&allocator, "75008");
    m.MatchAt(0, kTermOrganization)->m_i32Quality = 13;
    m.MatchAt(0, kTermStreet)->m_i32Score = 900001;
    m.MatchAt(0, kTermLocality)->m_i32Quality = 8;
    m.m_aResults[0].m_i32Quality = 13;
    p->AddInputTerm(7, input);
    p->AdjustMatchBeforeConflictCheck();
    EXPECT_EQ(m.m_emPostalCode.m_i32Score, std::string(input) == "75999" ? 990000 : 989999) << input;
  }
}

TEST_F(FrenchMatchAcceptanceTest, CandidateVetoedAtAnOfficeAgainstATown) {
  auto p = Probe(kProcessBatch);
  MatchState sa(&allocator), sb(&allocator);
  sa.Reset();
  sb.Reset();
  CandidateReference ra(&allocator), rb(&allocator);
  CandidateAttributes ta(&allocator), tb(&allocator);
  CandidateComparison a(&allocator, &sa, &ra, &ta, Country::kFRA, kProcessBatch);
  CandidateComparison b(&allocator, &sb, &rb, &tb, Country::kFRA, kProcessBatch);
  a.m_ePostal = 1;
  a.m_eStreetSame = 1;
  a.m_eLocalitySame = 2;
  EXPECT_FALSE(p->VetoCandidatePreference(a, b));  // no office on either side
  ra.m_bCedexLocality = 1;
  EXPECT_TRUE(p->VetoCandidatePreference(a, b));
  rb.m_bCedexLocality = 1;
  EXPECT_FALSE(p->VetoCandidatePreference(a, b));  // both offices
  rb.m_bCedexLocality = 0;
  a.m_eLocalitySame = 1;
  EXPECT_FALSE(p->VetoCandidatePreference(a, b));  // same locality texts
  a.m_eLocalitySame = 2;
  sa.MatchAt(0, kTermOrganization)->m_i32Kind = 3;
  sa.MatchAt(0, kTermOrganization)->m_i32Score = 900000;
  EXPECT_FALSE(p->VetoCandidatePreference(a, b));  // A names more
  // A partial building with an unconfirmed number against a confirmed
  // number without building.
  ra.m_bCedexLocality = 0;
  sa.MatchAt(0, kTermBuilding)->m_usText = Text(&allocator, "LES PINS");
  sa.MatchAt(0, kTermBuilding)->m_i32Quality = 7;
  sa.m_aResults[0].m_i32Quality = 4;
  sa.m_aResults[0].m_i64Count = 2;
  sb.m_aResults[0].m_i32Quality = 9;
  EXPECT_TRUE(p->VetoCandidatePreference(a, b));
  sb.m_aResults[0].m_i32Quality = 8;
  EXPECT_FALSE(p->VetoCandidatePreference(a, b));
}

TEST_F(FrenchMatchAcceptanceTest, CedexLocalityTermLinkedByItsFirstWords) {
  struct Case {
    const char* reference;
    const char* input;
    bool linked;
  };
  for (const Case& k : {Case{"ST DENIS CEDEX", "ST-DENIS", true}, Case{"ST DENIS CEDEX", "ST OUEN", false},
                        Case{"PARIS CEDEX", "PARIS", true}, Case{"PARIS CEDEX", "LYON", false}}) {
    auto p = Probe(kProcessBatch);
    SearchTerm term(&allocator);
    LocalityTermAgainst(*p, k.input, term, "CEDEX");
    term.m_usCleanText = Text(&allocator, k.reference);
    p->LinkSpecialLocalityTerm(term, 0, false);
    EXPECT_EQ(p->WorkingReference().m_bCedexLocality, k.linked ? 1 : 0) << k.reference << " / " << k.input;
    EXPECT_EQ(term.m_i32Score, k.linked ? 900000 : 0) << k.input;
    EXPECT_EQ(term.m_i64InputTermRow, k.linked ? kTermLocality : -1) << k.input;
  }
  // With the flag the byte is set without a link; another kind or lookup
  // text changes nothing.
  auto p = Probe(kProcessBatch);
  SearchTerm term(&allocator);
  term.m_i64Kind = kTermLocality;
  term.m_i64SubKind = 0;
  term.m_usKeyText = Text(&allocator, "PARIS");
  p->LinkSpecialLocalityTerm(term, 0, true);
  EXPECT_EQ(p->WorkingReference().m_bCedexLocality, 0);
  term.m_usKeyText = Text(&allocator, "CEDEX 08");
  p->LinkSpecialLocalityTerm(term, 0, true);
  EXPECT_EQ(p->WorkingReference().m_bCedexLocality, 1);
  EXPECT_EQ(term.m_i64InputTermRow, -1);
}

// The exact-term test of the term linking reaches the CEDEX mark: a
// locality term with a qualifier is noted with its equality, so an equal
// input marks the match, and an unequal one whose first word agrees is
// linked at 900,000.
TEST_F(FrenchMatchAcceptanceTest, ExactTermTestMarksACedexLocality) {
  struct Case {
    const char* key;    // the search term's lookup text
    const char* input;  // the locality input term's key
    bool exact;
    std::uint8_t marked;
    std::int32_t score;
  };
  for (const Case& k : {Case{"CEDEX", "PARIS CEDEX", true, 1, 0}, Case{"CEDEX", "PARIS", false, 1, 900000},
                        Case{"CEDEX", "LYON", false, 0, 0}, Case{"PARIS", "PARIS CEDEX", true, 0, 0}}) {
    auto p = Probe(kProcessBatch);
    SearchTerm term(&allocator);
    LocalityTermAgainst(*p, k.input, term, k.key);
    term.m_usCleanText = Text(&allocator, "PARIS CEDEX");
    term.m_usQualifierText = Text(&allocator, "CEDEX");
    EXPECT_EQ(p->IsExactInputTerm(term, kTermLocality, 0), k.exact) << k.key << " / " << k.input;
    EXPECT_EQ(p->WorkingReference().m_bCedexLocality, k.marked) << k.key << " / " << k.input;
    EXPECT_EQ(term.m_i32Score, k.score) << k.key << " / " << k.input;
  }
}

TEST_F(FrenchMatchAcceptanceTest, DeliveryWordTermTakesTheDeliveryInput) {
  for (const bool withInput : {true, false}) {
    auto p = Probe(kProcessBatch);
    p->Working();
    InputTerm word(&allocator);
    word.m_usCleanText = Text(&allocator, "CP");
    p->InspectDeliveryServiceTerm(*Candidate(), 0, word, kTermDeliveryService);
    if (withInput) {
      p->AddInputTerm(kTermDeliveryService, "CP 12").m_usWorkingText = Text(&allocator, "CP 12");
    }
    SearchTerm term(&allocator, Country::kFRA, kTermDeliveryService, 0);
    term.m_i32Score = 400000;
    p->MatchRouteTerm(term, 0, Text(&allocator, "CASE POSTALE"), 7);
    EXPECT_EQ(term.m_i32Score, 1000000);
    EXPECT_EQ(term.m_i64InputTermRow, kTermDeliveryService);
    EXPECT_EQ(term.m_pInputTerm != nullptr, withInput);
    const char* text = withInput ? "CP 12" : "CASE POSTALE";
    EXPECT_EQ(Narrow(term.m_usEntryText), text);
    EXPECT_EQ(Narrow(term.m_usWorkingText), text);
    const ElementMatch* match = p->Working().MatchAt(0, kTermDeliveryService);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->m_i32Kind, 2);
    EXPECT_EQ(match->m_i32Quality, 4);
    EXPECT_EQ(match->m_i32Score, 1000000);
  }
}

// The ranking gives way to a ranked exact CEDEX office when the current
// match holds the same code only partly, and only where the code is shared
// by an office and a town.
TEST_F(FrenchMatchAcceptanceTest, RankingRejectsAPartialCodeBesideARankedOffice) {
  struct Case {
    std::uint32_t recordFlags;
    const char* currentCode;
    bool kept;
  };
  const Case cases[] = {
      {kShared, "75008", false},
      {0, "75008", true},
      {kShared, "75", true},  // two characters of a code say too little
  };
  for (const Case& k : cases) {
    AddParseCandidates(1);
    auto p = Probe(kProcessBatch);
    p->SetCurrentRecord(0, k.recordFlags);
    MatchState& m = p->Working();
    m.m_emPostalCode.m_i32Quality = 13;
    m.m_emPostalCode.m_usText = Text(&allocator, "75008");
    p->WorkingReference().m_bCedexLocality = 1;
    ASSERT_TRUE(p->RankWorking(900000, 1));
    ASSERT_EQ(p->RecordReference(0).m_bCedexLocality, 1);
    m.m_emPostalCode.m_i32Quality = 7;
    m.m_emPostalCode.m_usText = Text(&allocator, k.currentCode);
    p->WorkingReference().m_bCedexLocality = 0;
    EXPECT_EQ(p->RankWorking(900000, 2), k.kept) << k.recordFlags << " " << k.currentCode;
  }
}

// The slots the search and the ranking ask answer the French decisions with
// the slots' own sense: the search goes on while the result set does not
// stand, and the late tie test is skipped for a record of the same outcome.
TEST_F(FrenchMatchAcceptanceTest, SearchAndTieSlotsAnswerTheFrenchDecisions) {
  struct Case {
    std::int32_t firstCode;
    std::int32_t recordStreetQuality;
    bool searchGoesOn, tieTestSkipped;
  };
  const Case cases[] = {
      {0, 7, false, true},
      {13, 7, true, true},
      {0, 8, true, false},
  };
  for (const Case& k : cases) {
    auto p = Probe(kProcessBatch);
    CountryProcessor& base = *p;
    p->Working().MatchAt(0, kTermStreet)->m_i32Quality = 7;
    MatchState& record = p->AddRecord();
    record.m_emPostalCode.m_i32Quality = 7;
    record.MatchAt(0, kTermStreet)->m_i32Quality = k.recordStreetQuality;
    p->RecordAttributes(0).m_ai32Values[0] = k.firstCode;
    EXPECT_EQ(base.DropsResult(), k.searchGoesOn) << k.firstCode << " " << k.recordStreetQuality;
    EXPECT_EQ(base.RankF(0), k.tieTestSkipped) << k.firstCode << " " << k.recordStreetQuality;
    EXPECT_FALSE(base.RankF(1));  // no such record
  }
  auto empty = Probe(kProcessBatch);
  EXPECT_TRUE(static_cast<CountryProcessor&>(*empty).DropsResult());
}

}  // namespace
}  // namespace QV
