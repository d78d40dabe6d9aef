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

// The level flags of an entry that a rule adds at level 1: level 1 and the
// added-entry mark.
inline constexpr std::uint32_t kAddedLevel1 = 0x41;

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
  explicit CandidateRecord(Allocator* allocator)
      : AddressRecord(allocator), m_usHintScore(allocator) {}
  // A deep copy of an address record (a parse candidate, an input record) on
  // `allocator`.
  CandidateRecord(Allocator* allocator, const AddressRecord& source)
      : AddressRecord(allocator, source), m_usHintScore(allocator) {}
  // A deep copy of another candidate; editing one never changes the other.
  CandidateRecord(Allocator* allocator, const CandidateRecord& source)
      : AddressRecord(allocator, source),
        m_ui32ElementPositionMarks(source.m_ui32ElementPositionMarks),
        m_ui32AdjustedPositionMarks(source.m_ui32AdjustedPositionMarks),
        m_i32LanguageFlag(source.m_i32LanguageFlag),
        m_aui64RuleSets{source.m_aui64RuleSets[0], source.m_aui64RuleSets[1],
                        source.m_aui64RuleSets[2]},
        m_bTakesRules(source.m_bTakesRules),
        m_ui64RuleDepth(source.m_ui64RuleDepth),
        m_bActive(source.m_bActive),
        m_ui32StatusA(source.m_ui32StatusA),
        m_ui32StatusB1(source.m_ui32StatusB1),
        m_ui32StatusB2(source.m_ui32StatusB2),
        m_ui32ProcessorFlags(source.m_ui32ProcessorFlags),
        m_aui32ChangeFlags{source.m_aui32ChangeFlags[0], source.m_aui32ChangeFlags[1]},
        m_i64SourceIndex(source.m_i64SourceIndex),
        m_bPreferredSource(source.m_bPreferredSource),
        m_usHintScore(allocator, source.m_usHintScore),
        m_bParsed(source.m_bParsed),
        m_ui32AddressType(source.m_ui32AddressType),
        m_i32RecordKind(source.m_i32RecordKind) {
    for (int i = 0; i < 6; ++i) m_abState[i] = source.m_abState[i];
    m_secondStatusCodes.Assign(source.m_secondStatusCodes);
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
  // True when one of the candidate's country entries is `country`.
  bool TestCountryCode(std::int32_t country) const;
  // Leaves every street entry on exactly one level, the lowest it carries
  // (the level its getter reports); the bits above the six levels and
  // entries without a level stay as they are.
  void NormaliseStreetLevels();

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
  // How street entry i carries its house number
  // (CandidateRecordStreetNumbering.cpp): 0 none (no part sub-entry, an
  // empty number list), 1 one number (one part sub-entry, or the number
  // list alone), 2 several numbers (part sub-entries), which the checks of
  // a single house number leave alone. 0 at or past the count.
  std::uint32_t ClassifyStreetNumbering(std::uint64_t i) const;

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
  // Three-way order of two candidates by the text of their first street
  // entry (name with number): equal texts are equal; otherwise the first
  // run of digits (ASCII or full-width) of each, read as a number, decides;
  // a text without a number sorts before one whose number is not 0; equal
  // numbers fall back to code-point order, an empty text first.
  static int CompareStreetText(const CandidateRecord& a, const CandidateRecord& b);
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
  // The order of two candidates by the full text of their first street
  // (with its house number), code point by code point: below 0, 0 or above
  // 0; a candidate without a street has the empty text.
  int CompareStreetText(const CandidateRecord& other) const;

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

  // ---------------------------------------------------------------------------
  // Moving numbers between entries (CandidateRecordNumberMoves.cpp)
  // ---------------------------------------------------------------------------
  // When target entry j has no part sub-entry and source entry i has some:
  // j's part sub-entries become copies of i's (same order), i loses its part
  // sub-entries and its number list is emptied; true. Nothing else of either
  // entry changes. False, with nothing changed, otherwise (also for an index
  // at or past the stored count, and for the same street twice).
  bool MoveStreetParts(std::uint64_t i, std::uint64_t j);
  bool MovePartsFromSubBuildingToStreet(std::uint64_t i, std::uint64_t j);
  bool MovePartsFromSubBuildingToBuilding(std::uint64_t i, std::uint64_t j);
  bool MovePartsFromStreetToBuilding(std::uint64_t i, std::uint64_t j);
  bool MovePartsFromStreetToSubBuilding(std::uint64_t i, std::uint64_t j);
  bool MovePartsFromBuildingToSubBuilding(std::uint64_t i, std::uint64_t j);
  bool MovePartsFromBuildingToStreet(std::uint64_t i, std::uint64_t j);
  bool MovePartsFromDeliveryServiceToStreet(std::uint64_t i, std::uint64_t j);
  // The name the matching steps use for the street-to-building move.
  bool MoveStreetPartsToBuilding(std::uint64_t i, std::uint64_t j) {
    return MovePartsFromStreetToBuilding(i, j);
  }

  // ---------------------------------------------------------------------------
  // Moves to the residue (CandidateRecordResidueMoves.cpp)
  // ---------------------------------------------------------------------------
  // Entry i's text (the element's whole-entry text getter) goes into a new
  // residue entry (level flags 0x80000000, the source's origin values), into
  // its list 0 when toFirstList is set, else list 1, unless a residue entry
  // already holds it (ResidueContains); entry i is removed in every case, the
  // later entries moving down one place. Nothing at or past the stored
  // count.
  void MoveOrganizationToResidue(std::uint64_t i, bool toFirstList);
  void MovePostalCodeToResidue(std::uint64_t i, bool toFirstList);
  void MoveLocalityToResidue(std::uint64_t i, bool toFirstList);
  void MoveProvinceToResidue(std::uint64_t i, bool toFirstList);
  // The street's text with its number; numberFirst as GetStreetText's.
  void MoveStreetToResidue(std::uint64_t i, bool numberFirst, bool toFirstList);
  void MoveDeliveryServiceToResidue(std::uint64_t i, bool toFirstList);
  void MoveBuildingToResidue(std::uint64_t i, bool toFirstList);
  void MoveSubBuildingToResidue(std::uint64_t i, bool toFirstList);

  // ---------------------------------------------------------------------------
  // Element moves (CandidateRecordStreetMoves.cpp, CandidateRecordEntryMoves.cpp)
  // ---------------------------------------------------------------------------
  // Common rules: the new entry takes the next free level of its element
  // (level count + 1, the last level once every level is held) with the
  // added-entry mark, attributes 0 and the source's origin values. When the
  // source's list 0 has text only list 0 is copied (complete value);
  // otherwise the element's component lists are copied, or its composed text
  // written into the target's name list. With `carry` set and a source that
  // has part sub-entries or number-list text, the target's attribute 2 is 1
  // (none for a delivery service), a copy of the source's first part
  // sub-entry is appended and the source's number list copied into the
  // target's. The source is then removed; a removed building or sub-building
  // closes its level gap. Each returns the new entry's index; an index at or
  // past the stored count changes nothing and gives 255.
  std::uint64_t MoveStreetToOrganization(std::uint64_t i);
  std::uint64_t MoveStreetToBuilding(std::uint64_t i, bool carry);
  std::uint64_t MoveStreetToSubBuilding(std::uint64_t i, bool carry);
  std::uint64_t ConvertStreetToDeliveryService(std::uint64_t i, bool carry);
  std::uint64_t MoveDeliveryServiceToBuilding(std::uint64_t i, bool carry);
  std::uint64_t MoveDeliveryServiceToSubBuilding(std::uint64_t i, bool carry);
  // Street i's first part sub-entry and list 7 go into a new level-1
  // sub-building (flags 0x41, attribute 2 set to 1, the part's origin
  // values); sub-buildings on levels 1 to 5 move one level up; the street
  // loses all part sub-entries and list 7 but stays. 255, with nothing
  // changed, when the street has no part sub-entry.
  std::uint64_t MoveStreetPartsToNewSubBuilding(std::uint64_t i);
  std::uint64_t MoveOrganizationToBuilding(std::uint64_t i);
  std::uint64_t MoveLocalityToSubBuilding(std::uint64_t i);
  std::uint64_t MoveLocalityToBuilding(std::uint64_t i);
  std::uint64_t MoveLocalityToStreet(std::uint64_t i);
  // Writes building i's value into the existing street entry s (its level
  // flags, attributes and part sub-entries stay), gives the street the
  // building's origin values, removes the building and closes its level gap.
  void MergeBuildingIntoStreet(std::uint64_t i, std::uint64_t s);
  std::uint64_t MoveBuildingToStreet(std::uint64_t i, bool carry);
  // A complete value goes into a new locality entry; otherwise the
  // building's text (withNumber as GetBuildingText's) is added through
  // AddLocality and building list 7 is copied into list 10 of the entry it
  // returns. That entry takes the building's origin values.
  std::uint64_t MoveBuildingToLocality(std::uint64_t i, bool withNumber);
  std::uint64_t MoveBuildingToOrganization(std::uint64_t i);
  std::uint64_t MoveBuildingToSubBuilding(std::uint64_t i, bool carry);
  // As MoveBuildingToLocality, with sub-building list 5 into list 10.
  std::uint64_t MoveSubBuildingToLocality(std::uint64_t i, bool withNumber);
  std::uint64_t MoveSubBuildingToStreet(std::uint64_t i, bool carry);
  // The carry-over is always on; a level-1 sub-building turns position mark
  // 0x4000 into 0x1000.
  std::uint64_t MoveSubBuildingToBuilding(std::uint64_t i);

  // ---------------------------------------------------------------------------
  // Latin-script keyword check (CandidateRecordKeywordCheck.cpp)
  // ---------------------------------------------------------------------------
  // True when every examined text of the candidate is plain ASCII and the
  // last word of some street, delivery-service, building, sub-building,
  // formatted-line, delivery-address-line or AddressComplete text is a
  // keyword of that element in the vocabulary of `country`.
  bool IsLatinWithElementKeyword(std::int32_t country) const;
  // True for an empty text or one whose units are all below U+0080.
  static bool IsPlainAscii(const UniString& text);
  // The text after the last blank (all of it without one), upper-cased,
  // prepared for comparison without dots and trimmed.
  static void GetNormalizedLastWord(const UniString& text, UniString& out);

  // One bit per address-element position of the result status codes; set
  // by country rules and moves.
  std::uint32_t m_ui32ElementPositionMarks = 0;
  // One bit per position whose element a rule adjusted (rather than
  // corrected, which the marks above record).
  std::uint32_t m_ui32AdjustedPositionMarks = 0;
  // The flag of the result's language: 1 FRA, 2 ITA, 4 GBR, 8 ESP, 16 DEU.
  std::int32_t m_i32LanguageFlag = 0;
  // Candidate rules: the three rule bit sets (bit b of set k: the rule of
  // that bit made this candidate or one it descends from), whether the
  // candidate takes part in rules, and how many rule copies it descends
  // from.
  std::uint64_t m_aui64RuleSets[3] = {};
  std::uint8_t m_bTakesRules = 0;
  std::uint64_t m_ui64RuleDepth = 0;

  // Whether the candidate takes part in the run (1 from construction; a
  // rule that replaces it clears it). State byte 0 is the marker byte (bit
  // 1 the Colombian mark, bit 3 a rule made the candidate as a copy, bit 7
  // a rule inserted it), byte 5 the record's first flag byte; the status
  // words A, B1 and B2 are the record's first, second and third flag
  // words. The ranking reads their bits; they start clear, and copies keep
  // them.
  bool IsActive() const { return m_bActive != 0; }
  std::uint8_t m_bActive = 1;
  std::uint8_t m_abState[6] = {};
  std::uint32_t m_ui32StatusA = 0;
  std::uint32_t m_ui32StatusB1 = 0;
  std::uint32_t m_ui32StatusB2 = 0;
  // The flag word the processor steps write (4: a locality matched from a
  // province input; 0x40: a street rule rewrote a number).
  std::uint32_t m_ui32ProcessorFlags = 0;
  // The two change-flag words: bits set when a builder rewrote an element.
  std::uint32_t m_aui32ChangeFlags[2] = {};
  // Where the run keeps the candidate: its index over the two candidate
  // lists and the result it feeds (set by the processor's candidate step;
  // copies start at 0).
  std::uint64_t m_stListIndex = 0;
  std::uint64_t m_stResultIndex = 0;
  // A derived candidate's source (its index over the two candidate lists;
  // -1 when it has none and stands for itself), and the mark by which a
  // source is preferred. Copies keep both.
  std::int64_t m_i64SourceIndex = -1;
  std::uint8_t m_bPreferredSource = 0;
  // The hint parser's score of the candidate as a decimal text (empty for a
  // candidate of the general parser), and whether the candidate came from
  // the parse (the rules that derive candidates clear it).
  UniString m_usHintScore;
  std::uint8_t m_bParsed = 1;
  // The result's second status record: the processor's own status codes,
  // kept when the best result's codes are settled.
  ElementStatusCodes m_secondStatusCodes{GetAllocator()};
  // The record's address-type value and record-kind value: a candidate of a
  // non-zero kind hands its address type to the result copied from it. No
  // step sets them yet; copies keep both.
  std::uint32_t m_ui32AddressType = 0;
  std::int32_t m_i32RecordKind = 0;
};

// The comparator of candidate lists sorted by street text (QuickSort over
// arrays of CandidateRecord pointers): each argument points at a pointer.
std::int32_t CompareCandidatesByStreetText(void* a, void* b);

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATERECORD_H
