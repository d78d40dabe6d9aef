#include "parse/RuleSupport.h"

#include <gtest/gtest.h>

#include "parse/ParseTestText.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;
using testtext::Text;
using testtext::U;

TEST(RuleSupportTest, RestoresTheInputSpanOfJoinedWords) {
  const struct {
    std::u16string a, b, separators, expected;
  } cases[] = {
      {u"12 34", u"CP 12-34 LISBOA", u"/-(),", u"12-34"},
      {u"RUA A", u"RUA A RUA B", u"/-(),", u"RUA A"},
      {u"B 5", u"AB B 5", u"/-,", u"B 5"},
      {u"B 5", u"AB  B/5 X", u"/-,", u"B/5"},
      {u"12", u"CP 12-34", u"/-(),", u"12"},             // one word: unchanged
      {u"34 12", u"CP 12-34", u"/-(),", u"34 12"},       // not in sequence
      {u" 12 34 ", u"(12) 34", u"/-(),", u"12) 34"},     // trimmed, stretch of the input
      {u"12 34", u"", u"/-(),", u"12 34"},
  };
  for (const auto& c : cases) {
    UniString a = Text(c.a);
    RestoreInputSpan(a, Text(c.b), c.separators);
    EXPECT_EQ(U(a), c.expected) << U(Text(c.a)).size() << " " << std::string(c.b.begin(), c.b.end());
  }
}

TEST(RuleSupportTest, CountsOverlappingOccurrences) {
  EXPECT_EQ(CountOccurrences(Text(u"AAAA"), Text(u"AA")), 3);
  EXPECT_EQ(CountOccurrences(Text(u"RUA"), Text(u"A")), 1);
  EXPECT_EQ(CountOccurrences(Text(u"RUA"), Text(u"")), 0);
  EXPECT_EQ(CountOccurrences(Text(u""), Text(u"A")), 0);
}

TEST(RuleSupportTest, HouseNumberSuffixes) {
  const struct {
    std::u16string word;
    std::int32_t country;
    bool stripped;
    std::u16string rest, suffix;
  } cases[] = {
      {u"12TER", kFRA, true, u"12", u"TER"},   {u"12T", kFRA, true, u"12", u"T"},
      {u"12 BIS", kFRA, true, u"12", u"BIS"},  {u"12T", kESP, false, u"12T", u""},
      {u"7QUATER", kITA, true, u"7", u"QUATER"}, {u"12TER", kDEU, false, u"12TER", u""},
  };
  for (const auto& c : cases) {
    UniString word = Text(c.word), suffix;
    EXPECT_EQ(StripHouseNumberSuffix(word, c.country, &suffix), c.stripped);
    EXPECT_EQ(U(word), c.rest);
    EXPECT_EQ(U(suffix), c.suffix);
  }
  EXPECT_TRUE(IsHouseNumberSuffix(Text(u"BIS"), kFRA));
  EXPECT_FALSE(IsHouseNumberSuffix(Text(u"T"), kITA));
  EXPECT_FALSE(IsHouseNumberSuffix(Text(u"BIS"), kDEU));
  EXPECT_EQ(GetHouseNumberSuffixList(kESP).size(), 3u);
  EXPECT_TRUE(GetHouseNumberSuffixList(kUSA).empty());
}

TEST(RuleSupportTest, WordPredicates) {
  EXPECT_TRUE(IsRomanNumeral(Text(u"XIV")));
  EXPECT_FALSE(IsRomanNumeral(Text(u"IC")));
  UniString flags;
  AppendBlockFlagNames(flags, 0xD);
  EXPECT_EQ(U(flags), u"BLOCK_R BLOCK_C BLOCK_X ");
  const struct {
    std::u16string text;
    bool particle, noOrNy;
  } cases[] = {{u"DE LA", true, false}, {u"EL", true, false}, {u"ET", true, false},
               {u"DELA", false, false}, {u"NO", false, true}, {u"NY", false, true},
               {u"NOS", false, false}};
  for (const auto& c : cases) {
    Tokenizer t(nullptr, kFRA);
    testtext::Add(t, c.text);
    const TokenRange r = TokenRange::ConstructWhole(t);
    EXPECT_EQ(IsNameParticleTwin(r), c.particle) << U(r.GetMatchText()).size();
    EXPECT_EQ(IsNoOrNyRangeTwin(r), c.noOrNy);
  }
}

TEST(RuleSupportTest, FindsSeparatorsAfterTokens) {
  Tokenizer t(nullptr, kDEU);
  testtext::Add(t, u"A, B C, D");
  const TokenRange r = TokenRange::ConstructWhole(t);
  EXPECT_EQ(FindSeparatorChar(r, u','), 0);
  EXPECT_EQ(FindSeparatorCharFromEnd(r, u','), 2);
  EXPECT_EQ(FindSeparatorChar(r, u'/'), -1);
  Tokenizer plain(nullptr, kDEU);
  testtext::Add(plain, u"A B");
  EXPECT_EQ(FindSeparatorChar(TokenRange::ConstructWhole(plain), u','), -1);
}

}  // namespace
}  // namespace QV
