// The country questions of the element matching: partial postal-code
// scores, the postal-code qualifier match and its penalty.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Exercises the country-dependent steps around postal codes and delivery services, with the probe
// making the processor's inner state reachable. A test puts the reference side on the processor or
// into a search term, adds input terms to a row and calls one step. The step answers through its
// return value and score argument, or by changing the qualifier match, the match state or the
// term. Countries a rule does not cover are run as well, to show that the state stays as it was.
class HookProbe : public ProcessorTesting::ScoringProbe {
 public:
  using ScoringProbe::ScoringProbe;
  using CountryProcessor::m_candidateSets;
  using CountryProcessor::m_postalQualifierMatch;
  using CountryProcessor::m_matchingLibrary;
  using CountryProcessor::m_usReferencePostalCode;
  using CountryProcessor::m_lstDeliveryServiceWords;
  using CountryProcessor::m_ui32ReferenceFlagWord;
};

using ElementMatchingHooksTest = CountryProcessorFixture;

TEST_F(ElementMatchingHooksTest, PartialPostalCodeScoresByCountry) {
  struct Case {
    Country::Index country;
    const char* reference;
    const char* input;
    bool settled;
    std::int32_t score;
  };
  // Turkey needs the first two digits equal: 34720 differs from 34710 in one later place and gets
  // 990,000, 34799 differs in two and gets 900,000, and 35710 is not settled. Ireland compares the
  // first three characters and wants the full seven in the reference code. Korea settles a
  // six-digit input against a five-digit reference, with 990,000 if the five digits lead it and
  // 800,000 if not.
  const Case cases[] = {
      {Country::kTUR, "34710", "34720", true, 990000},
      {Country::kTUR, "34710", "34", true, 900000},
      {Country::kTUR, "34710", "34711", true, 990000},
      {Country::kTUR, "34710", "34799", true, 900000},  // two places differ
      {Country::kTUR, "34710", "35710", false, -1},
      {Country::kTUR, "04710", "04710", false, -1},
      {Country::kTUR, "34710", "3", false, -1},
      {Country::kIRL, "D02X285", "D02", true, 990000},
      {Country::kIRL, "D02X285", "D02Y999", true, 900000},
      {Country::kIRL, "D02X285", "D0", false, -1},
      {Country::kIRL, "D02X28", "D02", false, -1},  // a short reference code
      {Country::kKOR, "12345", "123456", true, 990000},
      {Country::kKOR, "12345", "543210", true, 800000},
      {Country::kKOR, "12345", "1234", false, -1},
      {Country::kDEU, "12345", "12346", false, -1},
  };
  for (const Case& c : cases) {
    HookProbe p(Arguments(c.country, kProcessBatch));
    p.m_usReferencePostalCode = Text(c.reference);
    InputTerm& input = p.AddInput(kLookupTermRow, c.input);
    // The start value -1 is no possible result, so finding it afterwards proves that an unsettled
    // comparison did not write the score.
    std::int32_t score = -1;
    EXPECT_EQ(p.ScorePostalCodeTerm(input, score, Text("")), c.settled)
        << c.reference << " / " << c.input;
    EXPECT_EQ(score, c.score) << c.reference << " / " << c.input;
  }
}

TEST_F(ElementMatchingHooksTest, KoreanPartialScoreNotWithExtendedArchive) {
  HookProbe p(Arguments(Country::kKOR, kProcessBatch));
  // The same pair of codes scores 990,000 in the table above; with this flag set the comparison is
  // no longer settled.
  p.m_candidateSets.m_bExtendedArchive = 1;
  p.m_usReferencePostalCode = Text("12345");
  std::int32_t score = -1;
  EXPECT_FALSE(p.ScorePostalCodeTerm(p.AddInput(kLookupTermRow, "123456"), score, Text("")));
}

TEST_F(ElementMatchingHooksTest, QualifierMatchOfSaudiAndIranianCodes) {
  {
    HookProbe p(Arguments(Country::kSAU, kProcessBatch));
    InputTerm& input = p.AddInput(kLookupTermRow, "12345");
    QualifierText(input) = Text("1234");
    // The postal code's own match is given its link by hand, as no matching has run here. The
    // qualifier match must end up with the same row and column.
    p.m_matchState.m_emPostalCode.m_i64InputTermRow = kLookupTermRow;
    p.m_matchState.m_emPostalCode.m_i64InputTermColumn = 0;
    p.MatchPostalCodeQualifier(input, Text("1234"), 9);
    const ElementMatch& q = p.m_postalQualifierMatch;
    EXPECT_EQ(q.m_i32Score, 1000000);
    EXPECT_EQ(q.m_i32Quality, 13);
    EXPECT_EQ(q.m_i32OriginCode, 2);
    EXPECT_EQ(q.m_i64InputTermRow, kLookupTermRow);
    EXPECT_EQ(q.m_i64InputTermColumn, 0);
    EXPECT_EQ(q.m_i32Index, 9);
    EXPECT_EQ(Narrow(q.m_usText), "1234");
  }
  // Differing qualifiers get the library's score, 50,000 lower under the
  // reference option.
  std::int32_t plain = 0;
  for (const std::uint32_t options : {0u, 0x2u}) {
    HookProbe p(Arguments(Country::kIRN, kProcessBatch));
    p.m_ui32DatabaseOptions = options;
    InputTerm& input = p.AddInput(kLookupTermRow, "12345");
    QualifierText(input) = Text("RIYADH");
    p.MatchPostalCodeQualifier(input, Text("RIYAD"), 9);
    // The expected score comes from the library with the same matcher and arguments, so the test
    // holds the rule, the plain score or 50,000 less, and not a fixed similarity number.
    const std::int32_t expected =
        p.m_matchingLibrary.CompareStrings(kMatcher16, Text("RIYADH"), Text("RIYAD"), 1);
    // These bounds keep the comparison meaningful: above 50,000 the deduction cannot reach zero,
    // and below 1,000,000 the two texts really count as different.
    ASSERT_GT(expected, 50000);
    ASSERT_LT(expected, 1000000);
    if (options == 0) {
      plain = p.m_postalQualifierMatch.m_i32Score;
      EXPECT_EQ(plain, expected);
    } else {
      EXPECT_EQ(p.m_postalQualifierMatch.m_i32Score, expected - 50000);
    }
  }
  // Other countries leave the qualifier match alone.
  HookProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kLookupTermRow, "12345");
  QualifierText(input) = Text("1234");
  // The qualifiers are equal, which gave 1,000,000 for Saudi Arabia. Here the score stays 0 and
  // the index -1 instead of the 9 passed in.
  p.MatchPostalCodeQualifier(input, Text("1234"), 9);
  EXPECT_EQ(p.m_postalQualifierMatch.m_i32Score, 0);
  EXPECT_EQ(p.m_postalQualifierMatch.m_i32Index, -1);
}

TEST_F(ElementMatchingHooksTest, QualifierPenaltyLowersTheSaudiTotal) {
  for (const Country::Index country : {Country::kSAU, Country::kIRN}) {
    HookProbe p(Arguments(country, kProcessBatch));
    // Both countries start from the same imperfect qualifier match. It costs the Saudi total
    // 2,000, from 5,000,000 to 4,998,000, while the Iranian total is unchanged, although Iran does
    // fill this match in the test above.
    p.m_postalQualifierMatch.m_i32Quality = 7;
    p.m_postalQualifierMatch.m_i32Score = 900000;
    p.m_matchState.m_i32Score = 5000000;
    p.AdjustQualifierPenalty();
    EXPECT_EQ(p.m_matchState.m_i32Score, country == Country::kSAU ? 4998000 : 5000000);
  }
}

TEST_F(ElementMatchingHooksTest, DeliveryServiceTermRematchedWithANewText) {
  HookProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermDeliveryService, "POSTFACH 1234");
  SearchTerm& term = p.Term(kTermDeliveryService, 0, "POSTFACH 99");
  // The new text equals the input term, so the term takes over the text, is linked at 1,000,000
  // and raises outcome flag 0x10, and its match is filled with index 17.
  p.RematchDeliveryServiceTerm(term, 0, Text("POSTFACH 1234"), 17);
  EXPECT_EQ(p.m_matchState.m_i32OutcomeFlags & 0x10, 0x10);
  EXPECT_EQ(Narrow(TermText(term)), "POSTFACH 1234");
  EXPECT_EQ(Narrow(FullText(term)), "POSTFACH 1234");
  EXPECT_EQ(term.m_i64InputTermRow, kTermDeliveryService);
  // MatchAt takes the level first and the kind second, the reverse of Match and Term.
  const ElementMatch* match = p.m_matchState.MatchAt(0, kTermDeliveryService);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->m_i32Index, 17);
  EXPECT_EQ(match->m_i32Score, 1000000);

  // A linked term that already holds the text only refills its match.
  p.m_matchState.m_i32OutcomeFlags = 0;
  p.RematchDeliveryServiceTerm(term, 0, Text("POSTFACH 1234"), 18);
  // The flags were cleared before the second call, so a 0x10 here could only come from that call.
  // The new index 18 shows that the match was refilled all the same.
  EXPECT_EQ(p.m_matchState.m_i32OutcomeFlags & 0x10, 0);
  EXPECT_EQ(p.m_matchState.MatchAt(0, kTermDeliveryService)->m_i32Index, 18);
}

// When the input's delivery service matched before and the new text links
// no input term, the input term that holds one of the reference data's
// delivery-service words takes the link at the exact score; without such a
// word, or under a reference record with flag 0x40, the term is linked to
// the row's first input term at 999,000. The term keeps the new text
// either way.
TEST_F(ElementMatchingHooksTest, DeliveryServiceWordsChooseTheLinkOfARematchedTerm) {
  struct Case {
    bool withWords;
    std::uint32_t recordFlags;
    std::int64_t column;
    std::int32_t score;
  };
  const Case cases[] = {{true, 0x0, 1, 1000000},
                        {false, 0x0, 0, 999000},
                        {true, 0x40, 0, 999000},
                        {true, 0x20, 1, 1000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recordFlags);
    HookProbe p(Arguments(Country::kAUS, kProcessBatch));
    p.m_ui32ReferenceFlagWord = c.recordFlags;
    if (c.withWords) p.m_lstDeliveryServiceWords = {Text("GPO BOX"), Text("PO BOX")};
    // Neither input term equals the new text "LOCKED BAG 5", so a direct link fails. The listed
    // word stands in column 1 and not in column 0, which lets the column tell the word rule from
    // the fallback to the first term.
    p.AddInput(kTermDeliveryService, "RMB 7");
    p.AddInput(kTermDeliveryService, "PO BOX");
    // A nonzero kind marks the delivery service as matched before, the condition for choosing a
    // link by the words or by the fallback.
    p.Match(kTermDeliveryService, 0).m_i32Kind = 1;
    SearchTerm& term = p.Term(kTermDeliveryService, 0, "POSTFACH 99");
    p.RematchDeliveryServiceTerm(term, 0, Text("LOCKED BAG 5"), 21);
    EXPECT_EQ(Narrow(TermText(term)), "LOCKED BAG 5") << c.withWords;
    EXPECT_EQ(term.m_i32Score, c.score) << c.withWords;
    EXPECT_EQ(term.m_i64InputTermRow, kTermDeliveryService) << c.withWords;
    EXPECT_EQ(term.m_i64InputTermColumn, c.column) << c.withWords;
  }
}

}  // namespace
}  // namespace QV
