// The Canadian result keeping: the duplicate test against a kept result,
// the score window, the shared building classes, the ordering by the
// directional grade and the points and end of a preference comparison.

#include <functional>
#include <string>
#include <vector>

#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// One result: its match state, reference and summary.
struct Outcome {
  // Two outcomes built this way count as the same result, and the tests rely on that: they build a
  // pair and change one part of one of them. `Reset` comes first because `Set` writes into row 0
  // right away.
  explicit Outcome(ZBRL::Allocator* a) : state(a), reference(a), summary(a) {
    state.Reset();
    Set(kTermStreet, "MAIN ST", 13);
    Set(kTermLocality, "OTTAWA", 13).m_i32Index = 4;
    Set(kTermOrganization, "ACME", 8);
    Set(kTermBuilding, "TOWER", 13).m_i32Score = 900000;
    state.m_aResults[0].m_i32Quality = 13;
    state.m_aResults[2].m_i32Quality = 0;
    reference.m_ausTexts[kReferencePostalCode] = Text("K1A0B1");
    summary.m_usUnitText = Text("4");
  }
  // Returns the match so that a caller can set one more field in the same statement, as the
  // constructor does for the locality index and the building score.
  ElementMatch& Set(int kind, const char* text, std::int32_t quality) {
    ElementMatch& m = state.m_rows[0].m_aMatches[kind];
    m.m_usText = Text(text);
    m.m_i32Quality = quality;
    return m;
  }
  // Does not add rows: a test that wants row 1 has to append it to the state first.
  ElementMatch& M(std::uint64_t row, int kind) { return state.m_rows[row].m_aMatches[kind]; }
  MatchState state;
  CandidateReference reference;
  CandidateAttributes summary;
};

class CanadianResultKeepingTest : public CanadianProcessorFixture {
 protected:
  void SetUp() override { p = Make(); }
  // `a` takes the place of the current result and `b` that of the kept one. The comparisons are
  // given pointers into both, so the two outcomes must outlive the call.
  bool Same(Outcome& a, Outcome& b, bool sameBuilding = false) {
    CandidateComparison x(&allocator, &a.state, &a.reference, &a.summary, Country::kCAN, 1);
    CandidateComparison y(&allocator, &b.state, &b.reference, &b.summary, Country::kCAN, 1);
    return p->IsSameKeptResult(x, y, sameBuilding);
  }
  // Makes `r` the processor's current result and `k` its kept result 0.
  void Place(const Outcome& r, const Outcome& k) {
    p->m_matchState.Assign(r.state);
    p->m_currentReference.Assign(r.reference);
    p->m_currentAttributes.Assign(r.summary);
    while (p->m_matchStates.Count() < 1) p->m_matchStates.AppendNew();
    while (p->m_savedReferences.Count() < 1) p->m_savedReferences.AppendNew();
    while (p->m_savedAttributes.Count() < 1) p->m_savedAttributes.AppendNew();
    p->m_matchStates[0].Assign(k.state);
    p->m_savedReferences[0].Assign(k.reference);
    p->m_savedAttributes[0].Assign(k.summary);
  }
  std::unique_ptr<CanadaProbe> p;
};

TEST_F(CanadianResultKeepingTest, DuplicateNeedsEveryPartEqual) {
  struct Case {
    const char* what;
    std::function<void(Outcome&)> change;
    bool same;
    bool sameWithSameBuilding;
  };
  // Building class and unit text are the only differences that `sameBuilding` excuses; the other
  // differences give the same answer with and without it.
  const std::vector<Case> cases = {
      {"nothing", [](Outcome&) {}, true, true},
      {"building class", [](Outcome& r) { r.summary.m_bBuildingTypeA = 1; }, false, true},
      {"unit text", [](Outcome& r) { r.summary.m_usUnitText = Text("5"); }, false, true},
      {"locality index", [](Outcome& r) { r.M(0, kTermLocality).m_i32Index = 5; }, false, false},
      {"postal code",
       [](Outcome& r) { r.reference.m_ausTexts[kReferencePostalCode] = Text("K1A0B2"); }, false,
       false},
      {"street text", [](Outcome& r) { r.M(0, kTermStreet).m_usText = Text("MAIN AVE"); }, false,
       false},
      {"house number quality", [](Outcome& r) { r.state.m_aResults[0].m_i32Quality = 7; }, false,
       false},
      {"delivery-service result quality",
       [](Outcome& r) { r.state.m_aResults[2].m_i32Quality = 13; }, false, false},
      // Organisations of quality 8 count as the same whatever their text.
      {"organisation text", [](Outcome& r) { r.M(0, kTermOrganization).m_usText = Text("ZED"); },
       true, true},
      {"organisation quality 13",
       [](Outcome& r) { r.M(0, kTermOrganization).m_i32Quality = 13; }, false, false},
      {"organisation 13 but cleared",
       [](Outcome& r) {
         // Quality 13 alone would make the results differ, as the row above shows. The unmatched
         // flag takes the organisation out of the test again, so they count as the same.
         r.M(0, kTermOrganization).m_i32Quality = 13;
         r.M(0, kTermOrganization).m_bUnmatched = 1;
       },
       true, true},
      {"building score", [](Outcome& r) { r.M(0, kTermBuilding).m_i32Score = 800000; }, false,
       false},
      {"building text", [](Outcome& r) { r.M(0, kTermBuilding).m_usText = Text("HALL"); }, false,
       false},
      {"delivery-service text",
       [](Outcome& r) { r.M(0, kTermDeliveryService).m_usText = Text("RR 5"); }, false, false},
      {"second-row delivery service",
       [](Outcome& r) {
         // The kept result has one row only, so the delivery service in the new row has no partner
         // and the results differ. An appended row that stays empty makes no difference, as the
         // next case shows.
         r.state.m_rows.AppendNew();
         r.M(1, kTermDeliveryService).m_i32Score = 600000;
       },
       false, false},
      {"empty second row", [](Outcome& r) { r.state.m_rows.AppendNew(); }, true, true},
  };
  for (const Case& c : cases) {
    // Both outcomes are built anew in every round, because `change` edits its outcome in place and
    // would otherwise carry over into the next case.
    Outcome kept(&allocator);
    Outcome current(&allocator);
    c.change(current);
    EXPECT_EQ(Same(current, kept), c.same) << c.what;
    EXPECT_EQ(Same(current, kept, true), c.sameWithSameBuilding) << c.what;
  }
}

TEST_F(CanadianResultKeepingTest, WindowRejectsAResultWithoutStreetOutsideFastCompletion) {
  struct Case {
    std::int32_t mode;
    std::int32_t streetQuality;
    bool flag;
    bool rejected;
    std::int32_t window;
  };
  // Without a street the result is rejected in batch mode, but not in fast completion and not with
  // the flag set. The flagged case is accepted, yet its window stays at 7 and does not become
  // 200000.
  for (const Case& c : {Case{kProcessBatch, 0, false, true, 7}, Case{kProcessBatch, 13, false, false, 200000},
                        Case{kProcessFastCompletion, 0, false, false, 200000},
                        Case{kProcessBatch, 0, true, false, 7}}) {
    parseCandidates.Clear();
    const std::unique_ptr<CanadaProbe> q = Make(c.mode);
    q->m_matchState.Reset();
    q->m_matchState.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = c.streetQuality;
    // 7 is a marker: if it is still there after the call, the method left the window alone.
    std::int32_t window = 7;
    EXPECT_EQ(q->GetResultScoreWindow(window, c.flag), c.rejected) << c.mode << " " << c.streetQuality;
    EXPECT_EQ(window, c.window) << c.mode << " " << c.streetQuality;
  }
}

TEST_F(CanadianResultKeepingTest, ResultsOfOneStreetShareTheirBuildingClasses) {
  Outcome current(&allocator);
  Outcome kept(&allocator);
  // Each side has one class the other lacks, so the test can see the classes travel in both
  // directions.
  kept.summary.m_bBuildingTypeA = 1;
  current.summary.m_bBuildingTypeB = 1;
  Place(current, kept);
  // False means that the result is not rejected. The call still has an effect, as it writes the
  // combined classes into both the current and the saved attributes.
  EXPECT_FALSE(p->RejectAgainstKeptResult(0));
  for (const CandidateAttributes* s : {&p->m_currentAttributes, &p->m_savedAttributes[0]}) {
    EXPECT_EQ(s->m_bBuildingTypeA, 1);
    EXPECT_EQ(s->m_bBuildingTypeB, 1);
  }
  // The duplicate test is no longer blocked by the classes.
  CandidateComparison x(&allocator, &p->m_matchState, &p->m_currentReference,
                        &p->m_currentAttributes, Country::kCAN, 1);
  // The comparisons are built after the call above, so they see the shared classes. Before it, the
  // differing classes alone would have made `IsSameKeptResult` return false.
  CandidateComparison y(&allocator, &p->m_matchStates[0], &p->m_savedReferences[0],
                        &p->m_savedAttributes[0], Country::kCAN, 1);
  EXPECT_TRUE(p->IsSameKeptResult(x, y, false));

  // Another street keeps the classes apart.
  Outcome other(&allocator);
  // Only the street text differs, which is enough to stop the sharing: the current result's class
  // A stays 0 although the kept one has 1.
  other.M(0, kTermStreet).m_usText = Text("KING ST");
  Outcome plain(&allocator);
  plain.summary.m_bBuildingTypeA = 1;
  Place(other, plain);
  EXPECT_FALSE(p->RejectAgainstKeptResult(0));
  EXPECT_EQ(p->m_currentAttributes.m_bBuildingTypeA, 0);
  // Only index 0 was placed, so an index past the end must give false and not be read.
  EXPECT_FALSE(p->RejectAgainstKeptResult(5));  // no such kept result
}

TEST_F(CanadianResultKeepingTest, SameOutcomesAreOrderedByTheirDirectionalGrade) {
  struct Case {
    std::int32_t current, kept;
    bool samePostalCode;
    bool replaces;
  };
  // The current result replaces the kept one if its grade is not higher: 7 against 8 and the tie
  // 13 against 13 do, 13 against 7 does not. With different postal codes even the tie fails.
  for (const Case& c : {Case{13, 13, true, true}, Case{7, 8, true, true}, Case{13, 7, true, false},
                        Case{13, 13, false, false}}) {
    Outcome current(&allocator);
    Outcome kept(&allocator);
    // Entry 3 of the values is the grade being compared; the rest of the two results stays equal,
    // so the grade decides.
    current.summary.m_ai32Values[3] = c.current;
    kept.summary.m_ai32Values[3] = c.kept;
    if (!c.samePostalCode) kept.reference.m_ausTexts[kReferencePostalCode] = Text("K1A0B2");
    Place(current, kept);
    EXPECT_EQ(p->OrderAgainstKeptResult(0), c.replaces) << c.current << " " << c.kept;
  }
}

TEST_F(CanadianResultKeepingTest, PointsForTheResultWithoutSubBuilding) {
  struct Case {
    std::int32_t postalVerdict;
    std::int32_t kindA, qualityA, kindB, qualityB;
    std::uint32_t points;
  };
  // Two points are added, 10 becoming 12, if the postal verdict is 1 or 2, the first result's
  // sixth entry has kind 0 and quality 0, and the second's has kind 0 with a quality above 0.
  // Verdict 3, kind 2 or quality 8 on the first side, or kind 6 or quality 0 on the second, leave
  // 10.
  for (const Case& c : {Case{1, 0, 0, 0, 13, 12}, Case{3, 0, 0, 0, 13, 10}, Case{2, 0, 0, 0, 4, 12},
                        Case{1, 2, 0, 0, 13, 10}, Case{1, 0, 0, 6, 13, 10},
                        Case{1, 0, 8, 0, 13, 10}, Case{1, 0, 0, 0, 0, 10}}) {
    Outcome a(&allocator);
    Outcome b(&allocator);
    a.state.m_aResults[5].m_i32Kind = c.kindA;
    a.state.m_aResults[5].m_i32Quality = c.qualityA;
    b.state.m_aResults[5].m_i32Kind = c.kindB;
    b.state.m_aResults[5].m_i32Quality = c.qualityB;
    CandidateComparison x(&allocator, &a.state, &a.reference, &a.summary, Country::kCAN, 1);
    CandidateComparison y(&allocator, &b.state, &b.reference, &b.summary, Country::kCAN, 1);
    // Set by hand after construction, because both references carry the same postal code and could
    // not produce the different verdicts of the table.
    x.m_ePostal = c.postalVerdict;
    // Starts at 10 and not at 0, so the test shows that points are added to what is already there.
    std::uint32_t points = 10;
    p->AddPreferencePoints(x, y, points);
    EXPECT_EQ(points, c.points) << c.postalVerdict << " " << c.kindA << c.qualityA << " "
                                << c.kindB << c.qualityB;
  }
}

TEST_F(CanadianResultKeepingTest, ComparisonEndsForTheSameOutcome) {
  Outcome a(&allocator);
  Outcome b(&allocator);
  CandidateComparison x(&allocator, &a.state, &a.reference, &a.summary, Country::kCAN, 1);
  CandidateComparison y(&allocator, &b.state, &b.reference, &b.summary, Country::kCAN, 1);
  // False ends the comparison, since two equal outcomes leave nothing to prefer.
  EXPECT_FALSE(p->ContinuePreference(x, y));
  // The change comes after `y` was built and must still count in the next call, so the test
  // depends on the comparison reading the reference through its pointer.
  b.reference.m_ausTexts[kReferencePostalCode] = Text("K1A0B2");
  EXPECT_TRUE(p->ContinuePreference(x, y));
}

}  // namespace
}  // namespace QV::ProcessorTesting
