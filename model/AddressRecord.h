// AddressRecord: the record of one address that every stage of the engine
// fills and reads (input calls, parsers, country processors, enrichment
// modules, result formatting).
//
// For each of the seventeen elements the record keeps an entry array
// (AddressEntries.h) with a spare entry; the enrichment records; the result
// status fields; sixteen separator codes; and a small inner memory region
// "HMAOBS" over a 4,096-byte buffer inside the record, which serves its three
// 64-bit bit sets. Everything else, down to the buffers of its texts, comes
// from the record's allocator.
//
//     AddressRecord record(allocator);
//     std::uint64_t i = record.AddStreetEntry(0x1, 0, 0);
//     record.SetStreetElementListText(i, 2, name);     // list 2 = "NAME"
//     record.GetStreetText(i, out, true, false);          // "Main Street 12"
//
// The spare-entry rule: every indexed member answers an index at or beyond
// the element's real entry count with the element's spare entry, so a read
// past the count sees the spare entry and a write past the count changes it.
// Members "SetLast..." work on entry count - 1 (the spare entry when there is
// none). Counts are reported capped per element (Key, Contact, Organization,
// DeliveryService, PostalCode 3; FormattedAddressLine 19; AddressComplete 1;
// the others 6) while the arrays keep every entry added. Nothing tests list
// numbers e (0 to the kind's list count - 1) or part indexes j (below the
// entry's part count): that is the caller's duty. A finder that finds
// nothing answers 255.
//
// Levels: bits 0x1-0x20 of an entry's level flags stand for levels 1-6 (the
// input item the entry came from); Contact, Organization, Key and Country use
// levels 1-3.
//
// Errors: nothing is reported; a refused allocation throws the allocator's
// OutOfMemoryException, after which the record is valid (construction and
// copy leave nothing half-built behind).
//
// Thread-safety: a record belongs to one address object or processing call
// and is used by one thread at a time; it holds no lock. It cannot be moved
// (the inner region points into the record itself).

#ifndef QV_MODEL_ADDRESSRECORD_H
#define QV_MODEL_ADDRESSRECORD_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "base/MemoryRegion.h"
#include "model/AddressEntries.h"
#include "model/ElementItem.h"
#include "model/ElementItemList.h"
#include "model/EnrichmentRecordArray.h"
#include "model/LevelMatching.h"
#include "model/ResultStatusTexts.h"
#include "text/ElementStatusCodes.h"
#include "text/UniString.h"

namespace QV {

// A code of the separator between numbered parts of an address (1-2-3, with
// dashes, long-vowel marks, the particle の or ノ, spaces): see
// AddressRecord::SeparatorTextOfCode.
using SeparatorCode = std::uint32_t;

// The address code type bits, one per code-type text of the input address
// code.
enum AddressCodeType : std::uint32_t {
  kAddressCodeDeuAgs = 0x1,                 // "DEU_AGS"
  kAddressCodeDeuLocalityId = 0x2,          // "DEU_LOCALITY_ID"
  kAddressCodeDeuStreetId = 0x4,            // "DEU_STREET_ID"
  kAddressCodeGbrUdprn = 0x8,               // "GBR_UDPRN"
  kAddressCodeGbrUprn = 0x10,               // "GBR_UPRN"
  kAddressCodeJpnChoumeiAza = 0x20,         // "JPN_CHOUMEI_AZA_CODE"
  kAddressCodeJpnChoumeiAzaGaiku = 0x40,    // "JPN_CHOUMEI_AZA_GAIKU_CODE"
  kAddressCodeSrbPak = 0x80,                // "SRB_PAK"
  kAddressCodeZafNadid = 0x100,             // "ZAF_NADID"
  kAddressCodeKorAddressId = 0x200,         // "KOR_ADDRESS_ID"
  kAddressCodeAutPacId = 0x400,             // "AUT_PAC_ID"
};

class AddressRecord {
 public:
  using Allocator = ZBRL::Allocator;

  static constexpr std::uint64_t kNotFound = 255;
  static constexpr int kSeparatorSlots = 16;
  static constexpr std::size_t kInnerRegionBytes = 4096;
  static constexpr std::uint64_t kEnrichmentCap = 24;

  // Construct: an empty record on `allocator`; the two words become the
  // element presence flags and the word of field 4 (every caller passes 0).
  // Result texts 1 to 26 get their initial codes ("0.00", "EGC0", ...).
  explicit AddressRecord(Allocator* allocator, std::uint32_t firstWord = 0,
                         std::uint32_t secondWord = 0);
  // CopyConstruct: a deep copy of `source` on `allocator`. The spare entries
  // start empty and the three postal-code input kinds are 0 (not copied).
  AddressRecord(Allocator* allocator, const AddressRecord& source);
  // Destroy: bit sets, inner region, result texts 29 to 1, address code,
  // enrichment records, then the element blocks from FormattedAddressLine
  // back to Key; every block goes back to its allocator with its size.
  ~AddressRecord();

  AddressRecord(const AddressRecord&) = delete;
  // Assign, unless `source` is this record.
  AddressRecord& operator=(const AddressRecord& source);

  // Makes this record equal to `source` through every accessor, spare
  // entries included; everything is copied onto this record's allocators.
  // Nothing happens for the record itself.
  void Assign(const AddressRecord& source);
  // Brings the record back to its state after construction, giving every
  // entry and enrichment block back; keeps the allocator, the spare entries
  // and the inner region.
  void Clear();
  // Resets result texts 1 to 26 to their initial codes, the three status
  // buffers, the mailability score, the address code and its type, and the
  // element status digits. Nothing else is touched.
  void ResetResultFields();

  Allocator* GetAllocator() const { return m_allocator; }

  // ---------------------------------------------------------------------------
  // Counts (reported capped per element)
  // ---------------------------------------------------------------------------
  std::uint64_t GetKeyCount() const { return Capped(keyEntries, 3); }
  std::uint64_t GetContactCount() const { return Capped(contactEntries, 3); }
  std::uint64_t GetOrganizationCount() const { return Capped(organizationEntries, 3); }
  std::uint64_t GetStreetCount() const { return Capped(streetEntries, 6); }
  std::uint64_t GetDeliveryServiceCount() const { return Capped(deliveryServiceEntries, 3); }
  std::uint64_t GetPostalCodeCount() const { return Capped(postalCodeEntries, 3); }
  std::uint64_t GetBuildingCount() const { return Capped(buildingEntries, 6); }
  std::uint64_t GetSubBuildingCount() const { return Capped(subBuildingEntries, 6); }
  std::uint64_t GetLocalityCount() const { return Capped(localityEntries, 6); }
  std::uint64_t GetProvinceCount() const { return Capped(provinceEntries, 6); }
  std::uint64_t GetCountryCount() const { return Capped(countryEntries, 6); }
  std::uint64_t GetResidueCount() const { return Capped(residueEntries, 6); }
  std::uint64_t GetAddressCompleteCount() const { return Capped(addressCompleteEntries, 1); }
  std::uint64_t GetRecipientLineCount() const { return Capped(recipientLineEntries, 6); }
  std::uint64_t GetCountrySpecificLocalityLineCount() const {
    return Capped(countrySpecificLocalityLineEntries, 6);
  }
  std::uint64_t GetDeliveryAddressLineCount() const {
    return Capped(deliveryAddressLineEntries, 6);
  }
  std::uint64_t GetFormattedAddressLineCount() const {
    return Capped(formattedAddressLineEntries, 19);
  }

  // ---------------------------------------------------------------------------
  // Entry accessors. For an element El:
  //   Set El ElementList(i, e, list) / SetLast El ElementList(e, list): list e
  //     becomes a copy of `list` (ElementItemList::Assign); returns it.
  //   Get El ElementList(i, e): list e by reference (may be changed in place).
  //   Is El ElementListEmpty(i, e): list e holds no item.
  //   Set El Word(i, v), SetLast El Word(v), Get El Word(i) for the 32-bit
  //     words LevelFlags, Attr1, Attr2, Attr3; Set/Get El TokenInfo1-3.
  // ---------------------------------------------------------------------------
#define QV_RECORD_LISTS(El, arr)                                                          \
  ElementItemList& Set##El##ElementList(std::uint64_t i, int e,                           \
                                        const ElementItemList& list) {                    \
    ElementItemList& target = arr.At(i).List(e);                                          \
    target.Assign(list);                                                                  \
    return target;                                                                        \
  }                                                                                       \
  ElementItemList& SetLast##El##ElementList(int e, const ElementItemList& list) {         \
    return Set##El##ElementList(arr.Count() - 1, e, list);                                \
  }                                                                                       \
  ElementItemList& Get##El##ElementList(std::uint64_t i, int e) { return arr.At(i).List(e); } \
  const ElementItemList& Get##El##ElementList(std::uint64_t i, int e) const {             \
    return arr.At(i).List(e);                                                             \
  }                                                                                       \
  bool Is##El##ElementListEmpty(std::uint64_t i, int e) const {                           \
    return arr.At(i).List(e).Count() == 0;                                                \
  }
#define QV_RECORD_WORD(El, arr, Word, field, Type)                                        \
  void Set##El##Word(std::uint64_t i, Type value) { arr.At(i).fields.field = value; }     \
  Type Get##El##Word(std::uint64_t i) const { return arr.At(i).fields.field; }
#define QV_RECORD_WORD_LAST(El, arr, Word, field, Type)                                   \
  void SetLast##El##Word(Type value) { arr.At(arr.Count() - 1).fields.field = value; }
#define QV_RECORD_WORD_ALL(El, arr, Word, field) \
  QV_RECORD_WORD(El, arr, Word, field, std::uint32_t) \
  QV_RECORD_WORD_LAST(El, arr, Word, field, std::uint32_t)
#define QV_RECORD_TOKENS(El, arr)                                  \
  QV_RECORD_WORD(El, arr, TokenInfo1, token1, std::int64_t)        \
  QV_RECORD_WORD(El, arr, TokenInfo2, token2, std::int64_t)        \
  QV_RECORD_WORD(El, arr, TokenInfo3, token3, std::uint32_t)

  // Key
  QV_RECORD_LISTS(Key, keyEntries)
  QV_RECORD_WORD_ALL(Key, keyEntries, LevelFlags, levelFlags)
  // Contact
  QV_RECORD_LISTS(Contact, contactEntries)
  QV_RECORD_WORD_ALL(Contact, contactEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(Contact, contactEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(Contact, contactEntries, Attr2, attr2)
  QV_RECORD_TOKENS(Contact, contactEntries)
  // Organization
  QV_RECORD_LISTS(Organization, organizationEntries)
  QV_RECORD_WORD_ALL(Organization, organizationEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(Organization, organizationEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(Organization, organizationEntries, Attr2, attr2)
  QV_RECORD_TOKENS(Organization, organizationEntries)
  // Street
  QV_RECORD_LISTS(Street, streetEntries)
  QV_RECORD_WORD_ALL(Street, streetEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(Street, streetEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(Street, streetEntries, Attr2, attr2)
  QV_RECORD_WORD_ALL(Street, streetEntries, Attr3, attr3)
  QV_RECORD_TOKENS(Street, streetEntries)
  // DeliveryService
  QV_RECORD_LISTS(DeliveryService, deliveryServiceEntries)
  QV_RECORD_WORD(DeliveryService, deliveryServiceEntries, LevelFlags, levelFlags, std::uint32_t)
  QV_RECORD_WORD_ALL(DeliveryService, deliveryServiceEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(DeliveryService, deliveryServiceEntries, Attr2, attr2)
  QV_RECORD_WORD_ALL(DeliveryService, deliveryServiceEntries, Attr3, attr3)
  QV_RECORD_TOKENS(DeliveryService, deliveryServiceEntries)
  // PostalCode
  QV_RECORD_LISTS(PostalCode, postalCodeEntries)
  QV_RECORD_WORD(PostalCode, postalCodeEntries, LevelFlags, levelFlags, std::uint32_t)
  QV_RECORD_WORD_ALL(PostalCode, postalCodeEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(PostalCode, postalCodeEntries, Attr2, attr2)
  QV_RECORD_TOKENS(PostalCode, postalCodeEntries)
  // Building
  QV_RECORD_LISTS(Building, buildingEntries)
  QV_RECORD_WORD_ALL(Building, buildingEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(Building, buildingEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(Building, buildingEntries, Attr2, attr2)
  QV_RECORD_WORD_ALL(Building, buildingEntries, Attr3, attr3)
  QV_RECORD_TOKENS(Building, buildingEntries)
  // SubBuilding
  QV_RECORD_LISTS(SubBuilding, subBuildingEntries)
  QV_RECORD_WORD_ALL(SubBuilding, subBuildingEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(SubBuilding, subBuildingEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(SubBuilding, subBuildingEntries, Attr2, attr2)
  QV_RECORD_WORD_ALL(SubBuilding, subBuildingEntries, Attr3, attr3)
  QV_RECORD_TOKENS(SubBuilding, subBuildingEntries)
  // Locality
  QV_RECORD_LISTS(Locality, localityEntries)
  QV_RECORD_WORD_ALL(Locality, localityEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(Locality, localityEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(Locality, localityEntries, Attr2, attr2)
  QV_RECORD_TOKENS(Locality, localityEntries)
  // Province
  QV_RECORD_LISTS(Province, provinceEntries)
  QV_RECORD_WORD_ALL(Province, provinceEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(Province, provinceEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(Province, provinceEntries, Attr2, attr2)
  QV_RECORD_TOKENS(Province, provinceEntries)
  // Country
  QV_RECORD_LISTS(Country, countryEntries)
  QV_RECORD_WORD_ALL(Country, countryEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(Country, countryEntries, Attr1, attr1)
  QV_RECORD_WORD_ALL(Country, countryEntries, Attr2, attr2)
  QV_RECORD_TOKENS(Country, countryEntries)
  // The CountryIndex of a Country entry.
  QV_RECORD_WORD(Country, countryEntries, Index, countryIndex, std::int32_t)
  QV_RECORD_WORD_LAST(Country, countryEntries, Index, countryIndex, std::int32_t)
  // Residue
  QV_RECORD_LISTS(Residue, residueEntries)
  QV_RECORD_WORD_ALL(Residue, residueEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(Residue, residueEntries, Attr1, attr1)
  QV_RECORD_TOKENS(Residue, residueEntries)
  // AddressComplete and the four line kinds
  QV_RECORD_LISTS(AddressComplete, addressCompleteEntries)
  QV_RECORD_WORD_ALL(AddressComplete, addressCompleteEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(AddressComplete, addressCompleteEntries, Attr1, attr1)
  QV_RECORD_LISTS(RecipientLine, recipientLineEntries)
  QV_RECORD_WORD_ALL(RecipientLine, recipientLineEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(RecipientLine, recipientLineEntries, Attr1, attr1)
  QV_RECORD_LISTS(CountrySpecificLocalityLine, countrySpecificLocalityLineEntries)
  QV_RECORD_WORD_ALL(CountrySpecificLocalityLine, countrySpecificLocalityLineEntries,
                     LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(CountrySpecificLocalityLine, countrySpecificLocalityLineEntries, Attr1,
                     attr1)
  QV_RECORD_LISTS(DeliveryAddressLine, deliveryAddressLineEntries)
  QV_RECORD_WORD_ALL(DeliveryAddressLine, deliveryAddressLineEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(DeliveryAddressLine, deliveryAddressLineEntries, Attr1, attr1)
  QV_RECORD_LISTS(FormattedAddressLine, formattedAddressLineEntries)
  QV_RECORD_WORD_ALL(FormattedAddressLine, formattedAddressLineEntries, LevelFlags, levelFlags)
  QV_RECORD_WORD_ALL(FormattedAddressLine, formattedAddressLineEntries, Attr1, attr1)

  // ---------------------------------------------------------------------------
  // Part entries of Street, DeliveryService, Building and SubBuilding entries.
  // Part j of entry i (no test of j: the part array has no spare entry);
  // "SetLast El Part..." works on part j of the last entry, "SetLast El
  // LastPart..." on the last part of the last entry.
  // ---------------------------------------------------------------------------
  // The part count of entry i: Street capped at 4, the others uncapped.
  std::uint64_t GetStreetPartCount(std::uint64_t i) const {
    return std::min<std::uint64_t>(streetEntries.At(i).parts.Count(), 4);
  }
  std::uint64_t GetDeliveryServicePartCount(std::uint64_t i) const {
    return deliveryServiceEntries.At(i).parts.Count();
  }
  std::uint64_t GetBuildingPartCount(std::uint64_t i) const {
    return buildingEntries.At(i).parts.Count();
  }
  std::uint64_t GetSubBuildingPartCount(std::uint64_t i) const {
    return subBuildingEntries.At(i).parts.Count();
  }

#define QV_RECORD_PART_LISTS(El, arr)                                                     \
  ElementItemList& Set##El##PartElementList(std::uint64_t i, std::uint64_t j, int e,      \
                                            const ElementItemList& list) {                \
    ElementItemList& target = arr.At(i).parts[j].List(e);                                 \
    target.Assign(list);                                                                  \
    return target;                                                                        \
  }                                                                                       \
  ElementItemList& SetLast##El##PartElementList(std::uint64_t j, int e,                   \
                                                const ElementItemList& list) {            \
    return Set##El##PartElementList(arr.Count() - 1, j, e, list);                         \
  }                                                                                       \
  ElementItemList& SetLast##El##LastPartElementList(int e, const ElementItemList& list) {  \
    auto& entry = arr.At(arr.Count() - 1);                                                \
    ElementItemList& target = entry.parts[entry.parts.Count() - 1].List(e);               \
    target.Assign(list);                                                                  \
    return target;                                                                        \
  }                                                                                       \
  ElementItemList& Get##El##PartElementList(std::uint64_t i, std::uint64_t j, int e) {    \
    return arr.At(i).parts[j].List(e);                                                    \
  }                                                                                       \
  const ElementItemList& Get##El##PartElementList(std::uint64_t i, std::uint64_t j,       \
                                                  int e) const {                          \
    return arr.At(i).parts[j].List(e);                                                    \
  }
#define QV_RECORD_PART_LIST_EMPTY(El, arr)                                                \
  bool Is##El##PartElementListEmpty(std::uint64_t i, std::uint64_t j, int e) const {      \
    return arr.At(i).parts[j].List(e).Count() == 0;                                       \
  }
#define QV_RECORD_PART_WORD(El, arr, Word, field, Type)                                   \
  void Set##El##Part##Word(std::uint64_t i, std::uint64_t j, Type value) {                \
    arr.At(i).parts[j].fields.field = value;                                              \
  }                                                                                       \
  Type Get##El##Part##Word(std::uint64_t i, std::uint64_t j) const {                      \
    return arr.At(i).parts[j].fields.field;                                               \
  }
#define QV_RECORD_PART_WORD_LAST(El, arr, Word, field)                                    \
  void SetLast##El##Part##Word(std::uint64_t j, std::uint32_t value) {                    \
    arr.At(arr.Count() - 1).parts[j].fields.field = value;                                \
  }                                                                                       \
  void SetLast##El##LastPart##Word(std::uint32_t value) {                                 \
    auto& entry = arr.At(arr.Count() - 1);                                                \
    entry.parts[entry.parts.Count() - 1].fields.field = value;                            \
  }
#define QV_RECORD_PART_WORD_ALL(El, arr, Word, field)            \
  QV_RECORD_PART_WORD(El, arr, Word, field, std::uint32_t)       \
  QV_RECORD_PART_WORD_LAST(El, arr, Word, field)
#define QV_RECORD_PART_TOKENS(El, arr)                                 \
  QV_RECORD_PART_WORD(El, arr, TokenInfo1, token1, std::int64_t)       \
  QV_RECORD_PART_WORD(El, arr, TokenInfo2, token2, std::int64_t)       \
  QV_RECORD_PART_WORD(El, arr, TokenInfo3, token3, std::uint32_t)

  QV_RECORD_PART_LISTS(Street, streetEntries)
  QV_RECORD_PART_LIST_EMPTY(Street, streetEntries)
  QV_RECORD_PART_WORD_ALL(Street, streetEntries, LevelFlags, levelFlags)
  QV_RECORD_PART_WORD_ALL(Street, streetEntries, Attr1, attr1)
  QV_RECORD_PART_WORD(Street, streetEntries, Attr2, attr2, std::uint32_t)
  QV_RECORD_PART_TOKENS(Street, streetEntries)
  QV_RECORD_PART_LISTS(DeliveryService, deliveryServiceEntries)
  QV_RECORD_PART_WORD_ALL(DeliveryService, deliveryServiceEntries, Attr1, attr1)
  QV_RECORD_PART_WORD(DeliveryService, deliveryServiceEntries, Attr2, attr2, std::uint32_t)
  QV_RECORD_PART_LISTS(Building, buildingEntries)
  QV_RECORD_PART_WORD_ALL(Building, buildingEntries, Attr1, attr1)
  QV_RECORD_PART_WORD(Building, buildingEntries, Attr2, attr2, std::uint32_t)
  QV_RECORD_PART_TOKENS(Building, buildingEntries)
  QV_RECORD_PART_LISTS(SubBuilding, subBuildingEntries)
  QV_RECORD_PART_WORD_ALL(SubBuilding, subBuildingEntries, Attr1, attr1)
  QV_RECORD_PART_WORD(SubBuilding, subBuildingEntries, Attr2, attr2, std::uint32_t)

#undef QV_RECORD_LISTS
#undef QV_RECORD_WORD
#undef QV_RECORD_WORD_LAST
#undef QV_RECORD_WORD_ALL
#undef QV_RECORD_TOKENS
#undef QV_RECORD_PART_LISTS
#undef QV_RECORD_PART_LIST_EMPTY
#undef QV_RECORD_PART_WORD
#undef QV_RECORD_PART_WORD_LAST
#undef QV_RECORD_PART_WORD_ALL
#undef QV_RECORD_PART_TOKENS

  // Fill operations: for each entry whose tested lists all hold no item, the
  // target list becomes a copy of list 0 ("COMPLETE"); Street and
  // DeliveryService also OR 0x2 or 0x1 into the element presence flags.
  //   Street: lists 2-18 tested, target 2 ("NAME"), bit 0x2
  //   DeliveryService: lists 1-7, target 1 ("DESCRIPTOR"), bit 0x1
  //   Building: lists 1-8, target 1; SubBuilding: 1-6, target 1;
  //   Locality: 1-10, target 1.
  void FillStreetNameFromComplete();
  void FillDeliveryServiceDescriptorFromComplete();
  void FillBuildingNameFromComplete();
  void FillSubBuildingNameFromComplete();
  void FillLocalityNameFromComplete();
  // The first Locality entry whose Attr1 shares a bit with `mask`: true and
  // its index in `index`; false (index 0) when none does or mask is 0.
  bool FindLocalityEntryByAttr1(std::uint32_t mask, std::uint64_t& index) const;

  // ---------------------------------------------------------------------------
  // Levels (LevelMatching.h has the rules)
  // ---------------------------------------------------------------------------
  // The level flag of an index for each element: 1, 2, 4, ... and the flag of
  // the last level for any larger index (32 for the six-level kinds, 4 for
  // the three-level ones): one rule, under the name each element family
  // calls it by. NoLevelFlags writes 0.
  template <int Levels>
  static void LevelFlagForIndex(std::uint64_t i, std::uint32_t& flags) {
    flags = LevelFlagOfIndex(i, Levels);
  }
  static constexpr auto LevelFlagForIndex6A = &LevelFlagForIndex<6>;  // Street
  static constexpr auto LevelFlagForIndex6B = &LevelFlagForIndex<6>;  // DeliveryService
  static constexpr auto LevelFlagForIndex6C = &LevelFlagForIndex<6>;  // Building
  static constexpr auto LevelFlagForIndex6D = &LevelFlagForIndex<6>;  // SubBuilding
  static constexpr auto LevelFlagForIndex6E = &LevelFlagForIndex<6>;  // Locality
  static constexpr auto LevelFlagForIndex6F = &LevelFlagForIndex<6>;  // Province
  static constexpr auto LevelFlagForIndex3A = &LevelFlagForIndex<3>;  // Country
  static constexpr auto LevelFlagForIndex3B = &LevelFlagForIndex<3>;  // Contact
  static constexpr auto LevelFlagForIndex3C = &LevelFlagForIndex<3>;  // Organization
  static constexpr auto LevelFlagForIndex3D = &LevelFlagForIndex<3>;  // Key
  static void NoLevelFlags(std::uint32_t& flags) { flags = 0; }

  // Count El EntriesByLevel(mask): entries (all, not the reported count)
  // whose level flags share a bit with the mask.
  // Find El EntryByLevel(mask, exact): index of the first match or 255.
  // Find El ElementListByLevel(mask, e, exact): list e of the first match or
  //   EmptyElementItemList().
  // Get El Level(i): level number of entry i, 255 past the count or without
  //   a level bit.
  // Find El EntryOfLowestLevel(): index of the entry of the lowest level (0
  //   when none has one).
#define QV_RECORD_COUNT_BY_LEVEL(El, arr)                                                   \
  std::uint64_t Count##El##EntriesByLevel(std::uint32_t mask) const {                       \
    return CountEntriesByLevel(arr, mask);                                                  \
  }
#define QV_RECORD_FIND_BY_LEVEL(El, arr)                                                    \
  std::uint64_t Find##El##EntryByLevel(std::uint32_t mask, bool exact) const {              \
    return FindEntryByLevel(arr, mask, exact);                                              \
  }
#define QV_RECORD_LIST_BY_LEVEL(El, arr)                                                    \
  const ElementItemList& Find##El##ElementListByLevel(std::uint32_t mask, int e,            \
                                                      bool exact) const {                   \
    const std::uint64_t i = Find##El##EntryByLevel(mask, exact);                            \
    return i == kNotFound ? EmptyList() : arr[i].List(e);                                   \
  }
#define QV_RECORD_LEVEL(El, arr, levels)                                                    \
  std::uint32_t Get##El##Level(std::uint64_t i) const {                                     \
    return i < arr.Count() ? LevelNumber(arr[i].fields.levelFlags, levels)                  \
                           : static_cast<std::uint32_t>(kNotFound);                         \
  }                                                                                         \
  std::uint64_t Find##El##EntryOfLowestLevel() const {                                      \
    return FindEntryOfLowestLevel(arr, levels);                                             \
  }

  QV_RECORD_COUNT_BY_LEVEL(Key, keyEntries)
  QV_RECORD_FIND_BY_LEVEL(Key, keyEntries)
  QV_RECORD_COUNT_BY_LEVEL(Contact, contactEntries)
  QV_RECORD_FIND_BY_LEVEL(Contact, contactEntries)
  QV_RECORD_LEVEL(Contact, contactEntries, 3)
  QV_RECORD_COUNT_BY_LEVEL(Organization, organizationEntries)
  QV_RECORD_FIND_BY_LEVEL(Organization, organizationEntries)
  QV_RECORD_LEVEL(Organization, organizationEntries, 3)
  QV_RECORD_COUNT_BY_LEVEL(Street, streetEntries)
  QV_RECORD_FIND_BY_LEVEL(Street, streetEntries)
  QV_RECORD_LIST_BY_LEVEL(Street, streetEntries)
  QV_RECORD_LEVEL(Street, streetEntries, 6)
  QV_RECORD_FIND_BY_LEVEL(DeliveryService, deliveryServiceEntries)
  QV_RECORD_LIST_BY_LEVEL(DeliveryService, deliveryServiceEntries)
  QV_RECORD_LEVEL(DeliveryService, deliveryServiceEntries, 6)
  QV_RECORD_COUNT_BY_LEVEL(PostalCode, postalCodeEntries)
  QV_RECORD_FIND_BY_LEVEL(PostalCode, postalCodeEntries)
  QV_RECORD_LIST_BY_LEVEL(PostalCode, postalCodeEntries)
  QV_RECORD_COUNT_BY_LEVEL(Building, buildingEntries)
  QV_RECORD_FIND_BY_LEVEL(Building, buildingEntries)
  QV_RECORD_LIST_BY_LEVEL(Building, buildingEntries)
  QV_RECORD_LEVEL(Building, buildingEntries, 6)
  QV_RECORD_COUNT_BY_LEVEL(SubBuilding, subBuildingEntries)
  QV_RECORD_FIND_BY_LEVEL(SubBuilding, subBuildingEntries)
  QV_RECORD_LIST_BY_LEVEL(SubBuilding, subBuildingEntries)
  QV_RECORD_LEVEL(SubBuilding, subBuildingEntries, 6)
  QV_RECORD_COUNT_BY_LEVEL(Locality, localityEntries)
  // Locality's own rule: without `exact` only a common bit matches, so a 0
  // mask finds nothing.
  std::uint64_t FindLocalityEntryByLevel(std::uint32_t mask, bool exact) const {
    return FindLocalityEntryByLevelRule(localityEntries, mask, exact);
  }
  QV_RECORD_LIST_BY_LEVEL(Locality, localityEntries)
  QV_RECORD_LEVEL(Locality, localityEntries, 6)
  QV_RECORD_COUNT_BY_LEVEL(Province, provinceEntries)
  QV_RECORD_FIND_BY_LEVEL(Province, provinceEntries)
  QV_RECORD_LIST_BY_LEVEL(Province, provinceEntries)
  QV_RECORD_LEVEL(Province, provinceEntries, 6)
  QV_RECORD_COUNT_BY_LEVEL(Country, countryEntries)
  QV_RECORD_FIND_BY_LEVEL(Country, countryEntries)

#undef QV_RECORD_COUNT_BY_LEVEL
#undef QV_RECORD_FIND_BY_LEVEL
#undef QV_RECORD_LIST_BY_LEVEL
#undef QV_RECORD_LEVEL

  // ---------------------------------------------------------------------------
  // Enrichment records (AddressRecordEnrichment.cpp)
  // ---------------------------------------------------------------------------
  // Gives the last record as many empty value slots as its kind has (0 to
  // 35; none for a kind word that is not one known bit). Slots are added
  // only to a record without slots, so no record exceeds 35.
  void AddEnrichmentValueSlots(std::uint32_t kind);
  // The number of value slots of a kind word; 0 for any other word.
  static std::uint64_t EnrichmentSlotCountOfKind(std::uint32_t kind);
  // min(count, 24).
  std::uint64_t GetEnrichmentCount() const {
    return std::min<std::uint64_t>(enrichments.Count(), kEnrichmentCap);
  }
  // Kind words; i must be below the record count (the last-record setter
  // needs a record).
  void SetEnrichmentKind(std::uint64_t i, std::uint32_t kind) { enrichments[i].kind = kind; }
  void SetLastEnrichmentKind(std::uint32_t kind) { enrichments.Last().kind = kind; }
  std::uint32_t GetEnrichmentKind(std::uint64_t i) const { return enrichments[i].kind; }
  // Over all records: those whose kind word shares a bit with the mask (a 0
  // mask counts nothing).
  std::uint64_t CountEnrichmentsOfKind(std::uint32_t mask) const;
  // Over all records: the first whose kind word is not 0 and has no bit
  // outside the mask (for a 0 mask: whose kind word is 0); 255 for none.
  std::uint64_t FindEnrichmentOfKind(std::uint32_t mask) const;
  // Copies an item into slot k of record i (texts by AssignOrClear, then the
  // numbers and the flag). i below the record count, k below its slots.
  void SetEnrichmentValueAt(std::uint64_t i, std::uint64_t k, const ElementItem& item);
  // The same into slot k of the last record.
  void SetEnrichmentValue(std::uint64_t k, const ElementItem& item);
  ElementItem& GetEnrichmentValue(std::uint64_t i, std::uint64_t k) {
    return enrichments[i].Slot(k);
  }
  const ElementItem& GetEnrichmentValue(std::uint64_t i, std::uint64_t k) const {
    return enrichments[i].Slot(k);
  }
  // True when the first text of slot k of record i is empty.
  bool IsEnrichmentValueEmpty(std::uint64_t i, std::uint64_t k) const {
    return enrichments[i].Slot(k).value.GetUnitLength() == 0;
  }

  // ---------------------------------------------------------------------------
  // Entry texts (AddressRecordTexts.cpp): the text of entry i, from list 0
  // ("COMPLETE") when it has text, else composed from the element's lists in
  // the element's order, trimmed and with runs of spaces collapsed. An index
  // not below the stored count empties `out`.
  // ---------------------------------------------------------------------------
  void GetContactText(std::uint64_t i, UniString& out) const;
  void GetOrganizationText(std::uint64_t i, UniString& out) const;
  void GetPostalCodeText(std::uint64_t i, UniString& out) const;
  void GetProvinceText(std::uint64_t i, UniString& out) const;
  void GetLocalityText(std::uint64_t i, UniString& out, bool withAddInfo) const;
  void GetStreetText(std::uint64_t i, UniString& out, bool withNumber, bool numberFirst) const;
  void GetDeliveryServiceText(std::uint64_t i, UniString& out, bool withNumber,
                              bool withAddInfo) const;
  void GetBuildingText(std::uint64_t i, UniString& out, bool withNumber, bool numberFirst) const;
  void GetSubBuildingText(std::uint64_t i, UniString& out, bool withNumber) const;

  // ---------------------------------------------------------------------------
  // Entry editing (AddressRecordEditing.cpp)
  // ---------------------------------------------------------------------------
  // List e of entry i (or of part j of entry i) becomes the items of `text`
  // split at DefaultSeparatorSet() (kind 0, flag 0).
  void SetContactElementListText(std::uint64_t i, int e, const UniString& text);
  void SetOrganizationElementListText(std::uint64_t i, int e, const UniString& text);
  void SetStreetElementListText(std::uint64_t i, int e, const UniString& text);
  void SetDeliveryServiceElementListText(std::uint64_t i, int e, const UniString& text);
  void SetPostalCodeElementListText(std::uint64_t i, int e, const UniString& text);
  void SetBuildingElementListText(std::uint64_t i, int e, const UniString& text);
  void SetSubBuildingElementListText(std::uint64_t i, int e, const UniString& text);
  void SetLocalityElementListText(std::uint64_t i, int e, const UniString& text);
  void SetProvinceElementListText(std::uint64_t i, int e, const UniString& text);
  void SetCountryElementListText(std::uint64_t i, int e, const UniString& text);
  void SetResidueElementListText(std::uint64_t i, int e, const UniString& text);
  void SetStreetPartElementListText(std::uint64_t i, std::uint64_t j, int e,
                                    const UniString& text);
  void SetDeliveryServicePartElementListText(std::uint64_t i, std::uint64_t j, int e,
                                             const UniString& text);
  void SetBuildingPartElementListText(std::uint64_t i, std::uint64_t j, int e,
                                      const UniString& text);
  void SetSubBuildingPartElementListText(std::uint64_t i, std::uint64_t j, int e,
                                         const UniString& text);
  // Replaces the level of Street entry i (below the stored count) by the
  // flag of `level` (1-6; any other value gives 0x20); placeholder bits stay.
  void SetStreetLevel(std::uint64_t i, std::uint32_t level);
  // Sets the Locality flag byte of the first Locality entry sharing a bit
  // with `mask`: 1 when `flag` is false, 0 when it is true. A first match at
  // index 255 (the "not found" value) changes nothing.
  void SetLocalityMarkByLevel(std::uint32_t mask, bool flag);
  // Drops entry i when it is the last one, else clears its level flags; an
  // index at or beyond the count changes nothing.
  void DropLocalityEntry(std::uint64_t i);
  void DropProvinceEntry(std::uint64_t i);
  // Removes the Residue entries with no text but line breaks.
  void RemoveEmptyResidueEntries();
  // Removes the Province entries whose level flags word is 0.
  void RemoveProvinceEntriesWithoutLevel();
  // Locality entries whose level flags were cleared stay in the record.
  void PruneLocalityEntries() {}
  // Removes Locality entry i, the later ones moving down; an index at or
  // beyond the count changes nothing.
  void RemoveLocalityEntry(std::uint64_t i);
  // Destroys all FormattedAddressLine entries, keeping their storage.
  void ClearFormattedAddressLines();
  // With at least four formatted lines: true when one of lines 0 to 8 past
  // the fourth (or the fourth itself after an empty line) holds more than
  // three characters and either a blank or something other than "FRANCE"
  // (upper-cased); false otherwise.
  bool HasLineAfterFourth() const;
  // True when any Organization, Contact, SubBuilding, Building, Street,
  // DeliveryService, PostalCode, Locality, Province, RecipientLine or
  // DeliveryAddressLine entry is held (input besides a complete address and
  // its formatted lines).
  bool HasElementsBesideCompleteAddress() const;
  // True when the formatted address goes on past its fourth line with
  // something other than the country name FRANCE.
  bool HasExtraFormattedLines() const;

  // ---------------------------------------------------------------------------
  // Adding entries and sorting by level (AddressRecordAdding.cpp)
  // ---------------------------------------------------------------------------
  // Add: appends an empty entry with the given level flags and attributes;
  // returns its index (past the reported cap too).
  // Ensure: adds such entries until entry i exists; existing entries stay.
  std::uint64_t AddKeyEntry(std::uint32_t flags);
  std::uint64_t AddContactEntry(std::uint32_t flags, std::uint32_t attr1);
  std::uint64_t AddOrganizationEntry(std::uint32_t flags, std::uint32_t attr1);
  std::uint64_t AddStreetEntry(std::uint32_t flags, std::uint32_t attr1, std::uint32_t attr2);
  std::uint64_t AddDeliveryServiceEntry(std::uint32_t flags);
  std::uint64_t AddPostalCodeEntry(std::uint32_t flags);
  std::uint64_t AddBuildingEntry(std::uint32_t flags, std::uint32_t attr1, std::uint32_t attr2);
  std::uint64_t AddSubBuildingEntry(std::uint32_t flags, std::uint32_t attr1,
                                    std::uint32_t attr2);
  std::uint64_t AddLocalityEntry(std::uint32_t flags);
  std::uint64_t AddProvinceEntry(std::uint32_t flags);
  std::uint64_t AddCountryEntry(std::uint32_t flags, std::uint32_t attr1);
  std::uint64_t AddResidueEntry(std::uint32_t flags, std::uint32_t attr1);
  std::uint64_t AddAddressCompleteEntry(std::uint32_t flags, std::uint32_t attr1);
  std::uint64_t AddRecipientLineEntry(std::uint32_t flags, std::uint32_t attr1);
  std::uint64_t AddCountrySpecificLocalityLineEntry(std::uint32_t flags, std::uint32_t attr1);
  std::uint64_t AddDeliveryAddressLineEntry(std::uint32_t flags, std::uint32_t attr1);
  std::uint64_t AddFormattedAddressLineEntry(std::uint32_t flags, std::uint32_t attr1);
  void EnsureKeyEntry(std::uint64_t i, std::uint32_t flags);
  void EnsureContactEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1);
  void EnsureOrganizationEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1);
  void EnsureStreetEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1,
                         std::uint32_t attr2);
  void EnsureDeliveryServiceEntry(std::uint64_t i, std::uint32_t flags);
  void EnsurePostalCodeEntry(std::uint64_t i, std::uint32_t flags);
  void EnsureBuildingEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1,
                           std::uint32_t attr2);
  void EnsureSubBuildingEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1,
                              std::uint32_t attr2);
  void EnsureLocalityEntry(std::uint64_t i, std::uint32_t flags);
  void EnsureProvinceEntry(std::uint64_t i, std::uint32_t flags);
  void EnsureCountryEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1);
  void EnsureResidueEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1);
  void EnsureAddressCompleteEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1);
  void EnsureRecipientLineEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1);
  void EnsureCountrySpecificLocalityLineEntry(std::uint64_t i, std::uint32_t flags,
                                              std::uint32_t attr1);
  void EnsureDeliveryAddressLineEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1);
  void EnsureFormattedAddressLineEntry(std::uint64_t i, std::uint32_t flags,
                                       std::uint32_t attr1);

  // Part entries: appended to entry i (the spare entry when i is not below
  // the count; "Last" variants: the last entry, the spare one when there is
  // none); returns the new part's index. The Street variants set its level
  // flags and Attr1.
  std::uint64_t AddStreetPart(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1);
  std::uint64_t AddLastStreetPart(std::uint32_t flags, std::uint32_t attr1);
  // Adds parts to Street entry i until part j is within the reported part
  // count; nothing for j >= 4, which the capped count can never reach.
  void EnsureStreetPart(std::uint64_t i, std::uint64_t j, std::uint32_t flags,
                        std::uint32_t attr1);
  std::uint64_t AddDeliveryServicePart(std::uint64_t i);
  std::uint64_t AddLastDeliveryServicePart();
  std::uint64_t AddBuildingPart(std::uint64_t i);
  std::uint64_t AddLastBuildingPart();
  std::uint64_t AddSubBuildingPart(std::uint64_t i);
  std::uint64_t AddLastSubBuildingPart();

  // Finds a Locality entry by the Locality level rule and ORs `flags` into
  // it, or adds one with `flags`; returns the index (a new index capped at 5).
  std::uint64_t FindOrAddLocalityEntry(std::uint32_t flags, std::uint32_t mask, bool exact);
  // Appends an enrichment record of `kind` with its value slots; returns
  // its index.
  std::uint64_t AddEnrichment(std::uint32_t kind);

  // Stable sort of the entries by ascending level, entries without a level
  // last. Locality also swaps neighbours of equal level and token value 1
  // whose token values 2 are out of order, one pair per pass.
  void SortContactEntriesByLevel();
  void SortOrganizationEntriesByLevel();
  void SortStreetEntriesByLevel();
  void SortDeliveryServiceEntriesByLevel();
  void SortBuildingEntriesByLevel();
  void SortSubBuildingEntriesByLevel();
  void SortLocalityEntriesByLevel();
  void SortProvinceEntriesByLevel();

  // ---------------------------------------------------------------------------
  // Separator codes (AddressRecordSeparators.cpp)
  // ---------------------------------------------------------------------------
  // Slot 0-15; a slot above 15 is ignored (Get answers 0).
  void SetSeparatorCode(SeparatorCode code, std::uint32_t slot) {
    if (slot < kSeparatorSlots) separatorCodes[slot] = code;
  }
  SeparatorCode GetSeparatorCode(std::uint32_t slot) const {
    return slot < kSeparatorSlots ? separatorCodes[slot] : 0;
  }
  // The code of a separator text (4 for "-", ... 22 for " BOX "); 0 for an
  // empty or unknown text.
  static SeparatorCode SeparatorCodeOfText(const UniString& text);
  // The separator text of a code; the empty text for 0, 2, 3 and codes
  // above 22.
  static const UniString& SeparatorTextOfCode(SeparatorCode code);
  // Slots 4, 5, 6 take the codes of slots 1, 2, 3.
  void CopySeparatorCodes();
  // Slot 12 <- 11, 1 <- 0, 7 <- 5, 8 <- 6, each only for a source code not 0.
  void SpreadSeparatorCodes();
  // Slot 11 <- 12, 0 <- 1, 5 <- 7, 6 <- 8, each only for a source code not 0.
  void GatherSeparatorCodes();

  // ---------------------------------------------------------------------------
  // Fields, in order. Stages read and write the plain fields directly; the
  // element blocks and enrichments through the members above or their own
  // array operations.
  // ---------------------------------------------------------------------------
 private:
  Allocator* m_allocator;

 public:
  std::uint32_t elementPresence;  // 0x2 street data, 0x1 delivery-service data
  std::uint32_t candidateWritten;  // 1 once the parser wrote a candidate
  std::uint32_t secondWord;        // the constructor's second word

  KeyEntryArray keyEntries;
  ContactEntryArray contactEntries;
  OrganizationEntryArray organizationEntries;
  StreetEntryArray streetEntries;
  DeliveryServiceEntryArray deliveryServiceEntries;
  PostalCodeEntryArray postalCodeEntries;
  BuildingEntryArray buildingEntries;
  SubBuildingEntryArray subBuildingEntries;
  LocalityEntryArray localityEntries;
  ProvinceEntryArray provinceEntries;
  CountryEntryArray countryEntries;
  ResidueEntryArray residueEntries;
  AddressCompleteEntryArray addressCompleteEntries;
  AddressLineEntryArray recipientLineEntries;
  AddressLineEntryArray countrySpecificLocalityLineEntries;
  AddressLineEntryArray deliveryAddressLineEntries;
  AddressLineEntryArray formattedAddressLineEntries;

  EnrichmentRecordArray enrichments;

  // PostalCode input items 1-3: 1 "FORMATTED", 2 "UNFORMATTED", 0 no Type.
  std::uint32_t postalCodeInputKinds[3];
  std::uint32_t addressCodeType;  // one AddressCodeType bit or 0
  UniString addressCode;          // at most 255 characters
  char shortStatus[4];            // up to 3 characters; "I..." tested by readers
  std::int32_t mailabilityScore;  // "MailabilityScore"
  char elementInputStatus[21];    // "ElementInputStatus"
  char elementResultStatus[21];   // "ElementResultStatus"
  ElementStatusCodes statusCodes;  // "AddressResolutionCode", "ExtElementStatus"
  ResultStatusTexts resultTexts;  // 29 result-level codes and values
  SeparatorCode separatorCodes[kSeparatorSlots];

 private:
  alignas(8) unsigned char m_innerBuffer[kInnerRegionBytes];
  ZBRL::MemoryRegion m_innerRegion;  // "HMAOBS", serves the bit sets only

 public:
  ZBRL::BitSet bitSets[3];  // 64 bits each, on the inner region

  // Processing state; the hint parser sets the two byte flags.
  std::uint64_t processingWord;
  std::uint8_t processingFlag1;
  std::uint8_t processingFlag2;
  std::uint32_t processingValue1;
  std::uint32_t processingValue2;
  std::uint64_t processingWide1;
  std::uint64_t processingWide2;

 private:
  template <typename Array>
  static std::uint64_t Capped(const Array& array, std::uint64_t cap) {
    return std::min<std::uint64_t>(array.Count(), cap);
  }
  static const ElementItemList& EmptyList();
  // Builds the list of `text` on the record's allocator and assigns it.
  void SetListText(ElementItemList& list, const UniString& text);
  void ResetProcessingState();
};

// AddressRecordList: up to 100 address records kept in place by an address
// object, all on the list's allocator.
class AddressRecordList {
 public:
  static constexpr std::uint64_t kCapacity = 100;

  explicit AddressRecordList(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  // Destroys the records, the last first.
  ~AddressRecordList() { Clear(); }

  AddressRecordList(const AddressRecordList&) = delete;
  AddressRecordList& operator=(const AddressRecordList&) = delete;

  // Constructs an empty record at position count and returns it. A full
  // list throws AssertException instead of writing past its room.
  AddressRecord& AppendNew();
  // Destroys every record, the last first.
  void Clear();

  std::uint64_t Count() const { return m_count; }
  AddressRecord& operator[](std::uint64_t i) { return *Slot(i); }
  const AddressRecord& operator[](std::uint64_t i) const { return *Slot(i); }

 private:
  AddressRecord* Slot(std::uint64_t i) {
    return std::launder(reinterpret_cast<AddressRecord*>(m_storage + i * sizeof(AddressRecord)));
  }
  const AddressRecord* Slot(std::uint64_t i) const {
    return std::launder(
        reinterpret_cast<const AddressRecord*>(m_storage + i * sizeof(AddressRecord)));
  }

  ZBRL::Allocator* m_allocator;
  alignas(AddressRecord) unsigned char m_storage[kCapacity * sizeof(AddressRecord)];
  std::uint64_t m_count = 0;
};

}  // namespace QV

#endif  // QV_MODEL_ADDRESSRECORD_H
