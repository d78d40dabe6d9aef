// The second result list of the address object: a plain copy of every
// result record of the run.

#include "processors/base/CountryProcessor.h"

namespace QV {

void CountryProcessor::WriteResultCopies() {
  if (m_pResultCopies == nullptr) return;
  m_pResultCopies->Clear();
  for (std::uint64_t i = 0; i < m_results.Count(); ++i) {
    m_pResultCopies->AppendNew().Assign(m_results[i]);
  }
}

}  // namespace QV
