// The mask-table search: its filing limit, repeated filings, line breaks
// and element maxima, on per-token masks set by hand.

#include "hints/HintCombinationSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

class HintCombinationSearchTest : public HintParserTest {
 protected:
  // Tokenises the text and builds a search over it with empty masks.
  void Prepare(const std::string& text) {
    Tag(text);
    results = std::make_unique<CombinationList>(&heap, hints->GetRange());
    search = std::make_unique<HintCombinationSearch>(&heap, *context, hints->GetHintStore(),
                                                     hints->GetRange(), hints->GetTokenCount(),
                                                     *results);
    for (std::int32_t source : {HS_REFERENCE, HS_KEYWORD, HS_CORRECTION, HS_JOINED}) {
      for (std::uint64_t t = 0; t < hints->GetTokenCount(); ++t) Mask(source, t) = 0;
    }
  }
  ElementHintMask& Mask(std::int32_t source, std::uint64_t t) {
    return *search->GetTable().GetRow(source).At(t);
  }
  // Runs the search without the token check, over the masks as set.
  void Search() {
    HintCombination start(&heap, hints->GetRange());
    search->Extend(hints->GetRange(), start, 0, 0);
  }
  std::uint64_t Filed() const {
    return results->GetCount() + search->GetSideList(1).GetCount() +
           search->GetSideList(2).GetCount() + search->GetSideList(3).GetCount();
  }

  std::unique_ptr<CombinationList> results;
  std::unique_ptr<HintCombinationSearch> search;
};

// Two tokens: the limit is 10, and the 11th candidate in the results ends
// the search.
TEST_F(HintCombinationSearchTest, FilingStopsAtOneAboveFiveTimesTheTokens) {
  Prepare("A B");
  ASSERT_EQ(search->GetFilingLimit(), 10u);
  const ElementHintMask many = R_ORG | R_DEP | R_CNT | R_FCT | C_PC | C_LO1 | C_PV1 | C_CO;
  Mask(HS_KEYWORD, 0) = many;
  Mask(HS_KEYWORD, 1) = many;
  for (auto k : {HintCombinationScorer::kOrganization, HintCombinationScorer::kDepartment,
                 HintCombinationScorer::kContact, HintCombinationScorer::kFunction,
                 HintCombinationScorer::kPostalCode, HintCombinationScorer::kLocality,
                 HintCombinationScorer::kProvince, HintCombinationScorer::kCountry}) {
    search->GetScorer().SetLimit(k, 2);
  }
  Search();
  EXPECT_EQ(results->GetCount(), 11u);
}

// One D_ST token after another: the two-token group first, then two
// one-token groups, which merge into the same group: filed twice.
TEST_F(HintCombinationSearchTest, EqualCandidatesAreFiledAgain) {
  Prepare("A B");
  Mask(HS_KEYWORD, 0) = D_ST;
  Mask(HS_KEYWORD, 1) = D_ST;
  search->GetScorer().SetLimit(HintCombinationScorer::kStreet, 2);
  Search();
  ASSERT_EQ(Filed(), 2u);
  const CombinationList& where = results->GetCount() == 2 ? *results : search->GetSideList(2);
  ASSERT_EQ(where.GetCount(), 2u);
  for (std::uint64_t i = 0; i < 2; ++i) {
    ASSERT_EQ(where.GetAt(i).GetGroupCount(), 1u);
    EXPECT_EQ(where.GetAt(i).GetGroup(0).GetCount(), 2u);
  }
}

// A break after the first token: no group runs past it, so the two
// postal-code groups stay apart and the second exceeds the maximum of one.
TEST_F(HintCombinationSearchTest, BreaksEndGroupsAndMaximaCutBranches) {
  Prepare("A, B");
  Mask(HS_KEYWORD, 0) = C_PC;
  Mask(HS_KEYWORD, 1) = C_PC;
  search->GetScorer().SetLimit(HintCombinationScorer::kPostalCode, 1);
  Search();
  EXPECT_EQ(Filed(), 0u);
  // Without the break the two tokens form one group.
  Prepare("A B");
  Mask(HS_KEYWORD, 0) = C_PC;
  Mask(HS_KEYWORD, 1) = C_PC;
  search->GetScorer().SetLimit(HintCombinationScorer::kPostalCode, 1);
  Search();
  EXPECT_GE(Filed(), 1u);
}

TEST_F(HintCombinationSearchTest, StepCeilingUnwindsKeepingWhatWasFiled) {
  Prepare("A B C D E F");
  for (std::uint64_t t = 0; t < 6; ++t) Mask(HS_KEYWORD, t) = R_ORG | R_DEP | C_LO1 | C_CO;
  search->SetStepCeiling(50);
  Search();
  EXPECT_TRUE(search->CeilingReached());
  EXPECT_EQ(search->GetSteps(), 51u);
}

}  // namespace
}  // namespace QV
