// UsLineParser: the entry of the US line parser and its input steps.
//
// ParseUsAddressLines is the first step of every US run. It takes the
// CassProcessor after its input was loaded, cleans every input text
// (texts without address information go to the Parsed residue lines), on
// the first pass of a run lets ClassifyUsAddressLines decide which input
// line is the delivery line, the last line, the firm line and so on and
// TakeUsAddressElements take over element input, and then runs the line
// scans (territories, two delivery lines given without address lines, a
// building text that is a unit, the last line, the delivery lines).
//
//     UsLookupContext context;
//     context.Init(allocator, &tables);
//     ParseUsAddressLines(context, *processor);
//
// Nothing is reported: texts that cannot be used are moved to the residue
// lines, never dropped. A refused block throws OutOfMemoryException; the
// fields already processed keep their new values.
//
// Thread-safety: a processor belongs to one request and one thread; the
// constant tables are only read.

#ifndef QV_USA_USLINEPARSER_H
#define QV_USA_USLINEPARSER_H

#include "usa/ByteString.h"
#include "usa/UsLookupContext.h"

namespace QV {

struct CassProcessor;

// The entry: 1 when RunDepth is 0, else the result of RunUsLineScans.
int ParseUsAddressLines(const UsLookupContext& context, CassProcessor& processor);
// The line scans; true when a delivery line was recognised and split.
bool RunUsLineScans(const UsLookupContext& context, CassProcessor& processor);

// The junk rule: with B the text without blanks and S the upper-cased B
// reduced to A-Z and 0-9, junk when S is empty, "NULL", "NULLNULL", "NA",
// "TEST" or "TIMEDDELIVERY", or B has over 6 characters and over two per
// character of S.
bool IsUsJunkText(const ByteString& text);

// Cleans one input text: trailing blanks (and leading ones unless
// CertifiedMode) removed, junk moved to the Parsed residue lines, and,
// unless CertifiedMode, the text upper-cased. True when it was moved.
bool CleanUsField(const UsLookupContext& context, CassProcessor& processor, ByteString& field);

// Classifies the free-form input lines bottom-up into the Input fields;
// always 0. Pieces beyond the ninth, and a loaded slot 9 that the split
// overwrites, go to the input residue lines.
int ClassifyUsAddressLines(const UsLookupContext& context, CassProcessor& processor);
// The text reads as a last line (city, state, ZIP code); changes the text.
bool IsUsLastLineText(const UsLookupContext& context, ByteString& text);

// Takes element input (city, state, ZIP code, street parts, units,
// building, delivery service) into the lines and the parsed and standard
// fields; always 1. `again` marks the second run of the two-delivery-lines
// step, which leaves out the street, delivery-service and extra texts
// (the first run appended them already).
int TakeUsAddressElements(const UsLookupContext& context, CassProcessor& processor,
                          bool again = false);

}  // namespace QV

#endif  // QV_USA_USLINEPARSER_H
