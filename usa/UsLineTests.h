// UsLineTests: the yes/no tests that the US line parser asks about a whole
// input line or one word: a test record, a name of the USA, a ZIP-like
// text, a state, an urbanization, a firm, building-complex, unit, street,
// box, delivery, attention or department line.
//
//     ByteString line(allocator, "1600 Pennsylvania Ave NW");
//     if (IsDeliveryLine(context, line)) ...     // the line is now upper case
//
// Each test decides by keyword sets, word classes and the shape of the text.
// Tests that normalise their input (trim, upper-case, strip punctuation, as
// the header of each says) do so in place: callers hand them copies. None
// reports an error; an empty text is false for every test. A refused block
// throws OutOfMemoryException.
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_USLINETESTS_H
#define QV_USA_USLINETESTS_H

#include "usa/ByteString.h"
#include "usa/ParseString.h"
#include "usa/UsLookupContext.h"

namespace QV {

struct CassProcessor;

// The text is "TEST" or "TIMEDDELIVERY" (no normalisation).
bool IsTestLine(const ByteString& line);
// Letters and digits only, without blanks, the text names the USA ("U.S.A.",
// "United States of America", "UNITED STATE", "PUERTO RICO"); normalises.
bool IsUsaCountryName(ByteString& line);
// Trimmed, 3 to 13 characters of digits and "-" only.
bool IsZipLikeText(ByteString& text);
// Begins "URB ", "URB." or "URBANISATION", or is a name of kind 1, 3, 4 or
// 7; false for a text beginning with a digit (no normalisation).
bool IsUrbanizationText(const ByteString& text);
// A firm name (firm words and classes, or three words not ending in a
// street type); normalises (trim, upper-case, strip punctuation).
bool IsFirmWordLine(const UsLookupContext& context, ByteString& line);
// A building or complex name (centre words, street types, directionals,
// name class 1); normalises as IsFirmWordLine.
bool IsCenterWordLine(const UsLookupContext& context, ByteString& line);
// A secondary-unit line ("APT 4", "4", "12FLOOR"); normalises.
bool IsUnitLine(const UsLookupContext& context, ByteString& line);
// One word that is digits and "-" once FLOOR, FLR and FL are removed
// ("3FL", "12-FLOOR"); removes the floor words.
bool IsFloorNumberText(const UsLookupContext& context, ByteString& text);
// A street line: ends in a street type or directional (after a house or
// unit number), "USS"/"USNS" ships, "HWY12", Spanish street words; trims,
// upper-cases and drops a final dot.
bool IsStreetLikeLine(const UsLookupContext& context, ByteString& line);
// A post-office box, route, PSC, PMB, CMR or HC line; normalises.
bool IsBoxLine(const UsLookupContext& context, ByteString& line);
// A street line or box line of more than one word, or a line beginning with
// a number; trims and upper-cases.
bool IsDeliveryLine(const UsLookupContext& context, ByteString& line);
// An attention or care-of line (attention and courtesy prefixes; "C/",
// "C/-", "CO " while a second delivery or recipient line holds text).
bool IsAttentionLine(const ByteString& line, const CassProcessor& processor);
// Two or more words, no leading digit, and "ATTENTION:"/"ATTN:" or an
// attention line; trims and upper-cases.
bool IsAttentionText(ByteString& line, const CassProcessor& processor);
// Two or more words, no leading digit, and "DEPARTMENT", "DEPART" or
// "DEPT"; trims and upper-cases.
bool IsDepartmentLine(const UsLookupContext& context, ByteString& text);

}  // namespace QV

#endif  // QV_USA_USLINETESTS_H
