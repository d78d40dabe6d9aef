// Delivery-service builders (see DeliveryServiceBuilders.h).
#include "format/builders/DeliveryServiceBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/context/FormatRuleTables.h"
#include "text/CharClass.h"

namespace QV {

namespace {

constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;

// Guards every direct use of context.Address() in this file's entry builders: the record may be
// dereferenced only after this has returned true.
bool IsPresent(const ElementBuilderContext& context, std::uint64_t entry) {
  return context.Address() != nullptr && entry != kAbsent;
}

// A text that is empty or made of blanks only.
bool IsBlankText(const UniString& text) {
  // The flags are compared for equality, not masked, so a text with any class flag beyond those of
  // a blank counts as real text.
  return text.IsEmpty() || text.GetClassFlags() == CharClassTable[0x20];
}

// Appends the pieces with `separator` between non-empty ones.
void AppendWithSeparator(ElementItemList& out, const ElementItemList& piece,
                         const UniString& separator) {
  // An empty piece must leave before the separator is written, or `out` would end in one.
  if (piece.Count() == 0) return;
  out.AppendDistinctValue(separator);
  out.AppendItems(piece, EmptyUniString);
}

// Dereferences the record without a test, so callers check IsPresent first. An empty list 7 adds
// neither the blank nor an item.
void AppendList7(const ElementBuilderContext& context, std::uint64_t entry, ElementItemList& out) {
  const UniString text = context.Address()->GetDeliveryServiceElementList(entry, 7).JoinText();
  if (text.IsEmpty()) return;
  out.AppendDistinctValue(SeparatorSpace());
  out.AppendValue(text, kItemDeliveryService, 0);
}

// `first` then `second` (each a builder of the entry) with `separator`
// between them.
template <typename First, typename Second>
void BuildTwo(const ElementBuilderContext& context, std::uint64_t entry, const UniString& separator,
              First first, Second second, ElementItemList& out) {
  // `first` writes straight into `out` and empties it on the way. `second` also empties its
  // target, so it gets a list of its own. An absent entry needs no test here, since both builders
  // then give nothing.
  first(context, entry, out);
  ElementItemList piece(out.GetAllocator());
  second(context, entry, piece);
  AppendWithSeparator(out, piece, separator);
}

std::uint64_t EntryAtLevel(const ElementBuilderContext& context, std::uint32_t mask) {
  const AddressRecord* r = context.Address();
  return r == nullptr ? kAbsent : r->FindDeliveryServiceEntryByLevel(mask, false);
}

// The entry by the variant the rules choose for it.
void BuildByOwnVariant(const ElementBuilderContext& context, std::uint64_t entry,
                       ElementItemList& out) {
  // Keeps SelectVariant from being asked about an absent entry. `out` is emptied by hand because
  // no builder is reached that would do it.
  if (!IsPresent(context, entry)) {
    out.Clear();
    return;
  }
  BuildDeliveryServiceByVariant(context, entry,
                                context.SelectVariant(kDeliveryServiceGroup, entry), out);
}

// Builds the entry into a working list and appends it after `separator`.
template <typename Build>
void AppendBuilt(const ElementBuilderContext& context, std::uint64_t entry,
                 const UniString& separator, Build build, ElementItemList& out) {
  // Leaves `out` untouched for an absent entry, unlike the builders, because it already holds the
  // text of the entry before.
  if (!IsPresent(context, entry)) return;
  ElementItemList piece(out.GetAllocator());
  build(context, entry, piece);
  AppendWithSeparator(out, piece, separator);
}

}  // namespace

// Joins up to three texts into one string and stores it as a single item. List 2 "Rural", list 1
// "Route" and list 3 "A" become "Rural Route" and then "Rural Route A"; with a blank list 2 the
// result is "Route A".
void BuildDeliveryServiceName(const ElementBuilderContext& context, std::uint64_t entry,
                              ElementItemList& out) {
  out.Clear();
  if (!IsPresent(context, entry)) return;
  const AddressRecord& r = *context.Address();
  UniString name = r.GetDeliveryServiceElementList(entry, 1).JoinText();
  const UniString before = r.GetDeliveryServiceElementList(entry, 2).JoinText();
  const UniString after = r.GetDeliveryServiceElementList(entry, 3).JoinText();
  // Read before the trim, since the answer is needed twice: it also decides whether the text is
  // trimmed again once list 2 stands in front of it.
  const bool trimmed = (name.GetClassFlags() & CC_SPACE) != 0;
  if (trimmed) name.TrimIfSpaced();
  if (!IsBlankText(before)) {
    UniString joined(out.GetAllocator(), before);
    joined.Append(SeparatorSpace());
    joined.Append(name);
    name.Assign(joined);
    if (trimmed) name.TrimIfSpaced();
  }
  if (!IsBlankText(after)) {
    name.Append(SeparatorSpace());
    name.Append(after);
  }
  SetSingleItem(name, kItemDeliveryService, out);
}

void BuildDeliveryServiceNameAndList7(const ElementBuilderContext& context, std::uint64_t entry,
                                      ElementItemList& out) {
  BuildDeliveryServiceName(context, entry, out);
  // The check is repeated because the builder above returns nothing that would tell an absent
  // entry from an empty name, and AppendList7 relies on a present one.
  if (IsPresent(context, entry)) AppendList7(context, entry, out);
}

void BuildDeliveryServicePartsAndList7(const ElementBuilderContext& context, std::uint64_t entry,
                                       ElementItemList& out) {
  BuildDeliveryServiceParts(context, entry, out);
  if (IsPresent(context, entry)) AppendList7(context, entry, out);
}

void BuildDeliveryServiceNameAndParts(const ElementBuilderContext& context, std::uint64_t entry,
                                      const UniString& separator, ElementItemList& out) {
  BuildTwo(context, entry, separator, BuildDeliveryServiceName, BuildDeliveryServiceParts, out);
}

void BuildDeliveryServicePartsAndName(const ElementBuilderContext& context, std::uint64_t entry,
                                      const UniString& separator, ElementItemList& out) {
  BuildTwo(context, entry, separator, BuildDeliveryServiceParts, BuildDeliveryServiceName, out);
}

void BuildDeliveryServiceNamePartsAndList7(const ElementBuilderContext& context,
                                           std::uint64_t entry, const UniString& separator,
                                           ElementItemList& out) {
  // `separator` goes between name and parts only; list 7 is always set off by a blank. With ", "
  // the result reads name, comma, parts, blank, list 7.
  BuildDeliveryServiceNameAndParts(context, entry, separator, out);
  if (IsPresent(context, entry)) AppendList7(context, entry, out);
}

void BuildDeliveryServicePartsNameAndList7(const ElementBuilderContext& context,
                                           std::uint64_t entry, const UniString& separator,
                                           ElementItemList& out) {
  BuildDeliveryServicePartsAndName(context, entry, separator, out);
  if (IsPresent(context, entry)) AppendList7(context, entry, out);
}

void BuildDeliveryServiceList7NameAndParts(const ElementBuilderContext& context,
                                           std::uint64_t entry, const UniString& separator,
                                           ElementItemList& out) {
  out.Clear();
  if (!IsPresent(context, entry)) return;
  out.AppendValue(context.Address()->GetDeliveryServiceElementList(entry, 7).JoinText(),
                  kItemDeliveryService, 0);
  ElementItemList rest(out.GetAllocator());
  // Built apart from `out`, because the call empties its target and would erase list 7. If name
  // and parts are both empty, list 7 stays alone without a trailing blank.
  BuildDeliveryServiceNameAndParts(context, entry, separator, rest);
  AppendWithSeparator(out, rest, SeparatorSpace());
}

void BuildDeliveryServiceByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                                   std::uint64_t variant, ElementItemList& out) {
  const UniString& space = SeparatorSpace();
  // Variants 5 to 8 are 1 to 4 in the same order with list 7 added at the end; 9 is variant 3 with
  // list 7 in front. A change to one of the first four therefore usually concerns its partner too.
  switch (variant) {
    case 1:
      return BuildDeliveryServiceName(context, entry, out);
    case 2:
      return BuildDeliveryServiceParts(context, entry, out);
    case 3:
      return BuildDeliveryServiceNameAndParts(context, entry, space, out);
    case 4:
      return BuildDeliveryServicePartsAndName(context, entry, space, out);
    case 5:
      return BuildDeliveryServiceNameAndList7(context, entry, out);
    case 6:
      return BuildDeliveryServicePartsAndList7(context, entry, out);
    case 7:
      return BuildDeliveryServiceNamePartsAndList7(context, entry, space, out);
    case 8:
      return BuildDeliveryServicePartsNameAndList7(context, entry, space, out);
    case 9:
      return BuildDeliveryServiceList7NameAndParts(context, entry, space, out);
    default:
      out.Clear();
  }
}

void BuildDeliveryServicePair(const ElementBuilderContext& context, const UniString& separator,
                              ElementItemList& out) {
  // This call must come first, as it empties `out`, while AppendBuilt only adds to it. The same
  // holds for the two builders below.
  BuildByOwnVariant(context, EntryAtLevel(context, 0x1), out);
  // The second entry is written by its parts alone, whatever variant the rules would choose for
  // it, so its name and list 7 do not appear.
  AppendBuilt(context, EntryAtLevel(context, 0x2), separator, BuildDeliveryServiceParts, out);
}

void BuildDeliveryServiceWithCompanion(const ElementBuilderContext& context, std::uint32_t mask,
                                       ElementItemList& out) {
  BuildByOwnVariant(context, EntryAtLevel(context, mask), out);
  // The companion adds its name only; its parts and list 7 are left out, and no variant is chosen
  // for it.
  AppendBuilt(context, EntryAtLevel(context, 0x20000), SeparatorSpace(), BuildDeliveryServiceName,
              out);
}

void BuildDeliveryServicePairByLevels(const ElementBuilderContext& context, std::uint32_t first,
                                      std::uint32_t second, const UniString& separator,
                                      ElementItemList& out) {
  BuildByOwnVariant(context, EntryAtLevel(context, first), out);
  // Here the second entry also goes through the rules, so the two may take different forms, for
  // example variant 1 for the first and variant 4 for the second. If the first is absent, the
  // second is still written.
  AppendBuilt(context, EntryAtLevel(context, second), separator, BuildByOwnVariant, out);
}

}  // namespace QV
