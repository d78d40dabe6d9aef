// The acceptance of a street-level reference record read through its lookup
// id, the repairs after the interpretation and the word results derived
// from the codes alone.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "base/Exceptions.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

class ReferenceRecordAcceptanceTest : public ReferenceRecordFixture {};

TEST_F(ReferenceRecordAcceptanceTest, AMatchingRecordIsReadInterpretedAndAccepted) {
  UseRecords({"HAUPTSTRASSE|HAUS 5\xA4S10000|B1"});
  auto p = Probe(Country::kDEU);
  p->AddInput(kTermStreet, "HAUPTSTRASSE");
  p->m_ui32LookupId = 1;
  ASSERT_TRUE(p->IsReferenceRecordAcceptable());
  EXPECT_EQ(p->GetStatus(), 0);
  EXPECT_EQ(Narrow(p->ReferenceText()), "HAUPTSTRASSE|HAUS 5\xA4S10000|B1");
  EXPECT_EQ(p->m_ui32SearchEffort, 4u);
  const ElementMatch& street = p->Match(0, kTermStreet);
  EXPECT_EQ(street.m_i32Index, 1);
  EXPECT_EQ(street.m_i32Kind, 6);
  EXPECT_EQ(street.m_i32Quality, 13);
  // The unmatched building word keeps its text: quality 8.
  EXPECT_EQ(p->Match(0, kTermBuilding).m_i32Quality, 8);
  EXPECT_EQ(p->Term(kTermStreet, 0)->m_i32Score, 1000000);
  EXPECT_EQ(p->WordResult(0), 0);
  EXPECT_EQ(p->WordResult(1), 4);

  // Asked again with the same id, the record is known: no second read.
  EXPECT_TRUE(p->IsReferenceRecordAcceptable());
  EXPECT_EQ(p->m_ui32SearchEffort, 4u);
}

TEST_F(ReferenceRecordAcceptanceTest, AStreetsAlternativeNameByTheMatchingAlternativesSetting) {
  // The street's own word misses the input; its synonym (class 1) names it.
  // The request's MatchingAlternatives decides whether the synonym is tried.
  struct Case {
    std::int32_t setting;  // 0 NONE, 1 ALL, 2 ARCHIVES_ONLY, 3 SYNONYMS_ONLY
    bool carried;
  };
  const Case cases[] = {{1, true}, {3, true}, {2, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    process.MatchingAlternatives = c.setting;
    UseRecords({"HAUPTSTRASSE|HIGH STREET|HAUS 5\xA4S10000|A111|B1"});
    auto p = Probe(Country::kDEU);
    p->AddInput(kTermStreet, "HIGH STREET");
    p->m_ui32LookupId = 1;
    p->IsReferenceRecordAcceptable();
    const ElementMatch& street = p->Match(0, kTermStreet);
    if (c.carried) {
      EXPECT_EQ(street.m_i32Score, 999999);
      EXPECT_EQ(street.m_i32Kind, 5);
      EXPECT_EQ(Narrow(street.m_usText), "HAUPTSTRASSE");
      EXPECT_EQ(Narrow(p->Term(kTermStreet, 0)->m_usAlternativeCode), "A111");
    } else {
      EXPECT_LT(street.m_i32Score, 999999);
      EXPECT_NE(street.m_i32Kind, 5);
    }
  }
}

TEST_F(ReferenceRecordAcceptanceTest, RecordsThatCannotStand) {
  struct Case {
    std::int32_t country;
    const char* record;
    std::int32_t status;
  };
  const Case cases[] = {
      {Country::kDEU, "HAUPTSTRASSE", 206},           // no code part: lists differ
      {Country::kDEU, "A|B\xA4S1", 206},              // two words, one code
      {Country::kDEU, "A\xA4S1|B1", 206},
      {Country::kKOR, "JONGNO_#12\xA4S1", 0},         // "_#" without the hash setting
      {Country::kCAN, "POSTE|TOUR\xA4" "D101|B1", 0},  // delivery and building, no street
      {Country::kDEU, "\xA4", 0},                     // empty lists
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    UseRecords({c.record});
    auto p = Probe(c.country);
    p->m_ui32LookupId = 1;
    EXPECT_FALSE(p->IsReferenceRecordAcceptable());
    EXPECT_EQ(p->GetStatus(), c.status);
  }
  // Lookup id 0: no record, an empty reference text.
  UseRecords({"HAUPTSTRASSE\xA4S1"});
  auto p = Probe(Country::kDEU);
  p->m_usReferenceText = Text("OLD");
  p->m_ui32LookupId = 0;
  EXPECT_FALSE(p->IsReferenceRecordAcceptable());
  EXPECT_TRUE(p->ReferenceText().IsEmpty());
  EXPECT_EQ(p->m_ui32SearchEffort, 0u);
}

TEST_F(ReferenceRecordAcceptanceTest, AnIdPastTheLookupTableRaisesTheTableAssertion) {
  UseRecords({"HAUPTSTRASSE\xA4S1"});
  auto p = Probe(Country::kDEU);
  p->m_ui32LookupId = 2;
  try {
    p->IsReferenceRecordAcceptable();
    FAIL() << "no exception";
  } catch (const ZBRL::Exception::AssertException& e) {
    EXPECT_STREQ(e.GetFailedExpression(), "ulLookupID <= ratLookupSlots.GetNumberOfElements()");
  }
}

// A processor that vetoes every record it is asked about.
class VetoProbe : public RecordProbe {
 public:
  using RecordProbe::RecordProbe;
  bool IsBuildingKeyword() override { return true; }
};

TEST_F(ReferenceRecordAcceptanceTest, AKnownRecordIsAnsweredWithoutReading) {
  UseRecords({"HAUPTSTRASSE\xA4S1"});
  AddParseCandidates(1);
  for (bool veto : {false, true}) {
    SCOPED_TRACE(veto);
    std::unique_ptr<RecordProbe> p;
    if (veto) {
      p = std::make_unique<VetoProbe>(Arguments(Country::kDEU, kProcessBatch));
    } else {
      p = std::make_unique<RecordProbe>(Arguments(Country::kDEU, kProcessBatch));
    }
    // Id 9 lies past the table: reading it would raise.
    p->m_ui32LookupId = 9;
    p->m_usReferenceText = Text("HAUPTSTRASSE\xA4S1");
    p->m_matchState.m_rows.AppendNew();
    p->Match(0, kTermStreet).m_i32Index = 9;
    EXPECT_EQ(p->IsReferenceRecordAcceptable(), !veto);
    // Interpretation mode 2 treats any read record as known.
    p->Match(0, kTermStreet).m_i32Index = 3;
    p->m_i32InterpretationMode = 2;
    EXPECT_EQ(p->IsReferenceRecordAcceptable(), !veto);
  }
}

// The Emirates accept a record on a building match close to its input.
class EmiratesProbe : public RecordProbe {
 public:
  using RecordProbe::RecordProbe;
  void OnBuildingMatchFilled(ElementMatch& match, SearchTerm&) override {
    match.m_i32Score = score;
    match.m_usText = Text("TOWER ONE1");  // 10 characters
    match.m_i64InputTermRow = kTermBuilding;
    match.m_i64InputTermColumn = 0;
    match.m_pInputTerm = &m_inputTermRows[kTermBuilding][0];
  }
  std::int32_t score = 900000;
};

TEST_F(ReferenceRecordAcceptanceTest, EmiratesBuildingCloseToItsInput) {
  struct Case {
    const char* inputKey;
    std::int32_t score;
    bool expected;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWX", 900000, true},     // 24 <= 10 + 15
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", 900000, true},    // 25
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 900000, false},  // 26
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 950000, true},   // above 949,999
  };
  UseRecords({"NOWHERE ROAD|TOWER ONE\xA4S1|B1"});
  AddParseCandidates(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputKey);
    EmiratesProbe p(Arguments(Country::kARE, kProcessBatch));
    InputTerm& building = p.AddInput(kTermBuilding, "X");
    building.m_usNormalizedText = Text(c.inputKey);
    p.score = c.score;
    p.m_ui32LookupId = 1;
    EXPECT_EQ(p.IsReferenceRecordAcceptable(), c.expected);
  }
}

TEST_F(ReferenceRecordAcceptanceTest, WordResultsFromTheCodesAlone) {
  UseRecords({"A|B|C|D|E|F|G\xA4S1|A31|S2|D101|U1|B1|U2", "A|B\xA4S1|S2"});
  struct Case {
    std::int32_t country;
    std::uint32_t id;
    std::int64_t slots[8];
  };
  const Case cases[] = {
      {Country::kDEU, 1, {1, 0, 2, 5, 4, 6, -1, -1}},
      {Country::kTWN, 1, {0, 1, 2, 5, 4, 6, -1, -1}},
      {Country::kIRL, 2, {1, 0, -1, -1, -1, -1, -1, -1}},  // only Taiwan keeps them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    auto p = Probe(c.country);
    p->m_ui32LookupId = c.id;
    const std::uint64_t rows = p->m_matchState.m_rows.Count();
    p->DeriveWordResults();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p->WordResult(i), c.slots[i]) << i;
    EXPECT_TRUE(p->ReferenceText().IsEmpty());
    // Nothing is matched.
    EXPECT_EQ(p->m_matchState.m_rows.Count(), rows);
    EXPECT_EQ(p->m_searchTerms.Count(), 0u);
  }
}

TEST_F(ReferenceRecordAcceptanceTest, LeadingStreetWordsGoToTheBuilding) {
  // The input street "GRAND HOTEL BAHNHOFSTRASSE 1" weakly matches the
  // reference street; its first two words are the building's name.
  UseRecords({"BAHNHOFSTRASSE 1|GRAND HOTEL\xA4S1|B1"});
  auto p = Probe(Country::kDEU);
  p->m_candidates.AppendCopy(parseCandidates[0]);
  CandidateRecord& candidate = p->m_candidates[0];
  candidate.SetStreetElementListText(0, 2, Text("GRAND HOTEL BAHNHOFSTRASSE 1"));
  InputTerm& input = p->AddInput(kTermStreet, "GRAND HOTEL BAHNHOFSTRASSE 1");
  const std::uint64_t s = p->FindOrAddSearchTerm(kTermStreet, 0);
  const std::uint64_t b = p->FindOrAddSearchTerm(kTermBuilding, 0);
  SearchTerm& street = p->m_searchTerms[s];
  street.m_usKeyText = Text("BAHNHOFSTRASSE 1");
  p->LinkSearchTermToInputTerm(street, 500000, kTermStreet, 0);
  p->m_searchTerms[b].m_usKeyText = Text("GRAND HOTEL");
  ASSERT_TRUE(p->ReassignLeadingStreetWords());
  EXPECT_EQ(p->Term(kTermStreet, 0), nullptr);
  EXPECT_EQ(p->Term(kTermBuilding, 0), nullptr);
  EXPECT_EQ(input.m_bUnclaimed, 0);
  ASSERT_EQ(p->m_addedCandidates.Count(), 1u);
  const CandidateRecord& copy = p->m_addedCandidates[0];
  EXPECT_EQ(Narrow(copy.GetStreetElementList(0, 2).JoinText()), "BAHNHOFSTRASSE 1");
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetBuildingElementList(0, 1).JoinText()), "GRAND HOTEL");
  // The first candidate is left as it was.
  EXPECT_EQ(Narrow(candidate.GetStreetElementList(0, 2).JoinText()), "GRAND HOTEL BAHNHOFSTRASSE 1");
  // The input term gave its words away: no second reassignment.
  EXPECT_FALSE(p->ReassignLeadingStreetWords());
}

TEST_F(ReferenceRecordAcceptanceTest, AStreetScoring880000IsNotSplit) {
  auto p = Probe(Country::kDEU);
  p->AddInput(kTermStreet, "GRAND HOTEL BAHNHOFSTRASSE 1");
  SearchTerm& street = p->m_searchTerms[p->FindOrAddSearchTerm(kTermStreet, 0)];
  street.m_usKeyText = Text("BAHNHOFSTRASSE 1");
  SearchTerm& building = p->m_searchTerms[p->FindOrAddSearchTerm(kTermBuilding, 0)];
  building.m_usKeyText = Text("GRAND HOTEL");
  p->LinkSearchTermToInputTerm(street, 880000, kTermStreet, 0);
  EXPECT_FALSE(p->TryReassignLeadingStreetWords(street, building));
  p->LinkSearchTermToInputTerm(street, 879999, kTermStreet, 0);
  EXPECT_TRUE(p->TryReassignLeadingStreetWords(street, building));
}

}  // namespace
}  // namespace QV
