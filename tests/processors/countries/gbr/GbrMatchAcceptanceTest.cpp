// British match records: whether a record with a rough postcode may
// stand, whether the conflict check is skipped, and the house-number
// results of the two street levels.

#include <gtest/gtest.h>

#include <string>

#include "processors/matching/MatchState.h"
#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

class GbrMatchAcceptanceTest : public GbrTest {
 protected:
  std::uint64_t AddStreet(CandidateRecord& c, std::uint32_t level, const char* number) {
    const std::uint64_t s = c.AddStreetEntry(level, 0, 0);
    c.SetStreetElementListText(s, 2, T(level == 1 ? "HIGH STREET" : "MILL LANE"));
    if (number != nullptr) c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, T(number));
    return s;
  }
};

TEST_F(GbrMatchAcceptanceTest, AnExactSecondHouseNumberMakesTheFirstExact) {
  auto p = Make(0);
  for (const std::int32_t quality : {13, 7}) {
    MatchState record(&allocator);
    record.m_aResults[1].m_i32Quality = quality;
    p->AdjustSecondStreetResult(record);
    EXPECT_EQ(record.m_aResults[0].m_i32Quality, quality == 13 ? 13 : 0) << quality;
    EXPECT_EQ(record.m_aResults[0].m_i32Kind, quality == 13 ? 6 : 0) << quality;
  }
}

TEST_F(GbrMatchAcceptanceTest, OnlyTheDependentThoroughfareKeepsItsMatchedNumber) {
  auto p = Make(0);
  CandidateRecord result(&allocator);
  const std::uint64_t s1 = AddStreet(result, 0x1, "12");
  AddStreet(result, 0x2, "3");
  MatchState record(&allocator);
  record.m_aResults[1].m_i32Kind = 6;
  record.m_aResults[1].m_i32Quality = 13;
  p->AdjustWrittenHouseNumber(result, record);
  EXPECT_EQ(result.GetStreetPartCount(s1), 0u);
  EXPECT_EQ(record.m_aResults[1].m_i32Quality, 13);

  CandidateRecord bare(&allocator);
  AddStreet(bare, 0x1, "12");
  AddStreet(bare, 0x2, nullptr);
  MatchState other(&allocator);
  other.m_aResults[0].m_i32Quality = 13;
  other.m_aResults[1].m_i32Quality = 7;
  p->AdjustWrittenHouseNumber(bare, other);
  EXPECT_EQ(bare.GetStreetPartCount(0), 1u);
  EXPECT_EQ(other.m_aResults[0].m_i32Quality, 13);
  EXPECT_EQ(other.m_aResults[1].m_i32Quality, 0);
}

TEST_F(GbrMatchAcceptanceTest, TheElementResultWriterEndsWithTheStreetLevelsShare) {
  // The writer puts the level-2 house number 3 into the dependent
  // thoroughfare; when the thoroughfare's own number matched nothing, its
  // parsed number 12 goes (the first case). A matched level-1 number stays.
  struct Case {
    std::int32_t firstQuality;
    std::uint64_t firstParts;
  };
  for (const Case k : {Case{0, 0}, Case{13, 1}}) {
    auto p = Make(0);
    CandidateRecord result(&allocator);
    const std::uint64_t s1 = AddStreet(result, 0x1, "12");
    const std::uint64_t s2 = AddStreet(result, 0x2, nullptr);
    MatchState record(&allocator);
    record.m_aResults[0].m_i32Quality = k.firstQuality;
    record.m_aResults[0].m_i32Kind = k.firstQuality == 0 ? 0 : 6;
    record.m_aResults[1].m_i32Quality = 13;
    record.m_aResults[1].m_i32Kind = 6;
    UniString texts[kNumberSlots] = {T("12"), T("3"), T(""), T(""),
                                     T(""),   T(""),  T(""), T("")};
    p->WriteElementResults(result, record, texts);
    EXPECT_EQ(result.GetStreetPartCount(s2), 1u) << k.firstQuality;
    EXPECT_EQ(result.GetStreetPartCount(s1), k.firstParts) << k.firstQuality;
    EXPECT_EQ(record.m_aResults[1].m_i32Quality, 13) << k.firstQuality;
  }
}

// The current record of a processor with one level and the postcode match
// of quality `postal`.
ElementMatch& Current(GbrProbe& p, int slot, std::uint64_t level = 0) {
  MatchState& m = p.m_matchState;
  while (m.m_rows.Count() <= level) m.m_rows.AppendNew();
  return *m.MatchAt(level, slot);
}
void Strong(ElementMatch& e, const char* text, std::int32_t quality, std::int32_t score,
            ZBRL::Allocator* allocator) {
  e.m_usText = Text(allocator, text);
  e.m_i32Quality = quality;
  e.m_i32Score = score;
  e.m_i32Kind = quality == 13 ? 6 : 4;
}

TEST_F(GbrMatchAcceptanceTest, ARoughPostcodeWithoutAStrongElementIsVetoed) {
  struct Case {
    const char* what;
    std::int32_t postal;
    std::int32_t streetScore;  // quality 7 at 800,000 and above, else 6 (weak)
    std::int32_t organizationScore;
    bool building;             // a second matched text (weak building)
    bool veto;
  };
  const Case cases[] = {
      {"exact postcode", 13, 500000, 0, true, false},
      {"two weak texts", 7, 500000, 0, true, true},
      {"a strong street", 7, 850000, 0, true, false},
      {"a strong organisation", 8, 500000, 990000, true, false},
      // One text, one level, the candidate unmarked: vetoed by the last
      // steps.
      {"one weak text", 8, 500000, 0, false, true},
  };
  for (const Case& k : cases) {
    auto p = Make(6);
    p->m_matchState.m_emPostalCode.m_i32Quality = k.postal;
    Strong(Current(*p, kTermStreet), "HIGH STRET", k.streetScore >= 800000 ? 7 : 6, k.streetScore,
           &allocator);
    if (k.building) Strong(Current(*p, kTermBuilding), "MILL", 6, 400000, &allocator);
    Current(*p, kTermOrganization).m_i32Score = k.organizationScore;
    EXPECT_EQ(p->VetoesMatchAcceptance(), k.veto) << k.what;
  }
  // A marked candidate is never vetoed by the last steps.
  auto marked = Make(6);
  marked->m_matchState.m_emPostalCode.m_i32Quality = 8;
  Strong(Current(*marked, kTermStreet), "HIGH STRET", 6, 500000, &allocator);
  SetBit(marked->m_candidateMarks, 0);
  EXPECT_FALSE(marked->VetoesMatchAcceptance());
}

TEST_F(GbrMatchAcceptanceTest, AnOrganisationWrittenOutUnderAnExactPostcodeIsRaised) {
  struct Case {
    std::int32_t postal;
    std::int32_t score;
    const char* input;
    std::int32_t after;
  };
  const Case cases[] = {
      {13, 850000, "ACME LTD LONDON", 880000},  // one begins with the other
      {13, 830000, "ACME LTD LONDON", 830000},  // not above 830,000
      {7, 850000, "ACME LTD LONDON", 850000},   // the postcode not exact
  };
  for (const Case& k : cases) {
    auto p = Make(6);
    p->m_matchState.m_emPostalCode.m_i32Quality = k.postal;
    Strong(Current(*p, kTermStreet), "HIGH STREET", 13, 1000000, &allocator);
    InputTerm& term = p->AddInputTerm(kTermOrganization);
    TermText(term) = T(k.input);
    ElementMatch& o = Current(*p, kTermOrganization);
    Strong(o, "ACME LTD", 7, k.score, &allocator);
    o.m_pInputTerm = &term;
    p->SkipMatchConflictCheck();
    EXPECT_EQ(o.m_i32Score, k.after) << k.postal << " " << k.score;
  }
}

TEST_F(GbrMatchAcceptanceTest, AUnitNumberTheRecordDoesNotCarrySkipsTheConflictCheck) {
  struct Case {
    const char* input;
    const char* number;
    bool skip;
  };
  for (const Case& k : {Case{"FLAT 6", "6", true}, Case{"FLAT 5", "", false},
                        Case{"FLAT", "5", false}}) {
    auto p = Make(6);
    p->m_matchState.m_emPostalCode.m_i32Quality = 7;
    p->m_matchState.m_emPostalCode.m_i32Score = 700000;
    // A strong street keeps the acceptance veto out.
    Strong(Current(*p, kTermStreet), "HIGH STREET", 13, 1000000, &allocator);
    InputTerm& term = p->AddInputTerm(kTermSubBuilding);
    TermText(term) = T(k.input);
    term.m_usNumberText = T(k.number);
    ElementMatch& unit = Current(*p, kTermSubBuilding);
    Strong(unit, "FLAT 5", 7, 800000, &allocator);
    unit.m_pInputTerm = &term;
    EXPECT_EQ(p->SkipMatchConflictCheck(), k.skip) << k.input;
  }
}

TEST_F(GbrMatchAcceptanceTest, AnUndecidedResultMakesTheMatchDoubtful) {
  auto p = Make(6);
  MatchState& m = p->m_matchState;
  m.m_aResults[4].m_i32Kind = 3;
  m.m_aResults[6].m_i32Quality = 3;
  EXPECT_TRUE(p->IsMatchDoubtful(m));
  EXPECT_EQ(m.m_aResults[4].m_i32StatusDigit, 3);
  EXPECT_EQ(m.m_aResults[6].m_i32StatusDigit, 0);  // only the first one
}

TEST_F(GbrMatchAcceptanceTest, AUnitAddressGivesTheStreetStatusFive) {
  struct Case {
    std::int32_t postal;
    const char* building;
    std::int32_t buildingScore;
    bool ruleMatch;  // the building becomes a rule match (kind 2, quality 4)
    bool postalMarked;
  };
  const Case cases[] = {
      {13, "UNIT 5", 900000, true, false},
      {13, "UNIT 5", 950000, false, false},
      {8, "MILL HOUSE", 900000, false, true},  // no exact postcode: postcode marked
  };
  for (const Case& k : cases) {
    auto p = Make(6);
    MatchState& m = p->m_matchState;
    m.m_emPostalCode.m_i32Quality = k.postal;
    ElementMatch& street = Current(*p, kTermStreet);
    Strong(street, "HIGH STREET", 7, 800000, &allocator);
    street.m_i32Kind = 3;
    Current(*p, kTermOrganization).m_bReleased = 1;
    ElementMatch& building = Current(*p, kTermBuilding);
    Strong(building, k.building, 7, k.buildingScore, &allocator);
    EXPECT_TRUE(p->IsMatchDoubtful(m)) << k.building << " " << k.buildingScore;
    EXPECT_EQ(street.m_i32ResolutionCode, 5) << k.building;
    EXPECT_EQ(building.m_i32Kind, k.ruleMatch ? 2 : 4) << k.building << " " << k.buildingScore;
    EXPECT_EQ(building.m_i32Quality, k.ruleMatch ? 4 : 7) << k.building << " " << k.buildingScore;
    EXPECT_EQ(building.m_bReleased, k.ruleMatch ? 1 : 0);
    EXPECT_EQ(m.m_emPostalCode.m_i32ResolutionCode, k.postalMarked ? 7 : 0) << k.building;
  }
}

TEST_F(GbrMatchAcceptanceTest, ARoughPostcodeMarksWhatTheReferenceGave) {
  // A rough postcode (7, 800,000), a street matched at 7 above 979,999 and
  // three locality levels: the street is marked; the two further
  // localities of kind 1 are marked and make the match doubtful; with only
  // one of them of kind 1 the final test decides (no building: false).
  for (const std::int32_t kind3 : {1, 0}) {
    auto p = Make(6);
    MatchState& m = p->m_matchState;
    m.m_emPostalCode.m_i32Quality = 7;
    m.m_emPostalCode.m_i32Score = 800000;
    Strong(Current(*p, kTermStreet), "HIGH STREET", 7, 990000, &allocator);
    Current(*p, kTermLocality).m_i32Quality = 13;
    Current(*p, kTermLocality, 1).m_i32Kind = 1;
    Current(*p, kTermLocality, 2).m_i32Kind = kind3;
    EXPECT_EQ(p->IsMatchDoubtful(m), kind3 == 1) << kind3;
    EXPECT_EQ(Current(*p, kTermStreet).m_i32ResolutionCode, 7);
    EXPECT_EQ(Current(*p, kTermLocality, 1).m_i32ResolutionCode, 7);
    EXPECT_EQ(Current(*p, kTermLocality, 2).m_i32ResolutionCode, kind3 == 1 ? 7 : 0);
    EXPECT_EQ(m.m_emPostalCode.m_i32ResolutionCode, 0);
  }
  // A low postcode score marks the postcode and the street at once.
  auto low = Make(6);
  low->m_matchState.m_emPostalCode.m_i32Quality = 7;
  low->m_matchState.m_emPostalCode.m_i32Score = 700000;
  Strong(Current(*low, kTermStreet), "HIGH STREET", 7, 900000, &allocator);
  EXPECT_TRUE(low->IsMatchDoubtful(low->m_matchState));
  EXPECT_EQ(low->m_matchState.m_emPostalCode.m_i32ResolutionCode, 7);
  EXPECT_EQ(Current(*low, kTermStreet).m_i32ResolutionCode, 7);
  // An exact building under a rough postcode, the street not a rule
  // range: the match stands.
  auto exact = Make(6);
  exact->m_matchState.m_emPostalCode.m_i32Quality = 7;
  Strong(Current(*exact, kTermBuilding), "MILL HOUSE", 13, 1000000, &allocator);
  EXPECT_FALSE(exact->IsMatchDoubtful(exact->m_matchState));
}

}  // namespace
}  // namespace QV::ProcessorTesting

namespace QV::ProcessorTesting {
namespace {

// Input: HIGH STREET with house number 12 and MILL LANE without one; both
// street levels matched from row-0 terms. The number's result on the level
// whose term reads MILL LANE (the street without the number) gets second
// code 7.
TEST_F(GbrMatchAcceptanceTest, ANumberResultOnTheStreetWithoutTheNumberGetsSecondCode7) {
  struct Case {
    const char* level1;
    const char* level2;
    std::int32_t b, c;
    std::uint64_t candidate;
    std::int32_t code0, code1;
  };
  const Case cases[] = {
      {"MILL LANE", "HIGH STREET", 13, 0, 1, 7, 0},
      {"MILL LANE", "HIGH STREET", 9, 0, 1, 7, 0},
      {"HIGH STREET", "MILL LANE", 0, 13, 1, 0, 7},
      {"HIGH STREET", "MILL LANE", 13, 0, 1, 0, 0},
      {"MILL LANE", "HIGH STREET", 8, 0, 1, 0, 0},
      {"MILL LANE", "HIGH STREET", 13, 13, 1, 0, 0},
      {"MILL LANE", "HIGH STREET", 13, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.level1) + " " + std::to_string(k.b) + "/" + std::to_string(k.c) +
                 " candidate " + std::to_string(k.candidate));
    auto p = Make(0);
    AddStreet(p->Input(), 0x1, "12");
    AddStreet(p->Input(), 0x2, nullptr);
    InputTerm& t1 = p->AddInputTerm(0);
    InputTerm& t2 = p->AddInputTerm(0);
    TermText(t1) = T(k.level1);
    TermText(t2) = T(k.level2);
    MatchState record(&allocator);
    while (record.m_rows.Count() < 2) record.m_rows.AppendNew();
    record.m_stCurrentCandidate = k.candidate;
    InputTerm* terms[] = {&t1, &t2};
    for (std::uint64_t level = 0; level < 2; ++level) {
      ElementMatch& m = *record.MatchAt(level, kTermStreet);
      m.m_i32Quality = 13;
      m.m_pInputTerm = terms[level];
      m.m_i64InputTermRow = 0;
    }
    record.m_aResults[0].m_i32Quality = k.b;
    record.m_aResults[1].m_i32Quality = k.c;
    // The base's ext-code step reaches the British codes through its slot
    // and writes them at the two house-number positions.
    p->BuildResolutionCodes(record);
    EXPECT_EQ(record.m_aResults[0].m_i32Code2, k.code0);
    EXPECT_EQ(record.m_aResults[1].m_i32Code2, k.code1);
    EXPECT_EQ(p->m_elementStatusCodes.GetDigit2(8), k.code0);
    EXPECT_EQ(p->m_elementStatusCodes.GetDigit2(9), k.code1);
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting

namespace QV::ProcessorTesting {
namespace {

TEST_F(GbrMatchAcceptanceTest, ACoverageCoversTheSecondStreetOnlyThroughALevelTwoTerm) {
  struct Case {
    std::uint32_t coverageBits;
    std::int64_t termLevel;  // 0: no input term
    std::uint64_t rows, index;
    bool covers;
  };
  const Case cases[] = {
      {1u << 5, 2, 2, 0, true},  {1u << 6, 2, 2, 0, false}, {1u << 5, 1, 2, 0, false},
      {1u << 5, 0, 2, 0, false}, {1u << 5, 2, 1, 0, false}, {1u << 5, 2, 2, 1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.coverageBits) + " level " + std::to_string(k.termLevel) +
                 " rows " + std::to_string(k.rows) + " index " + std::to_string(k.index));
    auto p = Make(0);
    p->m_termCoverage.AppendNew().m_bsCandidates.Words()[0] = k.coverageBits;
    InputTerm& term = p->AddInputTerm(0);
    term.m_i64Level = k.termLevel;
    MatchState& record = p->m_matchState;
    while (record.m_rows.Count() < k.rows) record.m_rows.AppendNew();
    if (k.rows >= 2) {
      ElementMatch& second = *record.MatchAt(1, kTermStreet);
      second.m_bsCandidates.Words()[0] = 1u << 5;
      if (k.termLevel != 0) second.m_pInputTerm = &term;
    }
    EXPECT_EQ(p->CoversSecondStreet(record, k.index), k.covers);
    // A numbered level-1 street the combination does not cover would drop
    // the reference entry; covering the dependent thoroughfare keeps it.
    InputTerm& numbered = p->AddInputTerm(0);
    numbered.m_usNumberText = T("12");
    ElementMatch& first = *record.MatchAt(0, kTermStreet);
    first.m_i32Kind = 4;
    first.m_bsCandidates.Words()[0] = 1u << 7;
    first.m_pInputTerm = &numbered;
    record.m_aResults[0].m_i32Kind = 4;
    if (k.index < p->m_termCoverage.Count()) {
      EXPECT_EQ(p->IsCombinationExcluded(k.index), !k.covers);
    }
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
