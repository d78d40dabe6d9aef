// The splits and tidying passes of the element texts that the input steps
// and the line classification start.

#include "altengine/FreeformPreparation.h"

namespace QV {

// Stand-in: the street-text split (street words, landmark commas, house
// numbers) is not built yet; street texts stay as loaded.
void FreeformPreparation::SplitStreetText(std::uint64_t) {}

// Stand-in: building and sub-building texts are not split into their
// components yet.
void FreeformPreparation::SplitBuildingComponents(std::uint64_t) {}
void FreeformPreparation::SplitSubBuildingComponents(std::uint64_t) {}

// Stand-in: the street and organisation lists are not reordered, packed or
// cleared of landmarks yet, and repeated provinces and localities stay.
void FreeformPreparation::ReverseStreets() {}
void FreeformPreparation::PackStreets() {}
void FreeformPreparation::SeparateLandmarks() {}
void FreeformPreparation::MoveRepeatedProvinces() {}
void FreeformPreparation::MoveRepeatedLocalities() {}

}  // namespace QV
