// Same-outcome and clearly-weaker-street tests of two candidates.

#include <gtest/gtest.h>

#include "processors/terms/InputTerm.h"
#include "processors/ranking/MatchStateComparisons.h"
#include "tests/processors/ranking/CandidateComparisonTestSupport.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ComparisonTestCandidate;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Both candidates go to the free comparison as reference, state and term, with the last argument
// held at false. The tests below change one operand at a time and ask again. The processor's
// member form, tested further down, takes the same six operands without that flag and also
// consults a virtual hook.
bool SameOutcome(ComparisonTestCandidate& a, ComparisonTestCandidate& b) {
  return IsSameMatchOutcome(a.reference, a.state, a.term, b.reference, b.state, b.term, false);
}

// Candidate a keeps its street at 800000, and both streets share text and quality, so that only
// b's score and the first term value can separate the two.
TEST(MatchStateComparisonsTest, CountsDecideOnlyAboveTheStreetScoreLine) {
  TestAllocator allocator;
  struct Case {
    std::int32_t score;
    bool same;
  };
  // The scores lie one point apart to pin the switch: with b at 819999 the values 1 and 2 still
  // count as one outcome, with b at 820000 they do not.
  for (const Case& c : {Case{819999, true}, Case{820000, false}}) {
    ComparisonTestCandidate a(&allocator), b(&allocator);
    a.Set(0, kTermStreet, "HAUPTSTRASSE", 7, 800000);
    b.Set(0, kTermStreet, "HAUPTSTRASSE", 7, c.score);
    // Equal term texts keep the text comparison from deciding in place of the values.
    a.term.m_ausTexts[0] = b.term.m_ausTexts[0] = Text("HAUPTSTRASSE");
    a.term.m_ai32Values[0] = 1;
    b.term.m_ai32Values[0] = 2;
    EXPECT_EQ(SameOutcome(a, b), c.same) << c.score;
    // With both values at 1 the outcomes agree at either score, which shows that the score
    // difference alone does not separate the candidates.
    b.term.m_ai32Values[0] = 1;
    EXPECT_TRUE(SameOutcome(a, b)) << c.score;
  }
}

// One pair is carried through the whole test. Each difference is undone or matched on the other
// side before the next one is made, so the order of the steps matters.
TEST(MatchStateComparisonsTest, DifferentOutcomes) {
  TestAllocator allocator;
  ComparisonTestCandidate a(&allocator, 2), b(&allocator, 2);
  EXPECT_TRUE(SameOutcome(a, b));
  b.reference.m_ausTexts[kReferencePostalCode] = Text("10117");
  EXPECT_FALSE(SameOutcome(a, b));
  // Emptying the postal text makes the pair equal again, so the next mismatch comes from the
  // delivery service alone.
  b.reference.m_ausTexts[kReferencePostalCode] = UniString();
  // A score of 500000 is enough for a difference even though the text is empty and the quality is
  // 0.
  b.Set(1, kTermDeliveryService, "", 0, 500000);
  EXPECT_FALSE(SameOutcome(a, b));
  b.Set(1, kTermDeliveryService, "", 0, 0);
  // An exact street: the house numbers must agree.
  a.Set(0, kTermStreet, "A", 13, 1000000);
  // Both streets are now identical at quality 13. What separates the pair is the quality 13 in b's
  // first result, which a's first result does not have yet.
  b.Set(0, kTermStreet, "A", 13, 1000000);
  b.Result(0).m_i32Quality = 13;
  EXPECT_FALSE(SameOutcome(a, b));
  // Both snapshots flagged: one outcome whatever their texts.
  a.Result(0).m_i32Quality = 13;
  // The first results now agree, so the remaining difference is the term text: "A" against b's
  // empty one.
  a.term.m_ausTexts[0] = Text("A");
  EXPECT_FALSE(SameOutcome(a, b));
  // The texts still differ here. Value 4 set to 1 on both terms is what turns the answer to true.
  a.term.m_ai32Values[4] = b.term.m_ai32Values[4] = 1;
  EXPECT_TRUE(SameOutcome(a, b));
}

// The street scores stay at 850000 and 930000, a gap of 80,000, and the postal scores choose the
// margin that this gap has to exceed.
TEST(MatchStateComparisonsTest, ClearlyWeakerStreet) {
  TestAllocator allocator;
  struct Case {
    std::int32_t postalX;
    std::int32_t postalY;
    bool weaker;
  };
  // In the second case 850,000 + 100,000 = 950,000, which is not below 930,000, so the same gap
  // that was enough under the smaller margin no longer is.
  const Case cases[] = {
      {950000, 950000, true},   // margin 50,000: 850,000 + 50,000 < 930,000
      {899999, 950000, false},  // margin 100,000
      {960000, 950000, false},  // a better postal code is never weaker
  };
  for (const Case& c : cases) {
    ComparisonTestCandidate x(&allocator), y(&allocator);
    x.Set(0, kTermStreet, "RUE A", 7, 850000);
    y.Set(0, kTermStreet, "RUE B", 7, 930000);
    x.state.m_emPostalCode.m_i32Quality = 7;
    x.state.m_emPostalCode.m_i32Score = c.postalX;
    y.state.m_emPostalCode.m_i32Score = c.postalY;
    // The records are taken after the candidates are filled. The locality marks are then written
    // by hand on a, because the candidates themselves are given no locality.
    CandidateComparison a = x.Record(Country::kDEU);
    CandidateComparison b = y.Record(Country::kDEU);
    a.m_eLocalitySame = 1;
    a.m_eLocality1 = 1;
    // 0xE is 0xC with bit 0x2 added. That one bit turns even the first case, which was weaker a
    // line earlier, to false.
    EXPECT_EQ(IsClearlyWeakerStreet(a, b, 0xC, 0), c.weaker) << c.postalX;
    // Only with street and house-number input terms alone.
    EXPECT_FALSE(IsClearlyWeakerStreet(a, b, 0xE, 0)) << c.postalX;
  }
}

// France: with equal last street words, x is weaker only when its term is a
// later part of y's and the shared input name begins with y's second text
// and not with x's; an empty second text begins no name.
TEST(MatchStateComparisonsTest, FrenchStreetEndingReadsTheInputName) {
  TestAllocator allocator;
  struct Case {
    const char* secondX;
    const char* secondY;
    bool weaker;
  };
  // The input name begins with PETITE. With GRANDE against PETITE it begins with y's text only, so
  // x is weaker. With PETITE on both sides it begins with x's text as well, so x is not. An empty
  // x cannot claim the beginning, and an empty y cannot supply it.
  const Case cases[] = {
      {"GRANDE", "PETITE", true},
      {"PETITE", "PETITE", false},
      {"GRANDE", "", false},
      {"", "PETITE", true},
  };
  for (const Case& c : cases) {
    ComparisonTestCandidate x(&allocator), y(&allocator);
    InputTerm input(&allocator);
    input.m_usEntryText = Text("PETITE RUE DU MOULIN");
    // Both streets point to the same local input term, which has to stay alive until the
    // comparisons are done.
    x.Set(0, kTermStreet, "RUE DU MOULIN", 7, 850000).m_pInputTerm = &input;
    y.Set(0, kTermStreet, "CHEMIN DU MOULIN", 7, 930000).m_pInputTerm = &input;
    x.state.m_emPostalCode.m_i32Quality = 7;
    x.state.m_emPostalCode.m_i32Score = 950000;
    y.state.m_emPostalCode.m_i32Score = 950000;
    // "MOULIN" is the end of "DU MOULIN", which meets the condition that x's term is a later part
    // of y's. The second texts are then left to decide.
    x.term.m_ausTexts[0] = Text("MOULIN");
    y.term.m_ausTexts[0] = Text("DU MOULIN");
    x.term.m_ausTexts[1] = Text(c.secondX);
    y.term.m_ausTexts[1] = Text(c.secondY);
    CandidateComparison a = x.Record(Country::kFRA);
    CandidateComparison b = y.Record(Country::kFRA);
    a.m_eLocalitySame = 1;
    a.m_eLocality1 = 1;
    EXPECT_EQ(IsClearlyWeakerStreet(a, b, 0xC, 0), c.weaker) << c.secondX << "/" << c.secondY;
    // A house-number mark of 3 on b blocks the rule in all the cases, including those that were
    // weaker just before.
    b.m_eHouseNumber = 3;
    EXPECT_FALSE(IsClearlyWeakerStreet(a, b, 0xC, 0)) << c.secondX << "/" << c.secondY;
  }
}

// The processor's forms: its street-term hook, its term summary and its
// reference flags.
class SameStreetProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_ui32ReferenceFlags;
  // The operands are ignored and the flag is returned, so a test sets the hook's answer directly
  // and can see what the comparison makes of it.
  bool IsFrenchDeliveryWord(const CandidateAttributes&, const CandidateAttributes&,
                            const MatchState&) override {
    return sameStreet;
  }
  // Starts at false, so the first comparison shows the outcome without help from the hook.
  bool sameStreet = false;
};

class ProcessorComparisonTest : public ProcessorTesting::CountryProcessorFixture {
 protected:
  // The parse candidate is added to the fixture before the processor is built from the fixture's
  // arguments.
  std::unique_ptr<SameStreetProbe> Make() {
    AddParseCandidates(1);
    return std::make_unique<SameStreetProbe>(Arguments(Country::kDEU, kProcessBatch));
  }
};

TEST_F(ProcessorComparisonTest, TheStreetTermHookNamesOneStreet) {
  auto p = Make();
  ComparisonTestCandidate a(&allocator), b(&allocator);
  // The two spellings differ as texts, so the pair counts as different until the hook declares
  // them one street.
  a.term.m_ausTexts[0] = Text("HAUPTSTR");
  b.term.m_ausTexts[0] = Text("HAUPTSTRASSE");
  EXPECT_FALSE(p->IsSameMatchOutcome(a.reference, a.state, a.term, b.reference, b.state, b.term));
  p->sameStreet = true;
  EXPECT_TRUE(p->IsSameMatchOutcome(a.reference, a.state, a.term, b.reference, b.state, b.term));
  // The hook does not overrule an earlier difference.
  b.reference.m_ausTexts[kReferencePostalCode] = Text("10117");
  EXPECT_FALSE(p->IsSameMatchOutcome(a.reference, a.state, a.term, b.reference, b.state, b.term));
}

TEST_F(ProcessorComparisonTest, ExactPostalCodeWithReferenceFlagComparesTermTexts) {
  auto p = Make();
  // The member form takes only the two records. The term summary, passed as 0xC to the free
  // function above, is read from the processor here.
  p->m_ui32TermSummary = 0xC;
  ComparisonTestCandidate x(&allocator), y(&allocator);
  x.Set(0, kTermStreet, "RUE A", 7, 850000);
  y.Set(0, kTermStreet, "RUE B", 7, 930000);
  x.state.m_emPostalCode.m_i32Quality = 13;
  x.state.m_emPostalCode.m_i32Score = 950000;
  y.state.m_emPostalCode.m_i32Score = 950000;
  CandidateComparison a = x.Record(Country::kDEU);
  CandidateComparison b = y.Record(Country::kDEU);
  a.m_eLocalitySame = 1;
  a.m_eLocality1 = 3;
  // Both term texts empty: equal only counts with bit 0 of the reference flags.
  p->m_ui32ReferenceFlags = 0x30000;
  EXPECT_TRUE(p->IsClearlyWeakerStreet(a, b));
  // 0x30001 differs from 0x30000 only in bit 0. With that bit the two empty term texts count as
  // equal, and x is no longer weaker.
  p->m_ui32ReferenceFlags = 0x30001;
  EXPECT_FALSE(p->IsClearlyWeakerStreet(a, b));
  // The reference flags return to the value that gave true, so the added summary bit 0x10 is what
  // turns the answer.
  p->m_ui32TermSummary = 0x1C;
  p->m_ui32ReferenceFlags = 0x30000;
  EXPECT_FALSE(p->IsClearlyWeakerStreet(a, b));
}

}  // namespace
}  // namespace QV
