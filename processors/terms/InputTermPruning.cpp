// The input terms that no accepted candidate holds leave the term rows of
// the elements (rows 0 to 6) before the term coverage is built over the
// accepted candidates.

#include "processors/base/CountryProcessor.h"

namespace QV {

void CountryProcessor::PruneInputTerms() { RestrictTermRowsToSelection(); }

}  // namespace QV
