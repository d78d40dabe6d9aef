// Linking a search term to the best input term of a row.

#include <gtest/gtest.h>

#include "TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class SearchTermLinkingTest : public CountryProcessorFixture {};

TEST_F(SearchTermLinkingTest, EffectiveLimitOfShortNamesAndLatinRussianTerms) {
  // With no input term in the row the result is the term's score against
  // the effective limit.
  struct Case {
    std::int32_t country;
    const char* name;
    std::int64_t latin;
    std::int32_t limit, score;
    bool expected;
  };
  const Case cases[] = {
      {Country::kDEU, "AB", 0, 700000, 750000, true},
      {Country::kDEU, "AB", 0, 700000, 749999, false},
      {Country::kDEU, "ABCD", 0, 700000, 700000, true},
      {Country::kDEU, "", 0, 700000, 700000, true},
      {Country::kDEU, "AB", 0, 900000, 900000, true},
      {Country::kRUS, "ABCD", 1, 700000, 799999, false},
      {Country::kRUS, "ABCD", 1, 700000, 800000, true},
      {Country::kRUS, "ABCD", 0, 700000, 700000, true},
      {Country::kRUS, "ABCD", 1, 800000, 800000, true},
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(c.country, kProcessBatch));
    SearchTerm& term = p.Term(kTermStreet, 0, c.name);
    term.m_i32Score = c.score;
    EXPECT_EQ(p.ScoreSearchTermAgainstInput(term, kTermBuilding, c.latin, c.limit, 1, 1), c.expected)
        << c.country << " " << c.name << " " << c.score;
  }
}

TEST_F(SearchTermLinkingTest, FrenchNationalRouteNeverLinksToANumberedKey) {
  TermProbe p(Arguments(Country::kFRA, kProcessBatch));
  p.AddInput(kTermStreet, "RN 7", 1);
  SearchTerm& term = p.Term(kTermStreet, 0, "NATIONALE");
  QualifierText(term) = Text("ROUTE");
  term.m_i32Score = 500000;
  EXPECT_FALSE(p.ScoreSearchTermAgainstInput(term, 0, 1, 100000, 1, 1));
  EXPECT_EQ(term.m_i32Score, 0);
  EXPECT_FALSE(term.IsLinked());
}

TEST_F(SearchTermLinkingTest, OnlyInputTermsOfTheLevelAreScored) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermStreet, "HAUPTSTR", 2);
  SearchTerm& term = p.Term(kTermStreet, 0, "HAUPTSTR");
  EXPECT_FALSE(p.ScoreSearchTermAgainstInput(term, 0, 1, 650000, 1, 1));
  EXPECT_FALSE(term.IsLinked());
  // At its own level the same text links at once.
  p.AddInput(kTermStreet, "HAUPTSTR", 1);
  EXPECT_TRUE(p.ScoreSearchTermAgainstInput(term, 0, 1, 650000, 1, 1));
  EXPECT_EQ(term.m_i32Score, 1000000);
  EXPECT_EQ(term.m_i64InputTermColumn, 1);
  // With levelOnly 0 the level is the one passed over.
  SearchTerm& other = p.Term(kTermStreet, 1, "HAUPTSTR");
  EXPECT_TRUE(p.ScoreSearchTermAgainstInput(other, 0, 1, 650000, 0, 1));
  EXPECT_EQ(other.m_i64InputTermColumn, 0);
}

TEST_F(SearchTermLinkingTest, EmptyKeysLinkAtOnce) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermStreet, "HAUPTSTR", 1);
  p.AddInput(kTermStreet, "", 1);
  SearchTerm& term = p.Term(kTermStreet, 0, "");
  EXPECT_TRUE(p.ScoreSearchTermAgainstInput(term, 0, 1, 650000, 1, 1));
  EXPECT_EQ(term.m_i32Score, 1000000);
  EXPECT_EQ(term.m_i64InputTermColumn, 1);
}

TEST_F(SearchTermLinkingTest, EqualAlternateNamesScore999950LessTheWeakMark) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermStreet, "HAUPTSTRASSE", 1);
  input.m_usNameVariant2 = Text("HPTSTR");
  SearchTerm& term = p.Term(kTermStreet, 0, "HPT STR");
  term.m_usNameVariant2 = Text("HPTSTR");
  EXPECT_TRUE(p.ScoreSearchTermAgainstInput(term, 0, 1, 650000, 1, 1));
  EXPECT_EQ(term.m_i32Score, 999950);
  SearchTerm& weak = p.Term(kTermStreet, 1, "HPT STR");
  weak.m_usNameVariant2 = Text("HPTSTR");
  input.m_bWeak = 1;
  EXPECT_TRUE(p.ScoreSearchTermAgainstInput(weak, 0, 1, 650000, 1, 1));
  EXPECT_EQ(weak.m_i32Score, 999900);
}

TEST_F(SearchTermLinkingTest, TiesOfNonLatinScriptCountriesKeepEveryEqualColumn) {
  TermProbe p(Arguments(Country::kKOR, kProcessBatch));
  p.AddInput(kTermStreet, "SEJONG", 1);
  p.AddInput(kTermStreet, "SEJONGDAERO", 1);
  p.AddInput(kTermStreet, "SEJONG", 1);
  SearchTerm& term = p.Term(kTermStreet, 0, "SEJONG");
  EXPECT_TRUE(p.ScoreSearchTermAgainstInput(term, 0, 1, 650000, 1, 1));
  EXPECT_EQ(term.m_i32Score, 1000000);
  EXPECT_EQ(term.m_i64InputTermColumn, 0);
  EXPECT_TRUE(TestBit(term.m_bsColumns, 0));
  EXPECT_FALSE(TestBit(term.m_bsColumns, 1));
  EXPECT_TRUE(TestBit(term.m_bsColumns, 2));
  // Elsewhere a full score ends the search at the first column.
  TermProbe q(Arguments(Country::kDEU, kProcessBatch));
  q.AddInput(kTermStreet, "SEJONG", 1);
  q.AddInput(kTermStreet, "SEJONG", 1);
  SearchTerm& other = q.Term(kTermStreet, 0, "SEJONG");
  EXPECT_TRUE(q.ScoreSearchTermAgainstInput(other, 0, 1, 650000, 1, 1));
  EXPECT_FALSE(TestBit(other.m_bsColumns, 1));
}

TEST_F(SearchTermLinkingTest, NameEqualityFallbackLinksAtTheModeValue) {
  struct Case {
    std::int32_t mode, expected;
  };
  for (const Case c : {Case{kProcessBatch, 750000}, Case{kProcessFastCompletion, 350000}}) {
    TermProbe p(Arguments(Country::kDEU, c.mode));
    InputTerm& input = p.AddInput(kTermStreet, "MNOP", 1);
    NormalizedText(input) = Text("ABC");
    SearchTerm& term = p.Term(kTermStreet, 0, "XYZQ");
    NormalizedText(term) = Text("ABC");
    EXPECT_FALSE(p.ScoreSearchTermAgainstInput(term, 0, 1, 900000, 1, 1));
    EXPECT_EQ(term.m_i32Score, c.expected) << c.mode;
    EXPECT_EQ(term.m_i64InputTermColumn, 0);
    // A term whose name is its key has no fallback.
    SearchTerm& same = p.Term(kTermStreet, 1, "XYZQ");
    NormalizedText(same) = Text("XYZQ");
    EXPECT_FALSE(p.ScoreSearchTermAgainstInput(same, 0, 1, 900000, 1, 1));
    EXPECT_FALSE(same.IsLinked());
  }
}

class DutchDigitProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::ScoreDutchDigitWord;
};

// A Dutch input whose first word is digits standing for letters (8 B,
// 0 O, 1 I, 5 S) is scored again read as letters, 100,000 below the pair
// score; a digit that stands for no letter, a word that is not digits
// alone, or a term key starting with another letter leave the score.
TEST_F(SearchTermLinkingTest, DutchDigitWordsReadAsLetters) {
  const struct {
    const char* term;
    const char* input;
    std::int32_t score;
  } cases[] = {
      {"BOOI", "8001", 900000},
      {"SIOB", "5108", 900000},
      {"BOOI", "8031", 1000},  // 3 stands for no letter
      {"BOOI", "80O1", 1000},  // not digits alone
      {"KOOI", "8001", 1000},  // the key starts with no look-alike letter
  };
  for (const auto& c : cases) {
    DutchDigitProbe p(Arguments(Country::kNLD, kProcessBatch));
    InputTerm& input = p.AddInput(kTermStreet, c.input, 1);
    SearchTerm& term = p.Term(kTermStreet, 0, c.term);
    std::int32_t score = 1000;
    p.ScoreDutchDigitWord(term, input, score);
    EXPECT_EQ(score, c.score) << c.term << " / " << c.input;
  }
}

}  // namespace
}  // namespace QV
