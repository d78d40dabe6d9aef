// The splits and tidying passes of the element texts that the input steps
// and the line classification start.

#include "altengine/FreeformPreparation.h"

namespace QV {

// Stand-in: building and sub-building texts are not split into their
// components yet.
void FreeformPreparation::SplitBuildingComponents(std::uint64_t) {}
void FreeformPreparation::SplitSubBuildingComponents(std::uint64_t) {}

// Stand-in: repeated provinces and localities are not moved yet.
void FreeformPreparation::MoveRepeatedProvinces() {}
void FreeformPreparation::MoveRepeatedLocalities() {}

}  // namespace QV
