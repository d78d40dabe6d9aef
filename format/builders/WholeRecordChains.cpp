// Whole-record chains (see WholeRecordChains.h).
#include "format/builders/WholeRecordChains.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingVariantBuilders.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/ContactBuilders.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/builders/LevelEntries.h"

namespace QV {

using namespace LevelEntries;

namespace {

// The order of the bits is the order of the output, and all the chains that walk the levels
// through ForEachLevel share it.
constexpr std::uint32_t kAllLevels[6] = {1, 2, 4, 8, 16, 32};

// Calls `visit` with the entry of every level bit that finds one.
template <typename Find, typename Visit>
void ForEachLevel(const ElementBuilderContext& context, Find find, Visit visit) {
  for (std::uint32_t mask : kAllLevels) {
    const std::uint64_t e = find(context, mask);
    if (e != kAbsent) visit(e);
  }
}

// The separator text recorded in `slot`, as a distinct separator item.
void PlusRecorded(const ElementBuilderContext& context, std::uint32_t slot, ElementItemList& out) {
  Plus(out, AddressRecord::SeparatorTextOfCode(context.Address()->GetSeparatorCode(slot)));
}

// The first of `slots` whose condition holds, recorded, then `group`.
void AppendAfterRecorded(const ElementBuilderContext& context,
                         std::initializer_list<std::pair<bool, std::uint32_t>> slots,
                         const ElementItemList& group, ElementItemList& out) {
  // The slots are listed from the nearest preceding group to the farthest, and the loop stops at
  // the first that holds, so one separator at most is written. When no condition holds, the group
  // follows directly with no separator.
  for (const auto& [condition, slot] : slots) {
    if (!condition) continue;
    PlusRecorded(context, slot, out);
    break;
  }
  Append(out, group);
}

// The joined parts of a sub-building, trimmed when they hold a blank, as
// one item of kind 0 (even when empty).
void AppendUnitPartsItem(const ElementBuilderContext& context, std::uint64_t unit,
                         ElementItemList& out) {
  ElementItemList parts(out.GetAllocator());
  BuildSubBuildingParts(context, unit, parts);
  ElementItem item(out.GetAllocator());
  // Joining first turns several part items into one text, so the trim acts on the ends of the
  // whole and not on each part.
  item.value.Assign(parts.JoinText());
  item.value.TrimIfSpaced();
  out.AppendItemWithKind(item, kItemSeparator, 0);
}

// Every building level's name, then its parts when it has any, nothing
// between; true when a building was found.
bool AppendAllBuildings(const ElementBuilderContext& context, ElementItemList& out) {
  // The record is dereferenced without a test: callers check Address() for null before they come
  // here.
  const AddressRecord& r = *context.Address();
  // One list serves all names and parts, because the builders empty it before filling it.
  ElementItemList piece(out.GetAllocator());
  bool found = false;
  ForEachLevel(context, BuildingAt, [&](std::uint64_t e) {
    BuildBuildingName(context, e, piece);
    Append(out, piece);
    if (r.GetBuildingPartCount(e) > 0) {
      BuildBuildingParts(context, e, piece);
      Append(out, piece);
    }
    // Set for an entry even if its name and parts are empty, so callers learn that a building
    // exists, not that text was added.
    found = true;
  });
  return found;
}

bool EndsWithDigit(const UniString& text) {
  const std::uint32_t n = text.GetCharLength();
  // The length test comes first because n is unsigned: for an empty text n - 1 would wrap round
  // instead of giving a position.
  return n > 0 && (CharClassOf(text.CodePointAt(static_cast<std::int32_t>(n - 1))) & CC_DIGIT) != 0;
}

}  // namespace

// Writes the streets, the level-1 house number, the buildings and the sub-buildings in that order.
// The separator before a group is read from the record by a slot for the pair it joins: 0 to 3 run
// from street 1 to street 2, number, building and sub-building; 4 to 6 from street 2 to number,
// building and sub-building; 7 and 8 from the number to building and sub-building; 9 from building
// to sub-building.
void BuildRecordOrderGroups(const ElementBuilderContext& context, bool withLevel4Locality,
                            RecordGroupFlags* flags, ElementItemList& out) {
  out.Clear();
  RecordGroupFlags f;
  const AddressRecord* r = context.Address();
  if (r != nullptr) {
    ElementItemList streets(out.GetAllocator());
    ElementItemList number(out.GetAllocator());
    ElementItemList piece(out.GetAllocator());
    const std::uint64_t a = StreetAt(context, 1);
    BuildStreetName(context, a, streets);
    // The street flags follow from the name yielding items, whereas `number` follows from the part
    // count. A level-1 street with parts but no name thus sets `number` and leaves `street1`
    // false.
    f.street1 = streets.Count() > 0;
    if (a != kAbsent && r->GetStreetPartCount(a) > 0) {
      // The number is built now but appended only after the level-2 street name, hence the
      // separate list.
      BuildStreetNumber(context, a, number);
      f.number = true;
    }
    if (withLevel4Locality) {
      // The locality joins the street group without a separator and sets no flag, so the slots
      // chosen later are the same with or without it.
      BuildLocalityName(context, LocalityAt(context, 4), false, piece);
      Append(streets, piece);
    }
    BuildStreetName(context, StreetAt(context, 2), piece);
    if (piece.Count() > 0) {
      // Slot 0 joins street 1 to street 2, so it has no use when street 1 gave no name.
      if (f.street1) PlusRecorded(context, 0, streets);
      Append(streets, piece);
      f.street2 = true;
    }
    Append(out, streets);
    // With both streets named the number directly follows street 2, so slot 4 is taken; with
    // street 1 alone it is slot 1.
    if (f.number) AppendAfterRecorded(context, {{f.street2, 4}, {f.street1, 1}}, number, out);

    ElementItemList group(out.GetAllocator());
    f.building = AppendAllBuildings(context, group);
    if (f.building) {
      // For a record with two streets, no number and a building, the first condition fails and
      // slot 5 is used.
      AppendAfterRecorded(context, {{f.number, 7}, {f.street2, 5}, {f.street1, 2}}, group, out);
    }
    // The list still holds the buildings, which have already been appended; without the clearing
    // they would be written a second time.
    group.Clear();
    ForEachLevel(context, SubBuildingAt, [&](std::uint64_t e) {
      BuildSubBuildingName(context, e, piece);
      Append(group, piece);
      if (r->GetSubBuildingPartCount(e) > 0) AppendUnitPartsItem(context, e, group);
      f.subBuilding = true;
    });
    if (f.subBuilding) {
      // The order 9, 8, 6, 3 names the nearest group first: a building hides the number, and the
      // number hides the streets.
      AppendAfterRecorded(context, {{f.building, 9}, {f.number, 8}, {f.street2, 6}, {f.street1, 3}},
                          group, out);
    }
  }
  // Reached for a null record too, so a caller that passes `flags` gets a freshly constructed set
  // instead of values left from an earlier call.
  if (flags != nullptr) *flags = f;
}

void BuildRecordSeparatedChain(const ElementBuilderContext& context, RecordGroupFlags* flags,
                               ElementItemList& out) {
  BuildRecordOrderGroups(context, true, flags, out);
}

void BuildAllStreetsBuildingsSubBuildings(const ElementBuilderContext& context,
                                          ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  ElementItemList piece(out.GetAllocator());
  ForEachLevel(context, StreetAt, [&](std::uint64_t e) {
    BuildStreetName(context, e, piece);
    Append(out, piece);
    if (r->GetStreetPartCount(e) > 0) {
      // The compact form of the number is used here, unlike in the other chains of this file,
      // which call BuildStreetNumber.
      BuildStreetNumberCompact(context, e, piece);
      Append(out, piece);
    }
  });
  // The flag starts as "a building was written" and then also turns true at the first sub-building
  // with a name. From that point no more hyphens are added.
  bool building = AppendAllBuildings(context, out);
  ForEachLevel(context, SubBuildingAt, [&](std::uint64_t e) {
    BuildSubBuildingName(context, e, piece);
    if (piece.Count() > 0 && !building) {
      // Keeps two numbers apart: when the text so far is "12" and the name is "3", the result is
      // "12-3". When either of them does not end in a digit, the name follows directly.
      if (EndsWithDigit(out.JoinText()) && EndsWithDigit(piece.JoinText())) {
        Plus(out, SeparatorHyphen());
      }
      building = true;
    }
    Append(out, piece);
    if (r->GetSubBuildingPartCount(e) > 0) {
      // Reached with the flag still false when this sub-building has parts but no name and nothing
      // before it set the flag. The hyphen goes in without a digit test, and the flag stays false
      // for the next sub-building.
      if (!building) Plus(out, SeparatorHyphen());
      AppendUnitPartsItem(context, e, out);
    }
  });
}

void BuildStreetsBuildingsSubBuildingsPlain(const ElementBuilderContext& context,
                                            ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  ElementItemList piece(out.GetAllocator());
  // Looked up before the loop because it is needed twice: for list 9 inside the loop and for the
  // number after it, which follows all three street names.
  const std::uint64_t first = StreetAt(context, 1);
  for (std::uint32_t mask : {1u, 2u, 4u}) {
    BuildStreetName(context, StreetAt(context, mask), piece);
    Append(out, piece);
    if (mask == 1 && first != kAbsent) Append(out, r->GetStreetElementList(first, 9));
  }
  if (first != kAbsent && r->GetStreetCount() > 0 && r->GetStreetPartCount(0) > 0) {
    BuildStreetNumber(context, first, piece);
    Append(out, piece);
  }
  // Names alone are written here and the parts are left out, which is why AppendAllBuildings is
  // not used.
  ForEachLevel(context, BuildingAt, [&](std::uint64_t e) {
    BuildBuildingName(context, e, piece);
    Append(out, piece);
  });
  ForEachLevel(context, SubBuildingAt, [&](std::uint64_t e) {
    BuildSubBuildingName(context, e, piece);
    Append(out, piece);
  });
}

void BuildAllStreetsWithNumbers(const ElementBuilderContext& context, ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  ElementItemList piece(out.GetAllocator());
  ForEachLevel(context, StreetAt, [&](std::uint64_t e) {
    BuildStreetName(context, e, piece);
    Append(out, piece);
    // A blank follows every piece, so no piece has to know whether another comes; the Minus after
    // the loop takes off the last one. A name "A" with number "5" collects "A", " ", "5", " " and
    // ends as "A 5".
    out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
    if (r->GetStreetPartCount(e) > 0) {
      BuildStreetNumber(context, e, piece);
      Append(out, piece);
      out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
    }
  });
  Minus(out, SeparatorSpace());
}

void BuildAllStreetsOrBuildings(const ElementBuilderContext& context, std::int32_t form,
                                ElementItemList& out) {
  // Form 1 leaves before `out` is cleared here, since the called builder does its own clearing.
  if (form == 1) return BuildAllStreetsWithNumbers(context, out);
  out.Clear();
  ElementItemList piece(out.GetAllocator());
  ForEachLevel(context, BuildingAt, [&](std::uint64_t e) {
    // The blank is passed as the separator between name and parts; the one appended below divides
    // this building from the next entry.
    BuildBuildingNameAndParts(context, e, SeparatorSpace(), piece);
    Append(out, piece);
    out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
  });
  ForEachLevel(context, SubBuildingAt, [&](std::uint64_t e) {
    BuildSubBuildingNameAndParts(context, e, SeparatorSpace(), piece);
    Append(out, piece);
    out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
  });
  Minus(out, SeparatorSpace());
}

void BuildRecipientAreaByType(const ElementBuilderContext& context, std::int32_t formatType,
                              std::int32_t line, ElementItemList& out) {
  // The case label picks the content, and `formatType` matters only to the organisation and
  // contact builders.
  switch (line) {
    case 1: {
      out.Clear();
      ElementItemList piece(out.GetAllocator());
      ForEachLevel(context, ProvinceAt, [&](std::uint64_t e) {
        BuildProvinceName(context, e, piece);
        Append(out, piece);
        out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
      });
      ForEachLevel(context, LocalityAt, [&](std::uint64_t e) {
        BuildLocalityName(context, e, false, piece);
        Append(out, piece);
        out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
      });
      // Takes off the blank left by the loops before Plus sets the one that divides the area names
      // from the streets. If no street follows, the last Minus removes that blank as well.
      Minus(out, SeparatorSpace());
      Plus(out, SeparatorSpace());
      // Goes into `piece` because the builder empties its target, which would lose the provinces
      // and localities in `out`.
      BuildAllStreetsWithNumbers(context, piece);
      Append(out, piece);
      Minus(out, SeparatorSpace());
      return;
    }
    case 2:
      // Any form other than 1 selects the buildings and sub-buildings; 1 would give the streets
      // again.
      return BuildAllStreetsOrBuildings(context, 2, out);
    case 3:
      return BuildOrganizationsByType(context, formatType, out);
    default:
      return BuildContactsByType(context, formatType, out);
  }
}

}  // namespace QV
