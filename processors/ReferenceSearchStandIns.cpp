// Services the reference search calls that other steps of the search bring:
// each keeps the search running with the least behaviour until its own
// step replaces it.

#include "processors/CountryProcessor.h"

namespace QV {

// Stand-in: the row-0 term keys are recomposed from their "@" parts once the
// input terms learn it (match records); until then they stay as built.
void CountryProcessor::RecomposeMarkedKeys() {}

// Stand-in: the reference id lists arrive with the processor steps.
void CountryProcessor::ClearReferenceIdLists() {}

}  // namespace QV
