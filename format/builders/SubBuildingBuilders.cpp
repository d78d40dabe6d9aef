// Sub-building builders of line templates (see SubBuildingBuilders.h).
#include "format/builders/SubBuildingBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingBuilders.h"
#include "format/builders/BuildingVariantBuilders.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/builders/LevelEntries.h"
#include "format/builders/StreetBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {

using namespace LevelEntries;

namespace {

// BuildSubBuildingByLevel empties the list it fills, so it runs on the list AppendBuilt hands to
// the callback; calling it on `out` itself would drop the pieces already collected there.
void AppendSubBuilding(const ElementBuilderContext& context, std::uint32_t mask,
                       ElementItemList& out) {
  AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingByLevel(context, mask, p); });
}

// SB(1), SB(2) and a third piece (at mask 4, when `thirdPresent`), `s`
// before a piece only when an entry of a lower level exists.
template <typename Third>
void BuildSeparatedLevels(const ElementBuilderContext& context, const UniString& s,
                          bool thirdPresent, Third third, ElementItemList& out) {
  // This call also empties `out` on behalf of both public callers, so it has to come first and run
  // even when level 1 has no entry.
  BuildSubBuildingByLevel(context, 1, out);
  // The flags record that an entry exists, not that it produced text. With entries at 2 and at the
  // third piece but none at 1, SB(2) goes in without `s` and the third piece gets `s` because
  // `second` is set.
  const bool first = SubBuildingAt(context, 1) != kAbsent;
  const bool second = SubBuildingAt(context, 2) != kAbsent;
  if (second) {
    if (first) Plus(out, s);
    AppendSubBuilding(context, 2, out);
  }
  if (thirdPresent) {
    if (first || second) Plus(out, s);
    AppendBuilt(out, third);
  }
}

// SB(lower), then " " and SB(upper) when a sub-building at `upper` exists,
// as one group appended to `out`.
void AppendSubBuildingGroup(const ElementBuilderContext& context, std::uint32_t lower,
                            std::uint32_t upper, ElementItemList& out) {
  // The pair is collected apart, so the blank between its two halves is placed by looking at the
  // pair's own items and not at what `out` already ends with.
  ElementItemList group(out.GetAllocator());
  BuildSubBuildingByLevel(context, lower, group);
  if (SubBuildingAt(context, upper) != kAbsent) {
    Plus(group, SeparatorSpace());
    AppendSubBuilding(context, upper, group);
  }
  Append(out, group);
}

}  // namespace

void BuildSubBuildingByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                             ElementItemList& out) {
  // The entry is looked up here and its variant is chosen within kSubBuildingGroup. A missing
  // entry is handed on as kAbsent, and the result is then an empty list.
  BuildInOwnVariant(context, SubBuildingAt(context, mask), kSubBuildingGroup,
                    BuildSubBuildingByVariant, out);
}

void BuildSubBuildingPair(const ElementBuilderContext& context, std::uint32_t u1, std::uint32_t u2,
                          const UniString& s, ElementItemList& out) {
  // Fills `out` from empty; the second piece must therefore go through AppendSubBuilding, which
  // keeps the first.
  BuildSubBuildingByLevel(context, u1, out);
  if (SubBuildingAt(context, u2) != kAbsent) {
    Plus(out, s);
    AppendSubBuilding(context, u2, out);
  }
}

void BuildSubBuildingsAllLevels(const ElementBuilderContext& context, ElementItemList& out) {
  BuildSubBuildingPair(context, 1, 2, SeparatorSpace(), out);
  // Added without asking whether level 4 or 8 exists; the Minus at the end takes the blank away
  // again when neither adds anything.
  Plus(out, SeparatorSpace());
  AppendSubBuildingGroup(context, 4, 8, out);
  Minus(out, SeparatorSpace());
}

void BuildSubBuildingsSeparated(const ElementBuilderContext& context, const UniString& s,
                                ElementItemList& out) {
  // The callback builds into a list of its own, so SB(4) may use the emptying builder directly.
  BuildSeparatedLevels(
      context, s, SubBuildingAt(context, 4) != kAbsent,
      [&](ElementItemList& p) { BuildSubBuildingByLevel(context, 4, p); }, out);
}

void BuildSubBuildingPairThenThirdBuilding(const ElementBuilderContext& context, const UniString& s,
                                           ElementItemList& out) {
  // Same separator rule as BuildSubBuildingsSeparated, but the third piece and its presence test
  // both come from the Building entries. The two must look at the same mask, or `s` would be set
  // for a piece that is not written.
  BuildSeparatedLevels(
      context, s, BuildingAt(context, 4) != kAbsent,
      [&](ElementItemList& p) { BuildBuildingByLevel(context, 4, p); }, out);
}

void BuildStreetNumberThenSubBuilding(const ElementBuilderContext& context, std::uint32_t u,
                                      const UniString& s, ElementItemList& out) {
  // Needed because the street branch may be skipped and AppendSubBuilding only adds to what is
  // there.
  out.Clear();
  const std::uint64_t street = StreetAt(context, 1);
  // The kAbsent test comes first so that the part count is not asked for an index that stands for
  // no entry.
  if (street != kAbsent && context.Address()->GetStreetPartCount(street) > 0) {
    BuildStreetNumber(context, street, out);
    Plus(out, s);
  }
  AppendSubBuilding(context, u, out);
  // The blank goes before `s`: a list ending in `s` and then a blank loses both, while the reverse
  // order would stop at the blank and leave `s` behind.
  Minus(out, SeparatorSpace());
  Minus(out, s);
}

void BuildStreetPairThenSubBuildings(const ElementBuilderContext& context, const UniString& s,
                                     ElementItemList& out) {
  BuildStreetPair(context, s, out);
  // `s` is added whether or not a sub-building follows. The final Minus takes away a blank only,
  // so any other `s` remains at the end when both levels are absent.
  Plus(out, s);
  AppendSubBuildingGroup(context, 1, 2, out);
  Minus(out, SeparatorSpace());
}

void BuildStreetNameNumberSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                       std::uint32_t u1, std::uint32_t u2, const UniString& s,
                                       ElementItemList& out) {
  out.Clear();
  const std::uint64_t street = StreetAt(context, n);
  if (street != kAbsent) {
    // The street name uses the variant chosen for this very entry, while the number below depends
    // only on the entry having parts; a street without parts gives its name alone.
    BuildStreetNameByVariant(context, street, context.SelectVariant(kStreetGroup, street), out);
    if (context.Address()->GetStreetPartCount(street) > 0) {
      Plus(out, SeparatorSpace());
      AppendBuilt(out, [&](ElementItemList& p) { BuildStreetNumber(context, street, p); });
    }
  }
  if (SubBuildingAt(context, u1) != kAbsent) {
    Plus(out, SeparatorSpace());
    AppendSubBuilding(context, u1, out);
  }
  const std::uint64_t second = SubBuildingAt(context, u2);
  // The second sub-building contributes its parts and not its name, so an entry that has a name
  // but no parts adds neither `s` nor text.
  if (second != kAbsent && context.Address()->GetSubBuildingPartCount(second) > 0) {
    Plus(out, s);
    AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingParts(context, second, p); });
  }
}

}  // namespace QV
