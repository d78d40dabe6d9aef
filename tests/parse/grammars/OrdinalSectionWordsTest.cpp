/*
 * Checks the recognisers for ordinals written with a sign, a letter, a dot, a suffix or as a word,
 * and for road sections such as "SEC. 3". CheckPredicate runs a token predicate over rows of
 * country, text and expected answer, while the word forms are called directly on a string. The
 * country matters as much as the text: one spelling can be an ordinal in one country and not in
 * another.
 */
#include "parse/grammars/OrdinalSectionWords.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;

TEST(OrdinalSectionWordsTest, SignFamily) {
  // Exactly one number must stand before the sign, so "1 2º" fails, but a blank between number and
  // sign is allowed. The degree sign U+00B0 counts as well as the masculine sign U+00BA, since the
  // two look alike in typed addresses.
  keywordtest::CheckPredicate(IsNumberWithMasculineSignToken, {{Country::kESP, u"12\u00BA", true},
                                         {Country::kESP, u"12 \u00BA", true},
                                         {Country::kESP, u"3\u00B0", true},
                                         {Country::kESP, u"1 2\u00BA", false},
                                         {Country::kESP, u"A\u00BA", false},
                                         {Country::kESP, u"\u00BA", false},
                                         {Country::kESP, u"1 2 3\u00BA", false}});
  // Only the small letter o passes, whereas the letter A below passes in either case.
  keywordtest::CheckPredicate(IsNumberWithLetterOToken, {{Country::kESP, u"2o", true}, {Country::kESP, u"2O", false}});
  keywordtest::CheckPredicate(IsNumberWithLetterAToken, {{Country::kESP, u"2A", true}, {Country::kESP, u"2a", true}});
  keywordtest::CheckPredicate(IsNumberWithFeminineSignToken,
        {{Country::kESP, u"2\u00AA", true}, {Country::kESP, u"2\u00BA", false}});
  keywordtest::CheckPredicate(IsSpanishOrdinalToken, {{Country::kESP, u"2\u00AA", true},
                                {Country::kESP, u"2\u00B0", true},
                                {Country::kESP, u"2", false}});
  // Blanks around the word do not matter to this form.
  EXPECT_TRUE(IsNumberWithMasculineSign(U16(u" 12\u00BA ")));
  EXPECT_TRUE(IsNumberWithFeminineSign(U16(u"1\u00AA")));
  EXPECT_TRUE(IsNumberWithLetterO(U16(u"1o")));
  EXPECT_TRUE(IsNumberWithLetterA(U16(u"1A")));
  EXPECT_FALSE(IsNumberWithLetterA(U16(u"")));
}

TEST(OrdinalSectionWordsTest, OrdinalNumberToken) {
  // The feminine sign makes an ordinal for FRA but not for ESP here; the sign forms of ESP are
  // covered by IsSpanishOrdinalToken. A dot after a single number is enough for GBR, but "1.,5."
  // holds two numbers and is refused.
  keywordtest::CheckPredicate(IsOrdinalNumberToken, {{Country::kFRA, u"1\u00AA", true},
                               {Country::kESP, u"1\u00AA", false},
                               {Country::kPRT, u"1\u00BA", false},
                               {Country::kGBR, u"1.", true},
                               {Country::kGBR, u"1.,5.", false},
                               {Country::kGBR, u"12", false},
                               {Country::kGBR, u"FIRST", true},
                               {Country::kGBR, u"FIRST.", true},
                               {Country::kGBR, u"2ND", true},
                               {Country::kGBR, u"12 3B", false},
                               {Country::kGBR, u"MAIN", false},
                               {Country::kGBR, u"TWENTY NINETH", true},
                               {Country::kGBR, u"A B C", false}});
  // Two units, a number after a separated first token: refused.
  TokenText t(Country::kGBR);
  t.Add(u"FIRST 2");
  EXPECT_FALSE(IsOrdinalNumberToken(t.Whole(), nullptr, nullptr));
  TokenText last(Country::kGBR);
  last.Add(u"12 MAIN FIRST");
  EXPECT_TRUE(IsLastUnitOrdinalNumber(last.Whole()));
  // The first two units end in MAIN, so FIRST lies outside the segment and must not be seen. The
  // empty segment below has no last unit and gives false.
  EXPECT_FALSE(IsLastUnitOrdinalNumber(last.Tokens(0, 2)));
  EXPECT_FALSE(IsLastUnitOrdinalNumber(last.Tokens(3, 0)));
}

TEST(OrdinalSectionWordsTest, OrdinalWord) {
  // The word form and the token form differ for Portugal: "1º" passes here but fails as a token
  // above, so one cannot replace the other.
  struct WordCase {
    std::int32_t country;
    std::u16string word;
    bool expected;
  } cases[] = {{Country::kBRA, u"1\u00AA", true}, {Country::kPRT, u"1\u00BA", true},
               {Country::kESP, u"1\u00AA", false}, {Country::kGBR, u"1.", true},
               {Country::kGBR, u"1.,5.", false},   {Country::kGBR, u"12 3B", false},
               {Country::kGBR, u" SECOND ", true}, {Country::kGBR, u"", false},
               {Country::kGBR, u"12", false}};
  for (const WordCase& c : cases) {
    EXPECT_EQ(IsOrdinalWord(U16(c.word), c.country), c.expected) << Narrow(c.word);
  }
  EXPECT_TRUE(IsLexiconClass1000000Word(U16(u"SECTION"), Country::kCAN));
  EXPECT_FALSE(IsLexiconClass1000000Word(U16(u"MAIN"), Country::kCAN));
}

TEST(OrdinalSectionWordsTest, RoadSections) {
  // A section word needs a plain number after it, with dot and blank optional, or an ordinal
  // before it. So "2ND SECTION" passes, while "3 SEC" fails for its bare number and "SEC 3A" for
  // its letter.
  keywordtest::CheckPredicate(IsRoadSectionToken, {{Country::kTWN, u"SEC. 3", true},
                             {Country::kTWN, u"SEC.3", true},
                             {Country::kTWN, u"SEC3", true},
                             {Country::kTWN, u"SECTION 2", true},
                             {Country::kTWN, u"sec 4", true},
                             {Country::kTWN, u"2ND SECTION", true},
                             {Country::kTWN, u"SEC", false},
                             {Country::kTWN, u"3 SEC", false},
                             {Country::kTWN, u"SEC 3A", false},
                             {Country::kTWN, u"123", false},
                             {Country::kTWN, u"ROAD 3", false}});
}

TEST(OrdinalSectionWordsTest, OrdinalUnitDispatch) {
  // The country selects the rule. ESP accepts "2°" as the Spanish test does and refuses "1.",
  // which FRA accepts.
  keywordtest::CheckPredicate(IsOrdinalUnitToken, {{Country::kESP, u"2\u00B0", true},
                             {Country::kESP, u"1.", false},
                             {Country::kFRA, u"1.", true}});
}

}  // namespace
}  // namespace QV
