/*
 * Checks the recognisers for post-box and rural-route wording, from single words up to phrases
 * such as "RR 5 SITE 3". The list functions take words split at blanks and report the first and
 * last index of the match, both inclusive. The phrase test takes a token segment instead and also
 * heeds the unit before it.
 */
#include "parse/grammars/PostBoxWords.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/grammars/OrdinalSectionWords.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;
using keywordtest::Units;

TEST(PostBoxWordsTest, WordTests) {
  // The word is passed as a changeable string because the test trims it in place: " DE " comes
  // back as "DE".
  UniString de = U16(u" DE ");
  EXPECT_TRUE(MatchesStaticWordList(de, false));
  EXPECT_EQ(Units(de), u"DE");
  // The second argument decides whether a plain number is accepted too.
  UniString twelve = U16(u"12");
  EXPECT_TRUE(MatchesStaticWordList(twelve, true));
  EXPECT_FALSE(MatchesStaticWordList(twelve, false));
  UniString las = U16(u"LAS");
  EXPECT_FALSE(MatchesStaticWordList(las, true));

  // The hash sign is optional for the first test but needs digits behind it. The number test
  // accepts a letter O after a leading digit, so "1O5" passes and "O5" fails.
  struct Case {
    std::u16string word;
    bool hash;
    bool number;
  } cases[] = {{u"#12", true, false}, {u"#", false, false},   {u"12A", false, false},
               {u"12", true, true},   {u"1O5", false, true},  {u"O5", false, false},
               {u"", false, false},   {u" ", false, false}};
  for (const Case& c : cases) {
    UniString hash = U16(c.word);
    EXPECT_EQ(IsHashNumber(hash), c.hash) << Narrow(c.word);
    EXPECT_EQ(IsNumberWord(U16(c.word)), c.number) << Narrow(c.word);
  }
}

TEST(PostBoxWordsTest, BoxNumberCodes) {
  // Either a letter with a single digit, so "S5" but not "S55", or a known prefix, a hyphen and a
  // number. "X-12" fails for its prefix, "B-" for its missing number.
  struct Case {
    std::u16string word;
    bool code;
  } cases[] = {{u"S5", true},     {u"S55", false}, {u"C-12", true}, {u"BOX-12", true},
               {u"X-12", false},  {u"B-", false},  {u"-12", false}, {u"X5", false}};
  for (const Case& c : cases) {
    UniString word = U16(c.word);
    EXPECT_EQ(IsBoxNumberCode(word), c.code) << Narrow(c.word);
  }
}

// Find leaves its result here, so each check must read the indexes before the next call.
std::uint64_t g_first, g_last;

bool Find(const std::u16string& text, std::int32_t country) {
  StringList words(nullptr);
  words.Split(U16(text), U16(u" "));
  // No text below has 99 words, so an index left at 99 would show that a match was reported
  // without its position.
  g_first = g_last = 99;
  return FindPostBoxWords(words, country, g_first, g_last);
}

TEST(PostBoxWordsTest, FindPostBoxWords) {
  // The searches below rest on BOX and RR having this class; ASSERT stops the test at once if the
  // dictionary lacks it.
  ASSERT_TRUE(IsLexiconClass1000000Word(U16(u"BOX"), Country::kCAN));
  ASSERT_TRUE(IsLexiconClass1000000Word(U16(u"RR"), Country::kCAN));
  EXPECT_TRUE(Find(u"BOX 12 RR 3", Country::kCAN));
  EXPECT_EQ(g_first, 0u);
  EXPECT_EQ(g_last, 3u);
  EXPECT_TRUE(Find(u"MAIN ST PO BOX 12", Country::kCAN) == false);  // BOX after PO is passed over
  // "C-12" is one word, so the match covers indexes 0 to 2, whereas "BOX 12 RR 3" covers 0 to 3.
  EXPECT_TRUE(Find(u"C-12 SITE 4", Country::kCAN));
  EXPECT_EQ(g_first, 0u);
  EXPECT_EQ(g_last, 2u);
  EXPECT_FALSE(Find(u"RR X", Country::kCAN));
  EXPECT_TRUE(Find(u"RR 5", Country::kCAN));
  EXPECT_EQ(g_last, 1u);
  EXPECT_FALSE(Find(u"BOX", Country::kCAN));
}

TEST(PostBoxWordsTest, PostBoxPhrase) {
  // The code "C-12" alone is no phrase, but it is with "SITE 4" behind it. "BOX 12" passes at the
  // start of a text and fails as units 1 and 2 of "PO BOX 12".
  struct Case {
    std::u16string text;
    std::uint64_t start, count;
    bool expected;
  } cases[] = {{u"RR 5", 0, 2, true},        {u"RR 5 SITE 3", 0, 4, true},
               {u"C-12 SITE 4", 0, 3, true}, {u"C-12", 0, 1, false},
               // BOX after PO is part of the phrase before the segment.
               {u"PO BOX 12", 1, 2, false},  {u"BOX 12", 0, 2, true},
               {u"MAIN ST", 0, 2, false},    {u"RR X", 0, 2, false}};
  for (const Case& c : cases) {
    TokenText t(Country::kCAN);
    t.Add(c.text);
    EXPECT_EQ(IsPostBoxPhrase(t.Tokens(c.start, c.count), nullptr, nullptr), c.expected)
        << Narrow(c.text);
  }
}

TEST(PostBoxWordsTest, DeliveryServiceWordWithValueBit2) {
  // Only words whose class-0x400 value carries bit 0x2 count; the shipped
  // dictionary gives none of the post-box words that bit.
  StringList words(nullptr);
  words.Split(U16(u"PO BOX 12"), U16(u" "));
  std::uint64_t first = 9, last = 9;
  EXPECT_FALSE(FindDeliveryServiceWord(words, Country::kGBR, first, last));
  StringList one(nullptr);
  one.Split(U16(u"BOX"), U16(u" "));
  EXPECT_FALSE(FindDeliveryServiceWord(one, Country::kGBR, first, last));
  // Still the 9 set at the start: neither failed search may touch the caller's index.
  EXPECT_EQ(first, 9u);
}

}  // namespace
}  // namespace QV
