// The outcome test, the promotion of uncoded results, the competing exact
// locality and the token-information marks.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceRecordFixture;

// The tests fill a probe's fields directly and then call one predicate, so the expected answers
// depend on those fields and not on a search run beforehand.
class OutcomePredicatesTest : public ReferenceRecordFixture {};

TEST_F(OutcomePredicatesTest, OutcomesTheOptionsRefuse) {
  struct Case {
    std::int32_t country;
    std::uint32_t summary;
    std::uint16_t options;
    std::uint32_t candidateOptions;
    std::int32_t optionValue;
    bool expected;
  };
  // An option bit refuses certain summary bits: 0x400 refuses 0x4, alone or with 0x1, but lets 0x8
  // through. Under 0x800 the summary 0x28 is refused only with candidate option 1, and 0x20
  // without 0x8 passes even then. Summary 0x400 under option 0x40 is refused for Japan but not for
  // Germany.
  const Case cases[] = {
      {Country::kDEU, 0xFFFF, 0, 1, 0, true},          // no options: everything
      {Country::kDEU, 0x1 | 0x4, 0xFFFF, 1, 2, true},  // third option value 2
      {Country::kDEU, 0x2000, 0x40, 0, 0, false},
      {Country::kDEU, 0x10, 0x10, 0, 0, false},
      {Country::kDEU, 0x2, 0x100, 0, 0, false},
      {Country::kDEU, 0x100, 0x200, 0, 0, false},
      {Country::kDEU, 0x1 | 0x4, 0x400, 0, 0, false},
      {Country::kDEU, 0x4, 0x400, 0, 0, false},
      {Country::kDEU, 0x4, 0x40, 0, 0, false},
      {Country::kDEU, 0x8, 0x400, 0, 0, true},
      {Country::kDEU, 0x400, 0x40, 0, 0, true},
      {Country::kJPN, 0x400, 0x40, 0, 0, false},
      {Country::kDEU, 0x28, 0x800, 1, 0, false},
      {Country::kDEU, 0x28, 0x800, 0, 0, true},
      {Country::kDEU, 0x20, 0x800, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.summary << " " << c.options);
    auto p = Probe(c.country);
    p->m_ui32TermSummary = c.summary;
    p->m_ui16OutcomeOptions = c.options;
    p->m_ui32CandidateOptions = c.candidateOptions;
    p->m_i32OutcomeOptionValue = c.optionValue;
    EXPECT_EQ(p->IsOutcomeAllowed(), c.expected);
  }
}

TEST_F(OutcomePredicatesTest, UncodedResultsArePromoted) {
  auto p = Probe(Country::kDEU);
  // The promotion works in place on this array, so the pointer shows the new values after the
  // call.
  ElementResult* results = p->m_matchState.m_aResults;
  results[0].m_i32Kind = 1;
  results[1].m_i32Kind = 1;
  results[1].m_i32Quality = 1;
  results[2].m_i32Kind = 2;
  p->PromoteUncodedResults();
  // Kind 1 with quality 0 becomes kind 2, quality 4 and score 600000. A quality of 1 is enough to
  // keep the second result as it was, and the third, already of kind 2, gets no quality.
  EXPECT_EQ(results[0].m_i32Kind, 2);
  EXPECT_EQ(results[0].m_i32Quality, 4);
  EXPECT_EQ(results[0].m_i32Score, 600000);
  EXPECT_EQ(results[1].m_i32Kind, 1);
  EXPECT_EQ(results[1].m_i32Score, 0);
  EXPECT_EQ(results[2].m_i32Quality, 0);
}

TEST_F(OutcomePredicatesTest, ExactLocalityOfAnotherState) {
  auto p = Probe(Country::kDEU);
  p->m_matchState.m_rows.AppendNew();
  p->Match(0, kTermLocality).m_i32Quality = 12;
  EXPECT_TRUE(p->HasNoCompetingExactLocality());  // no state in use
  // The list is emptied first, so that the state appended next is the one at index 0 that the
  // in-use count of 1 covers.
  p->m_matchStates.Clear();
  MatchState& other = p->m_matchStates.AppendNew();
  other.m_rows.AppendNew();
  other.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 13;
  other.m_i32Score = 500000;
  p->m_stSavedStatesInUse = 1;
  EXPECT_FALSE(p->HasNoCompetingExactLocality());
  other.m_i32Score = 0;
  EXPECT_TRUE(p->HasNoCompetingExactLocality());
  // The other state is made live again, so the next two answers come from the current locality's
  // own quality. At 13 it is exact itself, and at 9 it is too weak for the competition to matter,
  // while 12 was affected.
  other.m_i32Score = 500000;
  p->Match(0, kTermLocality).m_i32Quality = 13;
  EXPECT_TRUE(p->HasNoCompetingExactLocality());
  p->Match(0, kTermLocality).m_i32Quality = 9;
  EXPECT_TRUE(p->HasNoCompetingExactLocality());
}

TEST(TokenInfoMarkTest, MarkedBits) {
  // These are the single bits from 0x20 to 0x4000 except 0x80, which is tested below as unmarked.
  for (std::uint32_t bit : {0x20u, 0x40u, 0x100u, 0x200u, 0x400u, 0x800u, 0x1000u, 0x2000u, 0x4000u}) {
    EXPECT_TRUE(HasTokenInfoMark(bit)) << bit;
  }
  // 0x1F and 0xFFFF0000 test whole groups of bits at once: if any bit in them counted as a mark,
  // the answer would be true.
  for (std::uint32_t value : {0x0u, 0x1Fu, 0x80u, 0x8000u, 0xFFFF0000u}) {
    EXPECT_FALSE(HasTokenInfoMark(value)) << value;
  }
}

}  // namespace
}  // namespace QV
