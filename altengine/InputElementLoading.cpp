// Loading the input record's discrete elements into the element blocks of
// the working record.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

// The entry being loaded: the block, the entry number and whether any of its
// components was present.
struct EntryLoad {
  FreeformElementBlock& block;
  std::uint64_t k;
  bool seen = false;

  // Slot b := the component, when present (marks the entry seen even when
  // the block refuses the text).
  void Slot(std::int32_t b, const UniString& component) {
    if (component.IsEmpty()) return;
    seen = true;
    block.SetSlotChecked(k, component, b);
  }
};

}  // namespace

void FreeformPreparation::LoadInputElements() {
  const AddressRecord& input = *m_pInputAddress;
  FreeformCandidateList& work = *m_pCandidates;
  FreeformElementSet& set = work.m_Input;
  const auto appendText = [&](const UniString& text) {
    if (!text.IsEmpty()) work.AppendToInputText(text);
  };
  // The slots joined by blanks, blank runs collapsed and trimmed; stored as
  // the entry's whole text when it is usable.
  const auto combine = [&](EntryLoad& entry, std::initializer_list<std::int32_t> slots) {
    UniString combined(m_pAllocator);
    std::size_t i = 0;
    for (std::int32_t s : slots) {
      const UniString& part = entry.block.Text(entry.k, s);
      if (!part.IsEmpty()) combined.Append(part);
      if (++i < slots.size()) combined.AppendAscii(" ");
    }
    combined.CollapseRuns(0x20);
    combined.TrimIfSpaced();
    appendText(combined);
    entry.block.StoreMainText(entry.k, combined, false);
  };
  // A usable whole text as a new entry in slot s (localities and streets).
  const auto appendWhole = [](FreeformElementBlock& block, const UniString& text,
                              std::int32_t s) { return block.AddAlternative(text, 0, false, s, false); };

  // Postal codes.
  for (std::uint64_t k = 1; k <= input.GetPostalCodeCount(); ++k) {
    EntryLoad entry{set.m_PostalCode, k};
    entry.Slot(2, LoadLineText(input.GetPostalCodeElementList(k - 1, 2)));
    entry.Slot(1, LoadLineText(input.GetPostalCodeElementList(k - 1, 1)));
    entry.Slot(1, LoadLineText(input.GetPostalCodeElementList(k - 1, 0)));
    if (!entry.seen) continue;
    const UniString& slot2 = entry.block.Text(k, 2);
    UniString code(m_pAllocator, slot2.IsEmpty() ? entry.block.Text(k, 1) : slot2);
    code.RemoveCodePoint(0x20);
    code.TrimIfSpaced();
    appendText(code);
    entry.block.StoreMainText(k, code, false);
  }

  // Localities.
  const bool noLocalityLines = set.m_CountrySpecificLocalityLines.Count() == 0;
  for (std::uint64_t k = 1; k <= input.GetLocalityCount(); ++k) {
    EntryLoad entry{set.m_Locality, k};
    const UniString whole = LoadLineText(input.GetLocalityElementList(k - 1, 0));
    if (!whole.IsEmpty()) {
      appendText(whole);
      appendWhole(set.m_Locality, whole, 1);
      entry.seen = true;
    }
    entry.Slot(2, LoadLineText(input.GetLocalityElementList(k - 1, 1)));
    entry.Slot(5, LoadLineText(input.GetLocalityElementList(k - 1, 6)));
    entry.Slot(4, LoadLineText(input.GetLocalityElementList(k - 1, 9)));
    if (entry.seen && entry.block.Text(k, 1).IsEmpty()) combine(entry, {2, 5, 4});
    if (noLocalityLines) m_Keywords.SplitLocalityPostalCode(k, work);
  }
  if (noLocalityLines) m_Keywords.PlaceLocalityPostalCode(1, work);

  // Provinces.
  for (std::uint64_t k = 1; k <= input.GetProvinceCount(); ++k) {
    EntryLoad entry{set.m_Province, k};
    entry.Slot(1, LoadLineText(input.GetProvinceElementList(k - 1, 0)));
    entry.Slot(2, LoadLineText(input.GetProvinceElementList(k - 1, 2)));
    entry.Slot(3, LoadLineText(input.GetProvinceElementList(k - 1, 3)));
    entry.Slot(2, LoadLineText(input.GetProvinceElementList(k - 1, 4)));
    if (!entry.seen) continue;
    UniString text(m_pAllocator);
    for (std::int32_t s : {1, 2, 3}) {
      if (!entry.block.Text(k, s).IsEmpty()) {
        text.Assign(entry.block.Text(k, s));
        break;
      }
    }
    text.CollapseRuns(0x20);
    text.TrimIfSpaced();
    appendText(text);
    entry.block.StoreMainText(k, text, false);
  }

  // Sub-buildings and buildings: the same slots but for the third component.
  const auto loadPremise = [&](FreeformElementBlock& block, std::uint64_t count,
                               const ElementItemList& (AddressRecord::*list)(std::uint64_t, int)
                                   const,
                               int thirdComponent, bool building) {
    for (std::uint64_t k = 1; k <= count; ++k) {
      EntryLoad entry{block, k};
      const UniString whole = LoadLineText((input.*list)(k - 1, 0));
      appendText(whole);
      entry.Slot(1, whole);
      entry.Slot(2, LoadLineText((input.*list)(k - 1, 1)));
      entry.Slot(3, LoadLineText((input.*list)(k - 1, thirdComponent)));
      const UniString second = LoadLineText((input.*list)(k - 1, 2));
      entry.Slot(4, second.IsEmpty() ? LoadLineText((input.*list)(k - 1, 3)) : second);
      if (entry.seen && block.Text(k, 1).IsEmpty()) combine(entry, {3, 2, 4});
      if (building) SplitBuildingComponents(k);
    }
  };
  loadPremise(set.m_SubBuilding, input.GetSubBuildingCount(),
              &AddressRecord::GetSubBuildingElementList, 4, false);
  loadPremise(set.m_Building, input.GetBuildingCount(), &AddressRecord::GetBuildingElementList, 6,
              true);

  // Streets, their house numbers and the refused or repeated street texts.
  const auto loadStreetText = [&](const UniString& text, std::int32_t s) {
    FreeformElementBlock& streets = set.m_Street;
    bool stored = false;
    if (IsStorableText(text) && streets.Count() <= streets.Max()) {
      bool repeated = false;
      for (std::uint64_t a = 1; a <= streets.Count() && !repeated; ++a) {
        repeated = HaveSameUnits(streets.Text(a, s), text);
      }
      if (!repeated) stored = appendWhole(streets, text, s);
    }
    if (!stored) set.m_Residue.AddAlternative(text, 0, false, 2, false);
  };
  for (std::uint64_t k = 1; k <= input.GetStreetCount(); ++k) {
    EntryLoad entry{set.m_Street, k};
    const UniString whole = LoadLineText(input.GetStreetElementList(k - 1, 0));
    if (!whole.IsEmpty()) {
      appendText(whole);
      entry.seen = true;
      loadStreetText(whole, 1);
    }
    const UniString second = LoadLineText(input.GetStreetElementList(k - 1, 1));
    if (!second.IsEmpty()) {
      entry.seen = true;
      loadStreetText(second, 3);
    }
    entry.Slot(2, LoadLineText(input.GetStreetElementList(k - 1, 2)));
    entry.Slot(5, LoadLineText(input.GetStreetElementList(k - 1, 3)));
    entry.Slot(6, LoadLineText(input.GetStreetElementList(k - 1, 4)));
    entry.Slot(7, LoadLineText(input.GetStreetElementList(k - 1, 5)));
    entry.Slot(8, LoadLineText(input.GetStreetElementList(k - 1, 6)));
    entry.Slot(8, LoadLineText(input.GetStreetElementList(k - 1, 9)));

    FreeformElementBlock& numbers = set.m_HouseNumber;
    bool hasParts = false;
    const std::uint64_t partCount = input.GetStreetPartCount(k - 1);
    for (std::uint64_t j = 0; j < partCount; ++j) {
      const UniString number = LoadLineText(input.GetStreetPartElementList(k - 1, j, 0));
      if (!number.IsEmpty()) {
        hasParts = true;
        appendText(number);
        if (k <= numbers.Max()) numbers.SetSlotChecked(k, number, 1);
      }
      for (int e : {2, 4}) {
        const UniString part = LoadLineText(input.GetStreetPartElementList(k - 1, j, e));
        if (part.IsEmpty()) continue;
        hasParts = true;
        if (k <= numbers.Max()) numbers.SetSlotChecked(k, part, 4);
      }
    }
    if (input.GetStreetElementList(k - 1, 7).Count() != 0) {
      hasParts = true;
      const UniString number = LoadLineText(input.GetStreetElementList(k - 1, 7));
      if (!number.IsEmpty()) {
        appendText(number);
        numbers.SetSlotChecked(k, number, 1);
      }
    }
    if (entry.seen && !hasParts) {
      const bool first = !set.m_Street.Text(k, 1).IsEmpty();
      if (first || !set.m_Street.Text(k, 3).IsEmpty()) {
        UniString street(m_pAllocator, set.m_Street.Text(k, first ? 1 : 3));
        hasParts = m_Keywords.SplitStreetHouseNumber(street, k, work);
      }
    }
    if (hasParts || partCount <= k + 1) {
      if (numbers.Text(k, 1).IsEmpty()) {
        EntryLoad numberEntry{numbers, k};
        combine(numberEntry, {3, 4});
      }
    } else if (numbers.Text(k, 1).IsEmpty() && !whole.IsEmpty()) {
      appendText(whole);
      numbers.StoreMainText(k, whole, true);
    }
    if (entry.seen && set.m_Street.Text(k, 1).IsEmpty()) {
      if (!set.m_Street.Text(k, 3).IsEmpty()) {
        UniString text(m_pAllocator, set.m_Street.Text(k, 3));
        appendText(text);
        set.m_Street.StoreMainText(k, text, false);
      } else {
        combine(entry, {7, 5, 2, 6, 8, 4});
      }
    }
    if (partCount == 1) SplitStreetText(k);
  }

  // Delivery services.
  for (std::uint64_t k = 1; k <= input.GetDeliveryServiceCount(); ++k) {
    EntryLoad entry{set.m_DeliveryService, k};
    const UniString whole = LoadLineText(input.GetDeliveryServiceElementList(k - 1, 0));
    appendText(whole);
    entry.Slot(1, whole);
    entry.Slot(4, LoadLineText(input.GetDeliveryServiceElementList(k - 1, 1)));
    const UniString second = LoadLineText(input.GetDeliveryServiceElementList(k - 1, 2));
    entry.Slot(4, second.IsEmpty() ? LoadLineText(input.GetDeliveryServiceElementList(k - 1, 3))
                                   : second);
    entry.Slot(3, LoadLineText(input.GetDeliveryServiceElementList(k - 1, 5)));
    entry.Slot(5, LoadLineText(input.GetDeliveryServiceElementList(k - 1, 7)));
    if (!entry.seen) continue;
    if (!entry.block.Text(k, 1).IsEmpty()) {
      m_Keywords.SplitPostBox(k, work);
    } else {
      combine(entry, {4, 3, 5});
    }
  }

  // Organisations.
  for (std::uint64_t k = 1; k <= input.GetOrganizationCount(); ++k) {
    EntryLoad entry{set.m_Organization, k};
    const UniString whole = LoadLineText(input.GetOrganizationElementList(k - 1, 0));
    appendText(whole);
    entry.Slot(1, whole);
    entry.Slot(2, LoadLineText(input.GetOrganizationElementList(k - 1, 1)));
    const UniString second = LoadLineText(input.GetOrganizationElementList(k - 1, 2));
    entry.Slot(4, second.IsEmpty() ? LoadLineText(input.GetOrganizationElementList(k - 1, 3))
                                   : second);
    entry.Slot(6, LoadLineText(input.GetOrganizationElementList(k - 1, 4)));
    if (entry.seen && entry.block.Text(k, 1).IsEmpty()) combine(entry, {2, 4});
  }

  // Contacts.
  for (std::uint64_t k = 1; k <= input.GetContactCount(); ++k) {
    EntryLoad entry{set.m_Contact, k};
    const UniString whole = LoadLineText(input.GetContactElementList(k - 1, 0));
    appendText(whole);
    entry.Slot(1, whole);
  }
}

}  // namespace QV
