// The marking of the saved snapshots of an Irish run.

#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// The Irish step over the saved match-state snapshots: the place where an
// Irish run marks its snapshots before the result count is settled; the
// base marks nothing.
void CountryProcessor::MarkIrishSnapshots() {}

}  // namespace QV
