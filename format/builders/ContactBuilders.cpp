// Contact and organisation builders (see ContactBuilders.h).
#include "format/builders/ContactBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {

namespace {

// Stands for "no entry". The level lookups below return it when there is no record, and the
// builders answer it with an empty list, so a lookup result can go straight into a builder without
// a test in between.
constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;
// One bit per level, so each lookup asks for a single level. The order here is the order in which
// the two ByType builders write the entries.
constexpr std::uint32_t kLevels[3] = {1, 2, 4};

// Shared core of both name orders: the four lists in `order`, then list 1, which comes last in
// either case. The text is gathered in a working list first, because the trailing blank must go
// before the result is cut into words.
void BuildContactFromLists(const ElementBuilderContext& context, std::uint64_t entry,
                           const int (&order)[4], ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  ElementItemList work(out.GetAllocator());
  for (int e : order) {
    AppendPiece(work, r->GetContactElementList(entry, e).JoinText(), kItemContact,
                SeparatorSpace());
  }
  work.AppendValue(r->GetContactElementList(entry, 1).JoinText(), kItemContact, 0);
  // With list 1 empty, the working list can still end in the blank written after an earlier piece,
  // and the name would then end in a separator.
  work.RemoveLastIfValueEquals(SeparatorSpace());
  CutIntoWords(work, kItemContact, out);
}

// `out` holds a leading piece; the blank and `rest` follow when both are
// non-empty.
void AppendAfterBlank(ElementItemList& out, const ElementItemList& rest) {
  // Returning before the blank is added keeps `out` from ending in a separator when nothing
  // follows. An empty `out` is not tested here; that case rests on AppendDistinctValue.
  if (rest.Count() == 0) return;
  out.AppendDistinctValue(SeparatorSpace());
  out.AppendItems(rest, EmptyUniString);
}

void BuildLeadingListThenName(const ElementBuilderContext& context, std::uint64_t entry,
                              int leading, bool reversed, ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  out.AppendValue(r->GetContactElementList(entry, leading).JoinText(), kItemContact, 0);
  // The name needs a list of its own: both name builders clear the list they are given, which
  // would wipe the leading piece already in `out`.
  ElementItemList name(out.GetAllocator());
  if (reversed) {
    BuildContactNameReversed(context, entry, name);
  } else {
    BuildContactName(context, entry, name);
  }
  AppendAfterBlank(out, name);
}

// A missing record gives the same value as a missing entry, so callers have one case to handle.
std::uint64_t ContactAt(const ElementBuilderContext& context, std::uint32_t mask) {
  const AddressRecord* r = context.Address();
  return r == nullptr ? kAbsent : r->FindContactEntryByLevel(mask, false);
}

std::uint64_t OrganizationAt(const ElementBuilderContext& context, std::uint32_t mask) {
  const AddressRecord* r = context.Address();
  return r == nullptr ? kAbsent : r->FindOrganizationEntryByLevel(mask, false);
}

}  // namespace

void BuildContactName(const ElementBuilderContext& context, std::uint64_t entry,
                      ElementItemList& out) {
  // List 1 is not named because BuildContactFromLists adds it after these four. The helper takes
  // an array of exactly four, so a longer or shorter order does not compile.
  static constexpr int kOrder[4] = {7, 2, 3, 4};
  BuildContactFromLists(context, entry, kOrder, out);
}

void BuildContactNameReversed(const ElementBuilderContext& context, std::uint64_t entry,
                              ElementItemList& out) {
  // Only lists 2 and 4 change places. With 7 "Dr", 2 "A", 3 "B", 4 "C" and 1 "D", the plain order
  // gives Dr A B C D and this one Dr C B A D.
  static constexpr int kOrder[4] = {7, 4, 3, 2};
  BuildContactFromLists(context, entry, kOrder, out);
}

void BuildContactList9(const ElementBuilderContext& context, std::uint64_t entry,
                       ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  out.AppendValue(r->GetContactElementList(entry, 9).JoinText(), kItemContact, 0);
}

void BuildContactByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                           std::uint64_t variant, ElementItemList& out) {
  switch (variant) {
    case 1:
      return BuildContactName(context, entry, out);
    case 2:
      return BuildLeadingListThenName(context, entry, 9, false, out);
    case 3:
      return BuildLeadingListThenName(context, entry, 8, false, out);
    case 4:
      return BuildContactNameReversed(context, entry, out);
    case 5:
      return BuildLeadingListThenName(context, entry, 9, true, out);
    case 6:
      return BuildLeadingListThenName(context, entry, 8, true, out);
    default:
      // No builder runs for an unknown variant, so the old content of `out` has to be dropped
      // here.
      out.Clear();
  }
}

void BuildContactList9AndNameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                     ElementItemList& out) {
  BuildLeadingListThenName(context, ContactAt(context, mask), 9, false, out);
}

void BuildContactByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                         ElementItemList& out) {
  const std::uint64_t entry = ContactAt(context, mask);
  // Tested before the rules are asked, so that SelectVariant is not called for an entry that does
  // not exist.
  if (entry == kAbsent) {
    out.Clear();
    return;
  }
  BuildContactByVariant(context, entry, context.SelectVariant(kContactGroup, entry), out);
}

void BuildContactsByType(const ElementBuilderContext& context, std::int32_t formatType,
                         ElementItemList& out) {
  out.Clear();
  if (formatType != 0 && formatType != 2 && formatType != 4) return;
  // One list serves all three levels. BuildContactByLevel empties it on every path, so a level
  // without a contact adds nothing and does not repeat the one before.
  ElementItemList piece(out.GetAllocator());
  for (std::uint32_t level : kLevels) {
    BuildContactByLevel(context, level, piece);
    out.AppendItems(piece, EmptyUniString);
  }
}

void BuildOrganizationNameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                  ElementItemList& out) {
  BuildOrganizationName(context, OrganizationAt(context, mask), out);
}

void BuildOrganizationList4(const ElementBuilderContext& context, std::uint64_t entry,
                            ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  out.AppendValue(r->GetOrganizationElementList(entry, 4).JoinText(), kItemDepartment, 0);
}

void BuildOrganizationNameAndList4ByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                          ElementItemList& out) {
  // Looked up once and used for both builders, so the name and the department come from the same
  // entry. If the name is empty, the department stands alone.
  const std::uint64_t entry = OrganizationAt(context, mask);
  BuildOrganizationName(context, entry, out);
  ElementItemList department(out.GetAllocator());
  BuildOrganizationList4(context, entry, department);
  AppendAfterBlank(out, department);
}

void BuildOrganizationsByType(const ElementBuilderContext& context, std::int32_t formatType,
                              ElementItemList& out) {
  out.Clear();
  if (formatType != 0 && formatType != 3 && formatType != 4 && formatType != 5) return;
  ElementItemList piece(out.GetAllocator());
  for (std::uint32_t level : kLevels) {
    BuildOrganizationName(context, OrganizationAt(context, level), piece);
    AppendPieceItems(out, piece, SeparatorSpace());
  }
  // A second pass rather than one joint loop: all names come before all departments. With entries
  // at levels 1 and 2, type 0 gives name 1, name 2, department 1, department 2, while type 3 stops
  // after the names.
  if (formatType == 0 || formatType == 5) {
    for (std::uint32_t level : kLevels) {
      BuildOrganizationList4(context, OrganizationAt(context, level), piece);
      AppendPieceItems(out, piece, SeparatorSpace());
    }
  }
  // Removed once, after both passes. Taking the blank away between them would join the last name
  // to the first department.
  out.RemoveLastIfValueEquals(SeparatorSpace());
}

}  // namespace QV
