// UsLineParts and UsUnitParts: the working records of the delivery-line
// scans, and the five smaller part records of the line scans.
//
// UsLineParts holds the street line: slots 0 to 8 as written, 9 to 18 in
// standard form (see the slot constants), then its flag bytes. UsUnitParts
// holds up to three secondary units of five strings each, then seven flag
// bytes. Both are built empty on the request's allocator and destroyed with
// the heap blocks of their strings, the last string first.
//
//     UsLineParts line(allocator);
//     line[UsLineParts::kStreetName].AssignCString("MAIN");
//     if (!line.IsEmpty()) ...
//
// Thread-safety: none; a record belongs to one request.

#ifndef QV_USA_USLINEPARTS_H
#define QV_USA_USLINEPARTS_H

#include <cstddef>
#include <cstdint>

#include "usa/ParseStringArray.h"

namespace QV {

class UsLineParts : public ParseStringArray<19> {
 public:
  // Slots as written.
  static constexpr std::size_t kPrimaryNumber = 0;
  static constexpr std::size_t kPrimaryDesignator = 1;
  static constexpr std::size_t kPreDirectional = 2;
  static constexpr std::size_t kPreDirectional2 = 3;
  static constexpr std::size_t kStreetName = 4;
  static constexpr std::size_t kSuffix = 5;
  static constexpr std::size_t kPostDirectional = 6;
  static constexpr std::size_t kPostDirectional2 = 7;
  static constexpr std::size_t kLineRemark = 8;
  // Slots in standard form.
  static constexpr std::size_t kStdPrimaryNumber = 9;
  static constexpr std::size_t kStdPreDirectional = 10;
  static constexpr std::size_t kStdPreDirectional2 = 11;
  static constexpr std::size_t kStdStreetName = 12;
  static constexpr std::size_t kStreetNameOrdinalDigits = 13;
  static constexpr std::size_t kStreetNameOrdinalWords = 14;
  static constexpr std::size_t kStdSuffix = 15;
  static constexpr std::size_t kStdSuffixLong = 16;
  static constexpr std::size_t kStdPostDirectional = 17;
  static constexpr std::size_t kStdPostDirectional2 = 18;

  explicit UsLineParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}

  // True when every slot has length 0 except the remark and the two ordinal
  // variants of the street name (8, 13, 14), which are not looked at.
  bool IsEmpty() const;

  std::uint8_t m_bOrdinalConverted = 0;
  std::uint8_t m_bSpanishFormA = 0;
  std::uint8_t m_bSpanishFormB = 0;
  std::uint8_t m_bPreDirectionalStandardised = 0;
  std::uint8_t m_bPreDirectional2Standardised = 0;
  std::uint8_t m_bSuffixIsStandard = 0;
  std::uint8_t m_bPostDirectionalStandardised = 0;
  std::uint8_t m_bPostDirectional2Standardised = 0;
  std::uint8_t m_bDirectionalWordTaken = 0;
  std::uint8_t m_bGridAddress = 0;
  std::uint8_t m_bNumberSplitAtHyphen = 0;
  std::uint8_t m_bNoBlankBeforeSuffix = 0;
  std::uint8_t m_bNumberLettersSplit = 0;
  std::uint8_t m_bNumberAfterStreet = 0;
  std::uint8_t m_bLineConsumed = 0;
};

class UsUnitParts : public ParseStringArray<15> {
 public:
  static constexpr std::size_t kEntryCount = 3;
  // Members of an entry; entry k's member m is string 5k + m.
  static constexpr std::size_t kDesignator = 0;
  static constexpr std::size_t kStdDesignator = 1;
  static constexpr std::size_t kStdDesignatorLong = 2;
  static constexpr std::size_t kNumber = 3;
  static constexpr std::size_t kExtra = 4;

  explicit UsUnitParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}

  ParseString& Entry(std::size_t entry, std::size_t member) { return (*this)[5 * entry + member]; }
  const ParseString& Entry(std::size_t entry, std::size_t member) const {
    return (*this)[5 * entry + member];
  }

  // Empties all 15 strings (heap blocks stay) and clears the seven flags.
  void Clear();
  // True when every string but the long standard designators has length 0.
  bool IsEmpty() const;

  std::uint8_t m_abDesignatorAbbreviated[kEntryCount] = {0, 0, 0};
  std::uint8_t m_bHashUnit = 0;
  std::uint8_t m_bPairedUnits = 0;
  std::uint8_t m_bFloorFound = 0;
};

// The six-string records of the post-office-box, route and word scans, the
// twelve strings of the alternative line and a scan's working record (four
// strings, one 8-byte field, five strings).
class UsBoxParts : public ParseStringArray<6> {
 public:
  explicit UsBoxParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}
};
// A highway contract or rural route: designator as written and standard
// ("HC", "RR"), route number, box word as written and standard ("BOX"),
// box number.
class UsRouteParts : public ParseStringArray<6> {
 public:
  static constexpr std::size_t kDesignator = 0, kStdDesignator = 1, kNumber = 2,
                               kBoxDesignator = 3, kStdBoxDesignator = 4, kBoxNumber = 5;
  explicit UsRouteParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}
  std::uint8_t m_bNonStdDesignator = 0;
  std::uint8_t m_bNoBoxNumber = 0;
  std::uint8_t m_bSpare = 0;
  std::uint8_t m_bFound = 0;
};

// A private mailbox: designator as written, standard ("PMB"), number.
class UsPmbParts : public ParseStringArray<3> {
 public:
  static constexpr std::size_t kDesignator = 0, kStdDesignator = 1, kNumber = 2;
  explicit UsPmbParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}
  void Reset() {
    ClearAll();
    m_bNonStdDesignator = m_bNoNumber = m_bFound = 0;
  }
  std::uint8_t m_bNonStdDesignator = 0;
  std::uint8_t m_bNoNumber = 0;
  std::uint8_t m_bFound = 0;
};

// A post-office box: designator as written, standard ("PO BOX"), number,
// the rest of the line taken as box text.
class UsPoBoxParts : public ParseStringArray<4> {
 public:
  static constexpr std::size_t kDesignator = 0, kStdDesignator = 1, kNumber = 2, kRest = 3;
  explicit UsPoBoxParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}
  void Reset() {
    ClearAll();
    m_bNonStdDesignator = m_bNoNumber = m_bFound = 0;
  }
  std::uint8_t m_bNonStdDesignator = 0;
  std::uint8_t m_bNoNumber = 0;
  std::uint8_t m_bFound = 0;
};

// General delivery: the phrase as written and "GENERAL DELIVERY".
class UsGeneralDeliveryParts : public ParseStringArray<2> {
 public:
  static constexpr std::size_t kDesignator = 0, kStdDesignator = 1;
  explicit UsGeneralDeliveryParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}
  std::uint8_t m_bNonStdDesignator = 0;
  std::uint8_t m_bSpare = 0;
  std::uint8_t m_bFound = 0;
};

// A military address: designator as written and standard ("UNIT", "CMR",
// "PSC"), number, box word as written and standard ("BOX"), box number.
class UsMilitaryParts : public ParseStringArray<6> {
 public:
  static constexpr std::size_t kDesignator = 0, kStdDesignator = 1, kNumber = 2,
                               kBoxDesignator = 3, kStdBoxDesignator = 4, kBoxNumber = 5;
  explicit UsMilitaryParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}
  std::uint8_t m_bPsc = 0;
  std::uint8_t m_bCmr = 0;
  std::uint8_t m_bUnit = 0;
  std::uint8_t m_bNoBox = 0;
  std::uint8_t m_bFound = 0;
};
class UsLineWordParts : public ParseStringArray<6> {
 public:
  explicit UsLineWordParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}
};
class UsAltLineParts : public ParseStringArray<12> {
 public:
  explicit UsAltLineParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}
};
struct UsScanWorkParts {
  explicit UsScanWorkParts(ZBRL::Allocator* allocator)
      : m_leading(allocator), m_trailing(allocator) {}
  ParseStringArray<4> m_leading;
  std::uint64_t m_value = 0;
  ParseStringArray<5> m_trailing;
};

}  // namespace QV

#endif  // QV_USA_USLINEPARTS_H
