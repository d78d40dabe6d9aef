// UsStreetLineScans: the scans that take the house number, the directionals
// and the street suffix of a street line into its UsLineParts record.
//
//     UsLineParts street(allocator);
//     std::uint8_t found[2] = {0, 0};
//     ParseString line(allocator, "1600 PENNSYLVANIA AVE NW");
//     ScanPrimaryNumberFront(allocator, line, street, found, tables, false);  // 1600
//     ScanPostDirectionalBack(allocator, line, street, found, tables);         // NW
//     ScanSuffixBack(allocator, line, street, found, tables, processor);      // AVE
//
// Every scan has one contract: on success it cuts its words out of the line
// (with the separators next to the cut), fills its slots of the record, sets
// its byte of the caller's two found flags (0 for the front scans, 1 for
// the back scans) and answers true; on failure it leaves line and record as
// they were (some trim the line first). Working strings live on the
// allocator given; a refused block throws OutOfMemoryException.
//
// Thread-safety: a record belongs to one request; the tables are read only.

#ifndef QV_USA_USSTREETLINESCANS_H
#define QV_USA_USSTREETLINESCANS_H

#include <cstdint>

#include "usa/ParseString.h"
#include "usa/UsLineParts.h"
#include "usa/UsLookupContext.h"

namespace QV {

struct CassProcessor;

// One directional position of a UsLineParts record: the written words, the
// standard letters and the flags of its first and second word.
struct DirectionalSlots {
  ParseString& first;
  ParseString& firstStd;
  std::uint8_t& firstFlag;
  ParseString& second;
  ParseString& secondStd;
  std::uint8_t& secondFlag;

  static DirectionalSlots Pre(UsLineParts& parts);
  static DirectionalSlots Post(UsLineParts& parts);
};

// The one or two standard letters of a directional word from the word
// dictionary's long form ("NORTH EAST": N and E); the letters may hold text
// already.
bool StandardDirectionalLetters(ZBRL::Allocator* allocator, const ParseString& word,
                                ParseString& letter1, ParseString& letter2, UsTableHandle tables);
// Places one directional word into a position, as written and as standard
// letters, when it may start or continue it. Upper-cases `word` in place.
bool ParseDirectional(ZBRL::Allocator* allocator, DirectionalSlots slots, ParseString& word,
                      UsTableHandle tables);
// A predirectional followed by a number at the start of the line ("N 123
// MAIN"); only while the record's remark slot holds text.
bool ScanDirectionalWord(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                         UsTableHandle tables);

// The house number at the front of the line, with its designator, grid,
// hyphen, range and fraction forms.
bool ScanPrimaryNumberFront(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                            std::uint8_t* found, UsTableHandle tables, bool puertoRico);

// A predirectional at the front ("N MAIN", "N123 MAIN").
bool ScanPreDirectionalFront(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                             std::uint8_t* found, UsTableHandle tables);
// One or two postdirectionals at the end ("MAIN ST NE", "OAK AVE N E",
// "MAINWEST").
bool ScanPostDirectionalBack(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                             std::uint8_t* found, UsTableHandle tables);
// The street suffix at the end ("OAK AVE", "5THST"); a line that is one
// long-form street type only sets the processor's word-standardisation flag.
bool ScanSuffixBack(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                    std::uint8_t* found, UsTableHandle tables, CassProcessor& processor);

// A line of exactly two number-and-compass pairs ("123 N 456 W", "123N
// 456W"): house number and predirectional, street name and postdirectional;
// the line is then empty.
bool ScanGridAddress(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts);
// A house number after the street words ("CALLE LUNA NUM 12", "MAIN ST 12
// 1/2"), with a number designator before it; only while slot 0 is empty.
bool ScanTrailingHouseNumber(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                             std::uint8_t* found);
// A building or complex name before the street address ("PARK PLAZA 123
// MAIN ST") or after the unit ("APT 5 SMITH TOWER") moves into the
// processor's building fields.
bool MoveLeadingBuildingName(ZBRL::Allocator* allocator, ParseString& line,
                             CassProcessor& processor);
bool MoveTrailingBuildingName(ZBRL::Allocator* allocator, ParseString& line,
                              CassProcessor& processor);

// Takes one street line apart into the street record and the unit record
// by running the scans in their fixed order, takes what is left as the
// street name and repairs typical mis-splits. `nested` (the rural-route
// test's trial splits) keeps the attention line untouched. The result is
// the record's line-consumed flag.
bool SplitStreetLine(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                     UsUnitParts& units, bool puertoRico, std::uint8_t* found,
                     UsTableHandle tables, CassProcessor& processor, bool nested);

}  // namespace QV

#endif  // QV_USA_USSTREETLINESCANS_H
