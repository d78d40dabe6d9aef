// UsSpanishFormScans: the Puerto Rico forms of a delivery line: a house
// number with its keyword at the front ("BLQ 5 CASA 12", "NUM 7") or at
// the end ("CALLE LUNA 5"), and a whole line of a Spanish street word, a
// street name and a number ("C/ SOL 3").
//
//     UsSpanishFormParts spanish(allocator);
//     ScanSpanishForm(allocator, line, spanish, units, found, tables);
//
// The number scans write into a UsLineParts record (the street-line
// splitter) or into a UsSpanishFormParts record (the delivery-line driver):
// exactly one of the two is given. A scan that finds nothing leaves line
// and records unchanged (the end scan may still join a "#" unit to the
// number). Working strings live on the allocator; a refused block throws
// OutOfMemoryException. Thread-safety: one request's records.

#ifndef QV_USA_USSPANISHFORMSCANS_H
#define QV_USA_USSPANISHFORMSCANS_H

#include <cstdint>

#include "usa/ParseStringArray.h"
#include "usa/UsLineParts.h"
#include "usa/UsLookupContext.h"

namespace QV {

// Slots 0 number, 1 number keyword, 2 and 3 a second number form, 4
// predirectional, 5 street word, 6 its standard form, 7 street name, 8 its
// standard form, 9 postdirectional, 10 urbanization, 11 urbanization text.
class UsSpanishFormParts : public ParseStringArray<12> {
 public:
  static constexpr std::size_t kNumber = 0, kNumberDesignator = 1, kPart2 = 2, kPart3 = 3,
                               kPreDirectional = 4, kStreetWord = 5, kStdStreetWord = 6,
                               kStreetName = 7, kStdStreetName = 8, kPostDirectional = 9,
                               kUrbanization = 10, kUrbanizationText = 11;
  // Flag bytes.
  static constexpr std::size_t kBlockForm = 0, kCasaForm = 1, kStreetWordNumber = 2,
                               kNumberHasHyphen = 3, kTwoNumbers = 4, kUrbanizationFound = 5,
                               kLineTextRemains = 6, kNumberFromBack = 7, kFormFound = 9;

  explicit UsSpanishFormParts(ZBRL::Allocator* allocator) : ParseStringArray(allocator) {}

  std::uint8_t m_abFlags[12] = {};
  std::int32_t m_i32UrbanizationKind = 0;
};

bool ScanSpanishNumberFront(ZBRL::Allocator* allocator, ParseString& line, UsLineParts* parts,
                            UsSpanishFormParts* spanish, std::uint8_t mode, std::uint8_t* found);
bool ScanSpanishNumberBack(ZBRL::Allocator* allocator, ParseString& line, UsLineParts* parts,
                           UsSpanishFormParts* spanish, const ParseString* streetName,
                           UsUnitParts& units, std::uint8_t mode, std::uint8_t* found);
bool ScanSpanishForm(ZBRL::Allocator* allocator, ParseString& line, UsSpanishFormParts& spanish,
                     UsUnitParts& units, std::uint8_t* found, UsTableHandle tables);

}  // namespace QV

#endif  // QV_USA_USSPANISHFORMSCANS_H
