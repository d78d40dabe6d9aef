// Country adjustments of term scoring: unit words of Singapore, terms equal
// but for blanks and hyphens, and the Mexican street score limit.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

using ScoringHooksTest = CountryProcessorFixture;

// Checks country rules of term scoring by calling the processor's hooks directly, without running
// a whole match. Each probe is built for one country, and the same call is repeated for others to
// show that a rule stays within its country. The unit word and penalty hooks write their result
// through an argument, so the tests preset a value and look at whether and how it changed.
TEST_F(ScoringHooksTest, SingaporeUnitWordCodes) {
  TermProbe p(Arguments(Country::kSGP, kProcessBatch));
  CandidateRecord record(&allocator);
  const char* words[] = {"UNIT", " ste ", "LVL", "FLOOR", "BLOCK", ""};
  // Case and outer blanks do not matter, so " ste " gets the same 2 as "UNIT". Words that fit
  // neither group get 6, and so does an empty text.
  const std::int32_t expected[] = {2, 2, 1, 1, 6, 6};
  std::int32_t codes[6] = {};
  for (std::uint64_t i = 0; i < 6; ++i) {
    // The entry is added before its text is set because index i names the entry just made; the
    // record grows by one in each round.
    record.AddSubBuildingEntry(0x1, 0, 0);
    record.SetSubBuildingElementListText(i, 1, Text(words[i]));
    p.ClassifyUnitWord(record, codes, i);
    EXPECT_EQ(codes[i], expected[i]) << words[i];
  }
  // Other countries write no code.
  TermProbe q(Arguments(Country::kAUS, kProcessBatch));
  // -1 is none of the codes above, so it shows that the slot was not written. Entry 0 holds
  // "UNIT", which Singapore would code as 2.
  std::int32_t untouched[1] = {-1};
  q.ClassifyUnitWord(record, untouched, 0);
  EXPECT_EQ(untouched[0], -1);
}

TEST_F(ScoringHooksTest, TermsEqualButForBlanksAndHyphens) {
  struct Case {
    Country::Index country;
    std::int64_t row;
    std::int64_t level;
    const char* term;
    const char* input;
    bool equal;
  };
  // Two identical words without a blank or hyphen give false, so the result does not mean plain
  // equality. For Taiwan "LANE 12" also fits the bare "12", but at level 0 only. Germany has no
  // such rule.
  const Case cases[] = {
      {Country::kKOR, kTermStreet, 0, "SEJONG-DAERO", "SEJONG DAERO", true},
      {Country::kTUR, kTermStreet, 0, "ATA TURK", "ATATURK", true},
      {Country::kMEX, kTermLocality, 0, "SAN JOSE", "SANJOSE", true},
      {Country::kKOR, kTermStreet, 0, "SEJONGDAERO", "SEJONGDAERO", false},  // no blank
      {Country::kKOR, kTermStreet, 0, "SEJONG-DAERO", "SEJONG DAERA", false},
      {Country::kDEU, kTermStreet, 0, "HAUPT-STRASSE", "HAUPTSTRASSE", false},
      {Country::kTWN, kTermStreet, 0, "LANE 12", "12", true},
      {Country::kTWN, kTermStreet, 1, "LANE 12", "12", false},  // not the first level
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(c.country, kProcessBatch));
    // A new probe for each case keeps this input at position 0 of its row, the position passed to
    // IsTermEquivalent.
    p.AddInput(c.row, c.input);
    SearchTerm& term = p.Term(c.row, c.level, c.term);
    EXPECT_EQ(p.IsTermEquivalent(term, c.row, 0), c.equal) << c.term << " / " << c.input;
  }
}

TEST_F(ScoringHooksTest, MexicanStreetLimitIsHigher) {
  TermProbe deu(Arguments(Country::kDEU, kProcessBatch));
  TermProbe mex(Arguments(Country::kMEX, kProcessBatch));
  const std::int32_t base = deu.GetScoreLimit(kTermStreet, 0);
  // The expected limit is worked out from the German one, so it follows changes of the base. A
  // base of 880000 would give 930000, while 920000 would be held at 950000. The locality limit is
  // the same in both countries.
  EXPECT_EQ(mex.GetScoreLimit(kTermStreet, 0), std::min(base + 50000, 950000));
  EXPECT_EQ(mex.GetScoreLimit(kTermLocality, 0), deu.GetScoreLimit(kTermLocality, 0));
}

TEST_F(ScoringHooksTest, StreetScorePenalties) {
  struct Case {
    Country::Index country;
    const char* reference;
    const char* input;
    std::int32_t score;
    std::int32_t expected;
  };
  // The first case loses 250000: the first word is long, the input is short, the first characters
  // differ and the score is not too high. Each of the next four cases changes one of these and
  // keeps its score. Austria and China take off 100000; 880000 is already too high for the
  // Austrian rule, and the shorter Chinese reference escapes.
  const Case cases[] = {
      {Country::kTUR, "CUMHURIYET CADDESI", "12", 900000, 650000},
      {Country::kTUR, "CUMHURIYET CADDESI", "12345", 900000, 900000},  // five characters
      {Country::kTUR, "ATA CADDESI", "12", 900000, 900000},            // a short first word
      {Country::kTUR, "CUMHURIYET CADDESI", "12", 990000, 990000},
      {Country::kTUR, "12 CUMHURIYET", "12", 900000, 900000},  // the same first character
      {Country::kAUT, "HAUPTSTRASSE", "BAHNHOFSTRASSE", 800000, 700000},
      {Country::kAUT, "HAUPTSTRASSE", "BAHNHOFSTRASSE", 880000, 880000},
      {Country::kCHN, "ZHONGSHAN ROAD NORTH SECTION TWO", "BEIJING", 800000, 700000},
      {Country::kCHN, "ZHONGSHAN ROAD", "BEIJING", 800000, 800000},
      {Country::kDEU, "HAUPTSTRASSE", "BAHNHOFSTRASSE", 800000, 800000},
      {Country::kAUT, "HAUPTSTRASSE", "BAHNHOFSTRASSE", 0, 0},  // a score of 0 stays
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(c.country, kProcessBatch));
    InputTerm& input = p.AddInput(kTermStreet, c.input);
    SearchTerm& term = p.Term(kTermStreet, 0, c.reference);
    // The hook changes the score in place, so it gets a copy and the table entry stays as it is.
    std::int32_t score = c.score;
    p.PenaliseStreetScore(term, input, term.m_mfMatch, score);
    EXPECT_EQ(score, c.expected) << c.reference << " / " << c.input;
  }
}

// Spain lowers a middling street score when the house numbers do not fit,
// Thailand any score when both numbers are given and differ; both also
// when the names start alike.
TEST_F(ScoringHooksTest, HouseNumberPenaltiesOfSpainAndThailand) {
  struct Case {
    Country::Index country;
    const char* referenceNumber;
    const char* inputNumber;
    std::int32_t score;
    std::int32_t expected;
  };
  // Spain takes 100000 off 900000 when the input number differs or is missing, but leaves 740000
  // and 980000 alone, as they lie outside its range. Without a reference number there is no loss.
  // Thailand takes off 50000, even from 990000, but needs both numbers.
  const Case cases[] = {
      {Country::kESP, "10", "12", 900000, 800000}, {Country::kESP, "10", "10", 900000, 900000},
      {Country::kESP, "10", "", 900000, 800000},   {Country::kESP, "10", "12", 980000, 980000},
      {Country::kESP, "10", "12", 740000, 740000}, {Country::kESP, "", "12", 900000, 900000},
      {Country::kTHA, "10", "12", 990000, 940000}, {Country::kTHA, "10", "10", 990000, 990000},
      {Country::kTHA, "10", "", 990000, 990000},   {Country::kDEU, "10", "12", 900000, 900000},
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(c.country, kProcessBatch));
    // Both sides get the same street name, so a changed score can come from the numbers alone.
    InputTerm& input = p.AddInput(kTermStreet, "CALLE MAYOR");
    input.m_usNumberText.AssignOrClear(Text(c.inputNumber));
    SearchTerm& term = p.Term(kTermStreet, 0, "CALLE MAYOR");
    term.m_usDetailText.AssignOrClear(Text(c.referenceNumber));
    std::int32_t score = c.score;
    p.PenaliseStreetScore(term, input, term.m_mfMatch, score);
    EXPECT_EQ(score, c.expected) << c.country << " " << c.referenceNumber << " / "
                                 << c.inputNumber << " " << c.score;
  }
}

}  // namespace
}  // namespace QV
