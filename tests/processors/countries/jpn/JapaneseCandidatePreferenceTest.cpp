// The Japanese candidate preference: the vetoes that end a comparison and
// the point rules, each shown by a pair of readings that differ in the one
// respect the rule looks at.

#include <gtest/gtest.h>

#include "processors/ranking/CandidateComparison.h"
#include "tests/processors/countries/jpn/JapaneseRulesFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Compares two hand-built readings of the same address, A and B. Each Side joins a match state and
// a reference into one comparison. The tests fill in matches by level and group, then either ask
// CompareCandidates for its yes-or-no answer or use Points to read the count that
// CompareCandidateDetails adds up. A new processor and new sides are made for each case, so
// nothing carries over between cases except the input terms of the fixture.
class JapaneseCandidatePreferenceTest : public JapaneseRulesFixture {
 protected:
  struct Side {
    // The comparison points at the state and the reference of this same object, so a Side must
    // stay where it was built; a copy would still point into the original. Three rows give levels
    // 1 to 3 from the start.
    explicit Side(ZBRL::Allocator* a) : state(a), reference(a) {
      comparison.m_pState = &state;
      comparison.m_pReference = &reference;
      EnsureRows(state, 3);
    }
    // Levels count from 1 and rows from 0, so level 3 is row 2. The row must exist already, as
    // nothing is added here.
    ElementMatch& At(std::uint64_t level, int group) {
      return state.m_rows[level - 1].m_aMatches[group];
    }
    // A match of quality q, linked to `term` when given, with its text.
    ElementMatch& Set(std::uint64_t level, int group, std::int32_t q, InputTerm* term = nullptr,
                      const char* text = nullptr) {
      ElementMatch& m = At(level, group);
      m.m_i32Quality = q;
      m.m_pInputTerm = term;
      if (text != nullptr) m.m_usText = U8(text);
      return m;
    }
    // Clears before refilling, which lets a side end up with fewer than the three rows it began
    // with. Matches set earlier are lost, so call this before Set.
    void Rows(std::uint64_t n) {
      state.m_rows.Clear();
      EnsureRows(state, n);
    }
    MatchState state;
    CandidateReference reference;
    CandidateComparison comparison;
  };
  // Starts the count at zero for each call and drops the two other output values, which no test
  // here looks at.
  std::uint32_t Points(RulesProbeJPN& p, Side& a, Side& b) {
    std::uint32_t points = 0;
    std::int32_t v1 = 0, v2 = 0;
    p.CompareCandidateDetails(a.comparison, b.comparison, points, v1, v2);
    return points;
  }
  // Linking the same term on both sides says that both readings matched the same piece of input.
  InputTerm t1{&allocator}, t2{&allocator}, t3{&allocator};
};

TEST_F(JapaneseCandidatePreferenceTest, LaterColumnOfTheSameStreetReadingIsVetoed) {
  struct Case {
    std::int32_t outcome0;
    std::int64_t aColumn, bColumn;
    std::int32_t aScore, bScore;
    bool vetoed;
  };
  // In the first two rows only A's score moves: a lead of 9999 (810000 against 800001) is vetoed,
  // a lead of 10000 is not. Equal scores of 800000 are not vetoed either. The fourth row swaps the
  // columns, so B has the later one, and the last three change only the postal outcome from 1 to
  // 0, 2 and 4.
  const Case cases[] = {
      {1, 1, 0, 810000, 800001, true},  {1, 1, 0, 810001, 800001, false},
      {1, 1, 0, 800000, 800000, false}, {1, 0, 1, 810000, 800001, false},
      {0, 1, 0, 810000, 800001, false}, {2, 1, 0, 810000, 800001, false},
      {4, 1, 0, 810000, 800001, false},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    Side a(&allocator), b(&allocator);
    a.comparison.m_ePostal = k.outcome0;
    a.comparison.m_eResults = 1;
    a.comparison.m_eAreaSame = 1;
    for (Side* s : {&a, &b}) s->Rows(2);
    ElementMatch& as = a.Set(1, kTermStreet, 7);
    ElementMatch& bs = b.Set(1, kTermStreet, 7);
    as.m_i64InputTermColumn = k.aColumn;
    bs.m_i64InputTermColumn = k.bColumn;
    as.m_i32Score = k.aScore;
    bs.m_i32Score = k.bScore;
    EXPECT_EQ(p->CompareCandidates(a.comparison, b.comparison), k.vetoed)
        << k.outcome0 << " " << k.aScore << " " << k.bScore;
    // Asked again on the same processor and sides: the first call must leave nothing behind that
    // changes the answer.
    EXPECT_EQ(p->CompareCandidates(a.comparison, b.comparison), k.vetoed);
  }
}

TEST_F(JapaneseCandidatePreferenceTest, DigitSecondLevelVetoReadsOnlyTheRowsAStateHas) {
  struct Case {
    std::uint64_t aRows;
    const char* bSecond;
    bool vetoed;
  };
  // A's block area is read only once its rows are known: a two-row state
  // has none (an empty match).
  const Case cases[] = {{2, "12", true}, {3, "12", true}, {2, "12A", false}, {1, "12", false}};
  for (const Case& k : cases) {
    auto p = MakeWith();
    Side a(&allocator), b(&allocator);
    a.comparison.m_ePostal = 1;
    a.comparison.m_eResults = 1;
    a.comparison.m_eAreaSame = 2;
    a.comparison.m_eLocality2 = 3;
    a.state.m_stCurrentCandidate = 1;
    a.Rows(k.aRows);
    b.Rows(2);
    // Both matches of A sit on level 1, so they are in range even in the case where A has a single
    // row. B needs two rows for its level-2 street.
    a.Set(1, kTermStreet, 13);
    a.Set(1, kTermProvince, 13);
    b.Set(2, kTermStreet, 13, nullptr, k.bSecond);
    EXPECT_EQ(p->CompareCandidates(a.comparison, b.comparison), k.vetoed) << k.aRows << k.bSecond;
  }
}

TEST_F(JapaneseCandidatePreferenceTest, JoPointsNeedTwoJoBlockAreas) {
  // The two texts differ only in their ending, 条 or 丁目, while A's block area is 北二条 in both
  // passes.
  for (const char* bBlock : {"北一条", "北一丁目"}) {
    auto p = MakeWith();
    Side a(&allocator), b(&allocator);
    for (Side* s : {&a, &b}) {
      s->Set(1, kTermStreet, 13);
      s->Set(2, kTermStreet, 13);
      s->Set(1, kTermLocality, 13, &t1);
      s->Set(2, kTermLocality, 13, &t2);
    }
    a.state.m_emPostalCode.m_i32Quality = 13;
    b.state.m_emPostalCode.m_i32Quality = 8;
    a.Set(3, kTermLocality, 7, &t3, "北二条");
    b.Set(3, kTermLocality, 13, &t3, bBlock);
    // The text is wrapped in std::string because == on two character pointers would compare
    // addresses.
    EXPECT_EQ(Points(*p, a, b), std::string(bBlock) == "北一条" ? 2u : 0u) << bBlock;
  }
}

TEST_F(JapaneseCandidatePreferenceTest, ReferenceWordPointsOnlyWithTheVariantSetting) {
  for (bool variants : {true, false}) {
    auto p = MakeWith();
    p->UseVariantKeys(variants);
    Side a(&allocator), b(&allocator);
    for (Side* s : {&a, &b}) {
      s->state.m_emPostalCode.m_i32Quality = 8;
      s->Set(1, kTermLocality, 13, &t1);
      s->Set(3, kTermLocality, 13, &t3, "本郷");
    }
    // The origin code is the one difference between the sides, so the 2 points depend on it
    // together with the variant setting.
    a.At(3, kTermLocality).m_i32OriginCode = 15;
    EXPECT_EQ(Points(*p, a, b), variants ? 2u : 0u) << variants;
  }
}

TEST_F(JapaneseCandidatePreferenceTest, ShallowSideGetsNoDeepPoints) {
  for (std::uint64_t bRows : {3u, 2u}) {
    auto p = MakeWith();
    Side a(&allocator), b(&allocator);
    a.state.m_stCurrentCandidate = 1;
    a.state.m_i32Score = 10;
    b.state.m_i32Score = 5;
    b.Rows(bRows);
    a.Set(1, kTermStreet, 7);
    b.Set(1, kTermStreet, 7);
    a.Set(1, kTermLocality, 13, &t1);
    a.Set(3, kTermLocality, 13, &t3, "AB");
    // With two rows, level 3 would index past the end of B's rows, so the match is set only when
    // the third row exists.
    if (bRows == 3) b.Set(3, kTermLocality, 7, nullptr, "CD");
    EXPECT_EQ(Points(*p, a, b), bRows == 3 ? 2u : 0u) << bRows;
  }
}

TEST_F(JapaneseCandidatePreferenceTest, ChomeAgainstChiwariOfEqualTotalsGetsNoPoint) {
  for (const char* bStreet : {"本町一地割", "本町一丁目"}) {
    auto p = MakeWith();
    Side a(&allocator), b(&allocator);
    a.state.m_stCurrentCandidate = 1;
    a.Set(1, kTermStreet, 7, nullptr, "本町一丁目");
    b.Set(1, kTermStreet, 7, nullptr, bStreet);
    a.Set(1, kTermLocality, 13, &t1);
    // A's block-area text is one character longer than B's in both passes, so only B's street
    // changes the result: 2 points when both streets end in 一丁目, 0 when B's ends in 一地割.
    a.Set(3, kTermLocality, 13, &t3, "ABC");
    b.Set(3, kTermLocality, 13, &t3, "AB");
    EXPECT_EQ(Points(*p, a, b), std::string(bStreet) == "本町一丁目" ? 2u : 0u) << bStreet;
  }
}

TEST_F(JapaneseCandidatePreferenceTest, TypedBlockAreaStaysAgainstTheAreaOfThePostalCode) {
  // A reads the municipality and the block area the input typed, without
  // its postal code; B has the postal code, and the block area of its
  // record.
  struct Case {
    std::int32_t aQuality;
    const char* aText;
    std::int32_t bQuality;
    const char* bText;
    bool kept;
  };
  const Case cases[] = {
      {13, "道玄坂", 7, "神宮前", true},
      {13, "道玄坂", 7, "道玄坂", false},   // the same area
      {13, "道玄坂", 13, "神宮前", false},  // B's area as exact as A's
      {7, "道玄坂", 7, "神宮前", false},    // A's area not exact
      {13, "道玄", 7, "神宮前", false},     // A's area is not the typed text
  };
  // This is the typed text that A's block area is held against through its link to t3. In the last
  // row 道玄 is only the start of it, which is not enough.
  t3.m_usEntryText = U8("道玄坂");
  for (const Case& k : cases) {
    auto p = MakeWith();
    Side a(&allocator), b(&allocator);
    a.Set(1, kTermLocality, 13, &t1);
    b.Set(1, kTermLocality, 13, &t1);
    a.Set(3, kTermLocality, k.aQuality, &t3, k.aText);
    b.Set(3, kTermLocality, k.bQuality, nullptr, k.bText);
    // Only B gets a postal-code match; A's is left as constructed.
    b.state.m_emPostalCode.m_i32Quality = 13;
    EXPECT_EQ(p->KeepsAllWeakCandidate(a.comparison, b.comparison), k.kept) << k.aText << k.bText;
    EXPECT_EQ(Points(*p, a, b), k.kept ? 2u : 0u) << k.aText << k.bText;
    // With the sides swapped the answer is false in every row, the first included, so two readings
    // can't both be kept against each other.
    EXPECT_FALSE(p->KeepsAllWeakCandidate(b.comparison, a.comparison)) << k.aText << k.bText;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
