/*
 * Picks the layout record for a country and line count, and trims a line's expectations against
 * the hints found. A caller first chooses a table from a line kind's group, then looks up the
 * record in it; both steps answer null when nothing fits. Pruning works separately, on values the
 * caller holds.
 */
#include "parse/LineLayout.h"

#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// The initialisers are positional and must follow the field order standard, wide, narrow,
// certified.
const LineLayoutGroup kLocalityLayouts = {&LocalityLayoutStandard, &LocalityLayoutWide,
                                          &LocalityLayoutNarrow, &LocalityLayoutCertified};
const LineLayoutGroup kRecipientLayouts = {&RecipientLayoutStandard, &RecipientLayoutWide,
                                           &RecipientLayoutNarrow, &RecipientLayoutCertified};
const LineLayoutGroup kDeliveryLayouts = {&DeliveryLayoutStandard, &DeliveryLayoutWide,
                                          &DeliveryLayoutNarrow, &DeliveryLayoutCertified};
const LineLayoutGroup kFormattedLayouts = {&FormattedLayoutStandard, &FormattedLayoutWide,
                                           &FormattedLayoutNarrow, &FormattedLayoutCertified};

const LineLayoutTable* ChooseLineLayoutTable(const LineLayoutGroup& group,
                                             std::int32_t effectiveProcessMode,
                                             std::int32_t optimizationLevel) noexcept {
  if (effectiveProcessMode == 0) return group.certified;
  switch (optimizationLevel) {
    case 0: return group.standard;
    case 1: return group.wide;
    case 2: return group.narrow;
    default: return nullptr;
  }
}

const LineLayoutRecord* LookupLineLayout(const LineLayoutTable& table, std::int32_t country,
                                         std::uint64_t lineCount) noexcept {
  if (country < 0 || country > kMaxCountryIndex) return nullptr;
  // A table with 7 records serves 0 to 6 lines.
  if (lineCount >= static_cast<std::uint64_t>(table.recordCount)) return nullptr;
  const std::int32_t variant = table.countryVariant[country];
  if (variant < 0 || variant >= table.variantCount) return nullptr;
  return table.variants[variant] + lineCount;
}

void PruneLineZones(std::uint32_t kind, ElementHintMask foundHints,
                    ElementHintMask& expectedHints, ZoneMask& zones,
                    std::int32_t formatType) noexcept {
  const bool narrows = (kind == LINE_DELIVERY || kind == LINE_FORMATTED) &&
                       formatType >= 0 && formatType <= 5 && formatType != 4;
  // Expected hints are trimmed before the zones so that a zone can fall with its last hint: R_ORG
  // | C_LO6 with zones 5 becomes R_ORG with zones 1.
  if (narrows && foundHints != 0 && (foundHints & ~kLocalityZoneHints) == 0 &&
      (foundHints & C_LO6) != 0)
    expectedHints &= ~C_LO6;
  if ((expectedHints & kRecipientZoneHints) == 0) zones &= ~kRecipientZone;
  if ((expectedHints & kDeliveryZoneHints) == 0) zones &= ~kDeliveryZone;
  if ((expectedHints & kLocalityZoneHints) == 0) zones &= ~kLocalityZone;
}

}  // namespace QV
