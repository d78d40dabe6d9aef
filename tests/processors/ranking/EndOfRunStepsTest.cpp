// Sub-steps of the end of a run: the locality leader, the level repair and
// the marks of results with alternatives.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

// Exercises steps that run over the saved match states at the end of a run, on states built by
// hand instead of found by a search. AddState appends a state with its main scores and keeps the
// probe's count and saved references in step. A test then fills the few element fields its step
// reads and calls that step directly. Most steps write into the states themselves, so the tests
// read the outcome through references taken before the call: zeroed scores, added rows, resolution
// codes and status digits.
class EndOfRunStepsTest : public ReferenceRecordFixture {
 protected:
  // The locality and street values go into row 0, the only row a new state gets here; further rows
  // and texts are left to the test, through the returned reference.
  static MatchState& AddState(RecordProbe& p, std::int32_t score, std::int32_t localityScore,
                              std::int32_t localityQuality, std::int32_t streetScore) {
    // The count is 0 only before the first call, so the list is emptied once. Without this the
    // first state added would land at index 1, behind the empty one.
    if (p.m_stSavedStatesInUse == 0) p.m_matchStates.Clear();  // the constructor's empty state
    MatchState& s = p.m_matchStates.AppendNew();
    s.m_rows.AppendNew();
    s.m_i32Score = score;
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Score = localityScore;
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = localityQuality;
    s.m_rows[0].m_aMatches[kTermStreet].m_i32Score = streetScore;
    // Must follow the append: the second call then finds 1 here and keeps the first state instead
    // of clearing the list.
    p.m_stSavedStatesInUse = p.m_matchStates.Count();
    while (p.m_savedReferences.Count() < p.m_matchStates.Count()) p.m_savedReferences.AppendNew();
    // References pair with states by index. Giving each new state lookup id 0 makes them all
    // states of one reference value until a test changes an id.
    p.m_savedReferences[p.m_matchStates.Count() - 1].m_i32LookupId = 0;
    return s;
  }
};

TEST_F(EndOfRunStepsTest, AClearLocalityLeaderDropsTheOthers) {
  struct Case {
    std::int32_t leaderLocality, otherLocality, leaderStreet, otherStreet;
    bool otherDropped;
  };
  // Each row after the first changes one value of it. In the first, 950,000 is above 900,000 and
  // above the other's 700,000, and the streets are equal at 800,000, so the other state is
  // dropped.
  const Case cases[] = {
      {950000, 700000, 800000, 800000, true},
      {950000, 700000, 800000, 800001, false},  // a better street stays
      {900000, 700000, 800000, 800000, false},  // the leader must be above 900,000
      {950000, 950000, 800000, 800000, false},  // two states share the leading score
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.leaderLocality << " " << c.otherLocality << " " << c.otherStreet);
    auto p = Probe(Country::kDEU);
    // The other state has the higher total, 700,000 against 600,000, so dropping it shows that the
    // locality score decides here and not the total.
    MatchState& other = AddState(*p, 700000, c.otherLocality, 7, c.otherStreet);
    MatchState& leader = AddState(*p, 600000, c.leaderLocality, 7, c.leaderStreet);
    p->DropOutscoredByLocality();
    // A dropped state stays in the list with score 0, so its reference can still be read after the
    // step.
    EXPECT_EQ(other.m_i32Score, c.otherDropped ? 0 : 700000);
    EXPECT_EQ(leader.m_i32Score, 600000);
  }
  // An exact postal code keeps a state unless the leader has one too.
  auto p = Probe(Country::kDEU);
  // With locality 700,000 against 950,000 and street 100 against 800,000 this state would go; the
  // postal code quality of 13 set next is what keeps it.
  MatchState& other = AddState(*p, 700000, 700000, 7, 100);
  other.m_emPostalCode.m_i32Quality = 13;
  AddState(*p, 600000, 950000, 7, 800000);
  p->DropOutscoredByLocality();
  EXPECT_EQ(other.m_i32Score, 700000);
  // A single state only loses a negative score.
  auto q = Probe(Country::kDEU);
  MatchState& only = AddState(*q, -5, 950000, 7, 0);
  q->DropOutscoredByLocality();
  EXPECT_EQ(only.m_i32Score, 0);
}

TEST_F(EndOfRunStepsTest, StatesDifferingInTheDependentLocalityMerge) {
  auto p = Probe(Country::kDEU);
  // Both states share lookup id 0 and an empty locality text in row 0, which lets them merge. The
  // keeper is the one with the higher score.
  MatchState& keeper = AddState(*p, 800000, 900000, 7, 0);
  MatchState& second = AddState(*p, 790000, 900000, 7, 0);
  second.m_rows.AppendNew();
  second.m_rows[1].m_aMatches[kTermLocality].m_i32Quality = 7;
  second.m_rows[1].m_aMatches[kTermLocality].m_usText = Text("MITTE");
  p->MergeDependentLocalityStates();
  // Asserted, not just expected, because the next line reads row 1 of the keeper.
  ASSERT_EQ(keeper.m_rows.Count(), 2u);
  const ElementMatch& added = keeper.m_rows[1].m_aMatches[kTermLocality];
  // The test sets neither this flag nor the extended code on the second state's row; the merge
  // marks the row it adds.
  EXPECT_EQ(added.m_bStrong, 1);
  EXPECT_EQ(added.m_i32ExtendedCode, 1);
  EXPECT_EQ(second.m_i32Score, 0);  // reset

  // States of other reference values, or that disagree in their locality
  // text, stay as they are.
  auto r = Probe(Country::kDEU);
  MatchState& e = AddState(*r, 800000, 900000, 7, 0);
  MatchState& f = AddState(*r, 790000, 900000, 7, 0);
  f.m_rows.AppendNew();
  f.m_rows[1].m_aMatches[kTermLocality].m_i32Quality = 7;
  // Index 1 belongs to f, the second state added. Its id 4 against the 0 of e makes them states of
  // different reference values.
  r->m_savedReferences[1].m_i32LookupId = 4;
  r->MergeDependentLocalityStates();
  EXPECT_EQ(e.m_rows.Count(), 1u);
  EXPECT_EQ(f.m_i32Score, 790000);

  auto q = Probe(Country::kDEU);
  MatchState& a = AddState(*q, 800000, 900000, 7, 0);
  // Only a gets a text, so the two disagree in row 0 although their lookup ids are equal.
  a.m_rows[0].m_aMatches[kTermLocality].m_usText = Text("BERLIN");
  MatchState& b = AddState(*q, 790000, 900000, 7, 0);
  b.m_rows.AppendNew();
  b.m_rows[1].m_aMatches[kTermLocality].m_i32Quality = 7;
  q->MergeDependentLocalityStates();
  EXPECT_EQ(a.m_rows.Count(), 1u);
  EXPECT_EQ(b.m_i32Score, 790000);
}

TEST_F(EndOfRunStepsTest, ElementsWhoseTextsDifferAreAmbiguous) {
  struct Case {
    const char* textA;
    std::int32_t qualityA;
    const char* textB;
    std::int32_t kindB, qualityB;
    // Expected resolution codes of the two streets. The kind of the first street is 4 in every
    // case, so it has no column.
    std::int32_t digitA, digitB;
  };
  // Two matched streets with different texts both get 5. Where the second is unmatched or has no
  // text, the first gets 5 and the second 2. Equal texts, or an exact first street (quality 13),
  // leave both at 0.
  const Case cases[] = {
      {"HAUPTSTR", 7, "NEBENSTR", 4, 7, 5, 5},  // two matched texts
      {"HAUPTSTR", 7, "HAUPTSTR", 4, 7, 0, 0},  // the same text
      {"HAUPTSTR", 13, "NEBENSTR", 4, 7, 0, 0},  // an exact match ends the walk
      {"HAUPTSTR", 7, "NEBENSTR", 0, 8, 5, 2},  // an unmatched text
      {"HAUPTSTR", 6, "", 0, 0, 5, 2},          // a weak text without reference
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.textA << " " << c.qualityA << " " << c.textB);
    auto p = Probe(Country::kDEU);
    MatchState& a = AddState(*p, 800000, 0, 0, 0);
    MatchState& b = AddState(*p, 700000, 0, 0, 0);
    ElementMatch& sa = a.m_rows[0].m_aMatches[kTermStreet];
    ElementMatch& sb = b.m_rows[0].m_aMatches[kTermStreet];
    sa.m_usText = Text(c.textA);
    sa.m_i32Kind = 4;
    sa.m_i32Quality = c.qualityA;
    sb.m_usText = Text(c.textB);
    sb.m_i32Kind = c.kindB;
    sb.m_i32Quality = c.qualityB;
    p->MarkAmbiguousElements();
    EXPECT_EQ(sa.m_i32ResolutionCode, c.digitA);
    EXPECT_EQ(sb.m_i32ResolutionCode, c.digitB);
  }
  // Two exact localities written differently: status digit 2 becomes 4.
  auto p = Probe(Country::kDEU);
  // Unlike the exact street above, which leaves both codes at 0, two exact localities with
  // different texts are still marked, with 4 instead of 5.
  MatchState& a = AddState(*p, 800000, 1000000, 13, 0);
  MatchState& b = AddState(*p, 700000, 1000000, 13, 0);
  a.m_rows[0].m_aMatches[kTermLocality].m_usText = Text("BERLIN");
  b.m_rows[0].m_aMatches[kTermLocality].m_usText = Text("POTSDAM");
  p->MarkAmbiguousElements();
  EXPECT_EQ(p->StatusCodes().GetDigit1(2), 4);
  EXPECT_EQ(a.m_rows[0].m_aMatches[kTermLocality].m_i32ResolutionCode, 4);
  EXPECT_EQ(b.m_rows[0].m_aMatches[kTermLocality].m_i32ResolutionCode, 4);
  // A postal code is marked only while no current reference is known.
  auto q = Probe(Country::kDEU);
  MatchState& c = AddState(*q, 800000, 0, 0, 0);
  MatchState& d = AddState(*q, 700000, 0, 0, 0);
  c.m_emPostalCode.m_usText = Text("10115");
  c.m_emPostalCode.m_i32Kind = 4;
  c.m_emPostalCode.m_i32Quality = 7;
  d.m_emPostalCode.m_usText = Text("10117");
  d.m_emPostalCode.m_i32Kind = 4;
  d.m_emPostalCode.m_i32Quality = 7;
  // An index of 3 stands for a known reference and -1 for none. This run comes first so that the 0
  // is checked before the second run writes 5 into the same states.
  q->m_currentElementMatch.m_i32Index = 3;
  q->MarkAmbiguousElements();
  EXPECT_EQ(c.m_emPostalCode.m_i32ResolutionCode, 0);
  q->m_currentElementMatch.m_i32Index = -1;
  q->MarkAmbiguousElements();
  EXPECT_EQ(c.m_emPostalCode.m_i32ResolutionCode, 5);
  EXPECT_EQ(d.m_emPostalCode.m_i32ResolutionCode, 5);
}

TEST_F(EndOfRunStepsTest, ResultsWithAlternativesAreMarked) {
  struct Case {
    std::int32_t country;
    int result;
    std::int32_t kind, quality;
    std::int32_t buildingQuality;
    const char* buildingText;
    bool marked;
  };
  // Neighbouring rows isolate one condition each: for kCZE the building text goes from 12 to 12A,
  // for kHKG the building quality from 13 to 7, and for kAUS the result index from 5 to 3. Each
  // change turns an unmarked result into a marked one.
  const Case cases[] = {
      {Country::kDEU, 0, 3, 7, 13, "12", true},
      {Country::kCZE, 0, 3, 7, 13, "12", false},
      {Country::kCZE, 0, 3, 7, 13, "12A", true},
      {Country::kHKG, 0, 3, 7, 13, "12A", false},
      {Country::kHKG, 0, 3, 7, 7, "12A", true},
      {Country::kDEU, 5, 4, 3, 0, "", true},
      {Country::kAUS, 5, 3, 3, 0, "", false},  // only results 0-3
      {Country::kAUS, 3, 3, 3, 0, "", true},
      {Country::kDEU, 2, 4, 7, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " " << c.result);
    auto p = Probe(c.country);
    MatchState& s = AddState(*p, 800000, 0, 0, 0);
    s.m_rows[0].m_aMatches[kTermBuilding].m_i32Quality = c.buildingQuality;
    s.m_rows[0].m_aMatches[kTermBuilding].m_usText = Text(c.buildingText);
    s.m_aResults[c.result].m_i32Kind = c.kind;
    s.m_aResults[c.result].m_i32Quality = c.quality;
    // The return value and the status digit must agree: 3 is written when the step reports a mark,
    // and the digit stays 0 otherwise.
    EXPECT_EQ(p->MarkAlternativeResults(s), c.marked);
    EXPECT_EQ(s.m_aResults[c.result].m_i32StatusDigit, c.marked ? 3 : 0);
  }
}

// A province the reference writes otherwise (kind 3 or 4, quality 7, a
// reference text) stands corrected when the input named another state;
// the state's own name or code written otherwise is no correction, and
// one the reference adds or confirms is none either.
TEST_F(EndOfRunStepsTest, ACorrectedProvinceIsTold) {
  struct Case {
    std::int32_t kind, quality;
    const char* reference;
    const char* written;  // nullptr: no input province
    bool corrected;
  } cases[] = {{3, 7, "NSW", "VIC", true},
               {4, 7, "VIC", "NSW", true},
               {3, 7, "WA", "SA", true},
               {3, 7, "NSW", "New South Wales", false},
               {3, 7, "VIC", "Victoria", false},
               {3, 7, "NSW", "nsw", false},
               {3, 7, "NSW", nullptr, false},
               {6, 13, "NSW", "NSW", false},
               {0, 8, "NSW", "VIC", false},
               {3, 7, "", "VIC", false},
               {3, 13, "NSW", "VIC", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.quality << " " << c.reference << " "
                                    << (c.written != nullptr ? c.written : "-"));
    auto p = Probe(Country::kAUS);
    MatchState& s = AddState(*p, 1000000, 0, 0, 0);
    ElementMatch& province = s.m_rows[0].m_aMatches[kTermProvince];
    province.m_i32Kind = c.kind;
    province.m_i32Quality = c.quality;
    province.m_usText = Text(c.reference);
    // A null text adds no input term at all, so that case tests an absent province, not an empty
    // one.
    if (c.written != nullptr) p->m_inputTermRows[kTermProvince].AppendNew().m_usEntryText = Text(c.written);
    EXPECT_EQ(p->HasCorrectedProvince(s), c.corrected);
  }
  auto p = Probe(Country::kAUS);
  // Appended directly because AddState would give the state a row; the check has to answer false
  // without reading row 0.
  MatchState& none = p->m_matchStates.AppendNew();
  EXPECT_FALSE(p->HasCorrectedProvince(none)) << "a state without rows";
}

}  // namespace
}  // namespace QV
