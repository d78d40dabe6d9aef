// The result-list steps at the end of a run: the post-processing restores
// the reference-id group limits unless the country takes it over, and the
// matched-result list receives exactly the run's results.

#include <gtest/gtest.h>

#include <memory>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class ResultListProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_pGroupStore;
  using CountryProcessor::m_results;
  using CountryProcessor::PostProcessResultLists;
  using CountryProcessor::SearchReferenceData;
  using CountryProcessor::WriteMatchedResults;

  bool SkipsResultMerging() override {
    ++m_iAsked;
    return m_bCountryTakesOver;
  }
  bool m_bCountryTakesOver = false;
  int m_iAsked = 0;
};

class ResultListStepsTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<ResultListProbe> Make() {
    AddParseCandidates(1);
    return std::make_unique<ResultListProbe>(Arguments(Country::kDEU, kProcessBatch));
  }
};

// A country whose own search replaced the generic one (asked once, when the
// search starts) leaves the result lists unmerged: the post-processing does
// not touch the limits its search left.
TEST_F(ResultListStepsTest, PostProcessingRestoresTheGroupLimitsUnlessTheCountrySearchedItself) {
  for (const bool takesOver : {false, true}) {
    auto p = Make();
    p->m_bCountryTakesOver = takesOver;
    p->SearchReferenceData();
    // Limits as a search leaves them after lowering them.
    p->m_pGroupStore->m_ui64FirstListWeight = 1;
    p->m_pGroupStore->m_ui64SecondListWeight = 2;
    p->m_pGroupStore->m_ui64IdRecordWeight = 3;
    p->PostProcessResultLists();
    EXPECT_EQ(p->m_iAsked, 1) << takesOver;
    // The group limit base of a processor is 4: 5 x 4, 10 and 20 x 4.
    EXPECT_EQ(p->m_pGroupStore->m_ui64FirstListWeight, takesOver ? 1u : 20u);
    EXPECT_EQ(p->m_pGroupStore->m_ui64SecondListWeight, takesOver ? 2u : 10u);
    EXPECT_EQ(p->m_pGroupStore->m_ui64IdRecordWeight, takesOver ? 3u : 80u);
  }
}

TEST_F(ResultListStepsTest, TheMatchedResultListHoldsExactlyTheResults) {
  auto p = Make();
  for (int i = 0; i < 3; ++i) matchedResults.AppendNew();  // a former run's records
  for (const char* street : {"CHAUSSEESTRASSE", "INVALIDENSTRASSE"}) {
    CandidateRecord& r = p->m_results.AppendNew();
    r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 2, Text(street));
  }
  p->WriteMatchedResults();
  ASSERT_EQ(matchedResults.Count(), 2u);
  EXPECT_EQ(Narrow(matchedResults[0].GetStreetElementList(0, 2).JoinText()), "CHAUSSEESTRASSE");
  EXPECT_EQ(Narrow(matchedResults[1].GetStreetElementList(0, 2).JoinText()), "INVALIDENSTRASSE");

  p->m_results.Clear();
  p->WriteMatchedResults();
  EXPECT_EQ(matchedResults.Count(), 0u) << "a run without results leaves none";
}

}  // namespace
}  // namespace QV
