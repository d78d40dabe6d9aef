// The word list of BuildingStreetHints and its registration.

#include "cjk/chn/keywords/BuildingStreetHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace BuildingStreetHints {

// The words, then the empty string that ends the list.
const UniString s_akusBuildingSTHintsSorted[] = {
    Keyword(u"影院后胡同"),
    UniString()};
static_assert(std::size(s_akusBuildingSTHintsSorted) == s_kstBuildingSTHintsSortedCount + 1);

}  // namespace BuildingStreetHints

void KeywordRegistry::RegisterBuildingStreetHints() {
  RegisterList(*this, BuildingStreetHints::s_akusBuildingSTHintsSorted, "Building hints which are used to split from street", "s_akusBuildingSTHintsSorted");
}

}  // namespace QV
