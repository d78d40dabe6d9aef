// CandidateRecord: a candidate address of a country processor, an
// AddressRecord behind a class with a virtual destructor, with the
// operations the processors run on candidates: entry levels, adders at the
// first free level, number and street texts, content tests and clears, text
// searches, tidying and number normalisation.
//
// The processors keep candidates in candidate lists (CandidateList), which
// allocate each record from their allocator, copy it there and, when the
// list is cleared, replaced or torn down, destroy it through its virtual
// destructor and give its memory back to the same allocator. No candidate is
// ever released to the global heap.
//
//     CandidateList candidates(allocator, 1);
//     CandidateRecord& copy = candidates.AppendCopy(parseCandidate);
//     copy.TidyEntries();
//     copy.NormalizeEntryNumbers();
//
// Conventions of the operations:
//   * Entry indexes are 0-based in list order. "The count" is the element's
//     count getter (capped per element, AddressRecord.h). An operation that
//     checks its index does nothing, answers false or gives an empty text at
//     or past the count.
//   * Levels: level n is bit n-1 of the entry's level flags (1 to 32; 1, 2, 4
//     for Contact and Organization). A level number above the element's last
//     level, or 0, stands for the last level. Bits above the level bits (the
//     added-entry mark 0x40, 8 for Contact and Organization) never change
//     when a level changes.
//   * A part sub-entry holds one number: list 0 the number, list 2 the text
//     before it, list 3 the text after it. The number list (street 7,
//     delivery service 5, building 6, sub-building 4) stands for the number
//     while the entry has no part sub-entry.
//   * A list "has text" when some item has a non-empty text.
//   * Output texts are written into the caller's UniString, emptied first.
//
// The candidate's own number getters GetStreetText, GetBuildingText and
// GetSubBuildingText (i, out, withAffixes) read the entry's number; the
// record's whole-entry texts stay reachable as AddressRecord::Get...Text.
//
// Thread-safety: a candidate belongs to one processor.

#ifndef QV_PROCESSORS_CANDIDATERECORD_H
#define QV_PROCESSORS_CANDIDATERECORD_H

#include <cstdint>

#include "base/Allocator.h"
#include "model/AddressRecord.h"

namespace QV {

class CandidateRecord : public AddressRecord {
 public:
  // The mark that an adder sets on the entries it creates (Contact and
  // Organization use the bit above their three levels).
  static constexpr std::uint32_t kAddedEntryMark = 0x40;
  static constexpr std::uint32_t kAddedEntryMark3 = 0x8;
  // Number texts longer than this many characters are kept in the entry's
  // additional list as well.
  static constexpr std::uint32_t kLongNumberLength = 50;

  // An empty candidate on `allocator`.
  explicit CandidateRecord(Allocator* allocator) : AddressRecord(allocator) {}
  // A deep copy of an address record (a parse candidate, an input record) on
  // `allocator`.
  CandidateRecord(Allocator* allocator, const AddressRecord& source)
      : AddressRecord(allocator, source) {}
  // A deep copy of another candidate; editing one never changes the other.
  CandidateRecord(Allocator* allocator, const CandidateRecord& source)
      : AddressRecord(allocator, source),
        m_bActive(source.m_bActive),
        m_ui32StatusA(source.m_ui32StatusA),
        m_ui32StatusB1(source.m_ui32StatusB1),
        m_ui32StatusB2(source.m_ui32StatusB2),
        m_ui32ProcessorFlags(source.m_ui32ProcessorFlags),
        m_aui32ChangeFlags{source.m_aui32ChangeFlags[0], source.m_aui32ChangeFlags[1]} {
    for (int i = 0; i < 6; ++i) m_abState[i] = source.m_abState[i];
  }
  // Destroys the embedded record: every list, string and inner region.
  virtual ~CandidateRecord();
  CandidateRecord(const CandidateRecord&) = delete;
  CandidateRecord& operator=(const CandidateRecord&) = delete;

  using AddressRecord::GetBuildingText;
  using AddressRecord::GetStreetText;

  // ---------------------------------------------------------------------------
  // Record-wide tests (CandidateRecord.cpp)
  // ---------------------------------------------------------------------------
  // True when a recipient, country-specific locality, delivery-address or
  // formatted address line is held; the raw counts are tested, not texts.
  bool HasAddressLines() const;
  // True when both candidates have equal counts of Organization, Street,
  // DeliveryService, PostalCode, Building, SubBuilding, Locality and
  // Province entries (tested in that order). Texts are not looked at.
  bool HasSameEntryCounts(const CandidateRecord& other) const;

  // ---------------------------------------------------------------------------
  // Entry levels (CandidateRecordLevels.cpp)
  // ---------------------------------------------------------------------------
  // Entry i (below the count) moves to level n: the bit of its current level
  // is cleared, the bit of n set; nothing else of the word changes.
  void SetProvinceLevel(std::uint64_t i, std::uint32_t n);
  void SetLocalityLevel(std::uint64_t i, std::uint32_t n);
  void SetDeliveryServiceLevel(std::uint64_t i, std::uint32_t n);
  void SetBuildingLevel(std::uint64_t i, std::uint32_t n);
  void SetSubBuildingLevel(std::uint64_t i, std::uint32_t n);
  void SetOrganizationLevel(std::uint64_t i, std::uint32_t n);
  // Closes the gap left by a removed entry of level n: every entry of a
  // level above n (up to 6) moves one level down. n = 255 moves nothing.
  void ShiftStreetLevels(std::uint32_t n);
  void ShiftBuildingLevels(std::uint32_t n);
  void ShiftSubBuildingLevels(std::uint32_t n);
  void ShiftLocalityLevels(std::uint32_t n);

  // ---------------------------------------------------------------------------
  // Adding values at the first free level (CandidateRecordAdders.cpp)
  // ---------------------------------------------------------------------------
  // Each adder puts `value` into a new entry (level flags: the level's bit
  // and the added-entry mark) on the first level that no entry of the
  // element holds: levels 1 to 3, 1 to 6 for localities. When every level
  // is held, `value` is appended with a blank to the entry found on the last
  // level. Returns the index of the entry that received it. Origin values
  // other than 0 are stored in that entry (the first and second 64-bit
  // origin value), overwriting what it had.
  //   element        new entry's list   list appended to when full
  //   Contact        1                  1
  //   Organization   1                  3
  //   Street         2                  4
  //   DeliveryService 1                 3
  //   Building       1                  3
  //   SubBuilding    1                  3
  //   Locality       1                  1
  std::uint64_t AddRecipientEntry(const UniString& value, std::int64_t origin1);
  std::uint64_t AddOrganization(const UniString& value, std::int64_t origin1);
  std::uint64_t AddStreet(const UniString& value);
  std::uint64_t AddDeliveryService(const UniString& value);
  std::uint64_t AddBuilding(const UniString& value, std::int64_t origin1, std::int64_t origin2);
  std::uint64_t AddSubBuilding(const UniString& value, std::int64_t origin1);
  std::uint64_t AddLocality(const UniString& value, std::int64_t origin1);

  // ---------------------------------------------------------------------------
  // Entry texts (CandidateRecordTexts.cpp)
  // ---------------------------------------------------------------------------
  // The number of entry i: from the first part sub-entry (with affixes: its
  // before-text, number and after-text joined with blanks, trimmed; without:
  // the number alone), else the entry's number list as it stands. Empty at
  // or past the count. Later part sub-entries are never read.
  void GetStreetText(std::uint64_t i, UniString& out, bool withAffixes) const;
  void GetDeliveryServiceNumberText(std::uint64_t i, UniString& out, bool withAffixes) const;
  void GetBuildingText(std::uint64_t i, UniString& out, bool withAffixes) const;
  void GetSubBuildingText(std::uint64_t i, UniString& out, bool withAffixes) const;
  // Street entry i's list 0 as it stands when it has text; otherwise lists
  // 5, 3, 2, 6, 4 and 9 joined with blanks, trimmed, blank runs collapsed.
  void GetFullStreetText(std::uint64_t i, UniString& out) const;
  // Residue entry i's lists 1, 2 and 0 joined with blanks, trimmed, blank
  // runs collapsed.
  void GetResidueText(std::uint64_t i, UniString& out) const;
  // -1, 0 or 1: the house number (with affixes) of street entry 0 of this
  // candidate against the other's; by the value of the first digit run,
  // then by code point.
  int CompareHouseNumbers(const CandidateRecord& other) const;
  // 0, 1 or 2: the one-letter designators around the house number of street
  // entry i (a one-letter after-text or a number ending in a letter after a
  // digit; a one-letter street word).
  std::uint32_t CountSingleLetterDesignators(std::uint64_t i) const;

  // ---------------------------------------------------------------------------
  // House number into the street text (CandidateRecordFolding.cpp)
  // ---------------------------------------------------------------------------
  // Rewrites street entry i (below the count) around `number`. Number first:
  // list 2 becomes number, list 5, list 3 and list 2 joined, lists 5 and 3
  // are emptied. Number last: when list 9 has text, only list 9 changes (the
  // number appended); otherwise list 2 becomes list 2, list 4, list 6 and the
  // number joined, lists 4 and 6 are emptied. Join flags 4 (list 5), 1 (list
  // 3), 2 (list 4) and 8 (list 6) join their list without a blank.
  void ComposeStreetText(std::uint64_t i, const UniString& number, bool numberFirst);
  // When street entry i has part sub-entries: composes its house number
  // (with affixes) into the street text, removes the part sub-entries and
  // empties list 7; true. False, with nothing changed, otherwise.
  bool FoldHouseNumberIntoStreet(std::uint64_t i, bool numberFirst);

  // ---------------------------------------------------------------------------
  // Content tests and clears (CandidateRecordContent.cpp)
  // ---------------------------------------------------------------------------
  // False at or past the count; true with part sub-entries; otherwise
  // whether list 7 has text (list 7 for all four elements).
  bool HasStreetContent(std::uint64_t i) const;
  bool HasDeliveryServiceContent(std::uint64_t i) const;
  bool HasBuildingContent(std::uint64_t i) const;
  bool HasSubBuildingContent(std::uint64_t i) const;
  // True when none of the named lists of entry i has text; true at or past
  // the count. The number list and the entry's last list are never tested.
  bool AreStreetElementsEmpty(std::uint64_t i) const;                  // 3-10
  bool IsStreetEntryBare(std::uint64_t i, bool leaveOut9) const;       // 2-18 but 7 (and 9)
  bool AreBuildingElementsEmpty(std::uint64_t i) const;                // 1-8 but 6
  bool AreSubBuildingElementsEmpty(std::uint64_t i) const;             // 1-6 but 4
  bool AreOrganizationElementsEmpty(std::uint64_t i) const;            // 0-6
  bool AreDeliveryServiceElementsEmpty(std::uint64_t i) const;         // 1-7 but 5
  bool AreLocalityElementsEmpty(std::uint64_t i) const;                // 2-10
  bool IsLocalityEntryEmpty(std::uint64_t i) const;                    // 0-10
  bool IsProvinceEntryEmpty(std::uint64_t i) const;                    // 0-7
  // True when no locality entry shares a level bit with `mask`, or the first
  // that does has its mark byte clear.
  bool IsLocalityMarkClear(std::uint32_t mask) const;
  // Empties every list of entry i but the last; levels, attributes, origin
  // values and part sub-entries stay. Nothing at or past the count.
  void ClearStreetEntry(std::uint64_t i);
  void ClearBuildingEntry(std::uint64_t i);
  void ClearSubBuildingEntry(std::uint64_t i);
  void ClearOrganizationEntry(std::uint64_t i);
  void ClearLocalityEntry(std::uint64_t i);
  // Removes every part sub-entry of entry i (the last first) and empties its
  // number list. Nothing at or past the count.
  void ClearStreetParts(std::uint64_t i);
  void ClearDeliveryServiceParts(std::uint64_t i);
  void ClearBuildingParts(std::uint64_t i);
  void ClearSubBuildingParts(std::uint64_t i);

  // ---------------------------------------------------------------------------
  // Text searches (CandidateRecordSearches.cpp)
  // ---------------------------------------------------------------------------
  // Whether `text` occurs in delivery-address line n (1-based) or, failing
  // that, in formatted address line n. False for n = 0 or an empty text.
  bool AddressLineContains(const UniString& text, std::uint64_t n) const;
  // Whether a residue entry's list 1 or list 0, upper-cased, equals `text`
  // upper-cased.
  bool ResidueContains(const UniString& text) const;
  // Removes line feeds and carriage returns; a text without characters above
  // U+00FF keeps only ASCII letters and digits, blanks, "'", "." and "?"
  // (others become blanks), blank runs collapse and the ends are trimmed; a
  // text of blanks only becomes empty.
  static void CleanLineText(UniString& text);
  // 1 when word A (upper case) occurs in a text of the candidate before word
  // B does, 2 when B occurs first, 0 when neither: equal to the text, at its
  // start before a blank, at its end after a blank (or anywhere as a word
  // ending with matchWordEndings) or between blanks. Streets, delivery
  // services, buildings, sub-buildings, organizations, localities,
  // provinces, contacts, then formatted, delivery-address and
  // country-specific locality lines and AddressComplete are searched.
  int FindWhichWordOccurs(const UniString& wordA, const UniString& wordB,
                          bool matchWordEndings) const;

  // ---------------------------------------------------------------------------
  // Tidying and numbers (CandidateRecordTidying.cpp, CandidateRecordNumbers.cpp)
  // ---------------------------------------------------------------------------
  // Per element with levels (street, delivery service, building,
  // sub-building, organization, locality, province): n is the level of the
  // last entry in list order whose cleaned text is not empty; without one
  // the element loses every entry; otherwise entries above n or without a
  // level go, and when fewer than n entries remain the missing levels below
  // n get empty entries and the entries are sorted by level. Postal-code
  // entries, delivery-address lines and formatted address lines whose
  // cleaned text is empty are removed.
  void TidyEntries();
  // For every street, delivery-service, building and sub-building entry:
  // a number held only in the number list moves into a new first part
  // sub-entry; the number list is emptied; a number not starting with an
  // ASCII letter whose first digit stands at position 2 or later is split
  // into a leading affix (upper-cased) and the number; a number text of
  // more than 50 characters is also kept in the additional list, once.
  void NormalizeEntryNumbers();

  // When street j has no parts and street i has some, the parts move from i
  // to j.
  // Stand-in: the element moves ("Candidate records, search keys...")
  // replace these with their full rules.
  void MoveStreetParts(std::uint64_t i, std::uint64_t j);
  // When building j has no parts and street i has some, the parts move to
  // the building and the street's first element list is emptied; true when
  // moved.
  bool MoveStreetPartsToBuilding(std::uint64_t i, std::uint64_t j);
  // Moves postal-code entry i, or locality entry i, into a new residue
  // entry (its element list 1 holds the entry's text) and removes it.
  void MovePostalCodeToResidue(std::uint64_t i);
  void MoveLocalityToResidue(std::uint64_t i);

  // Stand-in: the candidate's state bytes and status words as the candidate
  // ranking ("Candidate records, search keys...") will keep them; until then
  // a candidate is active, with no state or status bits, and copies keep
  // them.
  bool IsActive() const { return m_bActive != 0; }
  std::uint8_t m_bActive = 1;
  std::uint8_t m_abState[6] = {};
  std::uint32_t m_ui32StatusA = 0;
  std::uint32_t m_ui32StatusB1 = 0;
  std::uint32_t m_ui32StatusB2 = 0;
  // The flag word the processor steps write (4: a locality matched from a
  // province input).
  std::uint32_t m_ui32ProcessorFlags = 0;
  // The two change-flag words: bits set when a builder rewrote an element.
  std::uint32_t m_aui32ChangeFlags[2] = {};
};

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATERECORD_H
