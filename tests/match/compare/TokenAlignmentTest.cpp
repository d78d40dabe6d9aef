// Pair scoring and alignment of two standardised word lists: the number
// rules (number-form tables, leading digits, Roman letters), the gate for
// single letters, containment evidence, exact words, and the alignment's
// anchors, truncation, landmark bounds and joins in both directions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/MatchTestSupport.h"
#include "match/compare/TokenAlignment.h"
#include "match/standardise/WordStandardizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;
using MatchTesting::PatternSettings;
using MatchTesting::StandardizePattern;

// Keeps the standardised lists alive for a whole test. The lists sit behind unique_ptr, so growing
// the vector moves only pointers and references returned earlier by Read stay valid. The allocator
// is declared before the vector and is therefore destroyed after the lists that were built with
// it.
template <typename Standardizer>
class Lists {
 public:
  Standardizer& Read(const char* pattern, std::int32_t country) {
    auto words = std::make_unique<Standardizer>(&allocator);
    PatternSettings settings;
    // A failed expectation does not stop the test, so the list is stored and returned even when
    // standardising reports an error.
    EXPECT_EQ(StandardizePattern(*words, pattern, country, settings), 0) << pattern;
    held.push_back(std::move(words));
    return *held.back();
  }
  CountingAllocator allocator;
  std::vector<std::unique_ptr<Standardizer>> held;
};

// Scores position 0 of `own` against position 0 of `partner` on a fresh
// comparer and returns its record.
template <typename Standardizer>
TokenPair ScoreFirst(TokenListComparer& comparer, const Standardizer& own,
                     const Standardizer& partner, std::int32_t country, std::int32_t mode) {
  // The order matters: country and mode must be in place before the scoring, and Reset must
  // prepare one record for each own position, because records are indexed by own position and not
  // by partner position.
  comparer.SetUp(country, false);
  comparer.m_i32Mode = mode;
  comparer.Reset(static_cast<std::uint32_t>(own.PositionCount()));
  comparer.ScoreTokenPair(own, partner, 0, 0, false, true, false, -1, -1);
  // Returned as a copy, so a test can keep this record while the comparer is reused for the next
  // pair. The tests read the i32Cand fields, which ScoreTokenPair fills; the final i32Kind and
  // i32Score are read only after PairTokens.
  return comparer.m_aPairs[0];
}

TEST(TokenPairScoringTest, EqualNumbersScoreByTable) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  // Two numbers form a candidate of kind 7, while words give kind 6. Equal digits score the full
  // 1,000,000; the same value written in two ways, as FIRST and 1 below, scores 950,000.
  const TokenPair rec = ScoreFirst(comparer, lists.Read("12", Country::kESP),
                                   lists.Read("12", Country::kESP), Country::kESP, 1);
  EXPECT_EQ(rec.i32CandKind, 7);
  EXPECT_EQ(rec.i32CandScore, 1000000);
  EXPECT_EQ(comparer.m_ui32NumberClasses, 1u);
  // FIRST against 1 in Britain: the general table.
  const TokenPair gbr = ScoreFirst(comparer, lists.Read("FIRST", Country::kGBR),
                                   lists.Read("1", Country::kGBR), Country::kGBR, 1);
  EXPECT_EQ(gbr.i32CandKind, 7);
  EXPECT_EQ(gbr.i32CandScore, 950000);
}

template <typename T>
class LeadingDigitsTest : public ::testing::Test {};
using Widths = ::testing::Types<WordStandardizer, WordStandardizer16, WordStandardizer32>;
// The test body runs once for each of the three list types, so an expectation that differs by type
// has to be chosen inside the body.
TYPED_TEST_SUITE(LeadingDigitsTest, Widths);

// Gives the first form of a one-word list the number `value` in digits.
template <typename Standardizer>
Standardizer& AsDigits(Standardizer& words, std::int32_t value) {
  // The number is written straight into the dictionary entry, so the scoring sees digits with this
  // value whatever the standardiser stored there. The list needs at least one position with one
  // form.
  words.m_aFormSets[0]->m_aForms[0].m_DictEntry = {value, NF_DIGITS, kNumberClassNumeric, 0, 0};
  return words;
}

TYPED_TEST(LeadingDigitsTest, OnlyTheByteCopyReadsLeadingDigits) {
  Lists<TypeParam> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  TypeParam& shorter = AsDigits(lists.Read("123", Country::kUSA), 123);
  TypeParam& longer = AsDigits(lists.Read("12345", Country::kUSA), 12345);
  // 123 is the start of 12345, so in mode 2 the byte lists get 900,000. The kind stays 0 all the
  // same: this is a score without a number pair of kind 7. The wider lists get neither.
  const TokenPair rec = ScoreFirst(comparer, shorter, longer, Country::kUSA, 2);
  const bool byteCopy = std::is_same_v<TypeParam, WordStandardizer>;
  EXPECT_EQ(rec.i32CandKind, 0);
  EXPECT_EQ(rec.i32CandScore, byteCopy ? 900000 : 0);
  // Swapped, only a shorter partner number is read.
  comparer.m_bSwapped = 1;
  // No Reset comes between the calls, so for byte lists the record still holds 900,000 from the
  // previous scoring. The 0 expected next therefore also shows that ScoreTokenPair clears an old
  // candidate.
  comparer.ScoreTokenPair(shorter, longer, 0, 0, false, true, false, -1, -1);
  EXPECT_EQ(comparer.m_aPairs[0].i32CandScore, 0);
  // Another mode: no leading-digits rule.
  comparer.ScoreTokenPair(longer, shorter, 0, 0, false, true, false, -1, -1);
  // Own is now 12345 and the partner 123, so with m_bSwapped set the shorter number is on the
  // partner side and the rule applies again.
  EXPECT_EQ(comparer.m_aPairs[0].i32CandScore, byteCopy ? 900000 : 0);
  const TokenPair other = ScoreFirst(comparer, shorter, longer, Country::kUSA, 1);
  EXPECT_EQ(other.i32CandScore, 0);
  // Numbers whose digits do not lead: nothing.
  const TokenPair apart = ScoreFirst(comparer, AsDigits(lists.Read("124", Country::kUSA), 124),
                                     longer, Country::kUSA, 2);
  EXPECT_EQ(apart.i32CandScore, 0);
}

TEST(TokenPairScoringTest, NumberAgainstRomanLetter) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  // Both lists are read once, for Spain, and then scored under three countries. The differing
  // results therefore come from the country given to SetUp and not from the standardising.
  WordStandardizer& own = lists.Read("10", Country::kESP);
  WordStandardizer& letter = lists.Read("X", Country::kESP);
  auto& form = letter.m_aFormSets[0]->m_aForms[0];
  // With the dictionary entry set to not found, the value 10 can no longer come from the entry.
  // The flag set on the next line is what lets the scoring read the letter X itself as a numeral.
  form.m_DictEntry = kNumberFormNotFound;
  form.m_ui8Flags |= 0x80;
  TokenPair rec = ScoreFirst(comparer, own, letter, Country::kESP, 1);
  EXPECT_EQ(rec.i32CandKind, 7);
  EXPECT_EQ(rec.i32CandScore, 1000000);  // Romance table: Roman with digits
  // France reads the letter with the general table; the USA does not read it.
  rec = ScoreFirst(comparer, own, letter, Country::kFRA, 1);
  EXPECT_EQ(rec.i32CandKind, 7);
  EXPECT_EQ(rec.i32CandScore, 980000);
  rec = ScoreFirst(comparer, own, letter, Country::kUSA, 1);
  EXPECT_EQ(rec.i32CandKind, 0);
  EXPECT_EQ(rec.i32CandScore, 0);
}

TEST(TokenPairScoringTest, WordRules) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  // A single letter against a longer word with another first letter: skipped.
  TokenPair rec = ScoreFirst(comparer, lists.Read("A", Country::kDEU),
                             lists.Read("MAIN", Country::kDEU), Country::kDEU, 1);
  EXPECT_EQ(rec.i32CandScore, 0);
  EXPECT_EQ(rec.i32CandPartial, 0);
  // Identical words: kind 6, 1,000,000, matched length.
  rec = ScoreFirst(comparer, lists.Read("MAIN", Country::kDEU),
                   lists.Read("MAIN", Country::kDEU), Country::kDEU, 1);
  EXPECT_EQ(rec.i32CandKind, 6);
  EXPECT_EQ(rec.i32CandScore, 1000000);
  // The matched length is that of the word, four letters for MAIN.
  EXPECT_EQ(rec.i32CandMatchLength, 4);
  // A four-letter word inside a long word leaves containment evidence.
  rec = ScoreFirst(comparer, lists.Read("MAIN", Country::kDEU),
                   lists.Read("XXXXXXMAINXXXXXX", Country::kDEU), Country::kDEU, 1);
  // MAIN stands inside a word of 16 letters with six others on either side. The evidence goes into
  // i32CandPartial, a field separate from i32CandScore, so it can be told apart from a real pair
  // score.
  EXPECT_EQ(rec.i32CandPartial, 500000);
  // Unlike words score nothing.
  rec = ScoreFirst(comparer, lists.Read("MAIN", Country::kDEU),
                   lists.Read("HOLZ", Country::kDEU), Country::kDEU, 1);
  EXPECT_EQ(rec.i32CandScore, 0);
  // One typing error in a long word is a strong similar pair.
  rec = ScoreFirst(comparer, lists.Read("BAHNHOFSTRASSE", Country::kDEU),
                   lists.Read("BAHNHOFSTRASE", Country::kDEU), Country::kDEU, 1);
  // The words have 14 and 13 letters and differ by one S. The score is streamed into the message
  // because a pair can miss kind 6 by scoring too low.
  EXPECT_EQ(rec.i32CandKind, 6) << rec.i32CandScore;
  EXPECT_GT(rec.i32CandScore, 900000);
}

// A record with bCounted set already belongs to a settled pair and must not be scored again. Two
// equal words would otherwise give kind 6 and 1,000,000. The old 77 must go as well, or a stale
// candidate could be taken for a fresh one.
TEST(TokenPairScoringTest, CountedRecordsAreNotScored) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  comparer.SetUp(Country::kDEU, false);
  comparer.Reset(1);
  comparer.m_aPairs[0].bCounted = 1;
  comparer.m_aPairs[0].i32CandScore = 77;
  comparer.ScoreTokenPair(lists.Read("MAIN", Country::kDEU), lists.Read("MAIN", Country::kDEU), 0,
                          0, false, true, false, -1, -1);
  EXPECT_EQ(comparer.m_aPairs[0].i32CandScore, 0);
  EXPECT_EQ(comparer.m_aPairs[0].i32CandKind, 0);
}

TEST(TokenPairScoringTest, CanadianIdentityRule) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  PatternSettings street;
  street.kindCodes[0] = 1;
  // Lists::Read uses default settings, so this local reader passes the street settings instead. It
  // still builds with the allocator of `lists` and stores the list there, which keeps the returned
  // reference valid after the lambda ends.
  auto Read = [&](const char* word) -> WordStandardizer& {
    auto words = std::make_unique<WordStandardizer>(&lists.allocator);
    EXPECT_EQ(StandardizePattern(*words, word, Country::kCAN, street), 0);
    lists.held.push_back(std::move(words));
    return *lists.held.back();
  };
  auto Score = [&](WordStandardizer& own, WordStandardizer& partner) {
    // The second argument asks for the identity rules, under which words are compared by their
    // groups. Reset follows so that the score comes from this pair alone.
    comparer.SetUp(Country::kCAN, true);
    comparer.m_i32Mode = 1;
    comparer.Reset(1);
    comparer.ScoreTokenPair(own, partner, 0, 0, false, true, false, -1, -1);
    return comparer.m_aPairs[0];
  };
  // Equal groups: a pair although the texts differ.
  TokenPair rec = Score(Read("AVE"), Read("AVENUE"));
  EXPECT_EQ(rec.i32CandKind, 6);
  EXPECT_EQ(rec.i32CandScore, 1000000);
  // Both flags are added to check them in one line: equal groups set neither, because the flags
  // mark pairs found through a related group.
  EXPECT_EQ(comparer.m_bNearIdentity + comparer.m_bFarIdentity, 0);
  // Unrelated groups end the scoring without a candidate.
  WordStandardizer& ave = Read("AVE");
  WordStandardizer& st = Read("ST");
  rec = Score(ave, st);
  EXPECT_EQ(rec.i32CandScore, 0);
  // A related group of the second level.
  ave.m_aFormSets[0]->m_aForms[0].m_aRelated[2].group = st.m_aFormSets[0]->m_aForms[0].m_i32Group;
  // AVE now lists the group of ST as related, so the same two words that just scored 0 become a
  // full pair. The entry at index 2 raises the far flag and leaves the near flag at 0.
  rec = Score(ave, st);
  EXPECT_EQ(rec.i32CandScore, 1000000);
  EXPECT_EQ(comparer.m_bFarIdentity, 1);
  EXPECT_EQ(comparer.m_bNearIdentity, 0);
  // Without the identity rules the words are compared as texts.
  comparer.SetUp(Country::kCAN, false);
  comparer.Reset(1);
  // AVE still carries the related group written above, so the lower score can only come from the
  // identity rules being off.
  comparer.ScoreTokenPair(ave, st, 0, 0, false, true, false, -1, -1);
  EXPECT_LT(comparer.m_aPairs[0].i32CandScore, 1000000);
}

// ---- alignment

struct Aligned {
  // Both vectors are indexed by own position. A partner of -1 means that the position stayed
  // unpaired.
  std::vector<std::int32_t> partners;
  std::vector<std::int32_t> kinds;
};

// Runs the full alignment and reads the final fields i32Partner and i32Kind, not the candidate
// fields used by ScoreFirst. The comparer keeps its state afterwards, so tests can go on to check
// its counters and records.
Aligned Align(TokenListComparer& comparer, const WordStandardizer& own,
              const WordStandardizer& partner, std::int32_t country) {
  comparer.SetUp(country, false);
  comparer.m_i32Mode = 1;
  comparer.Reset(static_cast<std::uint32_t>(own.PositionCount()));
  comparer.PairTokens(own, partner, false, true, false);
  Aligned a;
  // At most 30 records take part however long the list is, so the loop must stop there. A list of
  // 31 words gives 30 entries.
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(own.PositionCount(), 30); ++i) {
    a.partners.push_back(comparer.m_aPairs[i].i32Partner);
    a.kinds.push_back(comparer.m_aPairs[i].i32Kind);
  }
  return a;
}

using Ints = std::vector<std::int32_t>;

TEST(TokenAlignmentTest, IdenticalListsAreAnchored) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  const Aligned a = Align(comparer, lists.Read("OBERE HAUPT GASSE", Country::kDEU),
                          lists.Read("OBERE HAUPT GASSE", Country::kDEU), Country::kDEU);
  EXPECT_EQ(a.partners, (Ints{0, 1, 2}));
  EXPECT_EQ(a.kinds, (Ints{6, 6, 6}));
  EXPECT_EQ(comparer.m_ui32PairCount, 3u);
  // Exact words are settled as anchors and counted at once, which is what bCounted shows here.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(comparer.m_aPairs[i].bCounted, 1);
}

TEST(TokenAlignmentTest, FrontBackAndPartnerPasses) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  const Aligned a = Align(comparer, lists.Read("OBERE BAHNHOFSTRASSE NORD", Country::kDEU),
                          lists.Read("OBERE BAHNHOFSTRASE NORD", Country::kDEU), Country::kDEU);
  EXPECT_EQ(a.partners, (Ints{0, 1, 2}));
  // BAHNHOFSTRASSE and BAHNHOFSTRASE are similar but not equal. The pair gets a partner and a
  // score from the passes between the two anchors, yet it is not marked as counted the way an
  // exact pair is.
  EXPECT_EQ(comparer.m_aPairs[1].bCounted, 0);
  EXPECT_GT(comparer.m_aPairs[1].i32Score, 900000);
  // Words in another order are paired by the passes.
  const Aligned b = Align(comparer, lists.Read("LINDEN ALLEE", Country::kDEU),
                          lists.Read("ALLEE LINDEN", Country::kDEU), Country::kDEU);
  // The pairs cross each other: own 0 goes to partner 1 and own 1 to partner 0. Alignment does not
  // require partners in rising order.
  EXPECT_EQ(b.partners, (Ints{1, 0}));
}

TEST(TokenAlignmentTest, EmptyPartnerListPairsNothing) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  // This list was never standardised and has no positions. The own records must keep the -1 that
  // Reset gave them, and no pass may touch a partner position.
  WordStandardizer empty(&allocator);
  const Aligned a = Align(comparer, lists.Read("MAIN ST", Country::kUSA), empty, Country::kUSA);
  EXPECT_EQ(a.partners, (Ints{-1, -1}));
  EXPECT_EQ(comparer.m_ui32PairCount, 0u);
}

// Builds words that differ only in a two-letter suffix, so that no word repeats: index 0 gives AA,
// 25 gives AZ, 26 gives BA and 30 gives BE. The suffixes stay letters and distinct for up to 676
// words.
std::string Words(int count, const char* stem) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i != 0) text += ' ';
    text += stem;
    text += static_cast<char>('A' + i / 26);
    text += static_cast<char>('A' + i % 26);
  }
  return text;
}

TEST(TokenAlignmentTest, LongListsAreCutAt30) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  const std::string text = Words(31, "W");
  const Aligned a = Align(comparer, lists.Read(text.c_str(), Country::kGBR),
                          lists.Read(text.c_str(), Country::kGBR), Country::kGBR);
  // With 31 equal words, indices 0 to 29 are paired and the last word on either side is left out.
  // The only trace of it is m_bTruncated.
  EXPECT_EQ(a.partners.size(), 30u);
  EXPECT_EQ(a.partners[29], 29);
  EXPECT_EQ(comparer.m_bTruncated, 1);
  EXPECT_EQ(comparer.m_ui32PairCount, 30u);
}

TEST(TokenAlignmentTest, LandmarkBeyond30IsNotUsed) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  // The partner's street-type word is its 31st position.
  const std::string partner = Words(30, "Q") + " ST";
  WordStandardizer& own = lists.Read("ST ZZ", Country::kUSA);
  WordStandardizer& other = lists.Read(partner.c_str(), Country::kUSA);
  ASSERT_EQ(own.FirstStreetType(), 0);
  // Index 30 is the first one beyond the limit, which makes this the tightest case. The test stops
  // here if the standardiser puts a street type elsewhere, because the checks below would then
  // prove nothing about the landmark.
  ASSERT_EQ(other.FirstStreetType(), 30);
  const Aligned a = Align(comparer, own, other, Country::kUSA);
  // An unpaired position holds -1 and passes too; what must not appear is a partner index of 30 or
  // more.
  for (std::int32_t p : a.partners) EXPECT_LT(p, 30);
  MatchResult result;
  ClearMatchResult(result);
  comparer.ExportResult(result);  // must stay inside its arrays
  // Within the positions taking part the landmark pairs.
  const std::string near = Words(5, "Q") + " ST";
  const Aligned b = Align(comparer, own, lists.Read(near.c_str(), Country::kUSA), Country::kUSA);
  // Five words stand before ST, so its index is 5. Own position 0 pairs with it although the two
  // are far apart in order.
  EXPECT_EQ(b.partners[0], 5);
}

TEST(TokenAlignmentTest, OneWordAgainstTwo) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  Align(comparer, lists.Read("HAUPTSTRASSE", Country::kDEU),
        lists.Read("HAUPT STRASSE", Country::kDEU), Country::kDEU);
  // One own word covers two partner words. The pair names the first of them, partner 0, and an
  // offset of -1 tells that the extra word is on the partner side. That word is taken out of the
  // second list's count, so it does not look unpaired.
  const TokenPair& rec = comparer.m_aPairs[0];
  EXPECT_EQ(rec.i32Kind, 6);
  EXPECT_EQ(rec.bJoined, 1);
  EXPECT_EQ(rec.i32Offset, -1);
  EXPECT_EQ(rec.i32Partner, 0);
  EXPECT_EQ(comparer.m_ui32ExcludedSecond, 1u);
  EXPECT_EQ(comparer.m_ui32ExcludedFirst, 0u);
}

TEST(TokenAlignmentTest, TwoWordsAgainstOne) {
  Lists<WordStandardizer> lists;
  CountingAllocator allocator;
  TokenListComparer comparer(&allocator);
  const Aligned a = Align(comparer, lists.Read("HAUPT STRASSE", Country::kDEU),
                          lists.Read("HAUPTSTRASSE", Country::kDEU), Country::kDEU);
  // The first own word carries the pair with kind 6. Kind 4 marks the second as the other half of
  // the join, not as a pair of its own. The offset is now 1 and the excluded word belongs to the
  // first list, the mirror image of the previous test.
  EXPECT_EQ(a.kinds, (Ints{6, 4}));
  EXPECT_EQ(comparer.m_aPairs[0].i32Offset, 1);
  EXPECT_EQ(comparer.m_aPairs[0].i32Partner, 0);
  EXPECT_EQ(comparer.m_ui32ExcludedFirst, 1u);
}

}  // namespace
}  // namespace QV
