// The Canadian evaluation skip of a candidate, with its two tidyings, and
// the completeness of a match state.

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Scores and qualities are written straight into the processor's match state, one decision method
// is called, and its answer or its changes to that state are checked. Use supplies a new processor
// for a mode and has to run before M or Postal, whose references point into that processor. The
// skip decision is more than a query: on the way it may empty a unit, raise an organisation score
// or clear the re-match mark, so several tests look at the state after a call that returned false.
// The last two tests cover the end of the search and the completeness of a state.
class CanadianCandidateEvaluationTest : public CanadianProcessorFixture {
 protected:
  void SetUp() override { Use(kProcessCertified); }
  // Replaces the processor, so values set for an earlier case are gone and references obtained
  // before the call must not be used afterwards. SetUp has already made a certified one.
  void Use(std::int32_t mode) {
    parseCandidates.Clear();
    p = Make(mode);
    p->m_matchState.Reset();
  }
  // Adds rows until the requested one exists, so merely asking for row 1 changes the state by
  // adding a second row.
  ElementMatch& M(int kind, std::uint64_t row = 0) {
    while (p->m_matchState.m_rows.Count() <= row) p->m_matchState.m_rows.AppendNew();
    return p->m_matchState.m_rows[row].m_aMatches[kind];
  }
  ElementMatch& Postal() { return p->m_matchState.m_emPostalCode; }
  std::unique_ptr<CanadaProbe> p;
};

TEST_F(CanadianCandidateEvaluationTest, PartialStreetAndPostalCodeSkip) {
  struct Case {
    std::int32_t mode;
    const char* street;
    std::int32_t score;
    bool savedPostal;
    bool skip;
  };
  // In the certified mode a partial street needs 900000, or 950000 when its text begins with a
  // number as 12 AVE does; one point less skips. In batch mode 800000 is enough, unless a perfect
  // postal code has already been saved.
  for (const Case& c : {Case{kProcessCertified, "MAIN ST", 899999, false, true},
                        Case{kProcessCertified, "MAIN ST", 900000, false, false},
                        Case{kProcessCertified, "12 AVE", 949999, false, true},
                        Case{kProcessCertified, "12 AVE", 950000, false, false},
                        Case{kProcessBatch, "MAIN ST", 800000, false, false},
                        Case{kProcessBatch, "MAIN ST", 800000, true, true}}) {
    Use(c.mode);
    M(kTermStreet).m_usText = Text(c.street);
    M(kTermStreet).m_i32Quality = 7;
    M(kTermStreet).m_i32Score = c.score;
    Postal().m_i32Quality = 7;
    Postal().m_i32Score = 900000;  // above the weak-postal-code limit
    // With strong postal code and organisation scores the other skip rule stays out of play, and
    // the street alone decides.
    M(kTermOrganization).m_i32Score = 900000;
    if (c.savedPostal) p->m_perfectPostalCodeMatch.m_i32Index = 3;
    EXPECT_EQ(p->SkipCandidateEvaluation(), c.skip) << c.street << " " << c.score;
  }
}

TEST_F(CanadianCandidateEvaluationTest, WeakPostalCodeWithoutStrongElementsSkips) {
  struct Case {
    std::int32_t postalScore, streetQuality, organisationScore, deliveryScore, deliveryResult;
    bool skip;
  };
  // A postal code score under 800000 skips unless something else is strong: street quality 7, an
  // organisation score of 800000, or a delivery service score of 990000 whose result quality is
  // 13. The first case keeps the postal code, street and organisation each one step below their
  // limits; the last shows that the delivery score is not enough with a result quality of 7.
  for (const Case& c : {Case{799999, 6, 799999, 0, 0, true}, Case{800000, 6, 0, 0, 0, false},
                        Case{700000, 7, 0, 0, 0, false}, Case{700000, 0, 800000, 0, 0, false},
                        Case{700000, 0, 0, 990000, 13, false}, Case{700000, 0, 0, 990000, 7, true}}) {
    Use(kProcessBatch);
    Postal().m_i32Quality = 7;
    Postal().m_i32Score = c.postalScore;
    M(kTermStreet).m_i32Quality = c.streetQuality;
    M(kTermOrganization).m_i32Score = c.organisationScore;
    M(kTermDeliveryService).m_i32Score = c.deliveryScore;
    // Results are kept apart from the match rows: index 2 belongs to the delivery service and
    // index 5 to the sub-building, so a test has to set both places.
    p->m_matchState.m_aResults[2].m_i32Quality = c.deliveryResult;
    EXPECT_EQ(p->SkipCandidateEvaluation(), c.skip) << c.postalScore << " " << c.streetQuality;
  }
  // A postal code neither partial nor exact never skips.
  Use(kProcessBatch);
  Postal().m_i32Quality = 8;
  EXPECT_FALSE(p->SkipCandidateEvaluation());
}

TEST_F(CanadianCandidateEvaluationTest, WeakSecondDeliveryServiceSkips) {
  // Asking for row 1 creates the second delivery service. The result quality then decides: 7
  // skips, 13 does not.
  M(kTermDeliveryService, 1).m_i32Quality = 7;
  p->m_matchState.m_aResults[2].m_i32Kind = 3;
  p->m_matchState.m_aResults[2].m_i32Quality = 7;
  EXPECT_TRUE(p->SkipCandidateEvaluation());
  p->m_matchState.m_aResults[2].m_i32Quality = 13;
  EXPECT_FALSE(p->SkipCandidateEvaluation());
}

TEST_F(CanadianCandidateEvaluationTest, StrayUnitNumberBesideAnExactAddress) {
  // Only digits followed by a final period count as stray. Without the period, with a letter in
  // front, or with text behind the period the unit is left alone.
  for (const char* unit : {"12.", "12", "A.", "12.B"}) {
    Use(kProcessCertified);
    for (int kind : {kTermStreet, kTermLocality}) M(kind).m_i32Quality = 13;
    Postal().m_i32Quality = 13;
    ElementMatch& u = M(kTermSubBuilding);
    u.m_usText = Text(unit);
    u.m_i32Quality = 7;
    u.m_i32Kind = 4;
    u.m_i32Status = 6;
    EXPECT_FALSE(p->SkipCandidateEvaluation()) << unit;
    const bool stray = std::string(unit) == "12.";
    EXPECT_EQ(Narrow(u.m_usText), stray ? "" : unit);
    EXPECT_EQ(u.m_i32Quality, stray ? 4 : 7) << unit;
    EXPECT_EQ(u.m_i32Kind, stray ? 2 : 4) << unit;
    EXPECT_EQ(u.m_i32Status, stray ? 0 : 6) << unit;
    // The clean-up has to reach the sub-building result as well, so that it agrees with the
    // emptied match: quality 4 and kind 2 in both.
    EXPECT_EQ(p->m_matchState.m_aResults[5].m_i32Quality, stray ? 4 : 0) << unit;
    EXPECT_EQ(p->m_matchState.m_aResults[5].m_i32Kind, stray ? 2 : 0) << unit;
  }
}

TEST_F(CanadianCandidateEvaluationTest, OrganisationRaisedByAWholeWordOfItsInput) {
  struct Case {
    const char* input;
    const char* match;
    std::int32_t score;
  };
  // The score rises from 800000 to 900000 when one text contains the other as whole words, in
  // either direction: WIDGETS lies within ACME WIDGETS. WID ends inside a word and does not count.
  // For ACME against ACMEX ACME the first hit runs on into the X, and the later true word is not
  // tried.
  for (const Case& c : {Case{"ACME WIDGETS LTD", "ACME WIDGETS", 900000},
                        Case{"A WIDGETS", "A B", 800000},
                        Case{"WIDGETS", "ACME WIDGETS", 900000},
                        Case{"ACMEX", "ACME WIDGETS", 800000},
                        Case{"WID", "ACME WIDGETS", 800000},
                        // Only the first occurrence counts.
                        Case{"ACME", "ACMEX ACME", 800000}}) {
    Use(kProcessBatch);
    Postal().m_i32Quality = 13;
    InputTerm input(&allocator);
    TermText(input) = Text(c.input);
    ElementMatch& o = M(kTermOrganization);
    o.m_usText = Text(c.match);
    o.m_i32Quality = 7;
    o.m_i32Score = 800000;
    // The match holds only a pointer, so the input term must live until the call has returned.
    o.m_pInputTerm = &input;
    EXPECT_FALSE(p->SkipCandidateEvaluation());
    EXPECT_EQ(o.m_i32Score, c.score) << c.input << " / " << c.match;
  }
}

TEST_F(CanadianCandidateEvaluationTest, OutsideCertifiedTheRematchMarkIsCleared) {
  p->m_bCandidateSetsRematched = 1;
  p->SkipCandidateEvaluation();
  EXPECT_EQ(p->m_bCandidateSetsRematched, 1);
  Use(kProcessBatch);
  p->m_bCandidateSetsRematched = 1;
  p->SkipCandidateEvaluation();
  EXPECT_EQ(p->m_bCandidateSetsRematched, 0);
}

TEST_F(CanadianCandidateEvaluationTest, PerfectCertifiedCandidateEndsTheSearch) {
  struct Case {
    const char* what;
    std::int32_t mode, total, street, unitResult, ds, ds2, dsResult;
    std::uint32_t flags;
    bool ends;
  };
  // The search ends only in the certified mode, with a total of 1000000, a street of quality 13, a
  // unit result other than 4, and neither 0x100 nor 0x80000 set. Flag 0x40 puts the delivery
  // services in place of the street: two exact ones are then enough with a street of 8, but a weak
  // delivery result prevents the end even with a street of 13.
  const Case cases[] = {
      {"perfect", kProcessCertified, 1000000, 13, 0, 0, 0, 0, 0, true},
      {"batch", kProcessBatch, 1000000, 13, 0, 0, 0, 0, 0, false},
      {"not perfect", kProcessCertified, 999999, 13, 0, 0, 0, 0, 0, false},
      {"street missing", kProcessCertified, 1000000, 8, 0, 0, 0, 0, 0, false},
      {"flag 0x100", kProcessCertified, 1000000, 13, 0, 0, 0, 0, 0x100, false},
      {"flag 0x80000", kProcessCertified, 1000000, 13, 0, 0, 0, 0, 0x80000, false},
      {"unit rule match", kProcessCertified, 1000000, 13, 4, 0, 0, 0, 0, false},
      {"two exact delivery services", kProcessCertified, 1000000, 8, 0, 13, 13, 13, 0x40, true},
      {"two, without 0x40", kProcessCertified, 1000000, 8, 0, 13, 13, 13, 0, false},
      {"0x40 with a weak result", kProcessCertified, 1000000, 13, 0, 13, 13, 4, 0x40, false},
  };
  for (const Case& c : cases) {
    Use(c.mode);
    p->m_matchState.m_i32Score = c.total;
    M(kTermStreet).m_i32Quality = c.street;
    M(kTermDeliveryService).m_i32Quality = c.ds;
    // Row 1 is touched only when a case needs it, because asking for it would add a second row to
    // the others.
    if (c.ds2 != 0) M(kTermDeliveryService, 1).m_i32Quality = c.ds2;
    p->m_matchState.m_aResults[2].m_i32Quality = c.dsResult;
    p->m_matchState.m_aResults[5].m_i32Quality = c.unitResult;
    p->m_currentAttributes.m_ui32ReferenceMatchFlags = c.flags;
    p->m_bStopSearch = 0;
    p->DecideSearchEnd();
    EXPECT_EQ(p->m_bStopSearch != 0, c.ends) << c.what;
  }
}

TEST_F(CanadianCandidateEvaluationTest, CompleteStateNeedsCodeProvinceLocalityAndSavedCode) {
  struct Case {
    const char* what;
    std::int32_t postalQuality, province, locality;
    bool rematched, saved;
    const char* code;
    std::uint32_t postalFlags;
    bool complete;
  };
  // The limits are postal code quality 13, province quality 7 and locality score 860000; a
  // re-match lifts the locality limit. A rural code, with 0 as its second character like N0E1K0,
  // needs no flag, while M5V2T6 also needs 0x10 among the outcome flags. Without a saved code the
  // state stays incomplete even with that flag.
  const Case cases[] = {
      {"rural", 13, 7, 860000, false, true, "N0E1K0", 0, true},
      {"urban without flag", 13, 7, 860000, false, true, "M5V2T6", 0, false},
      {"urban with flag", 13, 7, 860000, false, true, "M5V2T6", 0x10, true},
      {"weak locality", 13, 7, 859999, false, true, "N0E1K0", 0, false},
      {"weak locality, re-matched", 13, 7, 859999, true, true, "N0E1K0", 0, true},
      {"postal code 7", 7, 7, 860000, false, true, "N0E1K0", 0, false},
      {"weak province", 13, 6, 860000, false, true, "N0E1K0", 0, false},
      {"no saved code", 13, 7, 860000, false, false, "N0E1K0", 0x10, false},
  };
  for (const Case& c : cases) {
    Use(kProcessBatch);
    Postal().m_i32Quality = c.postalQuality;
    Postal().m_usText = Text(c.code);
    M(kTermProvince).m_i32Quality = c.province;
    M(kTermLocality).m_i32Score = c.locality;
    p->m_bCandidateSetsRematched = c.rematched ? 1 : 0;
    if (c.saved) p->m_perfectPostalCodeMatch.m_i32Index = 1;
    p->m_ui32OutcomeFlags = c.postalFlags;
    EXPECT_EQ(p->IsCandidateComplete(p->m_matchState), c.complete) << c.what;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
