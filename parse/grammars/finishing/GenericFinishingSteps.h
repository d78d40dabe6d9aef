// GenericFinishingSteps: the four finishing steps most countries run on the
// element lattice (candidate 0 of a line group) before the combination
// choice, and the helpers they share.
//
// A segment s (1 to 21) of a lattice is slot s of the candidate: word 0 of
// HintRecords[s] its hint word, words 1 to 11 its alternatives ended by the
// first 0, EntryFlags its alternatives' element kinds, EntryWords their
// rule ids (an alternative with a rule id is confirmed). The segments end
// at the first whose hint word is 0.
//
//     r &= FinishUnconfirmedSegments(workspace);
//     r &= FinishTrailingNumber(workspace);
//
// Each step answers 1 when it rewrote the lattice and 0 when not; nothing
// depends on the answer. None allocates; one parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_GENERICFINISHINGSTEPS_H
#define QV_PARSE_GRAMMARS_FINISHING_GENERICFINISHINGSTEPS_H

#include <cstdint>

#include "parse/ElementHints.h"
#include "parse/ParseCandidate.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// The element class (0 to 14) of an element kind by exact value: building,
// country, contact, locality line, delivery service, department, function,
// street, sub-building, locality (all six levels), house number,
// organisation, postal code, province (all three levels), residue; 15 for
// any other kind.
std::int32_t ClassOfElementKind(std::int32_t kind);

// The line group the wrappers work on: the formatted lines when their
// lattice holds any hint, else the delivery lines. Either group is given
// its candidate 0 first.
LineGroup& SelectWorkingResultSet(ParseWorkspace& workspace);

// Segment s becomes one alternative of hint H: the hint word and the
// alternative only, or (full) also their kinds as H and rule ids 0.
void RewriteAsSingleElement(ParseCandidate& lattice, std::int32_t segment, ElementHintMask hint);
void RewriteAsSingleElementFull(ParseCandidate& lattice, std::int32_t segment,
                                ElementHintMask hint);

// Relabels the unconfirmed segments of the formatted lines by the best
// memoised grammar match over their tokens. 1 when a segment became a
// postal code, a country-specific locality line or a delivery service.
int FinishUnconfirmedSegments(ParseWorkspace& workspace);

// The last segment with a bare house-number alternative (no postal-code
// alternative at or below it) becomes a sub-building when some alternative
// carries a street with a house number.
int MarkTrailingNumberAsSubBuilding(ParseCandidate& lattice);
// A street with house number repeated by rule 151 or 152 after another
// one, with no other confirmed element between: the last becomes a
// sub-building.
int MarkRepeatedStreetNumberAsSubBuilding(ParseCandidate& lattice);
// A second street segment of the plain street forms becomes the next free
// locality level (or loses its street alternative).
int DemoteSurplusStreetSegment(ParseCandidate& lattice);

// The workers on the working result set's lattice.
int FinishTrailingNumber(ParseWorkspace& workspace);
int FinishRepeatedStreetNumber(ParseWorkspace& workspace);
int FinishSurplusStreetSegment(ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_GENERICFINISHINGSTEPS_H
