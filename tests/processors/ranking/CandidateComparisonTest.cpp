// The comparison record: construction flags, result texts and their merge,
// the duplicate test, the detail codes and the pair corrections.

#include <gtest/gtest.h>

#include "tests/processors/ranking/CandidateComparisonTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ComparisonTestCandidate;
using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Compares pairs of candidates to decide whether they are one address and, if not, which is better
// in which element. A test candidate holds match state, reference and term; a comparison record is
// built from it for a country and works on it in place, so calls can change the candidates
// themselves. The duplicate test fills the "same" codes of both records and may merge result
// texts, and the detail comparison is run after it. The remaining corrections mark or clear
// elements of a pair. In the "same" codes 1 stands for equal, 2 for different and 0 for undecided.
constexpr std::int32_t kDeu = Country::kDEU;

class CandidateComparisonTest : public ::testing::Test {
 protected:
  // Declared before the two candidates, which take its address. Members are built in this order
  // and destroyed in reverse, so the allocator outlives both.
  TestAllocator allocator;
  ComparisonTestCandidate x{&allocator};
  ComparisonTestCandidate y{&allocator};
};

TEST_F(CandidateComparisonTest, ConstructionFlags) {
  // No composed reference text: all weak, whatever matched.
  x.Set(0, kTermStreet, "A", 13, 1000000);
  // Empties the composed reference text. The street alone would count, being exact with the full
  // score, but without this text the record is weak anyway.
  x.reference.m_ausTexts[kReferenceValuesCodes] = UniString();
  CandidateComparison empty = x.Record(kDeu);
  EXPECT_EQ(empty.m_bAllWeak, 1);
  EXPECT_EQ(empty.m_bNumberPlausible, 0);

  // Areas do not count for the weak flag, results do.
  y.Set(0, kTermLocality, "BERLIN", 13, 1000000);
  y.Set(0, kTermProvince, "BE", 9);
  EXPECT_EQ(y.Record(kDeu).m_bAllWeak, 1);
  // Element results count where areas do not: quality 7 on result 3 clears the flag that an exact
  // locality and a province of quality 9 had left set.
  y.Result(3).m_i32Quality = 7;
  EXPECT_EQ(y.Record(kDeu).m_bAllWeak, 0);

  // A good street with a good building: plausible only with a building score.
  ComparisonTestCandidate z(&allocator);
  z.Set(0, kTermStreet, "A", 7, 800000);
  z.Set(0, kTermBuilding, "B", 7, 0);
  EXPECT_EQ(z.Record(kDeu).m_bNumberPlausible, 0);
  z.At(0, kTermBuilding).m_i32Score = 1;
  EXPECT_EQ(z.Record(kDeu).m_bNumberPlausible, 1);
  // The number is plausible only as long as house number result 0 has no match of its own. Kind 4
  // with quality 7 takes the flag away again, though street and building are unchanged.
  z.Result(0).m_i32Kind = 4;
  z.Result(0).m_i32Quality = 7;
  EXPECT_EQ(z.Record(kDeu).m_bNumberPlausible, 0);
}

TEST_F(CandidateComparisonTest, ResultTextFromOwnTextOrSpan) {
  // The span cases index into these seven characters: 0+5 gives 12-16, position 5 is the bar and
  // 6+1 gives the 3.
  x.reference.m_ausTexts[kReferenceElementValues] = Text("12-16|3");
  struct Case {
    const char* own;
    std::int64_t start;
    std::int64_t length;
    const char* expected;
    std::int32_t status;
  };
  // The result's own text wins over the span, so 7A comes back although 0+5 is valid. A length of
  // 0 gives an empty text without an error. A negative start or length, 6+2 (one character past
  // the end) and a start of 8 give an empty text and status 206.
  const Case cases[] = {
      {"7A", 0, 5, "7A", 0},   {"", 0, 5, "12-16", 0}, {"", 6, 1, "3", 0},
      {"", 3, 0, "", 0},       {"", 6, 2, "", 206},    {"", -1, 2, "", 206},
      {"", 2, -3, "", 206},    {"", 8, 1, "", 206},
  };
  for (const Case& c : cases) {
    x.Result(0).m_usText2 = Text(c.own);
    x.Result(0).m_i64Value = c.start;
    x.Result(0).m_i64Count = c.length;
    // Each case gets a new record, so a status of 206 from one case cannot be read as the result
    // of the next.
    CandidateComparison a = x.Record(kDeu);
    UniString out(&allocator);
    CandidateComparison::GetResultText(a, 0, out);
    EXPECT_EQ(Narrow(out), c.expected) << c.start << "+" << c.length;
    EXPECT_EQ(a.m_i32Status, c.status) << c.start << "+" << c.length;
  }
}

TEST_F(CandidateComparisonTest, MergeOfResultTextsWritesOnlyTheSecond) {
  x.Result(0).m_usText2 = Text("12");
  y.Result(0).m_usText2 = Text("12");
  CandidateComparison a = x.Record(kDeu);
  CandidateComparison b = y.Record(kDeu);
  // Equal texts count as merged, but nothing is appended; otherwise the number 12 would appear
  // twice.
  EXPECT_TRUE(a.MergeResultTexts(b, 0));
  EXPECT_EQ(Narrow(y.Result(0).m_usText2), "12");

  // The change is made on the candidate after its record was built, and the merge still sees 14.
  // The record reads the candidate's current texts and keeps no copy of them.
  y.Result(0).m_usText2 = Text("14");
  EXPECT_TRUE(a.MergeResultTexts(b, 0));
  EXPECT_EQ(Narrow(x.Result(0).m_usText2), "12");
  EXPECT_EQ(Narrow(y.Result(0).m_usText2), "12+14");

  // Different second ids with a dropped organisation: no merge.
  y.Result(4).m_usText2 = Text("1");
  x.Result(4).m_usText2 = Text("2");
  y.reference.m_i32LookupId = 9;
  x.At(0, kTermOrganization).m_bUnmatched = 1;
  // A refused merge leaves the text of the second candidate at 1. Marking the second record as a
  // member of the candidate set lifts the refusal, and 1 and 2 then become 1-2. Result 4 is joined
  // with a hyphen here, whereas result 0 above used a plus sign.
  EXPECT_FALSE(a.MergeResultTexts(b, 4));
  EXPECT_EQ(Narrow(y.Result(4).m_usText2), "1");
  b.m_bCandidateSetMember = 1;
  EXPECT_TRUE(a.MergeResultTexts(b, 4));
  EXPECT_EQ(Narrow(y.Result(4).m_usText2), "1-2");
}

TEST_F(CandidateComparisonTest, AreaCodes) {
  // Both localities get index 5 but different texts, so the outcome shows whether the index or the
  // text was compared.
  x.Set(0, kTermLocality, "BERLIN", 13, 1000000, 5);
  y.Set(0, kTermLocality, "BERLIN-MITTE", 13, 1000000, 5);
  {
    CandidateComparison a = x.Record(kDeu);
    CandidateComparison b = y.Record(kDeu);
    // The same index: the texts are not read.
    a.IsSameCandidate(b, true, false, false);
    EXPECT_EQ(a.m_eLocalitySame, 1);
    EXPECT_EQ(b.m_eAreaSame, 1);
    // Asked to compare the texts: they differ.
    EXPECT_FALSE(a.IsSameCandidate(b, true, true, false));
    EXPECT_EQ(a.m_eAreaSame, 2);
    EXPECT_EQ(b.m_eAreaSame, 2);
    // The second call on the same records replaces the codes of the first: the locality code goes
    // from 1 back to 0 while the area code becomes 2.
    EXPECT_EQ(a.m_eLocalitySame, 0);
  }
  // Equal level-1 texts under different indexes, deeper levels differing.
  ComparisonTestCandidate p(&allocator, 2), q(&allocator, 2);
  p.Set(0, kTermLocality, "BERLIN", 13, 1000000, 5);
  q.Set(0, kTermLocality, "BERLIN", 13, 1000000, 6);
  p.Set(1, kTermLocality, "MITTE", 13, 1000000);
  q.Set(1, kTermLocality, "WEDDING", 13, 1000000);
  CandidateComparison a = p.Record(kDeu);
  CandidateComparison b = q.Record(kDeu);
  // Indexes 5 and 6 differ, but the first-level texts are equal, so the locality still counts as
  // the same. The area code covers the deeper levels too and becomes 2 because of MITTE and
  // WEDDING.
  EXPECT_FALSE(a.IsSameCandidate(b, true, false, false));
  EXPECT_EQ(a.m_eLocalitySame, 1);
  EXPECT_EQ(a.m_eAreaSame, 2);
  EXPECT_EQ(b.m_eAreaSame, 2);
}

TEST_F(CandidateComparisonTest, VerifiedStreetTermsLeaveTheStreetCodesOpen) {
  x.Set(0, kTermStreet, "A", 7, 800000, 1);
  y.Set(0, kTermStreet, "B", 7, 800000, 2);
  // Set on one candidate only, and that is enough to leave the street codes of both records
  // undecided.
  y.term.m_ai32Values[4] = 1;
  CandidateComparison a = x.Record(kDeu);
  CandidateComparison b = y.Record(kDeu);
  a.IsSameCandidate(b, false, false, false);
  for (const CandidateComparison* r : {&a, &b}) {
    EXPECT_EQ(r->m_eStreetSame, 0);
    EXPECT_EQ(r->m_eHouseRangeSame, 0);
    EXPECT_EQ(r->m_eResult1Same, 0);
  }
  // With the second argument true the verified term no longer holds the comparison back, and the
  // streets A and B are found different.
  EXPECT_FALSE(a.IsSameCandidate(b, true, false, false));
  EXPECT_EQ(a.m_eStreetSame, 2);
}

TEST_F(CandidateComparisonTest, UnitTextsSeparateCandidates) {
  struct Case {
    const char* unitX;
    const char* unitY;
    bool dropped;
    bool ignoreUnit;
    bool same;
  };
  // The texts 3 and 4 separate the pair unless one unit is flagged as unmatched or the caller asks
  // to ignore units. A missing unit against 4 separates them as well; an empty text does not match
  // everything.
  const Case cases[] = {
      {"3", "3", false, false, true},  {"3", "4", false, false, false},
      {"3", "4", true, false, true},   {"3", "4", false, true, true},
      {"", "4", false, false, false},
  };
  for (const Case& c : cases) {
    ComparisonTestCandidate p(&allocator), q(&allocator);
    p.Set(0, kTermSubBuilding, c.unitX, 7, 700000);
    q.Set(0, kTermSubBuilding, c.unitY, 7, 700000).m_bUnmatched = c.dropped ? 1 : 0;
    CandidateComparison a = p.Record(kDeu);
    CandidateComparison b = q.Record(kDeu);
    EXPECT_EQ(a.IsSameCandidate(b, true, false, c.ignoreUnit), c.same)
        << c.unitX << "/" << c.unitY << " dropped " << c.dropped << " ignore " << c.ignoreUnit;
  }
}

TEST_F(CandidateComparisonTest, PostalAndHouseNumberGates) {
  struct Case {
    std::int32_t country;
    std::int32_t postalIndexY;
    std::int32_t postalScore;
    std::int32_t houseX;
    std::int32_t houseY;
    bool same;
  };
  // The first candidate has postal index 1. Index 2 on the other is accepted when both scores are
  // 1000000 and refused at 999999. For the house numbers, quality 9 against 6 is accepted in
  // Germany but not in France, and 7 against 6 is refused in Germany too.
  const Case cases[] = {
      {kDeu, 1, 1000000, 7, 7, true},
      {kDeu, 2, 1000000, 7, 7, true},   // different exact postal codes pass
      {kDeu, 2, 999999, 7, 7, false},
      {kDeu, 1, 1000000, 9, 6, true},   // a country-rule number against a weak one
      {Country::kFRA, 1, 1000000, 9, 6, false},
      {kDeu, 1, 1000000, 7, 6, false},
  };
  for (const Case& c : cases) {
    ComparisonTestCandidate p(&allocator), q(&allocator);
    p.state.m_emPostalCode.m_i32Index = 1;
    q.state.m_emPostalCode.m_i32Index = c.postalIndexY;
    p.state.m_emPostalCode.m_i32Score = q.state.m_emPostalCode.m_i32Score = c.postalScore;
    p.Result(0).m_i32Quality = c.houseX;
    q.Result(0).m_i32Quality = c.houseY;
    CandidateComparison a = p.Record(c.country);
    CandidateComparison b = q.Record(c.country);
    EXPECT_EQ(a.IsSameCandidate(b, true, false, false), c.same)
        << c.country << " " << c.postalIndexY << " " << c.houseX << "/" << c.houseY;
  }
}

TEST_F(CandidateComparisonTest, DifferentEntriesAreOneOnlyInItalyWithEqualTexts) {
  for (std::int32_t country : {std::int32_t{Country::kITA}, kDeu}) {
    ComparisonTestCandidate p(&allocator), q(&allocator);
    p.Set(0, kTermStreet, "VIA ROMA", 7, 800000, 1);
    q.Set(0, kTermStreet, "VIA ROMA", 7, 800000, 2);
    // Different lookup ids and street indexes 1 and 2 make these two entries, so the equal text
    // VIA ROMA is what can still join them, and it does so only for Italy.
    q.reference.m_i32LookupId = 2;
    CandidateComparison a = p.Record(country);
    CandidateComparison b = q.Record(country);
    EXPECT_EQ(a.IsSameCandidate(b, true, false, false), country == Country::kITA) << country;
  }
}

TEST_F(CandidateComparisonTest, MergedNumbersAreKeptOnlyForDuplicates) {
  // Two entries of one street (first ids differ); the house numbers merge.
  for (bool conflict : {false, true}) {
    ComparisonTestCandidate p(&allocator), q(&allocator);
    q.reference.m_i32RecordIndex = 2;
    p.Result(0).m_usText2 = Text("12");
    q.Result(0).m_usText2 = Text("14");
    p.Result(0).m_i32Quality = q.Result(0).m_i32Quality = 7;
    p.state.m_stCurrentCandidate = 0;
    q.state.m_stCurrentCandidate = 1;
    if (conflict) {
      // British exact sub-building numbers of different entries differ.
      p.Result(5).m_i32Quality = q.Result(5).m_i32Quality = 13;
      p.Result(5).m_i32Score = q.Result(5).m_i32Score = 1000000;
      p.Result(5).m_i64CoverageIndex = 1;
      q.Result(5).m_i64CoverageIndex = 2;
    }
    CandidateComparison a = p.Record(Country::kGBR);
    CandidateComparison b = q.Record(Country::kGBR);
    // With the conflict the pair is not a duplicate, and the second candidate must keep its 14.
    // Had the merge stayed, it would carry the number 12 of a different address. The first
    // candidate keeps 12 either way.
    EXPECT_EQ(a.IsSameCandidate(b, true, false, false), !conflict);
    EXPECT_EQ(Narrow(q.Result(0).m_usText2), conflict ? "14" : "12+14");
    EXPECT_EQ(Narrow(p.Result(0).m_usText2), "12");
  }
}

TEST_F(CandidateComparisonTest, BritishBuildingSwap) {
  ComparisonTestCandidate p(&allocator), q(&allocator);
  q.reference.m_i32LookupId = 2;
  // The same name is a building in one candidate and a sub-building in the other. With equal house
  // numbers the pair counts as one, and number 2 of result 4 is merged into result 5 of the
  // second, giving 1-2.
  p.Set(0, kTermBuilding, "ROSE COURT", 8);
  q.Set(0, kTermSubBuilding, "ROSE COURT", 8);
  p.Result(0).m_usText2 = Text("5");
  q.Result(0).m_usText2 = Text("5");
  p.Result(4).m_usText2 = Text("2");
  q.Result(5).m_usText2 = Text("1");
  CandidateComparison a = p.Record(Country::kGBR);
  CandidateComparison b = q.Record(Country::kGBR);
  EXPECT_TRUE(a.IsSameCandidate(b, true, false, false));
  EXPECT_EQ(Narrow(q.Result(5).m_usText2), "1-2");
  // Without the equal house numbers the rule does not apply.
  q.Result(0).m_usText2 = Text("6");
  // The first call wrote 1-2 here. Setting it back to 1 lets the last expectation show that the
  // refused pair was not merged.
  q.Result(5).m_usText2 = Text("1");
  EXPECT_FALSE(a.IsSameCandidate(b, true, false, false));
  EXPECT_EQ(Narrow(q.Result(5).m_usText2), "1");
}

TEST_F(CandidateComparisonTest, CanadianFallbackMarks) {
  struct Case {
    const char* textX;
    const char* textY;
    std::int32_t mark;
  };
  // The mark depends on the parts and not on the separator: A,B and A;B agree and stay at 0, while
  // A;C gives 2. Texts without a separator, AB and AC, give 2 as well. The pair counts as one
  // candidate in each case; the mark is only a side effect on both states.
  const Case cases[] = {{"A,B", "A;B", 0}, {"A,B", "A;C", 2}, {"AB", "AC", 2}};
  for (const Case& c : cases) {
    ComparisonTestCandidate p(&allocator), q(&allocator);
    for (ComparisonTestCandidate* r : {&p, &q}) {
      r->Result(0).m_i32Quality = 13;
      r->state.m_emPostalCode.m_i32Quality = 13;
    }
    p.term.m_ausTexts[3] = Text(c.textX);
    q.term.m_ausTexts[3] = Text(c.textY);
    CandidateComparison a = p.Record(Country::kCAN);
    CandidateComparison b = q.Record(Country::kCAN);
    EXPECT_TRUE(a.IsSameCandidate(b, true, false, false));
    EXPECT_EQ(p.state.m_i32Mark, c.mark) << c.textX << "/" << c.textY;
    EXPECT_EQ(q.state.m_i32Mark, c.mark) << c.textX << "/" << c.textY;
  }
}

TEST_F(CandidateComparisonTest, DetailCodesOfPostalCodeAndLocalities) {
  ComparisonTestCandidate p(&allocator, 1), q(&allocator, 3);
  p.state.m_emPostalCode.m_i32Score = 900000;
  q.state.m_emPostalCode.m_i32Score = 800000;
  p.reference.m_ausTexts[kReferenceValuesCodes] = Text("one");
  CandidateComparison a = p.Record(kDeu);
  CandidateComparison b = q.Record(kDeu);
  a.IsSameCandidate(b, true, false, false);
  a.CompareDetails(b);
  // In the detail codes 2 means better and 3 worse, so the two records mirror each other: 900000
  // against 800000 gives 2 and 3. Equal elements give 1.
  EXPECT_EQ(a.m_ePostal, 2);
  EXPECT_EQ(b.m_ePostal, 3);
  // The candidates have one and three levels but no locality on the deeper ones, so these count as
  // equal. Only the receiver gets the codes for levels 2 and 3; the other record stays at 0.
  EXPECT_EQ(a.m_eLocality2, 1);
  EXPECT_EQ(a.m_eLocality3, 1);
  EXPECT_EQ(b.m_eLocality2, 0);
  EXPECT_EQ(b.m_eLocality3, 0);
  // Equal first texts make the postal codes equal whatever their scores.
  q.reference.m_ausTexts[kReferenceValuesCodes] = Text("one");
  a.IsSameCandidate(b, true, false, false);
  a.CompareDetails(b);
  EXPECT_EQ(a.m_ePostal, 1);
  EXPECT_EQ(b.m_ePostal, 1);
}

TEST_F(CandidateComparisonTest, StreetCodeFromTheScoresWhenTheTextsDiffer) {
  x.Set(0, kTermStreet, "HAUPTSTR", 7, 900000, 1);
  y.Set(0, kTermStreet, "HAUPTWEG", 7, 850000, 2);
  x.term.m_ausTexts[0] = Text("HAUPTSTR");
  y.term.m_ausTexts[0] = Text("HAUPTWEG");
  x.term.m_ai32Values[2] = y.term.m_ai32Values[2] = 3;
  CandidateComparison a = x.Record(kDeu);
  CandidateComparison b = y.Record(kDeu);
  EXPECT_FALSE(a.IsSameCandidate(b, true, false, false));
  a.CompareDetails(b);
  // The texts and indexes differ, so the scores decide: 900000 is better than 850000, which gives
  // code 2 here and 3 for the other street.
  EXPECT_EQ(a.m_eStreet, 2);
  EXPECT_EQ(b.m_eStreet, 3);
  // The tie byte is the receiver's only.
  EXPECT_EQ(b.m_bTie, 0);
}

TEST_F(CandidateComparisonTest, ResultsCode) {
  struct Case {
    std::int32_t scoreX0, scoreY0, scoreX4, scoreY4;
    std::int32_t qualityY0;
    std::int32_t expectedX, expectedY;
  };
  // In the first case result 0 favours the first candidate and result 4 the second, so both get 4.
  // In the second case both results favour the first. In the third the scores are equal and
  // quality 13 against 7 decides for the second.
  const Case cases[] = {
      {900000, 800000, 500000, 600000, 7, 4, 4},  // results point both ways
      {900000, 800000, 600000, 500000, 7, 2, 3},
      {0, 0, 0, 0, 13, 3, 2},                      // only the second has an exact number
  };
  for (const Case& c : cases) {
    ComparisonTestCandidate p(&allocator), q(&allocator);
    // The kinds are set only when scores are to be compared. In the third case they stay unset, so
    // that only the qualities differ.
    if (c.scoreX0 != 0) {
      p.Result(0).m_i32Kind = q.Result(0).m_i32Kind = 4;
      p.Result(4).m_i32Kind = q.Result(4).m_i32Kind = 4;
    }
    p.Result(0).m_i32Score = c.scoreX0;
    q.Result(0).m_i32Score = c.scoreY0;
    p.Result(4).m_i32Score = c.scoreX4;
    q.Result(4).m_i32Score = c.scoreY4;
    q.Result(0).m_i32Quality = c.qualityY0;
    p.Result(0).m_i32Quality = 7;
    CandidateComparison a = p.Record(kDeu);
    CandidateComparison b = q.Record(kDeu);
    a.IsSameCandidate(b, true, false, false);
    a.CompareDetails(b);
    EXPECT_EQ(a.m_eResults, c.expectedX) << c.scoreX0;
    EXPECT_EQ(b.m_eResults, c.expectedY) << c.scoreX0;
  }
}

TEST_F(CandidateComparisonTest, OutrankedByAMarkedUnit) {
  // A unit of blanks counts as having no unit, so the candidate can be outranked by one whose unit
  // 4 carries the mark.
  x.Set(0, kTermSubBuilding, "  ", 0);
  y.Set(0, kTermSubBuilding, "4", 7).m_i32ExtendedCode = 1;
  x.Set(0, kTermBuilding, "HAUS A", 7);
  y.Set(0, kTermBuilding, "HAUS A", 7);
  CandidateComparison a = x.Record(kDeu);
  CandidateComparison b = y.Record(kDeu);
  // Set by hand because the duplicate test, which fills this code, is not run here.
  b.m_eStreetSame = 1;
  EXPECT_TRUE(a.IsOutrankedBy(a, b));
  // Being outranked also leaves a trace: the mark of the other unit now stands on this candidate's
  // unit.
  EXPECT_EQ(x.At(0, kTermSubBuilding).m_i32ExtendedCode, 1);
  // A unit text of its own keeps the candidate in the race.
  x.At(0, kTermSubBuilding).m_usText = Text("2");
  // Takes back the mark left by the first call; otherwise the last line could not show that a
  // candidate with a unit text of its own is left unmarked.
  x.At(0, kTermSubBuilding).m_i32ExtendedCode = 0;
  EXPECT_FALSE(a.IsOutrankedBy(a, b));
  EXPECT_EQ(x.At(0, kTermSubBuilding).m_i32ExtendedCode, 0);
}

TEST_F(CandidateComparisonTest, ConflictingOrganizationsAreCleared) {
  struct Case {
    std::int32_t scoreY;
    bool cleared;
  };
  // The limit lies at 800000 for the second candidate's organization: at 799999 the conflict is
  // cleared, at 800000 both organizations stay.
  for (const Case& c : {Case{799999, true}, Case{800000, false}}) {
    ComparisonTestCandidate p(&allocator), q(&allocator);
    q.reference.m_i32LookupId = 2;
    p.Set(0, kTermOrganization, "ACME", 7, 700000);
    q.Set(0, kTermOrganization, "ACME LTD", 7, c.scoreY);
    CandidateComparison a = p.Record(kDeu);
    CandidateComparison b = q.Record(kDeu);
    a.m_eStreetSame = a.m_eLocalitySame = 1;
    a.ClearConflictingOrganizations(b);
    // Clearing treats the two sides differently. The first candidate loses its organization text,
    // while the second has its organization flagged as unmatched and flag 0 of its reference set.
    EXPECT_EQ(p.At(0, kTermOrganization).m_usText.IsEmpty(), c.cleared) << c.scoreY;
    EXPECT_EQ(q.At(0, kTermOrganization).m_bUnmatched, c.cleared ? 1 : 0) << c.scoreY;
    EXPECT_EQ(q.reference.m_abFlags[0], c.cleared ? 1 : 0) << c.scoreY;
  }
}

TEST_F(CandidateComparisonTest, UnmatchedBuildingIsChargedToTheOther) {
  ComparisonTestCandidate p(&allocator, 3), q(&allocator, 1);
  p.Set(0, kTermBuilding, "HAUS A", 8);
  p.Set(0, kTermSubBuilding, "3", 8);
  p.Set(2, kTermBuilding, "B", 8);
  CandidateComparison a = p.Record(kDeu);
  CandidateComparison b = q.Record(kDeu);
  // A level the other candidate lacks: nothing, no level added.
  EXPECT_FALSE(a.TakeOverUnmatchedElement(b, 2, kTermBuilding));
  // The refused call must not lengthen the other candidate's state; an added empty level would
  // look like a real one to later steps.
  EXPECT_EQ(q.state.m_rows.Count(), 1u);
  // One accepted call on level 0 does more than mark the building there. It marks the sub-building
  // of that level too, extends the other candidate from one level to three and marks the building
  // on level 2. Level 1 stays at 0 because the first candidate has no building there.
  EXPECT_TRUE(a.TakeOverUnmatchedElement(b, 0, kTermBuilding));
  EXPECT_EQ(q.At(0, kTermBuilding).m_i32ExtendedCode, 1);
  EXPECT_EQ(q.At(0, kTermSubBuilding).m_i32ExtendedCode, 1);
  EXPECT_EQ(q.state.m_rows.Count(), 3u);
  EXPECT_EQ(q.At(1, kTermBuilding).m_i32ExtendedCode, 0);
  EXPECT_EQ(q.At(2, kTermBuilding).m_i32ExtendedCode, 1);
  // Already marked: not charged again.
  EXPECT_FALSE(a.TakeOverUnmatchedElement(b, 0, kTermBuilding));
}

}  // namespace
}  // namespace QV
