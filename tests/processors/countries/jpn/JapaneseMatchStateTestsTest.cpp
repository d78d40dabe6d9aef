// The Japanese match-state tests: further search over one kept state, the
// look-alike locality term, the rejected chome street match, the exact
// single organisation match and the result codes of weak area levels.

#include <gtest/gtest.h>

#include "tests/processors/countries/jpn/JapaneseRulesFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Both serve as the group of M, so M(s, 3, kLoc) is the block area's match and M(s, 1, kStreet)
// the street's.
constexpr int kStreet = kTermStreet;
constexpr int kLoc = kTermLocality;

// The methods under test take their state from different places: CompareMergedTexts from the kept
// states that Keep fills, IsBuildingKeyword and OnConflictCheck from the processor's own
// m_matchState, SettleResultCodes from the state passed in. Filling the wrong one would leave a
// test checking default values.
class JapaneseMatchStateTestsTest : public JapaneseRulesFixture {
 protected:
  // Levels count from 1, so level 3 is row 2, and level 0 would wrap to a huge index. Missing rows
  // are appended first, so even a read through M can change the row count.
  static ElementMatch& M(MatchState& s, std::uint64_t level, int group) {
    EnsureRows(s, level);
    return s.m_rows[level - 1].m_aMatches[group];
  }
  static void Set(ElementMatch& m, std::int32_t q, std::int32_t score, std::int32_t kind = 0) {
    m.m_i32Quality = q;
    m.m_i32Score = score;
    m.m_i32Kind = kind;
  }
  // `n` kept states; the first returned.
  static MatchState& Keep(RulesProbeJPN& p, std::uint64_t n) {
    // The three lists grow together so that an index valid in one is valid in the others, and the
    // in-use count has to agree with them. n must be at least 1, as element 0 is returned.
    for (std::uint64_t i = 0; i < n; ++i) {
      p.m_matchStates.AppendNew();
      p.m_savedReferences.AppendNew();
      p.m_savedAttributes.AppendNew();
    }
    p.m_stSavedStatesInUse = n;
    return p.m_matchStates[0];
  }
  InputTerm term{&allocator};
};

TEST_F(JapaneseMatchStateTestsTest, OneKeptStateAllowsFurtherSearchWhileItsBlockAreaIsWeak) {
  struct Case {
    std::int32_t postal, blockQ, blockScore;
    bool linkedStreet, marked;
    bool allowed;
  };
  // At postal quality 13 a block area of quality 7 passes up to score 350000, but a linked level-1
  // street or a set first trail byte refuses it. At 10 neither the linked street nor a score of
  // 900000 matters, while an exact block area (13) still refuses.
  const Case cases[] = {
      {13, 7, 350000, false, false, true},  {13, 7, 350001, false, false, false},
      {13, 8, 100, false, false, false},    {13, 7, 100, true, false, false},
      {13, 7, 100, false, true, false},     {10, 9, 900000, true, false, true},
      {10, 13, 0, false, false, false},     {8, 7, 0, false, true, false},
      {12, 7, 0, false, false, false},      {14, 7, 0, false, false, false},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    MatchState& s = Keep(*p, 1);
    s.m_emPostalCode.m_i32Quality = k.postal;
    Set(M(s, 3, kLoc), k.blockQ, k.blockScore);
    M(s, 3, kLoc).m_abTrail[0] = k.marked ? 1 : 0;
    if (k.linkedStreet) M(s, 1, kStreet).m_pInputTerm = &term;
    EXPECT_EQ(p->CompareMergedTexts(), k.allowed) << k.postal << " " << k.blockScore;
  }
  // With no kept state or with two the answer is true, although postal quality 12 is refused above
  // for a single one: the limits in the table are those of a lone kept state.
  for (std::uint64_t kept : {0u, 2u}) {
    auto p = MakeWith();
    if (kept != 0) Keep(*p, kept).m_emPostalCode.m_i32Quality = 12;
    EXPECT_TRUE(p->CompareMergedTexts()) << kept;
  }
}

TEST_F(JapaneseMatchStateTestsTest, LookalikeLocalityTermsShareLengthAndEnds) {
  auto p = MakeWith();
  for (const char* text : {"AXYD", "ABCDE", "本町二丁"}) {
    InputTerm& t = p->m_inputTermRows[kTermLocality].AppendNew();
    t.m_usEntryText = U8(text);
    t.m_i64Level = 2;
  }
  struct Case {
    const char* text;
    std::int64_t kind, subKind;
    bool penalty;
  };
  // ABCD and AXYD both have four characters, begin with A and end with D, so a locality term of
  // sub-kind 1 gets the penalty. ABCDE meets only its own text, which does not count as a
  // look-alike.
  const Case cases[] = {
      {"ABCD", kTermLocality, 1, true},  {"ABCD", kTermLocality, 0, false},
      {"ABCD", kTermLocality, 2, false}, {"ABCDE", kTermLocality, 1, false},
      {"ABCD", kTermStreet, 1, false},   {"本田一丁", kTermLocality, 1, true},
      {"", kTermLocality, 1, false},
  };
  for (const Case& k : cases) {
    SearchTerm t(&allocator);
    t.SetKind(k.kind, k.subKind);
    t.m_usEntryText = U8(k.text);
    EXPECT_EQ(p->MatchesJapaneseUnit(t), k.penalty) << k.text << " " << k.subKind;
  }
}

TEST_F(JapaneseMatchStateTestsTest, ChomeStreetWithATextOnlyAreaIsRejected) {
  struct Case {
    const char* street;
    std::int32_t streetQ, streetScore;
    std::int32_t districtQ, districtScore;
    std::int32_t street2Q;
    const char* input;  // the linked input term's text, nullptr: unlinked
    bool rejected;
  };
  // The district counts as weak below a score of 800000: 799999 rejects, 800000 does not. A linked
  // HONCHO2 saves the street at score 900000, whereas 本町二丁目 at 879999 is rejected in spite of it.
  const Case cases[] = {
      {"本町二丁目", 7, 900000, 7, 799999, 13, "本町二丁目", true},
      {"本町二丁目", 7, 900000, 7, 800000, 13, "本町二丁目", false},  // not weak
      {"本町二丁目", 13, 900000, 7, 100, 12, nullptr, false},         // exact street
      {"本町二番", 7, 900000, 7, 100, 12, nullptr, false},
      {"本町二丁目", 7, 900000, 7, 100, 12, "2", true},  // no exact second level
      {"HONCHO2丁目", 7, 900000, 7, 100, 13, "HONCHO2", false},  // Latin with a digit
      {"HONCHO丁目", 7, 900000, 7, 100, 13, "HONCHO", true},
      {"本町二丁目", 7, 879999, 7, 100, 13, "HONCHO2", true},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    MatchState& s = p->m_matchState;
    EnsureRows(s, 3);
    ElementMatch& street = M(s, 1, kStreet);
    street.m_usText = U8(k.street);
    Set(street, k.streetQ, k.streetScore);
    // Declared outside the if because the street match keeps a bare pointer to it, which has to
    // stay valid during the call.
    InputTerm input(&allocator);
    if (k.input != nullptr) {
      input.m_usEntryText = U8(k.input);
      street.m_pInputTerm = &input;
    }
    Set(M(s, 2, kLoc), k.districtQ, k.districtScore);
    Set(M(s, 3, kLoc), 13, 1000000);
    M(s, 2, kStreet).m_i32Quality = k.street2Q;
    EXPECT_EQ(p->IsBuildingKeyword(), k.rejected) << k.street << " " << k.districtScore;
  }
  // Two rows are never enough.
  auto p = MakeWith();
  MatchState& s = p->m_matchState;
  M(s, 1, kStreet).m_usText = U8("本町二丁目");
  Set(M(s, 2, kLoc), 7, 100);
  EXPECT_FALSE(p->IsBuildingKeyword());
}

TEST_F(JapaneseMatchStateTestsTest, ExactSingleOrganisationEndsTheMerging) {
  // 0x30 is 0x10 with bit 0x20 added. All other conditions stay met, so that bit alone keeps the
  // merging going.
  for (std::uint32_t kind : {0x10u, 0x30u}) {
    auto p = MakeWith();
    MatchState& s = p->m_matchState;
    s.m_ui32ReferenceKind = kind;
    s.m_emPostalCode.m_i32Quality = 13;
    s.m_bUniqueSinglePair = 1;
    ElementMatch& org = M(s, 1, kTermOrganization);
    org.m_i32Kind = 3;
    p->OnConflictCheck();
    EXPECT_EQ(p->m_bSkipResultMerging, kind == 0x10 ? 1 : 0);
  }
}

TEST_F(JapaneseMatchStateTestsTest, WeakAreaLevelsGetResultCodeSeven) {
  struct Case {
    const char* name;
    std::int32_t postalQ, c, d, dKind, blockQ;
    bool settled;
    std::int32_t postal, loc1, loc2, loc3;  // result codes
  };
  // c, d and blockQ are the qualities of locality levels 1 to 3. A settled state gives 7 to the
  // postal code and the weak levels, while a level of quality 13 keeps 0: c = 7 with d = 13 yields
  // 7, 0, 7. A d of 12 is included when its kind is 3; with kind 6 nothing is written and the call
  // returns false.
  const Case cases[] = {
      {"c = 7", 7, 7, 13, 6, 8, true, 7, 7, 0, 7},
      {"c = 8, d = 7", 8, 8, 7, 6, 7, true, 7, 7, 7, 7},
      {"c = 8, d = 12, kind 3", 8, 8, 12, 3, 7, true, 7, 7, 7, 7},
      {"c = 13, kind 3, d = 7", 7, 13, 7, 3, 7, true, 7, 0, 7, 7},
      {"c = 8, d = 12, kind 6: step 1 sets nothing", 8, 8, 12, 6, 7, false, 0, 0, 0, 0},
      {"exact block area", 7, 7, 13, 6, 13, false, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    auto p = MakeWith();
    MatchState s(&allocator);
    EnsureRows(s, 3);
    s.m_emPostalCode.m_i32Quality = k.postalQ;
    M(s, 1, kLoc).m_i32Quality = k.c;
    Set(M(s, 2, kLoc), k.d, 0, k.dKind);
    M(s, 3, kLoc).m_i32Quality = k.blockQ;
    EXPECT_EQ(p->SettleResultCodes(s), k.settled) << k.name;
    EXPECT_EQ(s.m_emPostalCode.m_i32ResolutionCode, k.postal) << k.name;
    EXPECT_EQ(M(s, 1, kLoc).m_i32ResolutionCode, k.loc1) << k.name;
    EXPECT_EQ(M(s, 2, kLoc).m_i32ResolutionCode, k.loc2) << k.name;
    EXPECT_EQ(M(s, 3, kLoc).m_i32ResolutionCode, k.loc3) << k.name;
  }
}

TEST_F(JapaneseMatchStateTestsTest, ProvinceTextMatchSettlesTheLevels) {
  auto p = MakeWith();
  MatchState s(&allocator);
  EnsureRows(s, 3);
  // Kind 3 on the province lets the levels settle although the municipality is exact.
  M(s, 1, kTermProvince).m_i32Kind = 3;
  s.m_emPostalCode.m_i32Quality = 8;
  M(s, 1, kLoc).m_i32Quality = 13;
  M(s, 2, kLoc).m_i32Quality = 9;
  M(s, 3, kLoc).m_i32Quality = 0;
  EXPECT_TRUE(p->SettleResultCodes(s));
  EXPECT_EQ(M(s, 1, kTermProvince).m_i32ResolutionCode, 7);
  EXPECT_EQ(M(s, 2, kLoc).m_i32ResolutionCode, 7);
  EXPECT_EQ(M(s, 3, kLoc).m_i32ResolutionCode, 7);
  EXPECT_EQ(M(s, 1, kLoc).m_i32ResolutionCode, 0) << "an exact municipality keeps its code";
}

TEST_F(JapaneseMatchStateTestsTest, NumericSecondLevelTextMatchGivesTheBlockAreaCodeFive) {
  for (std::uint64_t rows : {3u, 2u}) {
    auto p = MakeWith();
    MatchState s(&allocator);
    EnsureRows(s, rows);
    ElementMatch& street2 = M(s, 2, kStreet);
    street2.m_usText = U8("12");
    street2.m_i32Kind = 3;
    // A two-row state has no block area to write: nothing is settled.
    EXPECT_EQ(p->SettleResultCodes(s), rows == 3) << rows;
    EXPECT_EQ(s.m_rows.Count(), rows);
    // M would append the missing third row itself, so the block area is read only where it already
    // exists.
    if (rows == 3) {
      EXPECT_EQ(M(s, 3, kLoc).m_i32ResolutionCode, 5);
    }
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
