// Linking a search term to the best input term of a row.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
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

// Outside row 0 an input term goes on to be scored only when its key begins
// like the term's and the term's key is at most three characters longer,
// the length limit waived for the first candidate's terms.
TEST_F(SearchTermLinkingTest, OtherRowsScoreOnlyKeysThatBeginAlike) {
  struct Case {
    const char* term;
    const char* input;
    std::uint64_t candidate;
    bool linked;
  };
  const Case cases[] = {
      {"HAUS", "VILLA", 0, false},         // another first letter, first candidate
      {"HAUSNORDOST", "HAUS", 0, true},    // much longer, first candidate
      {"HAUSNORDOST", "HAUS", 1, false},   // much longer, another candidate
      {"HAUSNORD", "HAUSNO", 1, true},     // at most three longer
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    InputTerm& input = p.AddInput(kTermBuilding, c.input, 1, {c.candidate});
    input.m_usNameVariant2 = Text("GLEICH");
    SearchTerm& term = p.Term(kTermBuilding, 0, c.term);
    term.m_usNameVariant2 = Text("GLEICH");
    p.ScoreSearchTermAgainstInput(term, kTermBuilding, 1, 650000, 1, 1);
    EXPECT_EQ(term.IsLinked(), c.linked) << c.term << " / " << c.input;
  }
}

class JapaneseNameProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::RaiseJapaneseNameScore;
};

// Japanese three-character names sharing their first and last character
// are raised from two thirds to 800,000; a class name "X組" at 800,000
// against "?X組" gains 50.
TEST_F(SearchTermLinkingTest, JapaneseNearNamesAreRaised) {
  struct Case {
    const char16_t* term;
    const char16_t* input;
    std::int32_t score, expected;
  };
  const Case cases[] = {
      {u"\u5C71\u7530\u753A", u"\u5C71\u672C\u753A", 666666, 800000},  // 山田町 / 山本町
      {u"\u5C71\u7530\u753A", u"\u5C71\u672C\u753A", 666667, 666667},  // not two thirds
      {u"\u5C71\u7530\u753A", u"\u5DDD\u672C\u753A", 666666, 666666},  // another first
      {u"\u4E09\u4E01\u76EE", u"\u4E09\u756A\u76EE", 666666, 666666},  // 三丁目: a block
      {u"\u5C71\u0031\u753A", u"\u5C71\u0032\u753A", 666666, 666666},  // digits
      {u"\u4E09\u7D44", u"\u7B2C\u4E09\u7D44", 800000, 800050},        // 三組 / 第三組
      {u"\u4E09\u7D44", u"\u7B2C\u56DB\u7D44", 800000, 800000},        // 四 is not 三
      {u"\u4E09\u7D44", u"\u7B2C\u4E09\u7D44", 799999, 799999},
  };
  for (const Case& c : cases) {
    const UniString t = UniString::ConstructFromUnitsCounted(
        c.term, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(c.term)));
    const UniString i = UniString::ConstructFromUnitsCounted(
        c.input, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(c.input)));
    std::int32_t s = c.score;
    JapaneseNameProbe::RaiseJapaneseNameScore(t, i, s);
    EXPECT_EQ(s, c.expected) << c.score;
  }
}

class ChineseSplitProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_bChineseSplit;
  using CountryProcessor::m_candidateMarks;
};

UniString Wide(const char16_t* units) {
  return UniString::ConstructFromUnitsCounted(
      units, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(units)));
}

// China: an input text "中山大厦人民路" that ends in the term's key "人民路",
// beside an input line holding just "人民路", gives one copy of the first
// candidate with the building "中山大厦" and the street "人民路"; only once.
TEST_F(SearchTermLinkingTest, ChineseTextEndingInTheStreetGivesABuildingCandidate) {
  const UniString building = Wide(u"\u4E2D\u5C71\u5927\u53A6");
  const UniString street = Wide(u"\u4EBA\u6C11\u8DEF");
  UniString whole(building);
  whole.Append(street);
  for (const bool lineIsStreet : {true, false}) {
    SCOPED_TRACE(lineIsStreet);
    parseCandidates.Clear();
    AddParseCandidates(1);
    inputRecord = AddressRecord(&allocator);
    for (const UniString* line : {&building, lineIsStreet ? &street : &whole}) {
      const std::uint64_t l = inputRecord.AddDeliveryAddressLineEntry(0, 0);
      inputRecord.GetDeliveryAddressLineElementList(l, 0).AppendValue(*line, 0, 0);
    }
    ChineseSplitProbe p(Arguments(Country::kCHN, kProcessBatch));
    InputTerm& input = p.AddInput(kTermStreet, "", 1);
    for (UniString* t : {&TermText(input), &FullText(input), &NormalizedText(input),
                         &NormalizedKey(input)}) {
      *t = whole;
    }
    SearchTerm& term = p.Term(kTermStreet, 0, "");
    for (UniString* t : {&TermText(term), &FullText(term), &NormalizedText(term),
                         &NormalizedKey(term), &term.m_usKeyText}) {
      *t = street;
    }
    for (int pass = 0; pass < 2; ++pass) p.ScoreSearchTermAgainstInput(term, 0, 0, 650000, 1, 1);
    ASSERT_EQ(p.m_addedCandidates.Count(), lineIsStreet ? 1u : 0u);
    EXPECT_EQ(p.m_bChineseSplit, lineIsStreet ? 1 : 0);
    if (!lineIsStreet) continue;
    const CandidateRecord& copy = p.m_addedCandidates[0];
    ASSERT_EQ(copy.GetBuildingCount(), 1u);
    EXPECT_TRUE(SameUnits(copy.GetBuildingElementList(0, 1).JoinText(), building));
    EXPECT_TRUE(SameUnits(copy.GetStreetElementList(0, 2).JoinText(), street));
    EXPECT_EQ(copy.m_stListIndex, 1u);
    EXPECT_TRUE(TestBit(p.m_candidateMarks, 1));
    EXPECT_NE(copy.m_aui32ChangeFlags[0] & 0x4, 0u);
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

// A Canadian input street that carries a house number is scored by a term
// of another number only while the walk reads a single reference entry; the
// candidate's alternatives flag has no say in it.
TEST_F(SearchTermLinkingTest, CanadianHouseNumberGatesTheStreetOutsideASingleEntryRead) {
  struct Case {
    const char* termNumber;
    std::uint8_t singleEntry, alternatives;
    bool linked;
  };
  const Case cases[] = {
      {"", 0, 0, false},
      {"", 0, 1, false},
      {"", 1, 0, true},
      {"100", 0, 0, true},
      {"12", 0, 1, false},
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(Country::kCAN, kProcessBatch));
    InputTerm& input = p.AddInput(kTermStreet, "KING", 1);
    input.m_usNumberText = Text("100");
    SearchTerm& term = p.Term(kTermStreet, 0, "KING");
    term.m_usDetailText = Text(c.termNumber);
    p.m_matchState.m_bTail2 = c.singleEntry;
    p.m_matchState.m_bWork = c.alternatives;
    EXPECT_EQ(p.ScoreSearchTermAgainstInput(term, 0, 1, 650000, 1, 1), c.linked)
        << c.termNumber << " " << int{c.singleEntry} << " " << int{c.alternatives};
    EXPECT_EQ(term.m_i32Score, c.linked ? 1000000 : 0);
  }
}

// A weak street term of a candidate whose postal code matched exactly is
// still linked at the mode's postal value, but only while a single entry is
// read.
TEST_F(SearchTermLinkingTest, ExactPostalCodeCarriesAWeakStreetOfASingleEntryRead) {
  for (const std::uint8_t single : {std::uint8_t{0}, std::uint8_t{1}}) {
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    InputTerm& input = p.AddInput(kTermStreet, "MNOP", 1);
    NormalizedText(input) = Text("ABC");
    SearchTerm& term = p.Term(kTermStreet, 0, "XYZQ");
    NormalizedText(term) = Text("ABD");
    p.m_matchState.m_emPostalCode.m_i32Quality = 13;
    p.m_matchState.m_bWork = single == 0 ? 1 : 0;
    p.m_matchState.m_bTail2 = single;
    p.ScoreSearchTermAgainstInput(term, 0, 1, 900000, 1, 1);
    EXPECT_EQ(term.m_i32Score, single != 0 ? 650000 : 0) << int{single};
  }
}

}  // namespace
}  // namespace QV
