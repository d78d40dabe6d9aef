// Locality builders of line templates (see LocalityTemplateBuilders.h).
#include "format/builders/LocalityTemplateBuilders.h"

#include "format/builders/AreaBuilders.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/builders/LevelEntries.h"
#include "format/context/FormatRuleTables.h"

namespace QV {

using namespace LevelEntries;

// The entry is looked up once and passed on unchecked, even when it is kAbsent; the empty result
// for a missing entry comes from BuildInOwnVariant.
void BuildLocalityByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                          ElementItemList& out) {
  BuildInOwnVariant(context, LocalityAt(context, mask), kLocalityGroup, BuildLocalityByVariant,
                    out);
}

void BuildStreetNumberThenLocality(const ElementBuilderContext& context, std::uint32_t streetMask,
                                   std::uint32_t localityMask, ElementItemList& out) {
  out.Clear();
  const std::uint64_t street = StreetAt(context, streetMask);
  // The entry is tested before its parts are counted, since kAbsent is no index. A street without
  // parts leaves `out` empty, so the locality then stands alone with no blank before it.
  if (street != kAbsent && context.Address()->GetStreetPartCount(street) > 0) {
    BuildStreetNumber(context, street, out);
  }
  // The blank is added only once a locality is known to exist, so a house number alone does not
  // end in one.
  if (LocalityAt(context, localityMask) != kAbsent) {
    Plus(out, SeparatorSpace());
    AppendBuilt(out, [&](ElementItemList& p) { BuildLocalityByLevel(context, localityMask, p); });
  }
}

void BuildBuildingPartsThenLocality(const ElementBuilderContext& context,
                                    std::uint32_t buildingMask, std::uint32_t localityMask,
                                    ElementItemList& out) {
  out.Clear();
  const std::uint64_t building = BuildingAt(context, buildingMask);
  if (building != kAbsent) {
    BuildBuildingParts(context, building, out);
    // Here the blank follows the parts before the locality is looked up: parts without a locality
    // leave it as the last item.
    Plus(out, SeparatorSpace());
  }
  if (LocalityAt(context, localityMask) != kAbsent) {
    AppendBuilt(out, [&](ElementItemList& p) { BuildLocalityByLevel(context, localityMask, p); });
  }
}

}  // namespace QV
