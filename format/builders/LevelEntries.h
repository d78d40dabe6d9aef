// Level look-ups of the line-template builders: the first entry of an
// element whose level flags share a bit with a mask (not exact), and the
// three list moves every composition uses.
//
// Each look-up gives AddressRecord::kNotFound (255) when the context has no
// record or no entry matches.
#ifndef QV_FORMAT_BUILDERS_LEVELENTRIES_H
#define QV_FORMAT_BUILDERS_LEVELENTRIES_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/AddressRecord.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV::LevelEntries {

constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;

#define QV_LEVEL_LOOKUP(Name, El)                                                       \
  inline std::uint64_t Name(const ElementBuilderContext& context, std::uint32_t mask) { \
    const AddressRecord* r = context.Address();                                         \
    return r == nullptr ? kAbsent : r->Find##El##EntryByLevel(mask, false);             \
  }
QV_LEVEL_LOOKUP(StreetAt, Street)
QV_LEVEL_LOOKUP(BuildingAt, Building)
QV_LEVEL_LOOKUP(SubBuildingAt, SubBuilding)
QV_LEVEL_LOOKUP(DeliveryServiceAt, DeliveryService)
QV_LEVEL_LOOKUP(LocalityAt, Locality)
QV_LEVEL_LOOKUP(ContactAt, Contact)
QV_LEVEL_LOOKUP(OrganizationAt, Organization)
QV_LEVEL_LOOKUP(ProvinceAt, Province)
#undef QV_LEVEL_LOOKUP

// "+s": the separator as an item, only after an item whose value differs.
inline void Plus(ElementItemList& out, const UniString& separator) {
  out.AppendDistinctValue(separator);
}
// "-s": a trailing separator item is dropped.
inline void Minus(ElementItemList& out, const UniString& separator) {
  out.RemoveLastIfValueEquals(separator);
}
// A piece appended as it is (no joint text).
inline void Append(ElementItemList& out, const ElementItemList& piece) {
  out.AppendItems(piece, EmptyUniString);
}
// Builds a piece into a working list on `out`'s allocator and appends it;
// true when the piece had items.
template <typename Build>
bool AppendBuilt(ElementItemList& out, Build build) {
  ElementItemList piece(out.GetAllocator());
  build(piece);
  Append(out, piece);
  return piece.Count() > 0;
}

// The entry `entry` written by `build` in the variant the rules choose for
// it in `group`; an absent entry empties `out`.
template <typename Build>
void BuildInOwnVariant(const ElementBuilderContext& context, std::uint64_t entry, int group,
                       Build build, ElementItemList& out) {
  if (entry == kAbsent) {
    out.Clear();
    return;
  }
  build(context, entry, context.SelectVariant(group, entry), out);
}

}  // namespace QV::LevelEntries

#endif  // QV_FORMAT_BUILDERS_LEVELENTRIES_H
