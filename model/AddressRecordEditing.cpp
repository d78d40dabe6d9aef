// AddressRecord: setting element lists from texts, changing levels and
// marks, dropping entries, and the formatted-line query.

#include "model/AddressRecord.h"

#include "text/CharClass.h"

namespace QV {

// Changes an address record in place: replaces element lists from texts, changes level flags and
// marks, drops or removes entries, and tells whether the formatted lines run past the fourth. Two
// macros generate the list setters, which all go through SetListText. Dropping a locality or
// province entry keeps the places of the entries after it, while removal moves later entries down,
// so indexes held across a removal must be taken anew.
#define QV_LIST_TEXT_SETTER(El, arr)                                                      \
  void AddressRecord::Set##El##ElementListText(std::uint64_t i, int e,                    \
                                               const UniString& text) {                   \
    SetListText(arr.At(i).List(e), text);                                                 \
  }
#define QV_PART_LIST_TEXT_SETTER(El, arr)                                                 \
  void AddressRecord::Set##El##PartElementListText(std::uint64_t i, std::uint64_t j,      \
                                                   int e, const UniString& text) {        \
    SetListText(arr.At(i).parts[j].List(e), text);                                        \
  }

QV_LIST_TEXT_SETTER(Contact, contactEntries)
QV_LIST_TEXT_SETTER(Organization, organizationEntries)
QV_LIST_TEXT_SETTER(Street, streetEntries)
QV_LIST_TEXT_SETTER(DeliveryService, deliveryServiceEntries)
QV_LIST_TEXT_SETTER(PostalCode, postalCodeEntries)
QV_LIST_TEXT_SETTER(Building, buildingEntries)
QV_LIST_TEXT_SETTER(SubBuilding, subBuildingEntries)
QV_LIST_TEXT_SETTER(Locality, localityEntries)
QV_LIST_TEXT_SETTER(Province, provinceEntries)
QV_LIST_TEXT_SETTER(Country, countryEntries)
QV_LIST_TEXT_SETTER(Residue, residueEntries)
QV_PART_LIST_TEXT_SETTER(Street, streetEntries)
QV_PART_LIST_TEXT_SETTER(DeliveryService, deliveryServiceEntries)
QV_PART_LIST_TEXT_SETTER(Building, buildingEntries)
QV_PART_LIST_TEXT_SETTER(SubBuilding, subBuildingEntries)

#undef QV_LIST_TEXT_SETTER
#undef QV_PART_LIST_TEXT_SETTER

void AddressRecord::SetStreetLevel(std::uint64_t i, std::uint32_t level) {
  if (i >= streetEntries.Count()) return;
  // Level 3 gives 1 << 2 = 0x4. Level 0 and levels above 6 take the flag of level 6, 0x20.
  const std::uint32_t flag = (level >= 1 && level <= 6) ? 1u << (level - 1) : 0x20u;
  std::uint32_t& flags = streetEntries[i].fields.levelFlags;
  // Read before the new flag is set, so that the bit cleared is the old level's; the other flag
  // bits stay.
  const std::uint32_t current = GetStreetLevel(i);
  if (current >= 1 && current <= 6) flags &= ~(1u << (current - 1));
  flags |= flag;
}

void AddressRecord::SetLocalityMarkByLevel(std::uint32_t mask, bool flag) {
  for (std::uint64_t i = 0; i < localityEntries.Count(); ++i) {
    // Only the first entry that shares a bit with the mask is considered; a mask of 0 matches
    // none.
    if ((localityEntries[i].fields.levelFlags & mask) != 0) {
      // Index 255 reads as "not found" throughout the record: never a target.
      if (i != kNotFound) localityEntries[i].fields.localityFlag = flag ? 0 : 1;
      return;
    }
  }
}

namespace {

// With three entries, dropping index 2 leaves two; dropping index 1 leaves three, the middle one
// without level flags. An index past the end changes nothing.
template <typename Array>
void DropEntry(Array& entries, std::uint64_t i) {
  if (i >= entries.Count()) return;
  if (i + 1 == entries.Count()) {
    entries.DestroyLast();
  } else {
    entries[i].fields.levelFlags = 0;
  }
}

// True when some list of the entry holds text other than line breaks.
bool HasTextBesidesLineBreaks(const ResidueEntry& entry) {
  for (int e = 0; e < ResidueEntry::kListCount; ++e) {
    const ElementItemList& list = entry.List(e);
    if (list.IsEmpty()) continue;
    UniString text = list.JoinText();
    // Spaces are kept, so a list of blanks counts as text.
    text.RemoveCodePoint(0x0A);
    text.RemoveCodePoint(0x0D);
    if (!text.IsEmpty()) return true;
  }
  return false;
}

}  // namespace

void AddressRecord::DropLocalityEntry(std::uint64_t i) { DropEntry(localityEntries, i); }

void AddressRecord::DropProvinceEntry(std::uint64_t i) { DropEntry(provinceEntries, i); }

void AddressRecord::RemoveEmptyResidueEntries() {
  std::uint64_t i = 0;
  while (i < residueEntries.Count()) {
    if (HasTextBesidesLineBreaks(residueEntries[i])) {
      ++i;
    } else {
      // The next entry moves into place i, so i stays.
      residueEntries.RemoveAt(i);
    }
  }
}

void AddressRecord::RemoveProvinceEntriesWithoutLevel() {
  // Each removal shifts the indexes, so the search starts afresh.
  for (;;) {
    const std::uint64_t i = FindEntryByLevel(provinceEntries, 0, false);
    if (i == kNotFound) return;
    provinceEntries.RemoveAt(i);
    if (provinceEntries.Count() == 0) return;
  }
}

void AddressRecord::RemoveLocalityEntry(std::uint64_t i) {
  if (i < localityEntries.Count()) localityEntries.RemoveAt(i);
}

void AddressRecord::ClearFormattedAddressLines() {
  formattedAddressLineEntries.Clear();
}

bool AddressRecord::HasExtraFormattedLines() const {
  const std::uint64_t count = formattedAddressLineEntries.Count();
  if (count < 4) return false;
  bool emptySeen = false;
  for (std::uint64_t i = 0; i < count && i <= 8; ++i) {
    const ElementItemList& line = formattedAddressLineEntries[i].List(0);
    if (line.IsEmpty()) {
      emptySeen = true;
      continue;
    }
    if (i < 4 || (i == 4 && !emptySeen)) continue;
    UniString text = line.JoinText();
    if (text.GetCharLength() <= 3) continue;
    // A space in the text is enough; without one, only the word FRANCE, in upper or lower case, is
    // passed over.
    if ((text.GetClassFlags() & CC_SPACE) != 0) return true;
    text.ToUpper();  // handles units from U+0100 up through ToUpperRange
    if (!text.EqualsAscii("FRANCE")) return true;
  }
  return false;
}

}  // namespace QV
