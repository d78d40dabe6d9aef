// A processor probe and fixture for the value-writer tests: one processor,
// result record 0 and a match state with one row, reset for each country.

#ifndef QV_TESTS_PROCESSORS_VALUEWRITERTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_VALUEWRITERTESTSUPPORT_H

#include <memory>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

class ValueWriterProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_eCountry;
  using CountryProcessor::m_results;
  using CountryProcessor::m_settings;
};

class ValueWriterFixture : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    probe = std::make_unique<ValueWriterProbe>(Arguments(Country::kDEU, kProcessBatch));
    probe->m_results.AppendNew();
    Make(Country::kDEU);
  }
  // A fresh result, match state, status and flag words for `country`.
  void Make(std::int32_t country) {
    probe->m_eCountry = country;
    probe->SetStatus(0);
    probe->m_ui32ElementFlags = 0;
    probe->m_ui32RunFlags = 0;
    Result().Clear();
    state.Reset();
    state.ClearRows();
    state.m_rows.AppendNew();
  }
  CandidateRecord& Result() { return probe->m_results[0]; }
  ElementMatch& Match(std::uint64_t row, std::int64_t kind) { return state.m_rows[row].m_aMatches[kind]; }

  std::unique_ptr<ValueWriterProbe> probe;
  MatchState state{&allocator};
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_VALUEWRITERTESTSUPPORT_H
