// Street layouts and street combinations (see StreetLayoutBuilders.h).
#include "format/builders/StreetLayoutBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {

namespace {

constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;

bool HasParts(const AddressRecord& r, std::uint64_t entry) {
  return r.GetStreetPartCount(entry) != 0;
}

void MarkEntry(ElementItemList& out, std::uint64_t entry) {
  if (out.Count() != 0) out.Item(0).word1 = static_cast<std::uint32_t>(entry);
}

// Appends `items`, preceded by `separator` when the list already holds an
// item (and the separator is not empty).
void AppendAfter(ElementItemList& out, const UniString& separator, const ElementItemList& items) {
  if (items.Count() == 0) return;
  if (!separator.IsEmpty()) out.AppendDistinctValue(separator);
  out.AppendItems(items, EmptyUniString);
}

}  // namespace

void BuildStreetNameThenNumber(const ElementBuilderContext& context, std::uint64_t entry,
                               const UniString& separator, ElementItemList& out) {
  BuildStreetName(context, entry, out);
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent || !HasParts(*r, entry)) return MarkEntry(out, entry);
  ElementItemList number(out.GetAllocator());
  BuildStreetHouseNumber(context, entry, number);
  const bool joined = out.Count() != 0 && out.LastItem().after.HasSameUnits(separator);
  AppendAfter(out, out.IsEmpty() || joined ? EmptyUniString : separator, number);
  MarkEntry(out, entry);
}

void BuildStreetNameThenNumberIfAny(const ElementBuilderContext& context, std::uint64_t entry,
                                    const UniString& separator, ElementItemList& out) {
  BuildStreetName(context, entry, out);
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent || r->GetStreetCount() == 0 || !HasParts(*r, 0)) {
    return MarkEntry(out, entry);
  }
  ElementItemList number(out.GetAllocator());
  BuildStreetHouseNumber(context, entry, number);
  AppendAfter(out, separator, number);
  MarkEntry(out, entry);
}

void BuildNumberThenStreetName(const ElementBuilderContext& context, std::uint64_t entry,
                               const UniString& separator, ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  if (HasParts(*r, entry)) BuildStreetHouseNumber(context, entry, out);
  ElementItemList name(out.GetAllocator());
  BuildStreetName(context, entry, name);
  if (!name.IsEmpty()) AppendAfter(out, separator, name);
  MarkEntry(out, entry);
}

void BuildNumberThenStreetNameAndList9(const ElementBuilderContext& context, std::uint64_t entry,
                                       const UniString& separator, ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  BuildStreetHouseNumber(context, entry, out);
  ElementItemList name(out.GetAllocator());
  BuildStreetNameAndList9(context, entry, separator, name);
  if (!name.IsEmpty()) AppendAfter(out, SeparatorSpace(), name);
  MarkEntry(out, entry);
}

void BuildStreetNameList9ThenNumber(const ElementBuilderContext& context, std::uint64_t entry,
                                    const UniString& separator, ElementItemList& out) {
  BuildStreetNameAndList9(context, entry, SeparatorSpace(), out);
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent || !HasParts(*r, entry)) return MarkEntry(out, entry);
  ElementItemList number(out.GetAllocator());
  BuildStreetHouseNumber(context, entry, number);
  AppendAfter(out, out.IsEmpty() ? EmptyUniString : separator, number);
  MarkEntry(out, entry);
}

void BuildStreetNameNumberList9(const ElementBuilderContext& context, std::uint64_t entry,
                                const UniString& separator, ElementItemList& out) {
  BuildStreetNameThenNumber(context, entry, SeparatorSpace(), out);
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  const ElementItemList& list9 = r->GetStreetElementList(entry, 9);
  if (!out.IsEmpty() && list9.Count() != 0) {
    out.AppendDistinctValue(separator);
    out.AppendValue(list9.JoinText(), kItemStreet, 0);
  }
  out.RemoveLastIfValueEquals(SeparatorSpace());
  MarkEntry(out, entry);
}

void BuildStreetByLayout(const ElementBuilderContext& context, std::uint64_t entry,
                         std::uint64_t layout, ElementItemList& out) {
  const UniString& space = SeparatorSpace();
  const UniString& comma = SeparatorCommaSpace();
  const UniString& hyphen = SeparatorHyphen();
  switch (layout) {
    case 1:
      return BuildStreetName(context, entry, out);
    case 2:
      return BuildStreetNameThenNumber(context, entry, space, out);
    case 3:
      return BuildNumberThenStreetName(context, entry, space, out);
    case 4:
      return BuildStreetNameThenNumber(context, entry, comma, out);
    case 5:
      return BuildNumberThenStreetName(context, entry, comma, out);
    case 6:
      return BuildStreetNameThenNumberIfAny(context, entry, space, out);
    case 7:
      return BuildStreetNameThenNumber(context, entry, hyphen, out);
    case 8:
      return BuildNumberThenStreetName(context, entry, hyphen, out);
    case 9:
      return BuildStreetNameAndList9(context, entry, space, out);
    case 10:
      return BuildStreetNameList9ThenNumber(context, entry, space, out);
    case 11:
      return BuildNumberThenStreetNameAndList9(context, entry, space, out);
    case 12:
      return BuildStreetNameNumberList9(context, entry, space, out);
    case 13:
      return BuildStreetNameAndList9(context, entry, comma, out);
    case 14:
      return BuildStreetNameList9ThenNumber(context, entry, comma, out);
    case 15:
      return BuildNumberThenStreetNameAndList9(context, entry, comma, out);
    case 16:
      return BuildStreetNameNumberList9(context, entry, comma, out);
    case 17:
      return BuildStreetNameThenNumber(context, entry, BuilderEmptyText(), out);
    default:
      out.Clear();
  }
}

void BuildStreetPairNames(const ElementBuilderContext& context, std::uint32_t m1, std::uint32_t m2,
                          ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  BuildStreetName(context, r->FindStreetEntryByLevel(m1, false), out);
  ElementItemList second(out.GetAllocator());
  BuildStreetName(context, r->FindStreetEntryByLevel(m2, false), second);
  AppendAfter(out, SeparatorSpace(), second);
}

void BuildNumberAndStreetName(const ElementBuilderContext& context, std::uint32_t m1,
                              std::uint32_t m2, ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  const std::uint64_t named = r->FindStreetEntryByLevel(m2, false);
  if (named == kAbsent) return;
  BuildStreetNumber(context, r->FindStreetEntryByLevel(m1, false), out);
  ElementItemList name(out.GetAllocator());
  BuildStreetName(context, named, name);
  AppendAfter(out, SeparatorSpace(), name);
}

namespace {

// The sub-building parts, the street's number and its name in the order the
// two combination builders give.
void BuildUnitNumberStreet(const ElementBuilderContext& context, std::uint32_t m1, std::uint32_t m2,
                           const UniString& separator, bool unitFirst, ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  const std::uint64_t unit = r->FindSubBuildingEntryByLevel(m1, false);
  if (unit == kAbsent) return;
  const std::uint64_t street = r->FindStreetEntryByLevel(m2, false);
  ElementItemList parts(out.GetAllocator());
  ElementItemList number(out.GetAllocator());
  ElementItemList name(out.GetAllocator());
  BuildSubBuildingParts(context, unit, parts);
  BuildStreetNumber(context, street, number);
  BuildStreetName(context, street, name);
  AppendAfter(out, EmptyUniString, unitFirst ? parts : number);
  AppendAfter(out, separator, unitFirst ? number : parts);
  AppendAfter(out, SeparatorSpace(), name);
}

}  // namespace

void BuildSubBuildingNumberStreet(const ElementBuilderContext& context, std::uint32_t m1,
                                  std::uint32_t m2, const UniString& separator,
                                  ElementItemList& out) {
  BuildUnitNumberStreet(context, m1, m2, separator, true, out);
}

void BuildNumberSubBuildingStreet(const ElementBuilderContext& context, std::uint32_t m1,
                                  std::uint32_t m2, const UniString& separator,
                                  ElementItemList& out) {
  BuildUnitNumberStreet(context, m1, m2, separator, false, out);
}

namespace {

// The street named by its layout; false (and `out` empty) without a street.
bool BuildStreetNamedByLayout(const ElementBuilderContext& context, std::uint64_t street,
                              ElementItemList& out) {
  out.Clear();
  if (street == kAbsent) return false;
  BuildStreetNameByVariant(context, street, context.SelectVariant(kStreetGroup, street), out);
  return true;
}

// The street at `streetMask` named by layout, a blank, then `first`, S and
// `second` (each left out when empty), where `first` and `second` are the
// street's house number and the parts of the entry at `otherMask`, in the
// order `numberFirst` gives.
template <typename FindOther, typename BuildOther>
void BuildStreetNumberAndOther(const ElementBuilderContext& context, std::uint32_t streetMask,
                               std::uint32_t otherMask, const UniString& separator,
                               bool numberFirst, FindOther findOther, BuildOther buildOther,
                               ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  const std::uint64_t street = r->FindStreetEntryByLevel(streetMask, false);
  if (!BuildStreetNamedByLayout(context, street, out)) return;
  ElementItemList number(out.GetAllocator());
  ElementItemList parts(out.GetAllocator());
  BuildStreetNumber(context, street, number);
  buildOther(context, (r->*findOther)(otherMask, false), parts);
  ElementItemList rest(out.GetAllocator());
  AppendAfter(rest, EmptyUniString, numberFirst ? number : parts);
  AppendAfter(rest, separator, numberFirst ? parts : number);
  AppendAfter(out, SeparatorSpace(), rest);
}

}  // namespace

void BuildStreetNumberSubBuilding(const ElementBuilderContext& context, std::uint32_t m1,
                                  std::uint32_t m2, const UniString& separator,
                                  ElementItemList& out) {
  BuildStreetNumberAndOther(context, m1, m2, separator, true,
                            &AddressRecord::FindSubBuildingEntryByLevel, BuildSubBuildingParts,
                            out);
}

void BuildStreetBuildingNumber(const ElementBuilderContext& context, std::uint32_t m1,
                               std::uint32_t m2, const UniString& separator,
                               ElementItemList& out) {
  BuildStreetNumberAndOther(context, m1, m2, separator, false,
                            &AddressRecord::FindBuildingEntryByLevel, BuildBuildingParts, out);
}

void BuildStreetNumberSubBuildings(const ElementBuilderContext& context, std::uint32_t m0,
                                   std::uint32_t m1, std::uint32_t m2, const UniString& separator,
                                   ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  const std::uint64_t street = r->FindStreetEntryByLevel(m0, false);
  if (!BuildStreetNamedByLayout(context, street, out)) return;
  ElementItemList groups(out.GetAllocator());
  ElementItemList group(out.GetAllocator());
  BuildStreetNumber(context, street, group);
  AppendAfter(groups, EmptyUniString, group);
  for (std::uint32_t mask : {m1, m2, std::uint32_t{0x4}, std::uint32_t{0x8}}) {
    BuildSubBuildingParts(context, r->FindSubBuildingEntryByLevel(mask, false), group);
    AppendAfter(groups, separator, group);
  }
  AppendAfter(out, SeparatorSpace(), groups);
}

}  // namespace QV
