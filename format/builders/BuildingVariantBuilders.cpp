// Building and sub-building variants (see BuildingVariantBuilders.h).
#include "format/builders/BuildingVariantBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/HouseNumberBuilders.h"

namespace QV {

namespace {

constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;

// The joint between a sub-building's name and its parts; empty for none.
const UniString& SubBuildingJoint(const AddressRecord& r, std::uint64_t entry,
                                  const UniString& separator, bool hyphenToo) {
  if ((r.GetSubBuildingAttr1(entry) & 0x4) != 0) return EmptyUniString;
  const std::uint32_t attr3 = r.GetSubBuildingAttr3(entry);
  if ((attr3 & 0x20) != 0) return SeparatorSlash();
  if (hyphenToo && (attr3 & 0x40) != 0) return SeparatorHyphen();
  return separator;
}

void AppendJoint(ElementItemList& out, const UniString& joint) {
  if (!joint.IsEmpty()) out.AppendDistinctValue(joint);
}

}  // namespace

void BuildBuildingNameAndParts(const ElementBuilderContext& context, std::uint64_t entry,
                               const UniString& separator, ElementItemList& out) {
  BuildBuildingName(context, entry, out);
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent || r->GetBuildingPartCount(entry) == 0) return;
  ElementItemList parts(out.GetAllocator());
  BuildBuildingParts(context, entry, parts);
  out.AppendDistinctValue(separator);
  out.AppendItems(parts, EmptyUniString);
  out.RemoveLastIfValueEquals(SeparatorSpace());
}

void BuildBuildingFirstPartAndName(const ElementBuilderContext& context, std::uint64_t entry,
                                   const UniString& separator, ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  if (r->GetBuildingPartCount(entry) != 0) {
    out.AppendValue(r->GetBuildingPartElementList(entry, 0, 0).JoinText(), kItemSeparator, 0);
    out.AppendDistinctValue(separator);
  }
  ElementItemList name(out.GetAllocator());
  BuildBuildingName(context, entry, name);
  out.AppendItems(name, EmptyUniString);
  out.RemoveLastIfValueEquals(separator);
}

void BuildBuildingByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                            std::uint64_t variant, ElementItemList& out) {
  switch (variant) {
    case 1:
      return BuildBuildingName(context, entry, out);
    case 2:
      return BuildBuildingParts(context, entry, out);
    case 3:
      return BuildBuildingNameAndParts(context, entry, SeparatorSpace(), out);
    case 4:
      return BuildBuildingFirstPartAndName(context, entry, SeparatorSpace(), out);
    default:
      out.Clear();
  }
}

void BuildSubBuildingNameAndParts(const ElementBuilderContext& context, std::uint64_t entry,
                                  const UniString& separator, ElementItemList& out) {
  BuildSubBuildingName(context, entry, out);
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent || r->GetSubBuildingPartCount(entry) == 0) return;
  ElementItemList parts(out.GetAllocator());
  BuildSubBuildingParts(context, entry, parts);
  if (parts.IsEmpty()) return;
  AppendJoint(out, SubBuildingJoint(*r, entry, separator, true));
  out.AppendItems(parts, EmptyUniString);
}

void BuildSubBuildingFirstPartAndName(const ElementBuilderContext& context, std::uint64_t entry,
                                      const UniString& separator, ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  if (r->GetSubBuildingPartCount(entry) != 0) {
    out.AppendValue(r->GetSubBuildingPartElementList(entry, 0, 0).JoinText(), kItemNumber, 0);
    AppendJoint(out, SubBuildingJoint(*r, entry, separator, false));
  }
  ElementItemList name(out.GetAllocator());
  BuildSubBuildingName(context, entry, name);
  out.AppendItems(name, EmptyUniString);
  out.RemoveLastIfValueEquals(separator);
}

void BuildSubBuildingByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                               std::uint64_t variant, ElementItemList& out) {
  switch (variant) {
    case 1:
      return BuildSubBuildingName(context, entry, out);
    case 2:
      return BuildSubBuildingParts(context, entry, out);
    case 3:
      return BuildSubBuildingNameAndParts(context, entry, SeparatorSpace(), out);
    case 4:
      return BuildSubBuildingFirstPartAndName(context, entry, SeparatorSpace(), out);
    default:
      out.Clear();
  }
}

}  // namespace QV
