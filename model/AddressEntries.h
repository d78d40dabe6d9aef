// The entry kinds of an address record and their arrays.
//
// Every entry begins with its list part (EntryLists: allocator, own list
// pointer, the element lists) followed by its plain fields (EntryFields).
// The four part-bearing kinds (Street, DeliveryService, Building,
// SubBuilding) also carry a PartEntryArray of PartEntry records, which has no
// spare entry and uses the entry's allocator.
//
//   kind                  lists  parts     kind                  lists  parts
//   KeyEntry                  2  no        LocalityEntry            12  no
//   ContactEntry             15  no        ProvinceEntry             9  no
//   OrganizationEntry         8  no        CountryEntry              7  no
//   StreetEntry              20  yes       ResidueEntry              3  no
//   DeliveryServiceEntry      9  yes       AddressCompleteEntry      2  no
//   PostalCodeEntry           9  no        AddressLineEntry          1  no
//   BuildingEntry            10  yes       PartEntry                 5  -
//   SubBuildingEntry          8  yes
//
// Which plain fields a kind uses is fixed by the record's accessors
// (AddressRecord.h); every kind stores the whole EntryFields record so that
// entry copy and entry assignment copy all fields as values. The one
// exception: the reserved word of a PostalCodeEntry (extraWord) becomes 0 in
// an entry copy and is copied only by the entry assignment.
//
// The entry copy of AddressCompleteEntry is also the two-list copy that the
// reference-database access uses to copy an AddressComplete entry's lists.
//
// Thread-safety: none; entries belong to the record that holds them.

#ifndef QV_MODEL_ADDRESSENTRIES_H
#define QV_MODEL_ADDRESSENTRIES_H

#include <cstdint>
#include <type_traits>

#include "base/Allocator.h"
#include "model/EntryArray.h"
#include "model/EntryLists.h"

namespace QV {

// The plain fields after the lists. Token values 1 and 2 are the two origin
// values and token value 3 the origin flag word of the first input token the
// entry came from (-1, -1, 0 for an empty range; 0, 0, 0 in a new entry).
struct EntryFields {
  std::uint32_t levelFlags = 0;
  std::uint32_t attr1 = 0;
  std::uint32_t attr2 = 0;
  std::uint32_t attr3 = 0;
  std::int64_t token1 = 0;
  std::int64_t token2 = 0;
  std::uint32_t token3 = 0;
  std::int32_t countryIndex = 0;  // CountryEntry
  std::uint32_t extraWord = 0;    // reserved word (PostalCode), further word (Residue, lines)
  std::uint8_t localityFlag = 0;  // LocalityEntry
};

enum class EntryKind {
  kKey,
  kContact,
  kOrganization,
  kStreet,
  kDeliveryService,
  kPostalCode,
  kBuilding,
  kSubBuilding,
  kLocality,
  kProvince,
  kCountry,
  kResidue,
  kAddressComplete,
  kAddressLine,
  kPart,
};

template <EntryKind K>
struct EntryTraits;

#define QV_ENTRY_TRAITS(kind, lists, parts, resetExtra)      \
  template <>                                                \
  struct EntryTraits<EntryKind::kind> {                      \
    static constexpr int kLists = lists;                     \
    static constexpr bool kHasParts = parts;                 \
    static constexpr bool kResetExtraOnCopy = resetExtra;    \
  };
QV_ENTRY_TRAITS(kKey, 2, false, false)
QV_ENTRY_TRAITS(kContact, 15, false, false)
QV_ENTRY_TRAITS(kOrganization, 8, false, false)
QV_ENTRY_TRAITS(kStreet, 20, true, false)
QV_ENTRY_TRAITS(kDeliveryService, 9, true, false)
QV_ENTRY_TRAITS(kPostalCode, 9, false, true)
QV_ENTRY_TRAITS(kBuilding, 10, true, false)
QV_ENTRY_TRAITS(kSubBuilding, 8, true, false)
QV_ENTRY_TRAITS(kLocality, 12, false, false)
QV_ENTRY_TRAITS(kProvince, 9, false, false)
QV_ENTRY_TRAITS(kCountry, 7, false, false)
QV_ENTRY_TRAITS(kResidue, 3, false, false)
QV_ENTRY_TRAITS(kAddressComplete, 2, false, false)
QV_ENTRY_TRAITS(kAddressLine, 1, false, false)
QV_ENTRY_TRAITS(kPart, 5, false, false)
#undef QV_ENTRY_TRAITS

template <EntryKind K>
class AddressEntry;

using PartEntry = AddressEntry<EntryKind::kPart>;
using PartEntryArray = EntryArrayCore<PartEntry>;

// Stands in for the part array of kinds without parts.
struct NoPartEntries {
  explicit NoPartEntries(ZBRL::Allocator*) {}
  NoPartEntries(ZBRL::Allocator*, const NoPartEntries&) {}
  void Assign(const NoPartEntries&) {}
};

template <EntryKind K>
class AddressEntry : public EntryLists<EntryTraits<K>::kLists> {
  using ListPart = EntryLists<EntryTraits<K>::kLists>;
  using Parts = std::conditional_t<EntryTraits<K>::kHasParts, PartEntryArray, NoPartEntries>;

 public:
  using Allocator = ZBRL::Allocator;
  static constexpr EntryKind kKind = K;
  static constexpr bool kHasParts = EntryTraits<K>::kHasParts;

  // An empty entry on `allocator`: empty lists, every field 0, no parts.
  explicit AddressEntry(Allocator* allocator) : ListPart(allocator), parts(allocator) {}

  // The entry copy: lists and part entries rebuilt on `allocator`, plain
  // fields copied as values (the PostalCode reserved word becomes 0).
  AddressEntry(Allocator* allocator, const AddressEntry& source)
      : ListPart(allocator, source), fields(source.fields), parts(allocator, source.parts) {
    if constexpr (EntryTraits<K>::kResetExtraOnCopy) fields.extraWord = 0;
  }

  // Destruction: the part entries first (members go in reverse order), then
  // the lists from the last to the first.
  ~AddressEntry() = default;

  // The entry assignment: lists assigned list by list (not for the entry
  // itself), plain fields copied, part array assigned.
  void AssignFrom(const AddressEntry& source) {
    ListPart::Assign(source);
    fields = source.fields;
    parts.Assign(source.parts);
  }

  EntryFields fields;
  [[no_unique_address]] Parts parts;
};

using KeyEntry = AddressEntry<EntryKind::kKey>;
using ContactEntry = AddressEntry<EntryKind::kContact>;
using OrganizationEntry = AddressEntry<EntryKind::kOrganization>;
using StreetEntry = AddressEntry<EntryKind::kStreet>;
using DeliveryServiceEntry = AddressEntry<EntryKind::kDeliveryService>;
using PostalCodeEntry = AddressEntry<EntryKind::kPostalCode>;
using BuildingEntry = AddressEntry<EntryKind::kBuilding>;
using SubBuildingEntry = AddressEntry<EntryKind::kSubBuilding>;
using LocalityEntry = AddressEntry<EntryKind::kLocality>;
using ProvinceEntry = AddressEntry<EntryKind::kProvince>;
using CountryEntry = AddressEntry<EntryKind::kCountry>;
using ResidueEntry = AddressEntry<EntryKind::kResidue>;
using AddressCompleteEntry = AddressEntry<EntryKind::kAddressComplete>;
using AddressLineEntry = AddressEntry<EntryKind::kAddressLine>;

using KeyEntryArray = EntryArray<KeyEntry>;
using ContactEntryArray = EntryArray<ContactEntry>;
using OrganizationEntryArray = EntryArray<OrganizationEntry>;
using StreetEntryArray = EntryArray<StreetEntry>;
using DeliveryServiceEntryArray = EntryArray<DeliveryServiceEntry>;
using PostalCodeEntryArray = EntryArray<PostalCodeEntry>;
using BuildingEntryArray = EntryArray<BuildingEntry>;
using SubBuildingEntryArray = EntryArray<SubBuildingEntry>;
using LocalityEntryArray = EntryArray<LocalityEntry>;
using ProvinceEntryArray = EntryArray<ProvinceEntry>;
using CountryEntryArray = EntryArray<CountryEntry>;
using ResidueEntryArray = EntryArray<ResidueEntry>;
using AddressCompleteEntryArray = EntryArray<AddressCompleteEntry>;
using AddressLineEntryArray = EntryArray<AddressLineEntry>;

}  // namespace QV

#endif  // QV_MODEL_ADDRESSENTRIES_H
