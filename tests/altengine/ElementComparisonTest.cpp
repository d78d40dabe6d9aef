// The element comparison and its primitives: keyword removal, canonical
// place names, the space-insensitive, rewrite and initials comparisons,
// and the central comparison with its repairs of the input set.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

// Runs the comparison steps singly and then the central comparison that combines them. The first
// text is the input's element and the second the probe, as the two empty flags show. The result
// goes into a FreeformMatch, where flags and score say more than the returned bool. The integer
// code picks the rules, so the same pair of texts can pass under one code and fail under another.
// The central comparison can also change the engine's input set, so tests of those repairs fill
// Input() before comparing.
class ElementComparisonTest : public EngineFixture {
 protected:
  // Keeps the returned bool beside the match record, because true alone does not mean that the
  // texts agree.
  struct Verdict {
    bool result;
    FreeformMatch match;
  };
  using Comparison = bool (FreeformPreparation::*)(UniString&, UniString&, FreeformMatch&,
                                                   std::int32_t, std::uint8_t);
  // Starts from a cleared match record, since one that already holds an equivalent verdict is
  // refused. The comparison takes its texts by non-const reference, so it gets local strings;
  // repairs show up in Input().
  Verdict Compare(const char* a, const char* b, std::int32_t code) {
    UniString x = Text(a);
    UniString y = Text(b);
    Verdict v{false, {}};
    v.result = Engine().CompareElementText(x, y, v.match, code, 0);
    return v;
  }
};

TEST_F(ElementComparisonTest, KeywordsAndPlaceNames) {
  UniString a = Text("MG ROAD");
  UniString b = Text("M G ROAD");
  Engine().StripElementKeywords(a, b, 54);
  // The keyword goes but the blank before it stays, so both results end in a blank.
  EXPECT_EQ(Narrow(a), "MG ");
  EXPECT_EQ(Narrow(b), "M G ");
  // A text without a blank: nothing is removed from either.
  UniString c = Text("MGROAD");
  UniString d = Text("MG ROAD");
  Engine().StripElementKeywords(c, d, 54);
  // The second text has a blank and a keyword, yet it keeps both: the first text decides for the
  // pair.
  EXPECT_EQ(Narrow(d), "MG ROAD");

  const struct {
    const char* text;
    std::int32_t code;
    const char* expected;
  } places[] = {{"OLD BOMBAY ROAD", 54, "OLD MUMBAI ROAD"},
                {"NO 12", 60, "12"},
                {"NO", 60, ""},
                {"SEC 15 NGR", 39, "SECTOR 15 NAGAR"},
                {"BOMBAY", 45, "BOMBAY"}};
  // Words are replaced one at a time, so "SEC 15 NGR" becomes "SECTOR 15 NAGAR" with its number
  // kept. Under code 60 a leading "NO" is dropped, and a text of nothing else ends up empty. Code
  // 45 leaves "BOMBAY" as it is.
  for (const auto& p : places) {
    UniString t = Text(p.text);
    Engine().CanonicalizePlaceWords(t, p.code);
    EXPECT_EQ(Narrow(t), p.expected) << p.text;
  }
}

TEST_F(ElementComparisonTest, PrimitiveComparisons) {
  const struct {
    const char* a;
    const char* b;
    int kind;  // 0 spaces, 1 rewrites, 2 initials
    std::int32_t code;
    bool result;
    std::int32_t score;
    bool equivalent;
  } cases[] = {
      {"A-1 (B)", "A1B", 0, 0, true, 9500, false},
      {"SHANTI NAGAR", "SHANTINAGAR EXTN", 0, 0, true, 8000, false},
      {"ABCDE", "ABC", 0, 0, true, 9000, false},
      {"MH", "MAHARASHTRA", 1, 48, true, 9520, true},
      {"MH", "MAHARASHTRA", 1, 50, false, 0, false},
      {"NEHRU MARG", "NEHRU ROAD", 1, 54, true, 9520, true},
      {"OLD DELHI", "DELHI", 1, 54, false, 0, false},
      {"S R K NAGAR", "SRI RAMA KRISHNA NAGAR", 2, 39, true, 6000, false},
      {"A B", "ANAND BAGH", 2, 39, false, 0, false},
      {"S R K NAGAR", "SRI RAMA KRISHNA NAGAR", 2, 45, false, 0, false},
  };
  // The code gates the rewrites and initials: "MH" equals "MAHARASHTRA" under 48 but not 50, and
  // "S R K" stands for "SRI RAMA KRISHNA" under 39 but not 45. "A B" against "ANAND BAGH" fails
  // although both initials fit. Of the successes shown, just the rewrites set the equivalent flag.
  for (const auto& c : cases) {
    UniString a = Text(c.a);
    UniString b = Text(c.b);
    // A new record per row, so that a refused comparison can be seen to leave score 0 and no
    // equivalent flag.
    FreeformMatch m;
    bool r = false;
    if (c.kind == 0) r = Engine().CompareIgnoringSpaces(a, b, m, 0);
    if (c.kind == 1) r = Engine().CompareWithRewrites(a, b, m, c.code, 0);
    if (c.kind == 2) r = Engine().CompareInitials(a, b, m, c.code, 0);
    EXPECT_EQ(r, c.result) << c.a << " / " << c.b << " " << c.code;
    EXPECT_EQ(m.m_i32Score, c.score) << c.a << " / " << c.b;
    EXPECT_EQ(m.m_bEquivalent != 0, c.equivalent) << c.a << " / " << c.b;
  }
}

TEST(FreeformMatchTest, WeakScoresAreQuantised) {
  const struct {
    std::uint8_t similar, vetoed, noMatch;
    std::int32_t score, expected;
  } cases[] = {{0, 0, 1, 6000, 2}, {0, 0, 1, 7000, 7000}, {1, 1, 1, 3000, 1},
               {1, 0, 1, 3000, 3000}, {0, 0, 0, 3000, 3000}};
  // A score is replaced when m_bNoMatch is set and it is weak: 6000 becomes 2, while 7000 stays.
  // m_bSimilar protects a score of 3000 unless m_bVetoed is set as well, and then it becomes 1.
  // Without m_bNoMatch even 3000 stays.
  for (const auto& c : cases) {
    FreeformMatch m;
    m.m_bSimilar = c.similar;
    m.m_bVetoed = c.vetoed;
    m.m_bNoMatch = c.noMatch;
    m.m_i32Score = c.score;
    m.QuantizeWeakScore();
    EXPECT_EQ(m.m_i32Score, c.expected) << c.score;
  }
}

TEST_F(ElementComparisonTest, VerdictsWithoutRepairs) {
  const struct {
    const char* a;
    const char* b;
    std::int32_t code;
    bool result;
    std::int32_t score;
    std::uint8_t FreeformMatch::*flag;
  } cases[] = {
      {"mg road", "MG ROAD", 54, true, 10000, &FreeformMatch::m_bExact},
      {"", "MG ROAD", 54, true, 0, &FreeformMatch::m_bElementEmpty},
      {"MG ROAD", "", 54, true, 0, &FreeformMatch::m_bProbeEmpty},
      {"ANAND", "ANAND NAGAR", 57, true, 8999, &FreeformMatch::m_bSimilar},
      {"SECTOR 15 NOIDA", "NOIDA", 39, true, 8000, &FreeformMatch::m_bSimilar},
      {"400050", "400051", 45, true, 8333, &FreeformMatch::m_bSimilar},
      {"400050", "401150", 45, true, 5000, &FreeformMatch::m_bSimilar},
      {"KARNATAKA", "KERALA", 48, false, 1, &FreeformMatch::m_bNoMatch},
  };
  // An empty text on either side gives true with score 0, so a caller has to look at the flags
  // before using the score. For postal codes, one differing last digit leaves five of six, 8333,
  // and "401150" falls to 5000.
  for (const auto& c : cases) {
    const Verdict v = Compare(c.a, c.b, c.code);
    EXPECT_EQ(v.result, c.result) << c.a << " / " << c.b;
    EXPECT_EQ(v.match.m_i32Score, c.score) << c.a << " / " << c.b;
    // Reads the flag the row names through a pointer to member; the other flags are not checked.
    EXPECT_EQ(v.match.*c.flag, 1) << c.a << " / " << c.b;
  }
  // A record that already holds an equivalent verdict takes no new one.
  UniString x = Text("MG ROAD");
  UniString y = Text("M G ROAD");
  FreeformMatch m;
  m.m_bEquivalent = 1;
  EXPECT_FALSE(Engine().CompareElementText(x, y, m, 54, 0));
}

// A street glued to its house number in the probe joins the input's street
// and its only house number.
TEST_F(ElementComparisonTest, StreetAndHouseNumberJoined) {
  FreeformElementSet& in = Input();
  // The repair works on the engine's stored elements, so street and number must be in the input
  // set before the comparison.
  in.m_Street.AddAlternative(Text("MG ROAD"), 1, false, 1, false);
  in.m_HouseNumber.AddAlternative(Text("12"), 1, false, 1, false);
  Verdict v = Compare("MG ROAD", "MG ROAD 12", 54);
  EXPECT_TRUE(v.result);
  // The verdict is exact although the texts passed in differ, because it reflects the joined
  // street "MG ROAD 12".
  EXPECT_EQ(v.match.m_bExact, 1);
  EXPECT_EQ(in.m_HouseNumber.Count(), 0u);
  EXPECT_EQ(Narrow(in.m_Street.Text(1, 1)), "MG ROAD 12");

  // With two house numbers nothing is joined.
  in.m_Street.PutText(1, 1, Text("MG ROAD"));
  // The join above emptied the house number, so these two are its alternatives 1 and 2.
  in.m_HouseNumber.AddAlternative(Text("12"), 1, false, 1, false);
  in.m_HouseNumber.AddAlternative(Text("14"), 1, false, 1, false);
  v = Compare("MG ROAD", "MG ROAD 12", 54);
  // With no repair the surplus "12" remains, and the verdict is similar at 9800 instead of exact.
  EXPECT_EQ(v.match.m_bSimilar, 1);
  EXPECT_EQ(v.match.m_i32Score, 9800);
  EXPECT_EQ(in.m_HouseNumber.Count(), 2u);
}

// Two characters glued ahead of the street are a house number: they move
// to the empty house number and the street loses them.
TEST_F(ElementComparisonTest, HouseNumberSplitOffTheStreet) {
  FreeformElementSet& in = Input();
  in.m_Street.AddAlternative(Text("12MG ROAD"), 1, false, 1, false);
  const Verdict v = Compare("12MG ROAD", "MG ROAD", 54);
  EXPECT_TRUE(v.result);
  EXPECT_EQ(v.match.m_bExact, 1);
  // No house number was stored before, so the split itself has added this alternative.
  EXPECT_EQ(Narrow(in.m_HouseNumber.Text(1, 1)), "12");
  EXPECT_EQ(Narrow(in.m_Street.Text(1, 1)), "MG ROAD");
}

TEST_F(ElementComparisonTest, CandidateStreetMatching) {
  FreeformCandidateList& work = Engine().Work();
  FreeformCandidate& c = work.AppendCandidate();
  // A candidate without a street cannot match.
  EXPECT_FALSE(Engine().CandidateHasStreetMatching(0, Text("MG ROAD")));
  c.m_Elements.m_Street.AddAlternative(Text("LINK ROAD"), 1, false, 1, false);
  c.m_Elements.m_Street.AddAlternative(Text("MG ROAD"), 1, false, 1, false);
  // The match is the second alternative and differs in case, so the search goes past the first
  // street and ignores case.
  EXPECT_TRUE(Engine().CandidateHasStreetMatching(0, Text("Mg Road")));
  EXPECT_FALSE(Engine().CandidateHasStreetMatching(0, Text("CHURCHGATE")));
}

}  // namespace
}  // namespace QV
