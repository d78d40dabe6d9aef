/*
 * Runs predicates over token ranges and segments, a street-split filter, the Thai key builder and
 * an in-place upper-casing routine on short texts. Most tests load a text into a TokenText for one
 * country and hand the range or segment cut from it straight to the predicate, with null for the
 * arguments the text does not need. The last test goes the other way: it gives a predicate to a
 * segment combinator, so the same function is seen called directly and driven by the runtime.
 */
#include "parse/grammars/RangePredicates.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "parse/GeneralParser.h"
#include "parse/RangeMatching.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;
using keywordtest::Units;

// Each text goes through both tests, which differ in how they treat the country. "12 BIS" passes
// the first in DEU and FRA but the ByCountry one in FRA alone, and "12 Q" passes the first yet
// fails the second even in FRA. "12 BISX", "12 BIS 3" and "A BIS" show that the suffix must match
// whole, end the range and follow a number.
TEST(RangePredicatesTest, NumberAndSuffix) {
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool any;
    bool byCountry;
  } cases[] = {
      {Country::kDEU, u"12 BIS", true, false},   {Country::kFRA, u"12 BIS", true, true},
      {Country::kDEU, u"12 Q", true, false},     {Country::kFRA, u"12 Q", true, false},
      {Country::kDEU, u"12 TER", true, false},   {Country::kITA, u"12 TER", true, true},
      {Country::kDEU, u"12 BISX", false, false}, {Country::kFRA, u"12 BIS 3", false, false},
      {Country::kFRA, u"A BIS", false, false},   {Country::kFRA, u"12 QUINQUIES", true, true},
      {Country::kESP, u"12 QUATER", true, true},
  };
  for (const Case& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    EXPECT_EQ(IsNumberAndSuffixRange(t.Range(), nullptr, nullptr), c.any) << Narrow(c.text);
    EXPECT_EQ(IsNumberAndSuffixRangeByCountry(t.Range(), nullptr, nullptr), c.byCountry)
        << Narrow(c.text) << " " << c.country;
  }
}

// The particle must match as a whole: "DELA" and "DEN" fail although "DE LA" passes, while
// lower-case "de" is accepted. Running the table for ESP and GBR with one expectation shows that
// these two countries do not change the answer.
TEST(RangePredicatesTest, NameParticlesAndNoOrNy) {
  struct Case {
    std::u16string text;
    bool particle;
  } cases[] = {{u"DE LA", true}, {u"DELA", false}, {u"EL", true},  {u"ET", true},
               {u"THE", true},   {u"DEN", false},  {u"de", true},  {u"VON", false}};
  for (std::int32_t country : {Country::kESP, Country::kGBR}) {
    for (const Case& c : cases) {
      TokenText t(country);
      t.Add(c.text);
      EXPECT_EQ(IsNameParticle(t.Whole(), nullptr, nullptr), c.particle) << Narrow(c.text);
    }
  }
  TokenText t(Country::kHUN);
  t.Add(u"NY NO NA");
  // Tokens takes a start index and a count, so the three calls see NY, NO and NA one at a time.
  EXPECT_TRUE(IsNoOrNyRange(t.Tokens(0, 1), nullptr, nullptr));
  EXPECT_TRUE(IsNoOrNyRange(t.Tokens(1, 1), nullptr, nullptr));
  EXPECT_FALSE(IsNoOrNyRange(t.Tokens(2, 1), nullptr, nullptr));
}

// In these rows a cut is allowed at a comma or where a number follows a word. "12, 34 MAIN ST" cut
// after one token passes, but "12 34 MAIN ST" does not; "MAIN 12 ST" passes without a comma, but
// the reverse order in "12 MAIN ST" is refused.
TEST(RangePredicatesTest, StreetSplit) {
  struct Case {
    std::u16string text;
    std::uint64_t leftTokens;
    bool allowed;
  } cases[] = {
      {u"12, 34 MAIN ST", 1, true},  {u"12 34 MAIN ST", 1, false}, {u"MAIN ST", 1, false},
      {u"HIGH MAIN", 1, false},      {u"HIGH, MAIN", 1, true},     {u"MAIN 12 ST", 1, true},
      {u"12 MAIN ST", 1, false},
  };
  for (const Case& c : cases) {
    TokenText t(Country::kGBR);
    t.Add(c.text);
    const TokenRange whole = t.Range();
    // The left range ends where the tail begins, so the halves meet without gap or overlap: "MAIN
    // 12 ST" with 1 gives "MAIN" and "12 ST".
    const TokenRange left = TokenRange::ConstructSub(whole, 0, c.leftTokens);
    const TokenRange right = TokenRange::ConstructTail(whole, c.leftTokens);
    EXPECT_EQ(IsStreetSplitAllowed(RangeSplit(left, 1, right, 1, c.leftTokens)), c.allowed)
        << Narrow(c.text);
  }
  TokenText t(Country::kGBR);
  t.Add(u"MAIN");
  // The tail starts past the single token, so the right half is empty, and a split with an empty
  // side must be refused.
  EXPECT_FALSE(
      IsStreetSplitAllowed(RangeSplit(t.Range(), 1, TokenRange::ConstructTail(t.Range(), 1), 1, 1)));
  // The runtime's split filter takes it as it is.
  static_assert(std::is_same_v<decltype(&IsStreetSplitAllowed), RangeSplitFilter>);
}

TEST(RangePredicatesTest, ThaiKeywordKeysAndTests) {
  // Latin letters: the pass changes nothing; blanks go, THA is appended.
  EXPECT_EQ(Units(BuildThaiKeywordKey(U16(u" SAM PHRAN "))), u"SAMPHRANTHA");
  TokenText thai(Country::kTHA);
  thai.Add(u"\u0E01\u0E23\u0E38\u0E07\u0E40\u0E17\u0E1E");
  EXPECT_TRUE(RangeTextHasClass4000(thai.Range(), nullptr, nullptr));
  const std::u16string key = Units(BuildThaiKeywordKey(thai.Range().GetText(0)));
  // Just the ending and the absence of the first Thai letter are checked, so the test does not fix
  // the romanised spelling. A key under three characters would make the subtraction wrap round and
  // substr throw, which also fails the test.
  EXPECT_EQ(key.substr(key.size() - 3), u"THA");
  EXPECT_EQ(key.find(u'\u0E01'), std::u16string::npos);  // romanised

  TokenText latin(Country::kDEU);
  latin.Add(u"MUENCHEN");
  EXPECT_FALSE(RangeTextHasClass4000(latin.Range(), nullptr, nullptr));
  // Only a Thai parse asks the tables.
  EXPECT_FALSE(IsThaiKeywordTable4Or5Range(latin.Range(), 1));
  // A Thai country is not enough by itself: the text still has to be found.
  EXPECT_FALSE(IsThaiKeywordTable4Or5Range(thai.Range(), 3));
  EXPECT_FALSE(IsThaiKeywordTable11Range(TokenRange::ConstructTail(thai.Range(), 1), nullptr,
                                         nullptr));
}

// "A B" is short enough as a text but is not one word, so the two predicates part there. Three
// letters pass and four fail, and a digit refuses even the two characters of "A1".
TEST(RangePredicatesTest, ShortTextsWithoutDigits) {
  struct Case {
    std::u16string text;
    bool word;
    bool text3;
  } cases[] = {{u"A B", false, true}, {u"ABC", true, true},   {u"ABCD", false, false},
               {u"A1", false, false}, {u"AB CD", false, false}};
  for (const Case& c : cases) {
    TokenText t(Country::kFRA);
    t.Add(c.text);
    EXPECT_EQ(IsShortWordWithoutDigits(t.Whole()), c.word) << Narrow(c.text);
    EXPECT_EQ(IsShortTextWithoutDigits(t.Whole()), c.text3) << Narrow(c.text);
  }
  TokenText t(Country::kFRA);
  t.Add(u"A");
  // A segment of no tokens is refused although it is short and holds no digit.
  EXPECT_FALSE(IsShortTextWithoutDigits(t.Tokens(1, 0)));
}

TEST(RangePredicatesTest, ToUpperIfLower) {
  UniString a = U16(u"rue de la paix");
  // The arguments after the text are a start and a length, and -1 as length reaches to the end.
  ToUpperIfLower(a, 0, -1);
  EXPECT_EQ(Units(a), u"RUE DE LA PAIX");
  UniString b = U16(u"rue de la paix");
  // Start 4 and length 2 cover just "de"; the letters on both sides must stay lower-case.
  ToUpperIfLower(b, 4, 2);
  EXPECT_EQ(Units(b), u"rue DE la paix");
  // Letters beyond ASCII are raised too (U+0101 becomes U+0100), while digits and blanks stay as
  // they are.
  UniString c = U16(u"12 \u0101b");
  ToUpperIfLower(c, 0, -1);
  EXPECT_EQ(Units(c), u"12 \u0100B");
}

TEST(RangePredicatesTest, ParticlesCutByTheSegmentCombinator) {
  // The token tests are the runtime combinators' predicates.
  TokenText t(Country::kESP);
  t.Add(u"CALLE DE LA");
  TextSegment segment = t.Whole();
  GeneralParser parser(nullptr);
  // The call returns the cut suffix and also shortens `segment`, so both have to be checked: "DE
  // LA" moves out and "CALLE" is what remains.
  const TextSegment cut =
      segment.TakeLongestSuffixWhere(IsNameParticle, nullptr, parser, 2, 1);
  EXPECT_EQ(Units(cut.GetMatchText()), u"DE LA");
  EXPECT_EQ(Units(segment.GetMatchText()), u"CALLE");
}

}  // namespace
}  // namespace QV
