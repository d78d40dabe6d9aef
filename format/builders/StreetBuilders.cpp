// Street builders of line templates (see StreetBuilders.h).
#include "format/builders/StreetBuilders.h"

#include <string>

#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingBuilders.h"
#include "format/builders/BuildingVariantBuilders.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/DeliveryServiceBuilders.h"
#include "format/builders/DeliveryServiceLineBuilders.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/builders/LevelEntries.h"
#include "format/builders/LocalityTemplateBuilders.h"
#include "format/builders/StreetLayoutBuilders.h"
#include "format/builders/SubBuildingBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {

using namespace LevelEntries;

namespace {

// The layout builder fills a piece of its own, which is then appended; given `out` directly, it
// would replace what is already there.
void AppendStreet(const ElementBuilderContext& context, std::uint32_t mask, ElementItemList& out) {
  AppendBuilt(out, [&](ElementItemList& p) { BuildStreetLayoutByLevel(context, mask, p); });
}

// Passes on the result of AppendBuilt, which BuildStreetThenSubBuildingPair uses to decide whether
// a blank follows.
bool AppendSubBuilding(const ElementBuilderContext& context, std::uint32_t mask,
                       ElementItemList& out) {
  return AppendBuilt(out, [&](ElementItemList& p) { BuildSubBuildingByLevel(context, mask, p); });
}

void AppendLocality(const ElementBuilderContext& context, std::uint32_t mask,
                    ElementItemList& out) {
  AppendBuilt(out, [&](ElementItemList& p) { BuildLocalityByLevel(context, mask, p); });
}

// S(first) s S(second) ... with no trailing s.
void BuildStreetsJoined(const ElementBuilderContext& context,
                        std::initializer_list<std::uint32_t> masks, const UniString& s,
                        ElementItemList& out) {
  out.Clear();
  for (std::uint32_t mask : masks) {
    // Adding `s` before each street is harmless on an empty list and after another `s`. With the
    // middle one of three streets absent, the result is first, `s`, third.
    Plus(out, s);
    AppendStreet(context, mask, out);
  }
  // Needed when the last street is absent and the `s` added for it is left at the end.
  Minus(out, s);
}

// S(n) when the street at n exists; false (and `out` empty) without it.
bool BuildRequiredStreet(const ElementBuilderContext& context, std::uint32_t n,
                         ElementItemList& out) {
  out.Clear();
  // Callers stop on false, so a missing street also drops the sub-buildings that would follow it.
  if (StreetAt(context, n) == kAbsent) return false;
  BuildStreetLayoutByLevel(context, n, out);
  return true;
}

// S(n) required, then the sub-buildings of `masks`, a blank before each one
// that gave items, no trailing blank.
void BuildStreetThenSubBuildingLevels(const ElementBuilderContext& context, std::uint32_t n,
                                      std::initializer_list<std::uint32_t> masks,
                                      ElementItemList& out) {
  if (!BuildRequiredStreet(context, n, out)) return;
  // One list is reused for all levels; the builder refills it each time, so the count below speaks
  // for the current level alone.
  ElementItemList piece(out.GetAllocator());
  for (std::uint32_t mask : masks) {
    BuildSubBuildingByLevel(context, mask, piece);
    // Testing the built piece rather than the entry also skips a sub-building that exists but
    // writes nothing.
    if (piece.Count() == 0) continue;
    Plus(out, SeparatorSpace());
    Append(out, piece);
  }
  Minus(out, SeparatorSpace());
}

// Builds the level-1 building and sub-buildings of BuildBuildingsAndSubBuildings
// with blanks, without a trailing blank.
void BuildBuildingBlock(const ElementBuilderContext& context, ElementItemList& out) {
  BuildBuildingsAndSubBuildings(context, SeparatorSpace(), out);
  Minus(out, SeparatorSpace());
}

// Appends `s` and `block` when the list or the block is not empty.
void AppendBlockAfter(ElementItemList& out, const ElementItemList& block, const UniString& s) {
  // A block after an empty list gets no `s`, since Plus adds none there. An empty block after a
  // non-empty list does leave `s` at the end, and callers that don't want it must remove it.
  if (out.Count() == 0 && block.Count() == 0) return;
  Plus(out, s);
  Append(out, block);
}

// The required street at n, then the parts a builder writes for the entry at
// `unit`, a blank, the street.
template <typename Parts>
void BuildPartsThenStreet(const ElementBuilderContext& context, std::uint64_t unit, std::uint32_t n,
                          Parts parts, ElementItemList& out) {
  out.Clear();
  // The street is required: without it the parts of `unit` are not written either, even if that
  // entry exists.
  if (StreetAt(context, n) == kAbsent) return;
  if (unit != kAbsent) {
    parts(context, unit, out);
    // If the entry wrote no parts, the list is still empty and no blank is added, so the street
    // stands first.
    Plus(out, SeparatorSpace());
  }
  AppendStreet(context, n, out);
}

// Compares code units exactly, with no folding of case or width. The lengths are compared first so
// that the comparison never reads past the shorter text.
bool SameText(const UniString& a, const UniString& b) {
  const std::uint32_t n = a.GetUnitLength();
  if (n != b.GetUnitLength()) return false;
  return std::char_traits<char16_t>::compare(a.GetUnits(), b.GetUnits(), n) == 0;
}

}  // namespace

// The one place where a street's layout is chosen. The other builders here reach it directly or
// through AppendStreet, except BuildStreetNameNumberPair, which fixes its own form.
void BuildStreetLayoutByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                              ElementItemList& out) {
  BuildInOwnVariant(context, StreetAt(context, mask), kStreetGroup, BuildStreetByLayout, out);
}

// Either street may be absent; the other then stands alone without `s`.
void BuildStreetPair(const ElementBuilderContext& context, const UniString& s,
                     ElementItemList& out) {
  BuildStreetsJoined(context, {1, 2}, s, out);
}

// Mask 4 is level 3, so the deeper street is written before the level-2 one.
void BuildThirdAndSecondStreet(const ElementBuilderContext& context, const UniString& s,
                               ElementItemList& out) {
  BuildStreetsJoined(context, {4, 2}, s, out);
}

// With both streets, the first gives only its name and the second its name and number: name 1,
// `s`, name 2, blank, number 2. With only the first street, that one is written with its number
// instead.
void BuildStreetNameNumberPair(const ElementBuilderContext& context, const UniString& s,
                               ElementItemList& out) {
  out.Clear();
  const std::uint64_t a = StreetAt(context, 1);
  const std::uint64_t b = StreetAt(context, 2);
  if (a != kAbsent) {
    BuildStreetName(context, a, out);
    Plus(out, s);
  }
  if (b == kAbsent) {
    // This call gets `out` itself and not a piece: the name and `s` written above must be
    // replaced, or the name would appear twice, so it relies on the builder emptying its list. `a`
    // may be kAbsent here as well.
    BuildStreetNameThenNumber(context, a, SeparatorSpace(), out);
  } else {
    AppendBuilt(out, [&](ElementItemList& p) {
      BuildStreetNameThenNumberIfAny(context, b, SeparatorSpace(), p);
    });
  }
  Minus(out, s);
}

// `n` selects the sub-building here, while the street is always the level-1 one. Neither is
// required; the final Minus drops the blank left when there is no street.
void BuildSubBuildingThenStreet(const ElementBuilderContext& context, std::uint32_t n,
                                ElementItemList& out) {
  BuildSubBuildingByLevel(context, n, out);
  Plus(out, SeparatorSpace());
  AppendStreet(context, 1, out);
  Minus(out, SeparatorSpace());
}

// `n` selects the street, which is required, and the sub-building is always the level-1 one. The
// blank is added before the sub-building is looked up, so Minus has to take it back when nothing
// follows.
void BuildStreetThenSubBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                ElementItemList& out) {
  if (!BuildRequiredStreet(context, n, out)) return;
  Plus(out, SeparatorSpace());
  AppendSubBuilding(context, 1, out);
  Minus(out, SeparatorSpace());
}

// Works like BuildStreetThenSubBuilding, but reads the sub-building at mask 0x8000 instead of
// level 1.
void BuildStreetThenMarkerSubBuilding(const ElementBuilderContext& context, std::uint32_t n,
                                      ElementItemList& out) {
  if (!BuildRequiredStreet(context, n, out)) return;
  Plus(out, SeparatorSpace());
  AppendSubBuilding(context, 0x8000, out);
  Minus(out, SeparatorSpace());
}

void BuildStreetThenSubBuildingPair(const ElementBuilderContext& context, std::uint32_t n,
                                    ElementItemList& out) {
  if (!BuildRequiredStreet(context, n, out)) return;
  Plus(out, SeparatorSpace());
  // The second blank depends on the first sub-building having given items. If only the second
  // exists, the result is street, blank, second; if neither does, the closing Minus removes the
  // single blank.
  if (AppendSubBuilding(context, 1, out)) Plus(out, SeparatorSpace());
  AppendSubBuilding(context, 2, out);
  Minus(out, SeparatorSpace());
}

// Masks 1, 2, 4 and 8 are the first four levels, written in that order after a required street.
void BuildStreetThenSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                 ElementItemList& out) {
  BuildStreetThenSubBuildingLevels(context, n, {1, 2, 4, 8}, out);
}

// The sub-buildings are collected first, joined by blanks, so that `s` appears once, between the
// street and the whole group. The street is optional: without it the group stands alone.
void BuildStreetThenSubBuildingList(const ElementBuilderContext& context, std::uint32_t n,
                                    const UniString& s, ElementItemList& out) {
  ElementItemList units(out.GetAllocator());
  BuildSubBuildingByLevel(context, 1, units);
  for (std::uint32_t mask : {2u, 4u}) {
    Plus(units, SeparatorSpace());
    AppendSubBuilding(context, mask, units);
  }
  BuildStreetLayoutByLevel(context, n, out);
  // Tested on the collected group, so a street without sub-buildings does not end in `s`.
  if (units.Count() > 0) Plus(out, s);
  Append(out, units);
}

// Unlike BuildStreetThenSubBuildingList, `s` stands before each sub-building and not just before
// the group. A street with sub-buildings at masks 1 and 4 gives street, `s`, first, `s`, third.
void BuildStreetThenSubBuildingsSeparated(const ElementBuilderContext& context, std::uint32_t n,
                                          const UniString& s, ElementItemList& out) {
  BuildStreetLayoutByLevel(context, n, out);
  for (std::uint32_t mask : {1u, 2u, 4u}) {
    if (SubBuildingAt(context, mask) == kAbsent) continue;
    Plus(out, s);
    AppendSubBuilding(context, mask, out);
  }
}

// `s` serves twice: between street and building, and inside the building group. It is not removed
// at the end, so a street without a building keeps it.
void BuildStreetThenBuildingWithSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                             std::uint32_t m, const UniString& s,
                                             ElementItemList& out) {
  BuildStreetLayoutByLevel(context, n, out);
  Plus(out, s);
  AppendBuilt(out, [&](ElementItemList& p) { BuildBuildingWithSubBuildings(context, m, s, p); });
}

// The second street is always the level-2 one, whatever `n` is. If it is absent, the second Plus
// finds `s` already last and adds no other.
void BuildStreetPairThenBuildingWithSubBuildings(const ElementBuilderContext& context,
                                                 std::uint32_t n, std::uint32_t m,
                                                 const UniString& s, ElementItemList& out) {
  BuildStreetLayoutByLevel(context, n, out);
  Plus(out, s);
  AppendStreet(context, 2, out);
  Plus(out, s);
  AppendBuilt(out, [&](ElementItemList& p) { BuildBuildingWithSubBuildings(context, m, s, p); });
}

// Blanks join the items inside the building group, and `s` only sets the group off from the
// street.
void BuildStreetThenBuildingGroup(const ElementBuilderContext& context, std::uint32_t n,
                                  std::uint32_t m, const UniString& s, ElementItemList& out) {
  BuildStreetLayoutByLevel(context, n, out);
  ElementItemList group(out.GetAllocator());
  BuildBuildingWithSubBuildings(context, m, SeparatorSpace(), group);
  Minus(group, SeparatorSpace());
  AppendBlockAfter(out, group, s);
  // With an empty group, the `s` after the street is still the last item. This removes it only if
  // `s` is itself a blank; a separator such as ", " stays.
  Minus(out, SeparatorSpace());
}

// The block is trimmed before it is appended, but the whole list is not: with an empty block the
// street keeps its `s`, even a blank one.
void BuildStreetThenBuildingsAndSubBuildings(const ElementBuilderContext& context, std::uint32_t n,
                                             const UniString& s, ElementItemList& out) {
  BuildStreetLayoutByLevel(context, n, out);
  ElementItemList block(out.GetAllocator());
  BuildBuildingBlock(context, block);
  AppendBlockAfter(out, block, s);
}

// Absent pieces cause no doubled `s`: each Plus, including the one inside AppendBlockAfter, adds
// nothing when `s` is already last. With only street 1 and a block, the result is street, `s`,
// block.
void BuildStreetPairThenBuildingsAndSubBuildings(const ElementBuilderContext& context,
                                                 const UniString& s, ElementItemList& out) {
  BuildStreetLayoutByLevel(context, 1, out);
  Plus(out, s);
  AppendStreet(context, 2, out);
  Plus(out, s);
  ElementItemList block(out.GetAllocator());
  BuildBuildingBlock(context, block);
  AppendBlockAfter(out, block, s);
  // Takes off a trailing blank only, so an `s` with another value remains when no building block
  // follows.
  Minus(out, SeparatorSpace());
}

void BuildStreetThenLocality(const ElementBuilderContext& context, std::uint32_t n, std::uint32_t m,
                             const UniString& s, ElementItemList& out) {
  BuildStreetLayoutByLevel(context, n, out);
  Plus(out, s);
  AppendLocality(context, m, out);
  // Drops the `s` left after a street when there is no locality at `m`.
  Minus(out, s);
}

void BuildStreetThenDependentLocalities(const ElementBuilderContext& context, std::uint32_t n,
                                        const UniString& s, ElementItemList& out) {
  BuildStreetLayoutByLevel(context, n, out);
  for (std::uint32_t mask : {2u, 4u}) {
    // Checked before `s` is added, so an absent level leaves no separator behind and nothing needs
    // removing at the end.
    if (LocalityAt(context, mask) == kAbsent) continue;
    Plus(out, s);
    AppendLocality(context, mask, out);
  }
}

// Masks 0x4000 and 0x8000 are read in that order, and either may be absent.
void BuildMarkerStreets(const ElementBuilderContext& context, const UniString& s,
                        ElementItemList& out) {
  BuildStreetsJoined(context, {0x4000, 0x8000}, s, out);
}

// The two streets of BuildMarkerStreets come first and the street at `n` last; absent ones leave
// neither a gap nor a doubled `s`.
void BuildMarkerStreetsThenStreet(const ElementBuilderContext& context, std::uint32_t n,
                                  const UniString& s, ElementItemList& out) {
  BuildStreetsJoined(context, {0x4000, 0x8000, n}, s, out);
}

// The building and its sub-buildings count as one block: `s` stands before the block, and
// sub-buildings follow the building without a separator. With every entry present, the order is
// locality, `s`, street, `s`, building, first, second. The locality is the one at mask 0x80.
void BuildLocalityStreetBuildingSubBuildings(const ElementBuilderContext& context,
                                             const UniString& s, ElementItemList& out) {
  BuildLocalityByLevel(context, 0x80, out);
  Plus(out, s);
  AppendStreet(context, 1, out);
  const std::uint64_t building = BuildingAt(context, 1);
  const std::uint64_t first = SubBuildingAt(context, 1);
  const std::uint64_t second = SubBuildingAt(context, 2);
  if (building != kAbsent) {
    Plus(out, s);
    AppendBuilt(out, [&](ElementItemList& p) {
      BuildBuildingByVariant(context, building, context.SelectVariant(kBuildingGroup, building), p);
    });
  }
  // Takes an entry index, not a mask, and selects the variant for it directly, so callers must
  // have ruled out kAbsent.
  auto appendUnit = [&](std::uint64_t unit) {
    AppendBuilt(out, [&](ElementItemList& p) {
      BuildSubBuildingByVariant(context, unit, context.SelectVariant(kSubBuildingGroup, unit), p);
    });
  };
  if (first != kAbsent) {
    // With a building, `s` is already in front of the block; only without one does the first
    // sub-building need its own.
    if (building == kAbsent) Plus(out, s);
    appendUnit(first);
  }
  if (second != kAbsent) {
    // The second sub-building goes without `s` only when both the building and the first one
    // exist. Without a building, the result is street, `s`, first, `s`, second.
    if (building == kAbsent || first == kAbsent) Plus(out, s);
    appendUnit(second);
  }
  Minus(out, s);
}

void BuildDeliveryServiceThenStreet(const ElementBuilderContext& context, std::uint32_t d,
                                    std::uint32_t n, const UniString& s, ElementItemList& out) {
  out.Clear();
  const bool service = DeliveryServiceAt(context, d) != kAbsent;
  const bool street = StreetAt(context, n) != kAbsent;
  if (service) BuildDeliveryServiceByLevel(context, d, out);
  // `s` is tied to the street, so a delivery service alone has none after it; a street alone has
  // none before it, as the list is still empty.
  if (street) {
    Plus(out, s);
    AppendStreet(context, n, out);
  }
}

void BuildStreetThenDeliveryService(const ElementBuilderContext& context, std::uint32_t n,
                                    std::uint32_t d, const UniString& s, ElementItemList& out) {
  BuildStreetLayoutByLevel(context, n, out);
  // Returning before Plus keeps a street without a delivery service free of a trailing `s`.
  if (DeliveryServiceAt(context, d) == kAbsent) return;
  Plus(out, s);
  AppendBuilt(out, [&](ElementItemList& p) { BuildDeliveryServiceByLevel(context, d, p); });
}

// A blank joins the two delivery services, and `s` parts them from the street. `s` is not removed,
// so it stays last when the street is absent.
void BuildDeliveryServicePairThenStreet(const ElementBuilderContext& context, std::uint32_t d1,
                                        std::uint32_t d2, std::uint32_t n, const UniString& s,
                                        ElementItemList& out) {
  BuildDeliveryServicePairByLevels(context, d1, d2, SeparatorSpace(), out);
  Plus(out, s);
  AppendStreet(context, n, out);
}

// The sub-building is optional and the street required; the shared template supplies the blank
// between them.
void BuildSubBuildingPartsThenStreet(const ElementBuilderContext& context, std::uint32_t u,
                                     std::uint32_t n, ElementItemList& out) {
  BuildPartsThenStreet(context, SubBuildingAt(context, u), n, BuildSubBuildingParts, out);
}

// The same form as BuildSubBuildingPartsThenStreet, with the parts of the building at `b` in
// front.
void BuildBuildingPartsThenStreet(const ElementBuilderContext& context, std::uint32_t b,
                                  std::uint32_t n, ElementItemList& out) {
  BuildPartsThenStreet(context, BuildingAt(context, b), n, BuildBuildingParts, out);
}

// Writes the sub-building parts, then the street, and avoids doubling `s` when the street's first
// part brings that text itself. Without a street, nothing is written.
void BuildSubBuildingPartsJoinedToStreet(const ElementBuilderContext& context, std::uint32_t n,
                                         std::uint32_t u, const UniString& s,
                                         ElementItemList& out) {
  out.Clear();
  const std::uint64_t street = StreetAt(context, n);
  if (street == kAbsent) return;
  const AddressRecord& r = *context.Address();
  const std::uint64_t unit = SubBuildingAt(context, u);
  if (unit != kAbsent) BuildSubBuildingParts(context, unit, out);
  // The count guards the access to part 0. A street without parts also gets no `s`, so it follows
  // the sub-building directly.
  if (r.GetStreetPartCount(street) > 0) {
    const UniString lead = r.GetStreetPartElementList(street, 0, 2).JoinText();
    // With `s` "/" and a first part whose list 2 is "/", nothing is added here. With any other
    // text there, "/" goes between, provided the sub-building wrote something.
    if (!SameText(lead, s)) Plus(out, s);
  }
  AppendStreet(context, n, out);
}

}  // namespace QV
