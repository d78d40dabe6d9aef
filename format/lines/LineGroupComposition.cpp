// The grouped address lines (see LineGroupComposition.h).
#include "format/lines/LineGroupComposition.h"

#include <new>

#include "format/builders/AreaBuilders.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingVariantBuilders.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/ContactBuilders.h"
#include "format/builders/DeliveryServiceBuilders.h"
#include "format/builders/StreetLayoutBuilders.h"
#include "format/context/FormatRuleTables.h"
#include "format/lines/AddressLineTexts.h"

namespace QV {

// The storage is raw bytes so that each of the 36 lists can be constructed in place with the
// allocator.
LineGroups::LineGroups(ZBRL::Allocator *allocator) {
  for (auto &slot : m_storage) new (slot) ElementItemList(allocator);
}

LineGroups::~LineGroups() {
  // Lists made by placement new are not destroyed with the byte array, so each destructor has to
  // be called by hand.
  for (auto &slot : m_storage)
    std::launder(reinterpret_cast<ElementItemList *>(slot))->~ElementItemList();
}

ElementItemList &LineGroups::Slot(int group, int slot) {
  // Group 2, slot 3 is element 15 of the flat array. Nothing checks the range here; callers must
  // keep both indexes within 0 to 5.
  return *std::launder(reinterpret_cast<ElementItemList *>(m_storage[group * kSlots + slot]));
}

const ElementItemList &LineGroups::Slot(int group, int slot) const {
  return *std::launder(reinterpret_cast<const ElementItemList *>(m_storage[group * kSlots + slot]));
}

// The part is written before the counter moves, since the counter names the slot to fill. It stops
// at 6, so a seventh part joins slot 5. An empty part also uses up a slot and makes IsEmpty false.
void LineGroups::Put(int group, const ElementItemList &part) {
  AddToCurrent(group, part);
  if (m_counter[group] < kSlots) ++m_counter[group];
}

void LineGroups::AddToCurrent(int group, const ElementItemList &part) {
  Slot(group, CurrentSlot(group)).AppendItems(part, EmptyUniString);
}

// PlaceResidues calls this for groups whose counter is 0. Such a group can still hold a contact in
// slot 0, because AddToCurrent leaves the counter alone; the part is then appended after it.
void LineGroups::PutFirst(int group, const ElementItemList &part) {
  Slot(group, 0).AppendItems(part, EmptyUniString);
  m_counter[group] = 1;
}

void LineGroups::PlaceByPosition(std::int64_t n, const ElementItemList &part) {
  constexpr int kGroup = 2;
  // The counter only records that a part was offered, which is what IsEmpty(2) tells PlaceResidues
  // later. Free slots are found by their item count instead, as positions can leave gaps.
  if (m_counter[kGroup] < kSlots) ++m_counter[kGroup];
  if (n > kSlots) {
    if (Slot(kGroup, kSlots - 1).Count() == 0)
      Slot(kGroup, kSlots - 1).AppendItems(part, EmptyUniString);
    return;
  }
  // With n = 2 the search starts at slot 1; if that is filled the part goes to slot 2, and it
  // never goes back to slot 0.
  for (int slot = n <= 0 ? 0 : static_cast<int>(n) - 1; slot < kSlots; ++slot) {
    if (Slot(kGroup, slot).Count() == 0) {
      Slot(kGroup, slot).AppendItems(part, EmptyUniString);
      return;
    }
  }
}

void LineGroups::WriteGroup(int group, ElementItemList &out) const {
  out.Clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    const ElementItemList &part = Slot(group, slot);
    if (part.Count() == 0) continue;
    // The blank goes in only when something is already written, so gaps between slots give no
    // leading or double blank. Parts that share one slot get no blank from here.
    if (out.Count() != 0) out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
    out.AppendItems(part, EmptyUniString);
  }
}

namespace {

// The joined text of `part`, upper-cased.
UniString UpperText(const ElementItemList &part) {
  UniString text = part.JoinText();
  text.ToUpper();
  return text;
}

void PlaceContacts(const ElementBuilderContext &context, LineGroups &groups,
                   ElementItemList &part) {
  const AddressRecord &r = *context.Address();
  for (std::uint64_t m = 0; m < r.GetContactCount(); ++m) {
    // Selected variants up to 3 are built as variant 2, higher ones as variant 4.
    const std::uint64_t variant = context.SelectVariant(kContactGroup, m) <= 3 ? 2 : 4;
    BuildContactByVariant(context, m, variant, part);
    // The first contact takes slot 0 of group 0 and advances its counter. Later ones do not
    // advance any counter, so contacts with the same position share a slot, and an organisation
    // put into group 1 afterwards follows a position 2 contact in slot 0.
    if (m == 0) {
      groups.Put(0, part);
      continue;
    }
    const std::int64_t p = r.GetContactTokenInfo1(m);
    groups.AddToCurrent(p >= 1 && p <= LineGroups::kGroups ? static_cast<int>(p) - 1 : 0, part);
  }
}

// PlaceResidues puts such a residue into group 0, so PlaceOrganizations must know of it beforehand
// to leave the first line free.
bool HasResidueAtPosition1(const AddressRecord &r) {
  for (std::uint64_t m = 0; m < r.GetResidueCount(); ++m) {
    if (r.GetResidueTokenInfo1(m) == 1 && r.GetResidueElementList(m, 0).Count() != 0) return true;
  }
  return false;
}

void PlaceOrganizations(const ElementBuilderContext &context, LineGroups &groups,
                        ElementItemList &part) {
  const AddressRecord &r = *context.Address();
  // The first organisation moves up to group 0 only when neither a contact nor a position 1
  // residue claims it. With two organisations and no contact, the first lands in group 0 and the
  // second in group 1.
  int target =
      r.GetContactCount() == 0 && r.GetOrganizationCount() != 0 && !HasResidueAtPosition1(r) ? 0
                                                                                             : 1;
  ElementItemList department(part.GetAllocator());
  for (std::uint64_t m = 0; m < r.GetOrganizationCount(); ++m) {
    BuildOrganizationName(context, m, part);
    if (part.Count() != 0) part.AppendValue(SeparatorSpace(), kItemSeparator, 0);
    BuildOrganizationList4(context, m, department);
    part.AppendItems(department, EmptyUniString);
    // The blank was added before the department list was known; this takes it off again when that
    // list is empty.
    part.RemoveLastIfValueEquals(SeparatorSpace());
    groups.Put(target, part);
    target = 1;
  }
}

void PlaceSubBuildings(const ElementBuilderContext &context, LineGroups &groups,
                       ElementItemList &part) {
  const AddressRecord &r = *context.Address();
  for (std::uint64_t m = 0; m < r.GetSubBuildingCount(); ++m) {
    BuildSubBuildingByVariant(context, m, context.SelectVariant(kSubBuildingGroup, m), part);
    const UniString text = UpperText(part);
    // The accented literal is split after \xC9 because a hex escape takes in every hex digit that
    // follows, and E is one.
    const bool entrance = text.FindAscii("ENTREE", 0) >= 0 ||
                          text.FindAscii(
                              "ENTR\xC9"
                              "E",
                              0) >= 0 ||
                          text.FindAscii("ENTRANCE", 0) >= 0;
    // Other sub-buildings are put even when empty and so use a slot of group 1; empty entrances
    // are skipped and leave the counter of group 2 alone.
    if (!entrance) {
      groups.Put(1, part);
    } else if (part.Count() != 0) {
      groups.PlaceByPosition(r.GetSubBuildingTokenInfo2(m), part);
    }
  }
}

void PlaceBuildings(const ElementBuilderContext &context, LineGroups &groups,
                    ElementItemList &part) {
  const AddressRecord &r = *context.Address();
  for (std::uint64_t m = 0; m < r.GetBuildingCount(); ++m) {
    BuildBuildingByVariant(context, m, context.SelectVariant(kBuildingGroup, m), part);
    // An empty part must not reach PlaceByPosition, which would count it and make group 2 look
    // taken to the residues.
    if (part.Count() != 0) groups.PlaceByPosition(r.GetBuildingTokenInfo2(m), part);
  }
}

void PlaceStreetsServicesLocalities(const ElementBuilderContext &context, LineGroups &groups,
                                    ElementItemList &part) {
  const AddressRecord &r = *context.Address();
  for (std::uint64_t m = 0; m < r.GetStreetCount(); ++m) {
    BuildStreetByLayout(context, m, context.SelectVariant(kStreetGroup, m), part);
    groups.Put(3, part);
  }
  for (std::uint64_t m = 0; m < r.GetDeliveryServiceCount(); ++m) {
    BuildDeliveryServiceByVariant(context, m, context.SelectVariant(kDeliveryServiceGroup, m),
                                  part);
    UniString text = UpperText(part);
    // Without blanks, "CASE POSTALE" matches the one-word search text too.
    text.RemoveAll(SeparatorSpace());
    const bool postBox = text.FindAscii("CP", 0) >= 0 || text.FindAscii("CASEPOSTALE", 0) >= 0;
    groups.Put(postBox ? 1 : 4, part);
  }
  for (std::uint64_t m = 0; m < r.GetLocalityCount(); ++m) {
    if (r.GetLocalityLevel(m) == 1) continue;
    BuildLocalityByVariant(context, m, context.SelectVariant(kLocalityGroup, m), part);
    groups.Put(4, part);
  }
}

// Residues with position 0 or less are left out. Position 3 goes to group 2 if that is empty,
// otherwise to group 1. Position 4 tries group 3, then group 2, then group 1, and positions above
// 4 do the same.
void PlaceResidues(const AddressRecord &r, LineGroups &groups) {
  for (std::uint64_t m = 0; m < r.GetResidueCount(); ++m) {
    const ElementItemList &part = r.GetResidueElementList(m, 0);
    if (part.Count() == 0) continue;
    const std::int64_t p = r.GetResidueTokenInfo1(m);
    if (p <= 0) continue;
    if (p <= 2) {
      groups.Put(static_cast<int>(p) - 1, part);
    } else if (p <= 4 && groups.IsEmpty(static_cast<int>(p) - 1)) {
      groups.PutFirst(static_cast<int>(p) - 1, part);
    } else if (p == 3) {
      groups.Put(1, part);
    } else if (p > 4 && groups.IsEmpty(3)) {
      groups.PutFirst(3, part);
    } else if (groups.IsEmpty(2)) {
      groups.PutFirst(2, part);
    } else {
      groups.Put(1, part);
    }
  }
}

}  // namespace

// The order matters: organisations follow the contacts within group 1, and residues come last
// because they choose their group by what the earlier steps left empty. Without an address the
// groups stay empty.
void ComposeLineGroups(const ElementBuilderContext &context, LineGroups &groups) {
  if (context.Address() == nullptr) return;
  ElementItemList part(context.GetAllocator());
  PlaceContacts(context, groups, part);
  PlaceOrganizations(context, groups, part);
  PlaceSubBuildings(context, groups, part);
  PlaceBuildings(context, groups, part);
  PlaceStreetsServicesLocalities(context, groups, part);
  PlaceResidues(*context.Address(), groups);
}

std::uint64_t AddGroupedLines(const ElementBuilderContext &context, AddressRecord &record) {
  LineGroups groups(context.GetAllocator());
  ComposeLineGroups(context, groups);
  ElementItemList line(context.GetAllocator());
  std::uint64_t added = 0;
  for (int g = 0; g < 5; ++g) {
    groups.WriteGroup(g, line);
    // Empty groups add a line as well, which keeps later groups at their line position. On a
    // record that already has 17 lines, groups 0 and 1 are added, the non-empty rest is folded
    // into the last line, and the result is 2.
    added += AddFormattedLine(record, line);
  }
  return added;
}

}  // namespace QV
