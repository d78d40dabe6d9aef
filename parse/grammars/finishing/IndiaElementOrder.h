// IndiaElementOrder: the last finishing step of Indian parses. Every line
// of the formatted lines' lattice is reduced to one hint word consistent
// with the order of elements from the recipient down to the country
// (ElementOrderTable), the words are written back into the lattice, and
// lines left without hints are filled from the bottom-up fill list.
//
//     FinishIndiaElementOrder(workspace);   // 1
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_INDIAELEMENTORDER_H
#define QV_PARSE_GRAMMARS_FINISHING_INDIAELEMENTORDER_H

#include <cstdint>

#include "parse/ParseCandidate.h"
#include "parse/ParseWorkspace.h"
#include "parse/grammars/finishing/ElementOrderTable.h"

namespace QV {

// One hint word per line, lines 1 to 21 (index 0 unused).
using SegmentWords = std::uint32_t[ParseCandidate::kSlotCount];

// From the bottom line up, keeps of each line's word only the hints whose
// place in `record.Order` lies above everything kept below (with room for
// the lines above), or that an entry of the line carries with a score
// above 65. Returns 1.
int AlignSegmentsToElementOrder(SegmentWords& words, std::int32_t lines,
                                const ParseCandidate& lattice, const ElementOrderRecord& record);
// Each line keeps the alternatives sharing a bit with its word (locality
// bits replaced by the word's), or else gets the word as its one
// alternative; the hint words and the union are rebuilt. Returns 1.
int WriteBackSegmentHints(const SegmentWords& words, std::int32_t lines, ParseCandidate& lattice);
// Lines without hints get the first fitting entry of the fill list below
// the last entry the lines under them matched. Returns 1.
int FillEmptySegments(std::int32_t lines, const ElementOrderRecord& record, const LineGroup& group,
                      ParseCandidate& lattice);

// The whole step on the formatted lines for the parse's country. Returns 1.
int FinishIndiaElementOrder(ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_INDIAELEMENTORDER_H
