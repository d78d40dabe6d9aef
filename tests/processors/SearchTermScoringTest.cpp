// The score of a search term against one input term (street path and the
// path of the other kinds).

#include <gtest/gtest.h>

#include <string>

#include "TermMatchingTestSupport.h"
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

}  // namespace
}  // namespace QV
