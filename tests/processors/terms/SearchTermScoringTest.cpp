// The score of a search term against one input term (street path and the
// path of the other kinds).

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class SearchTermScoringTest : public CountryProcessorFixture {};

std::int32_t Score(TermProbe& p, SearchTerm& term, InputTerm& input) {
  CountryProcessor::TermScoreRecord record;
  return p.ScoreTermAgainstReference(term, input, term.m_i64Kind, record);
}

TEST_F(SearchTermScoringTest, StreetKeyEqualToTheInputTextIsExact) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermStreet, "LINDENSTRASSE", 1);
  NormalizedKey(input) = Text("LINDEN STR");
  SearchTerm& term = p.Term(kTermStreet, 0, "LINDENSTRASSE");
  EXPECT_EQ(Score(p, term, input), 1000000);
  // Without any key to compare the score is 0.
  NormalizedKey(term) = Text("LINDENWEG");
  EXPECT_EQ(Score(p, term, input), 0);
}

TEST_F(SearchTermScoringTest, VeryLongInputNameAgainstAShortTermScoresNothing) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  const std::string hundred(100, 'A');
  InputTerm& input = p.AddInput(kTermBuilding, "HAUS", 1);
  NormalizedText(input) = Text(hundred.c_str());
  SearchTerm& term = p.Term(kTermBuilding, 0, "HAUS");
  NormalizedText(term) = Text(std::string(40, 'A').c_str());
  EXPECT_EQ(Score(p, term, input), 0);
  // A term name of 41 characters is compared: the texts are the same.
  NormalizedText(term) = Text(std::string(41, 'A').c_str());
  EXPECT_EQ(Score(p, term, input), 1000000);
  // The street path has the same limit after its own exact test.
  InputTerm& street = p.AddInput(kTermStreet, "HAUPTSTR", 1);
  NormalizedText(street) = Text(hundred.c_str());
  SearchTerm& streetTerm = p.Term(kTermStreet, 0, "HAUPTSTRASSE");
  NormalizedText(streetTerm) = Text(std::string(40, 'A').c_str());
  EXPECT_EQ(Score(p, streetTerm, street), 0);
}

TEST_F(SearchTermScoringTest, EqualAlternateNamesOfOtherKinds) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermLocality, "ABCDEFGHIJKL", 1);
  SearchTerm& term = p.Term(kTermLocality, 0, "ABCDEFGHIJ");
  term.m_usKeyText = Text("X");
  term.m_usNameVariant2 = Text("ALT");
  input.m_usNameVariant2 = Text("ALT");
  EXPECT_EQ(Score(p, term, input), 985000);
}

TEST_F(SearchTermScoringTest, BritishNumberTextsThatDifferHalveTheScore) {
  TermProbe p(Arguments(Country::kGBR, kProcessBatch));
  auto score = [&](const char* inputNumber, const char* termNumber) {
    InputTerm input(&allocator);
    UniString text = Text("ROSE COURT");
    p.PrepareInputTerm(input, text, kTermBuilding);
    input.m_usNumberText = Text(inputNumber);
    SearchTerm term(&allocator, Country::kGBR, kTermBuilding, 0);
    InputTerm scratch(&allocator);
    p.PreparePairTerms(scratch, term, Text("X"), Text("ROSE COURTS"), kTermBuilding, kTermBuilding);
    term.m_usDetailText = Text(termNumber);
    return Score(p, term, input);
  };
  const std::int32_t same = score("12", "12");
  ASSERT_GT(same, 0);
  EXPECT_EQ(score("12", "14"), same / 2);
  EXPECT_EQ(score("", "14"), same);
}

TEST_F(SearchTermScoringTest, TrailingInputNumberTheStreetLacks) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermStreet, "HAUPTSTR 12", 1);
  input.m_i32DigitCount = 2;
  input.m_usNumberText = Text("12");
  SearchTerm& term = p.Term(kTermStreet, 0, "HAUPTSTRASSE");
  term.m_i32DigitCount = 0;
  EXPECT_EQ(Score(p, term, input), 0);
  // A letter-and-digit word before the number keeps the pair scored.
  InputTerm& mixed = p.AddInput(kTermStreet, "B12 HAUPTSTR 12", 1);
  mixed.m_i32DigitCount = 4;
  mixed.m_usNumberText = Text("12");
  p.PrepareInputTerm(mixed, FullText(mixed), kTermStreet);
  p.PreparePairTerms(input, term, Text("X"), Text("HAUPTSTRASSE"), kTermStreet, kTermStreet);
  NormalizedKey(term) = Text("HAUPTSTRASSE");
  NormalizedKey(mixed) = Text("B12 HAUPTSTR 12");
  EXPECT_GT(Score(p, term, mixed), 0);
}

// The country's term-score hook sees the key-path score before the
// penalty is taken off, and what it leaves is what the penalty applies to.
TEST_F(SearchTermScoringTest, TermScoreHookAdjustsTheKeyPathScore) {
  struct HookProbe : TermProbe {
    using TermProbe::TermProbe;
    void ScoreStreetNames(SearchTerm&, InputTerm&, MatchFlags&, std::int32_t& score) override {
      seen = score;
      ++calls;
      if (forced >= 0) score = forced;
    }
    std::int32_t forced = -1;
    std::int32_t seen = -1;
    int calls = 0;
  };
  HookProbe p(Arguments(Country::kDEU, kProcessBatch));
  auto score = [&](std::int32_t forced) {
    InputTerm input(&allocator);
    SearchTerm term(&allocator, Country::kDEU, kTermStreet, 0);
    p.PreparePairTerms(input, term, Text("GOETHESTR"), Text("GOETHEPLATZ"), kTermStreet,
                       kTermStreet);
    p.forced = forced;
    return p.ScoreStreetTerm(term, input, term.m_mfMatch);
  };
  const std::int32_t plain = score(-1);
  ASSERT_EQ(p.calls, 1);
  ASSERT_GT(plain, 0);
  ASSERT_LT(plain, 1000000);
  EXPECT_GE(p.seen, plain);  // the penalty comes after the hook
  EXPECT_EQ(score(1000000), 1000000);
  EXPECT_EQ(score(0), 0);
  // An exact text pair is answered before the hook.
  InputTerm same(&allocator);
  SearchTerm term(&allocator, Country::kDEU, kTermStreet, 0);
  p.PreparePairTerms(same, term, Text("GOETHESTR"), Text("GOETHESTR"), kTermStreet, kTermStreet);
  p.calls = 0;
  EXPECT_EQ(p.ScoreStreetTerm(term, same, term.m_mfMatch), 1000000);
  EXPECT_EQ(p.calls, 0);
}

// Japan: a native-key street score drops by 400,000 when the input names
// another chome number than the reference (its digits read full-width,
// leading zeros ignored), and by 40,000 per reference character when a
// single character stands against a longer name.
TEST_F(SearchTermScoringTest, JapaneseChomeNumberAndSingleCharacterLowerTheScore) {
  TermProbe p(Arguments(Country::kJPN, kProcessBatch));
  struct Case {
    const char16_t* input;      // raw text and name of the input term
    const char16_t* reference;  // key text and name of the search term
    std::int32_t score;
    std::int32_t expected;
  };
  const Case cases[] = {
      {u"4\u4E01\u76EE", u"\uFF13\u4E01\u76EE", 800000, 400000},         // 4 against ３丁目
      {u"4\u4E01\u76EE", u"\uFF13\u4E01\u76EE", 399999, 0},
      {u"3\u4E01\u76EE", u"\uFF13\u4E01\u76EE", 800000, 800000},         // the same chome
      {u"03\u4E01\u76EE", u"\uFF13\u4E01\u76EE", 800000, 800000},        // a leading zero
      {u"\uFF14\u4E01\u76EE", u"\uFF10\uFF13\u4E01\u76EE", 800000, 400000},
      {u"4\u756A", u"\uFF13\u756A", 800000, 800000},                     // 番 is no chome
      {u"\u4E38", u"\u4E38\u306E\u5185", 800000, 680000},                // 丸 against 丸の内
      {u"\u4E38", u"\u4E38\u306E\u5185", 100000, 100000},                // would go below 0
  };
  for (const Case& c : cases) {
    const UniString in = UniString::ConstructFromUnitsCounted(
        c.input, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(c.input)));
    const UniString ref = UniString::ConstructFromUnitsCounted(
        c.reference, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(c.reference)));
    InputTerm input(&allocator);
    FullText(input) = in;
    TermText(input) = in;
    NormalizedKey(input) = in;
    SearchTerm term(&allocator, Country::kJPN, kTermStreet, 0);
    term.m_usKeyText = ref;
    TermText(term) = ref;
    EXPECT_EQ(p.LowerJapaneseStreetScore(c.score, term, input), c.expected)
        << ProcessorTesting::Narrow(in) << " / " << ProcessorTesting::Narrow(ref);
  }
}

}  // namespace
}  // namespace QV
