// Small services of the reference search: the marked street keys and the
// reference id lists.

#include "processors/base/CountryProcessor.h"

namespace QV {

// The street terms' keys are rebuilt from their parts where a part carries
// its "@" form.
void CountryProcessor::RecomposeMarkedKeys() {
  InputTermRow& streets = m_inputTermRows[kTermStreet];
  for (std::uint64_t i = 0; i < streets.Count(); ++i) streets[i].BuildOverrideKey();
}

// The id lists of the current reference record (primary and secondary
// ids, the sub-entry bytes and the work block's lists) are emptied and
// their buffers given back.
void CountryProcessor::ClearReferenceIdLists() {
  m_primaryIds.ReleaseStorage();
  m_secondaryIds.ReleaseStorage();
  m_subEntryBytes.ReleaseStorage();
  m_referenceWork.Release();
}

}  // namespace QV
