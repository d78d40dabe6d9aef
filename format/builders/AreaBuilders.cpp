// Province and locality builders (see AreaBuilders.h).
#include "format/builders/AreaBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/CompoundNameBuilders.h"

namespace QV {

namespace {

std::uint64_t LocalityAt(const ElementBuilderContext& context, std::uint32_t mask) {
  const AddressRecord* r = context.Address();
  return r == nullptr ? AddressRecord::kNotFound : r->FindLocalityEntryByLevel(mask, false);
}

}  // namespace

void BuildProvinceNameByLevelInto(const ElementBuilderContext& context, std::uint32_t mask,
                                  ElementItemList& out) {
  const AddressRecord* r = context.Address();
  BuildProvinceName(
      context, r == nullptr ? AddressRecord::kNotFound : r->FindProvinceEntryByLevel(mask, false),
      out);
}

void BuildLocalityNameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                              ElementItemList& out) {
  BuildLocalityName(context, LocalityAt(context, mask), false, out);
}

void BuildLocalityList2NameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                   ElementItemList& out) {
  BuildLocalityName(context, LocalityAt(context, mask), true, out);
}

void BuildLocalityExtras(const ElementBuilderContext& context, std::uint64_t entry,
                         ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == AddressRecord::kNotFound) return;
  for (int e : {7, 6, 8}) {
    out.AppendValue(r->GetLocalityElementList(entry, e).JoinText(), kItemLocality, 0);
  }
}

void BuildLocalityNameAndExtras(const ElementBuilderContext& context, std::uint64_t entry,
                                const UniString& separator, ElementItemList& out) {
  BuildLocalityName(context, entry, false, out);
  ElementItemList extras(out.GetAllocator());
  BuildLocalityExtras(context, entry, extras);
  out.AppendDistinctValue(separator);
  out.AppendItems(extras, EmptyUniString);
  out.RemoveLastIfValueEquals(separator);
}

}  // namespace QV
