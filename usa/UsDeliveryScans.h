// UsDeliveryScans: the delivery-point scans of the delivery-line driver:
// keyword phrases at either end of a line, highway contracts and rural
// routes, general delivery, urbanizations, hyphenated house numbers,
// post-office boxes and private mailboxes, military addresses, the
// rural-route line test and the firm-line swap test.
//
//     UsPoBoxParts box(allocator);
//     UsRouteParts hc(allocator), rr(allocator);
//     std::uint8_t found[2] = {0, 0};
//     ScanPoBoxFront(line, box, hc, rr, found);    // "PO BOX 12": box 12
//
// Every scan has one contract: on success it cuts its words out of the line
// (with the separators next to the cut), fills its record, sets its byte of
// the caller's found flags (0 from the front, 1 from the back) and answers
// true; on failure records and flags stay as they were (a few scans trim the
// line first, as stated). A record already found is never scanned again.
// Working strings live on the line's allocator; a refused block throws
// OutOfMemoryException. Thread-safety: one request's records.

#ifndef QV_USA_USDELIVERYSCANS_H
#define QV_USA_USDELIVERYSCANS_H

#include <cstdint>

#include "usa/ParseString.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsLineParts.h"
#include "usa/UsLookupContext.h"
#include "usa/UsSpanishFormScans.h"

namespace QV {

struct CassProcessor;

// Keyword sets of the delivery scans.
namespace UsDeliverySet {
inline constexpr int kUrbanizationDesignators = 29;
inline constexpr int kUrbanizationWords = 36;
inline constexpr int kBoxWords = 40;
inline constexpr int kPsc = 41;
inline constexpr int kCmr = 42;
inline constexpr int kUnit = 43;
inline constexpr int kHighwayContract = 45;
inline constexpr int kGeneralDelivery = 46;
inline constexpr int kRuralWord = 48;
inline constexpr int kRuralRouteBox = 49;
inline constexpr int kRuralRoute = 50;
inline constexpr int kPmb = 51;
inline constexpr int kPoBox = 57;
}  // namespace UsDeliverySet

// A keyword phrase of one to three words at the start of the line (longest
// first, with both separator sets); an excluded phrase ends the search.
bool FindLeadingKeywordPhrase(ZBRL::Allocator* allocator, ParseString& line, ParseString& phrase,
                              const UsKeywordSet& set, const UsKeywordSet* exclusion,
                              const char* separatorsA, const char* separatorsB, bool split);
// The same at the end, stepping over up to `skippable` trailing words
// (returned in `skipped`).
bool FindTrailingKeywordPhrase(ZBRL::Allocator* allocator, ParseString& line,
                               ParseString& phrase, ParseString& skipped, int skippable,
                               const UsKeywordSet& set, const UsKeywordSet* exclusion,
                               const char* separatorsA, const char* separatorsB, bool split);

bool ScanHighwayContract(ZBRL::Allocator* allocator, ParseString& line, UsRouteParts& route,
                         std::uint8_t* found);
bool ScanRuralRoute(ZBRL::Allocator* allocator, ParseString& line, UsRouteParts& route,
                    UsLineParts& street, std::uint8_t* found);

bool ScanGeneralDeliveryFront(ParseString& line, UsGeneralDeliveryParts& parts,
                              std::uint8_t* found);
bool ScanGeneralDeliveryBack(ParseString& line, UsGeneralDeliveryParts& parts,
                             std::uint8_t* found);
bool ScanUrbanizationFront(ParseString& line, UsSpanishFormParts& spanish, std::uint8_t* found);
bool ScanUrbanizationBack(ParseString& line, UsSpanishFormParts& spanish, std::uint8_t* found);
bool IsNameAfterUrbanizationWord(const ParseString& word);
// The back scan's form that writes a name to a plain output word: the
// trailing urbanization name of `line` (a name of the name sets, or the text
// after "URB") goes to `name`, which must be empty, and `line` keeps the rest.
// `deSwitch` carries "a DE may join the name" between calls. True when a name
// was taken; sets found-flags byte 1.
bool ExtractUrbanizationBack(ParseString& line, ParseString& name, std::uint8_t* found,
                             std::uint8_t* deSwitch);
bool SplitHyphenatedNumber(UsLineParts& street, UsUnitParts& units);

bool ScanPmbFront(ParseString& line, UsPmbParts& pmb, std::uint8_t* found);
bool ScanPmbBack(ParseString& line, UsPmbParts& pmb, std::uint8_t* found);
bool ScanPoBoxFront(ParseString& line, UsPoBoxParts& box, UsRouteParts& highwayContract,
                    UsRouteParts& ruralRoute, std::uint8_t* found);
bool ScanPoBoxBack(ParseString& line, UsPoBoxParts& box, std::uint8_t* found);

bool ScanMilitary(ParseString& line, UsMilitaryParts& military, std::uint8_t* found);

// A line ending in a rural route (and box) taken by trial splits of the
// line with and without the route words.
bool ScanRuralRouteBox(ZBRL::Allocator* allocator, ParseString& line, UsRouteParts& route,
                       std::uint8_t* found, UsTableHandle tables, CassProcessor& processor);

// The firm line reads as a delivery address while the delivery line does
// not.
bool ShouldSwapFirmAndDeliveryLine(ZBRL::Allocator* allocator, const ParseString& firm,
                                   const ParseString& delivery, UsTableHandle tables);

}  // namespace QV

#endif  // QV_USA_USDELIVERYSCANS_H
