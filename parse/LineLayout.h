// LineLayout: what each input line of a kind is expected to hold, judged
// only from the country and the number of lines of that kind.
//
// A record describes the lines of a list of L lines: entry j holds line j+1
// as {zones, expected element hints}. A table is a set of variants (each an
// array of records indexed by L) and a per-country variant index. Sixteen
// tables exist, four per line kind, chosen by the process mode and the
// optimisation level:
//
//     const LineLayoutTable* table = ChooseLineLayoutTable(kRecipientLayouts, mode, level);
//     if (table && lines <= 6) {
//       const LineLayoutRecord& r = *LookupLineLayout(*table, country, lines);
//       ... r.entries[k - 1] describes line k ...
//     }
//
// The tables are constant data built into the program; any number of
// threads may read them. The look-ups keep no state.
#ifndef QV_PARSE_LINELAYOUT_H
#define QV_PARSE_LINELAYOUT_H

#include <cstdint>

#include "parse/ElementHints.h"

namespace QV {

// The three parts of an address a line may belong to.
using ZoneMask = std::int32_t;
inline constexpr ZoneMask kRecipientZone = 1;
inline constexpr ZoneMask kDeliveryZone = 2;
inline constexpr ZoneMask kLocalityZone = 4;

// The hints that admit each zone when zones are pruned.
inline constexpr ElementHintMask kRecipientZoneHints = 0x4E0000;
inline constexpr ElementHintMask kDeliveryZoneHints = 0x181F000;
inline constexpr ElementHintMask kLocalityZoneHints = 0xFFF;
// What every line of a CHN address may hold: every element hint but the
// residue and the country-specific locality line.
inline constexpr ElementHintMask kAnyLineHintsChina = 0x1CFFFFF;

inline constexpr int kLineLayoutEntries = 10;
// The most lines a recipient, delivery or locality record describes, and the
// most formatted lines.
inline constexpr std::uint64_t kMaxLayoutLines = 6;
inline constexpr std::uint64_t kMaxFormattedLayoutLines = 10;

struct LineLayoutEntry {
  std::int32_t zones;
  ElementHintMask expectedHints;
};

struct LineLayoutRecord {
  LineLayoutEntry entries[kLineLayoutEntries];
};

// One table: `variants[v]` is the first of `recordCount` records of variant v
// (record L serves L lines); `countryVariant` has 256 entries, 0 to 250
// indexed by CountryIndex, 251 to 255 holding 0.
struct LineLayoutTable {
  const LineLayoutRecord* const* variants;
  std::int32_t variantCount;
  std::int32_t recordCount;
  const std::int32_t* countryVariant;
};

// The four tables of one line kind, by process mode and optimisation level.
struct LineLayoutGroup {
  const LineLayoutTable* standard;
  const LineLayoutTable* wide;
  const LineLayoutTable* narrow;
  const LineLayoutTable* certified;
};

extern const LineLayoutTable LocalityLayoutStandard, LocalityLayoutWide, LocalityLayoutNarrow,
    LocalityLayoutCertified;
extern const LineLayoutTable RecipientLayoutStandard, RecipientLayoutWide,
    RecipientLayoutNarrow, RecipientLayoutCertified;
extern const LineLayoutTable DeliveryLayoutStandard, DeliveryLayoutWide, DeliveryLayoutNarrow,
    DeliveryLayoutCertified;
extern const LineLayoutTable FormattedLayoutStandard, FormattedLayoutWide,
    FormattedLayoutNarrow, FormattedLayoutCertified;

extern const LineLayoutGroup kLocalityLayouts;
extern const LineLayoutGroup kRecipientLayouts;
extern const LineLayoutGroup kDeliveryLayouts;
extern const LineLayoutGroup kFormattedLayouts;

// The table of `group` for a parse: the certified one when the effective
// process mode is 0 (CERTIFIED), else by optimisation level (0 STANDARD,
// 1 WIDE, 2 NARROW); null for any other level outside the certified mode.
const LineLayoutTable* ChooseLineLayoutTable(const LineLayoutGroup& group,
                                             std::int32_t effectiveProcessMode,
                                             std::int32_t optimizationLevel) noexcept;

// Record `lineCount` of the variant that `table` gives `country`. The caller
// passes a country from 0 to 250 and a line count below the table's record
// count; anything else is refused with null rather than read out of bounds.
const LineLayoutRecord* LookupLineLayout(const LineLayoutTable& table, std::int32_t country,
                                         std::uint64_t lineCount) noexcept;

// Trims one line's expectations once the rule passes have seen the input.
// `kind` is the line list's InputLineKind. Delivery and formatted lines lose
// C_LO6 when only locality-line hints were found and C_LO6 is among them,
// unless the input format type is ALL (4) or unknown; then every zone the
// line's expected hints no longer admit is removed. Zones are only ever
// removed, and bits other than 1, 2, 4 stay.
void PruneLineZones(std::uint32_t kind, ElementHintMask foundHints,
                    ElementHintMask& expectedHints, ZoneMask& zones,
                    std::int32_t formatType) noexcept;

}  // namespace QV

#endif  // QV_PARSE_LINELAYOUT_H
