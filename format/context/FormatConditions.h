// FormatConditions: the questions the format rules ask about the result
// record being formatted (does the street entry sit on a given input level,
// does the sub-building have parts, is the locality "MANILA", which script
// did the caller ask for).
//
// One object lives inside each result-format context; the context attaches
// its country and record again whenever it attaches a record. Every query is
// pure: none changes the record. An entry index past an element's count (255
// among them) reads the record's spare entry, whose lists are empty and whose
// words are 0, so the tests on it come out as those values give. Without an
// attached record every query answers false or 0.
//
// Terms: "header word 1", "2" and "3" are the three words at the head of the
// record (AddressRecord::elementPresence, candidateWritten, secondWord);
// header word 1 carries the address type. A list "is empty" when it holds no
// item; its "text" is its joined text, which is also empty for a list whose
// items carry no text. The "normalised text" is trimmed when it holds white
// space and upper-cased when it holds lower-case letters.
//
// Queries that read no text allocate nothing; the others take their working
// strings from the object's allocator and free them before they return.
//
// Thread-safety: none; the object belongs to its context.

#ifndef QV_FORMAT_CONTEXT_FORMATCONDITIONS_H
#define QV_FORMAT_CONTEXT_FORMATCONDITIONS_H

#include <cstdint>

#include "base/Allocator.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV {

class FormatConditions {
 public:
  using Allocator = ZBRL::Allocator;

  // The six input-level bits.
  static constexpr std::uint32_t kLevelBits[6] = {1, 2, 4, 8, 16, 32};
  // The bits 17 to 20 of the address type that the exact test leaves aside.
  static constexpr std::uint32_t kAddressTypeMarkerBits = 0x1E0000;

  FormatConditions(Allocator* allocator, std::int32_t country, const AddressRecord* record)
      : m_allocator(allocator), m_country(country), m_record(record) {}

  void Attach(std::int32_t country, const AddressRecord* record) {
    m_country = country;
    m_record = record;
  }

  std::int32_t Country() const { return m_country; }
  const AddressRecord* Record() const { return m_record; }

  // --- Level queries: the mask and the level flags of entry i share a bit ---
  bool ContactAtLevel(std::uint64_t entry, std::uint32_t mask) const;
  bool OrganizationAtLevel(std::uint64_t entry, std::uint32_t mask) const;
  bool DeliveryServiceAtLevel(std::uint64_t entry, std::uint32_t mask) const;
  bool StreetAtLevel(std::uint64_t entry, std::uint32_t mask) const;
  bool BuildingAtLevel(std::uint64_t entry, std::uint32_t mask) const;
  // With `exact`: true when mask and flags are both 0, or both non-zero and
  // equal.
  bool SubBuildingAtLevel(std::uint64_t entry, std::uint32_t mask, bool exact) const;
  bool ProvinceAtLevel(std::uint64_t entry, std::uint32_t mask) const;
  bool LocalityAtLevel(std::uint64_t entry, std::uint32_t mask) const;
  bool PostalCodeAtLevel(std::uint64_t entry, std::uint32_t mask) const;

  // --- Record-wide queries ---
  // Not exact: mask and header word 1 share a bit. Exact: mask plus the bits
  // 17 to 20 set in header word 1 equals header word 1 (0 and 0 are equal).
  bool MatchRecordFlags(std::uint32_t mask, bool exact) const;
  // Bit 0x20000 of header word 1.
  bool TestRecordFlag17() const;
  // Level 1: bit 0x40000 of header word 1; 2: 0x80000; 4: 0x100000; any
  // other level: false.
  bool TestLevelFlag(std::uint32_t level) const;
  // Mask and header word 3 share a bit.
  bool MatchRecordFlags2(std::uint32_t mask) const;
  // Whether the bit of the PreferredScript setting `script` (0 LATIN_1 ...
  // 8 PRESERVE_INPUT) is in the mask; false for a setting outside 0-8. For
  // JPN, CHN, HKG and TWN the database-like settings (3, 5, 7, 8) count as
  // DATABASE when a locality or province text holds native script, else as
  // LATIN.
  bool MatchScriptMask(std::int32_t script, std::uint32_t mask) const;

  // --- Entry content ---
  // Lists 1, 2 and 3 of the DeliveryService entry are empty and, with
  // `noParts`, the entry has no parts.
  bool IsDeliveryServiceBare(std::uint64_t entry, bool noParts) const;
  // The entry is not 255 and list 9 of the Street entry is not empty.
  bool StreetHasList9(std::uint64_t entry) const;
  // The entry is not 255, the Building entry has parts and bit 0x20 of its
  // attribute 1 is set.
  bool BuildingHasPartsWithAttrBit5(std::uint64_t entry) const;
  // Whether the parts of the SubBuilding entry read as an ordinal or floor
  // designation (a trailing ".", "3 TR" in Sweden, a trailing ordinal sign
  // in Brazil and Portugal, a dictionary ordinal word).
  bool IsSubBuildingOrdinalForm(std::uint64_t entry) const;

  // --- Over the levels of a level mask (entries found by level) ---
  // False as soon as an entry found has no parts; else true when one was found.
  bool BuildingsAtLevelsHaveParts(std::uint32_t levelMask) const;
  bool SubBuildingsAtLevelsHaveParts(std::uint32_t levelMask) const;
  // As above on Street entries; with the mask 255: true when no Street entry
  // found at the six levels has parts.
  bool StreetsAtLevelsHaveParts(std::uint32_t levelMask) const;
  // Every entry found has parts and empty texts of lists 1, 2 and 3, and one
  // was found.
  bool BuildingsAtLevelsArePartsOnly(std::uint32_t levelMask) const;
  bool SubBuildingsAtLevelsArePartsOnly(std::uint32_t levelMask) const;
  // One SubBuilding entry is found and each one found has a text in list 0
  // of its first part or in one of its lists 1 to 4.
  bool SubBuildingsAtLevelsHaveValue(std::uint32_t levelMask) const;
  // Selector 255 only: no Street entry, or exactly one whose lists 2 to 6, 9
  // and 10 have empty texts.
  bool IsStreetAbsentOrBare(std::uint32_t selector) const;
  // 255: no Building entry; 1 to 254: at least one; any other value: false.
  bool TestBuildingPresence(std::uint32_t selector) const;

  // --- Counts and name tests ---
  // 0 for CHN when bit 0x20000 of header word 1 is set; else the Province count.
  std::uint64_t GetProvinceCountForRules() const;
  // Organization entries whose list 4 is not empty.
  std::uint64_t CountOrganizationsWithList4() const;
  // The SubBuilding count; for AUS, when some entry has a short list-2 text
  // without lists 1 and 4, the entries without any text are left out.
  std::uint64_t CountSubBuildingsForRules() const;
  // Bit 0x20 of header word 1, or the level-1 locality name is a province
  // name of the country.
  bool IsLocalityProvinceName() const;
  // The normalised list-1 text of the level-1 Locality equals the normalised
  // list-3 text of the level-1 Province; false without either element.
  bool LocalityEqualsProvince() const;
  // PHL whose level-1 locality name reads "MANILA".
  bool IsManilaLocality() const;
  // Some Locality list-1 text or Province list-3 text has a character class
  // sharing a bit with the mask.
  bool AnyAreaTextHasClass(std::uint32_t classMask) const;
  // AUT, selector 1: a sub-building written "5/2" on an input delivery line
  // (or formatted line when there is none).
  bool HasSlashSubBuildingNotation(std::uint32_t selector, const AddressRecord* input) const;
  // The text before its first "/", trimmed, has no blank and holds a digit.
  static bool IsSlashSegmentWithDigit(const UniString& text);

  // The SNA category of a result: "ORI", "AVE", "RES" or "NOK", from the
  // attached record's status letter and digit and from whether the
  // formatted lines of `lines` equal the `count` texts given.
  UniString ComputeSnaCategory(const AddressRecord& lines, const UniString* texts,
                               std::uint64_t count) const;

 private:
  UniString NormalisedText(const ElementItemList& list) const;

  Allocator* m_allocator;
  std::int32_t m_country;
  const AddressRecord* m_record;
};

}  // namespace QV

#endif  // QV_FORMAT_CONTEXT_FORMATCONDITIONS_H
