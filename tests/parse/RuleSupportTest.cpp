/*
 * Exercises helper functions that work on texts, on token ranges and on pairs of candidate splits.
 * Text helpers change their first argument in place, while range helpers read a local Tokenizer,
 * which has to outlive the ranges built on it. Several answers depend on the country, given either
 * as an argument or when the tokenizer is made. The split comparison at the end is a ranking by
 * several keys, so its cases hold the earlier keys equal or set them against later ones.
 */
#include "parse/RuleSupport.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ParseTestText.h"
#include "parse/RangeMatching.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;
using testtext::Text;
using testtext::U;

// The words of `a` are looked for in sequence in `b`, with blanks or the given separators between
// them, and `a` becomes that stretch of `b`. So 12 34 turns into 12-34. Matches begin at a word
// start: B 5 is not taken from the end of AB.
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
    // The helper overwrites `a`, which is why the failure message builds the text again from the
    // case.
    UniString a = Text(c.a);
    RestoreInputSpan(a, Text(c.b), c.separators);
    EXPECT_EQ(U(a), c.expected) << U(Text(c.a)).size() << " " << std::string(c.b.begin(), c.b.end());
  }
}

// The search moves on by one unit after a hit, so AA is found in AAAA at 0, 1 and 2.
TEST(RuleSupportTest, CountsOverlappingOccurrences) {
  EXPECT_EQ(CountOccurrences(Text(u"AAAA"), Text(u"AA")), 3);
  EXPECT_EQ(CountOccurrences(Text(u"RUA"), Text(u"A")), 1);
  EXPECT_EQ(CountOccurrences(Text(u"RUA"), Text(u"")), 0);
  EXPECT_EQ(CountOccurrences(Text(u""), Text(u"A")), 0);
}

// The same ending counts in one country and not in another: T is split off 12T for France but not
// for Spain. A blank before the suffix is dropped too, so 12 BIS leaves 12.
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
    // When no suffix applies, the word must keep its full text and `suffix` must stay as it was
    // created.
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
  // 0xD has bits 0, 2 and 3 set. Three names are appended, with a blank after each, and the name
  // for bit 1 is absent.
  AppendBlockFlagNames(flags, 0xD);
  EXPECT_EQ(U(flags), u"BLOCK_R BLOCK_C BLOCK_X ");
  const struct {
    std::u16string text;
    bool particle, noOrNy;
  } cases[] = {{u"DE LA", true, false}, {u"EL", true, false}, {u"ET", true, false},
               {u"DELA", false, false}, {u"NO", false, true}, {u"NY", false, true},
               {u"NOS", false, false}};
  for (const auto& c : cases) {
    // A new store for each case makes the whole range cover just that case's text.
    Tokenizer t(nullptr, kFRA);
    testtext::Add(t, c.text);
    const TokenRange r = TokenRange::ConstructWhole(t);
    EXPECT_EQ(IsNameParticleTwin(r), c.particle) << U(r.GetMatchText()).size();
    EXPECT_EQ(IsNoOrNyRangeTwin(r), c.noOrNy);
  }
}

// A lexicon that knows STRASSE as a street-type word (class 0x800).
int LookupStreetWord(const std::uint8_t* key, std::uint32_t length, std::uint32_t& entry,
                     std::uint32_t& flags) {
  // The key is passed with its length, so the string is built from both and does not rely on a
  // terminator.
  const std::string k(reinterpret_cast<const char*>(key), length);
  // The word is matched with DEU or $$$ directly behind it. For other keys the function returns 0
  // and leaves `entry` and `flags` untouched.
  if (k != "STRASSEDEU" && k != "STRASSE$$$") return 0;
  entry = 1;
  flags = 0x800;
  return 1;
}
// Finds no keyword, so the street-type class is the one thing this lexicon contributes.
std::uint32_t LookupNoKeyword(UniString&, std::int32_t) { return 0; }
const TokenizerLexicon kStreetLexicon{LookupStreetWord, LookupNoKeyword};

// STRASSE DES contains the street-type word but fails because of the word at its end. HAUPT WEG
// fails because this lexicon does not know WEG.
TEST(RuleSupportTest, StreetTypeWordWithACleanEnd) {
  const struct {
    std::u16string text;
    bool contains;
  } cases[] = {{u"HAUPT STRASSE", true}, {u"STRASSE DES", false}, {u"HAUPT WEG", false}};
  for (const auto& c : cases) {
    Tokenizer t(nullptr, kDEU);
    // The lexicon is set before the text is added, so it is in place whenever the new tokens are
    // looked up.
    t.SetLexicon(&kStreetLexicon);
    testtext::Add(t, c.text);
    EXPECT_EQ(ContainsStreetTypeWordRange(TokenRange::ConstructWhole(t)), c.contains)
        << t.GetTokenCount();
  }
}

// The result is the index of the token the separator follows, not a character position. In A, B C,
// D the commas follow tokens 0 and 2, so the two search directions give 0 and 2, and -1 means not
// found.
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

// The result is 1 when the first split ranks higher, -1 when the second does and 0 when no key
// tells them apart. Most pairs are checked from both sides, because a ranking must change sign
// when its arguments are swapped.
TEST(RuleSupportTest, ComparesSplitsKeyByKey) {
  Tokenizer t(nullptr, kDEU);
  testtext::Add(t, u"A, B C D");  // the comma follows A
  const TokenRange whole = TokenRange::ConstructWhole(t);
  // Divides the four tokens after `headCount`, with `hv` and `tv` as the pass values of the two
  // parts. Both parts score 50, so a case differs only in what it changes.
  auto split = [&](std::uint64_t headCount, std::int32_t hv, std::int32_t tv) {
    RangeSplit s(TokenRange::ConstructSub(whole, 0, headCount), hv,
                 TokenRange::ConstructSub(whole, headCount, 4 - headCount), tv, headCount);
    s.head.SetScore(1, 50, 0);
    s.tail.SetScore(1, 50, 0);
    return s;
  };
  const RangeSplit base = split(2, 1, 1);
  EXPECT_EQ(CompareSplitPairs(base, split(2, 1, 1)), 0);
  // Comma after the first part (only the one-token head "A," has it).
  EXPECT_EQ(CompareSplitPairs(split(1, 1, 2), base), 1);
  EXPECT_EQ(CompareSplitPairs(base, split(1, 1, 1)), -1);
  // Pass values: first-pass only beats the rest; 1|2 beats 2 alone.
  EXPECT_EQ(CompareSplitPairs(base, split(2, 2, 2)), 1);
  // The pass values of the two parts are combined bit by bit: 1 and 2 give 3, 2 and 2 give 2.
  EXPECT_EQ(CompareSplitPairs(split(2, 1, 2), split(2, 2, 2)), 1);
  EXPECT_EQ(CompareSplitPairs(split(2, 2, 2), split(2, 1, 2)), -1);
  // Second pass only beats no pass value at all, from either side: 1 > 3 > 2 > 0
  // is one order.
  EXPECT_EQ(CompareSplitPairs(split(2, 2, 2), split(2, 0, 0)), 1);
  EXPECT_EQ(CompareSplitPairs(split(2, 0, 0), split(2, 2, 2)), -1);
  EXPECT_EQ(CompareSplitPairs(split(2, 1, 2), split(2, 0, 0)), 1);
  EXPECT_EQ(CompareSplitPairs(split(2, 0, 0), split(2, 1, 1)), -1);
  // Hints: the split whose hints cover the other's comes first.
  RangeSplit hinted = split(2, 1, 1);
  hinted.head.AddHint(D_ST, 1);
  hinted.tail.AddHint(D_NR, 1);
  RangeSplit street = split(2, 1, 1);
  street.head.AddHint(D_ST, 1);
  // The hints D_ST and D_NR together include the other split's D_ST, while pass values and
  // division are equal.
  EXPECT_EQ(CompareSplitPairs(hinted, street), 1);
  EXPECT_EQ(CompareSplitPairs(street, hinted), -1);
  RangeSplit number = split(2, 1, 1);
  number.head.AddHint(D_NR, 1);
  RangeSplit other = split(3, 1, 1);
  other.head.AddHint(D_ST, 1);
  // Hints neither covering the other: the balance decides (2:2 against 3:1).
  EXPECT_EQ(CompareSplitPairs(number, other), 1);
  // Balance: the more even split first; then the scores.
  EXPECT_EQ(CompareSplitPairs(base, split(3, 1, 1)), 1);
  RangeSplit better = split(2, 1, 1);
  // Division, pass values and hints match those of `base`, so the tail's 60 against 50 decides.
  better.tail.SetScore(1, 60, 0);
  EXPECT_EQ(CompareSplitPairs(better, base), 1);
  EXPECT_EQ(CompareSplitPairs(base, better), -1);
}

}  // namespace
}  // namespace QV
