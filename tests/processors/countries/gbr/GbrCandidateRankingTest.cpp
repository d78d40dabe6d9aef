// British ranking hooks: the preference veto between two comparison
// records, the organisation decision of two records of one candidate, and
// whether a single ranked record asks for a further search.

#include <gtest/gtest.h>

#include <string>

#include "processors/ranking/CandidateComparison.h"
#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

class GbrCandidateRankingTest : public GbrTest {
 public:  // the table cases below reach the pair through the fixture
  // Two ranked records (P first, R second) of a fresh processor.
  void MakePair() {
    ResetComparisons();
    p = Make(6);
    P = &p->AddRecord();
    R = &p->AddRecord();
  }
  // The comparison records of the pair (0 P, 1 R), with the verdicts the
  // caller sets.
  CandidateComparison& C(int i) {
    if (!cmp[i]) {
      cmp[i] = std::make_unique<CandidateComparison>(&allocator, i == 0 ? P : R,
                                                     &p->m_savedReferences[i],
                                                     &p->m_savedAttributes[i], Country::kGBR,
                                                     kProcessBatch);
    }
    return *cmp[i];
  }
  CandidateComparison& CP() { return C(0); }
  CandidateComparison& CR() { return C(1); }
  void ResetComparisons() {
    cmp[0].reset();
    cmp[1].reset();
  }
  ElementMatch& M(MatchState* m, int slot, std::uint64_t level = 0) {
    while (m->m_rows.Count() <= level) m->m_rows.AppendNew();
    return *m->MatchAt(level, slot);
  }
  void Set(MatchState* m, int slot, const char* text, std::int32_t quality, std::int32_t score) {
    ElementMatch& e = M(m, slot);
    e.m_usText = T(text);
    e.m_i32Quality = quality;
    e.m_i32Score = score;
    e.m_i32Kind = quality == 13 ? 6 : 4;
  }
  // Two organisation records of one candidate that agree on all but the
  // organisation's name.
  void MakeOrganizationPair(const char* first, const char* second) {
    MakePair();
    InputTerm& term = p->AddInputTerm(kTermOrganization);
    for (MatchState* m : {P, R}) {
      m->m_i32Score = 900000;
      Set(m, kTermStreet, "HIGH STREET", 13, 1000000);
      Set(m, kTermBuilding, "MILL HOUSE", 13, 1000000);
      M(m, kTermOrganization).m_pInputTerm = &term;
    }
    Set(P, kTermOrganization, first, 7, 850000);
    Set(R, kTermOrganization, second, 7, 850000);
    M(P, kTermOrganization).m_pInputTerm = &term;
    M(R, kTermOrganization).m_pInputTerm = &term;
    for (CandidateComparison* x : {&CP(), &CR()}) {
      x->m_eStreetSame = 1;
      x->m_eResults = 1;
      x->m_eBuilding = 1;
      x->m_eResult2 = 1;
      x->m_eHouseRangeSame = 1;
      x->m_eResult1Same = 1;
    }
  }

  std::unique_ptr<GbrProbe> p;
  MatchState* P = nullptr;
  MatchState* R = nullptr;
  std::unique_ptr<CandidateComparison> cmp[2];
  using GbrTest::T;
};

TEST_F(GbrCandidateRankingTest, ALongerExactBuildingOfTheSameCandidateMayNotLose) {
  struct Case {
    const char* building;      // P's building text (R's is MILL HOUSE, exact)
    std::int32_t rTotal;       // P's total is 900,000
    bool pUnitExact;           // P's level-1 sub-building result exact, R's not
    bool veto;
  };
  for (const Case& k : {Case{"MILL", 900000, false, true}, Case{"MILL HOUSES", 900000, false, false},
                        Case{"MILL", 890000, false, false}, Case{"MILL", 900000, true, false}}) {
    MakePair();
    P->m_i32Score = 900000;
    R->m_i32Score = k.rTotal;
    Set(P, kTermBuilding, k.building, 7, 800000);
    Set(R, kTermBuilding, "MILL HOUSE", 13, 1000000);
    if (k.pUnitExact) P->m_aResults[5].m_i32Quality = 13;
    EXPECT_EQ(p->VetoCandidatePreference(CP(), CR()), k.veto) << k.building << " " << k.rTotal;
    ResetComparisons();
  }
}

TEST_F(GbrCandidateRankingTest, AnExactPostcodeAndStreetOfTheRivalVetoesWhenLocalitiesAgree) {
  // P: street 7, postcode 7; R: street 13, postcode 13, no building. With
  // the localities agreeing and the postcodes equal in score, R's exact
  // street vetoes P (the street step); with the localities differing
  // nothing is vetoed.
  for (const std::int32_t localities : {1, 2}) {
    MakePair();
    P->m_i32Score = 800000;
    R->m_i32Score = 900000;
    Set(P, kTermStreet, "HIGH STRET", 7, 800000);
    Set(R, kTermStreet, "HIGH STREET", 13, 1000000);
    P->m_emPostalCode.m_i32Quality = 7;
    R->m_emPostalCode.m_i32Quality = 13;
    CP().m_eLocalitySame = localities;
    CP().m_ePostal = 1;
    CP().m_eStreet = 3;
    EXPECT_EQ(p->VetoCandidatePreference(CP(), CR()), localities == 1) << localities;
    ResetComparisons();
  }
}

TEST_F(GbrCandidateRankingTest, AStrongerOrganisationReferenceVetoesARoughPostcode) {
  // Step 6: P's postcode is not exact, R's organisation scores above
  // 949,999 and only R's match reference has flag B (P flag C).
  for (const bool flags : {true, false}) {
    MakePair();
    CP().m_eLocalitySame = 1;
    CP().m_eStreet = 2;
    CP().m_ePostal = 3;
    R->m_emPostalCode.m_i32Quality = 13;
    P->m_emPostalCode.m_i32Quality = 7;
    Set(R, kTermOrganization, "ACME LTD", 13, 1000000);
    p->m_savedAttributes[1].m_abFlags[1] = flags ? 1 : 0;
    p->m_savedAttributes[0].m_abFlags[2] = 1;
    EXPECT_EQ(p->VetoCandidatePreference(CP(), CR()), flags);
    ResetComparisons();
  }
}

TEST_F(GbrCandidateRankingTest, NamesThatDifferInBlanksAreOneOrganisationTheShorterWins) {
  MakeOrganizationPair("ACME HOUSE", "ACMEHOUSE");
  EXPECT_EQ(p->CompareOrganizations(CP(), CR()), 1);
  // The same pair seen from R's side (its verdicts as set): P's name is the
  // longer one.
  EXPECT_EQ(p->CompareOrganizations(CR(), CP()), 2);
}

// A name and its initials, either way round, are one organisation; the
// shorter wins. Initials that do not fit are two organisations.
TEST_F(GbrCandidateRankingTest, ANameAndItsInitialsAreOneOrganisation) {
  struct Case {
    const char* p;
    const char* r;
    std::int32_t answer;
  };
  const Case cases[] = {
      {"INTERNATIONAL BUSINESS MACHINES", "IBM", 1},
      {"IBM", "INTERNATIONAL BUSINESS MACHINES", 2},
      {"ACME BUILDING SUPPLIES LTD", "ABS LTD", 1},
      // Two organisations; with input terms of no common code: undecided.
      {"INTERNATIONAL BUSINESS MACHINES", "IXZ", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.p) + " / " + k.r);
    MakeOrganizationPair(k.p, k.r);
    EXPECT_EQ(p->CompareOrganizations(CP(), CR()), k.answer);
    ResetComparisons();
  }
}

TEST_F(GbrCandidateRankingTest, OrganisationPairsThatAreNotComparableStayUndecided) {
  struct Case {
    const char* what;
    void (*spoil)(GbrCandidateRankingTest&);
  };
  const Case cases[] = {
      {"equal names", [](GbrCandidateRankingTest& t) {
         t.M(t.R, kTermOrganization).m_usText = t.T("ACME HOUSE");
       }},
      {"other candidate", [](GbrCandidateRankingTest& t) { t.R->m_stCurrentCandidate = 3; }},
      {"other building", [](GbrCandidateRankingTest& t) {
         t.M(t.R, kTermBuilding).m_usText = t.T("MILL COURT");
       }},
      {"streets differ", [](GbrCandidateRankingTest& t) { t.CP().m_eStreetSame = 2; }},
      {"a number only one has", [](GbrCandidateRankingTest& t) {
         t.P->m_aResults[2].m_i32Quality = 8;
       }},
      {"other postcode entry", [](GbrCandidateRankingTest& t) {
         t.R->m_emPostalCode.m_i32Index = 4;
       }},
  };
  for (const Case& k : cases) {
    MakeOrganizationPair("ACME HOUSE", "ACMEHOUSE");
    k.spoil(*this);
    EXPECT_EQ(p->CompareOrganizations(CP(), CR()), 0) << k.what;
    ResetComparisons();
  }
}

TEST_F(GbrCandidateRankingTest, TwoDifferentOrganisationsBothGiveTheirMatchUp) {
  // Names that score low are two organisations: without input terms both
  // matches are reset and released, both references get flag A, R wins.
  MakeOrganizationPair("ACME HOUSE", "ZENITH PLC");
  M(P, kTermOrganization).m_pInputTerm = nullptr;
  M(R, kTermOrganization).m_pInputTerm = nullptr;
  EXPECT_EQ(p->CompareOrganizations(CP(), CR()), 2);
  for (int i = 0; i < 2; ++i) {
    const ElementMatch& o = *p->m_matchStates[i].MatchAt(0, kTermOrganization);
    EXPECT_TRUE(o.m_usText.IsEmpty()) << i;
    EXPECT_EQ(o.m_bReleased, 1) << i;
    EXPECT_EQ(p->m_savedAttributes[i].m_abFlags[0], 1) << i;
  }
  // Both only present in the reference (quality 8): undecided, untouched.
  ResetComparisons();
  MakeOrganizationPair("ACME HOUSE", "ZENITH PLC");
  M(P, kTermOrganization).m_i32Quality = 8;
  M(R, kTermOrganization).m_i32Quality = 8;
  EXPECT_EQ(p->CompareOrganizations(CP(), CR()), 0);
  EXPECT_EQ(Narrow(M(P, kTermOrganization).m_usText), "ACME HOUSE");
}

TEST_F(GbrCandidateRankingTest, OnlyASingleRecordMayEndTheSearch) {
  auto two = Make(6);
  two->AddRecord();
  two->AddRecord();
  EXPECT_TRUE(two->NeedsFurtherSearch());

  struct Case {
    const char* what;
    std::int32_t postal;
    std::int32_t result0Kind;
    std::int32_t organizationKind;
    std::int32_t buildingKind;
    bool reference;
    bool further;
  };
  const Case cases[] = {
      {"exact postcode, street found", 13, 6, 0, 0, true, false},
      {"rough postcode, number by rule range", 7, 3, 0, 0, false, true},
      {"rough postcode, rule building with a record", 7, 6, 0, 2, true, true},
      {"rough postcode, rule building without a record", 7, 6, 0, 2, false, false},
  };
  for (const Case& k : cases) {
    auto one = Make(6);
    MatchState& m = one->AddRecord();
    m.m_i32Score = 900000;
    m.m_emPostalCode.m_i32Quality = k.postal;
    m.m_aResults[0].m_i32Kind = k.result0Kind;
    m.m_aResults[0].m_i32Quality = 13;
    m.MatchAt(0, kTermStreet)->m_usText = T("HIGH STREET");
    m.MatchAt(0, kTermOrganization)->m_i32Kind = k.organizationKind;
    m.MatchAt(0, kTermBuilding)->m_i32Kind = k.buildingKind;
    one->m_i32ReferenceIndex = k.reference ? 3 : -1;
    EXPECT_EQ(one->NeedsFurtherSearch(), k.further) << k.what;
  }
  // No street, an organisation term of row 0 that no rule made.
  auto org = Make(6);
  MatchState& m = org->AddRecord();
  m.m_emPostalCode.m_i32Quality = 13;
  ElementMatch& o = *m.MatchAt(0, kTermOrganization);
  o.m_i64InputTermRow = 0;
  o.m_i32Quality = 7;
  EXPECT_TRUE(org->NeedsFurtherSearch());
  o.m_bMadeByRule = 1;
  EXPECT_FALSE(org->NeedsFurtherSearch());
}

}  // namespace
}  // namespace QV::ProcessorTesting
