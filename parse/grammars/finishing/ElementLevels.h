// ElementLevels: the general candidate check that gives the values of
// seven lists their address-record levels in input order.
//
//     AssignElementLevels(result, workspace);   // always true
//
// A value's order keys are the origin reference and the position in its
// text of the first token of its range (the shared empty token's for an
// empty range). Checks that run earlier may append values without a level;
// this one gives them theirs. One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_ELEMENTLEVELS_H
#define QV_PARSE_GRAMMARS_FINISHING_ELEMENTLEVELS_H

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// Gives the values of `list` levels 1 to 6 (bits 0-5 of the level word) by
// their order keys. Giving level L keeps bits 6-30 of the word and clears
// bits 0-5 and 31. One value: level 1, unless `keepSingle` and it holds a
// level already. Several: for each level in turn, the best value not yet
// placed whose level bits are empty or hold that level takes it (smaller
// origin reference first with `ascendingA`, greater without; on equal
// references the smaller position with `ascendingB`); then levels left
// free go to the remaining values, ordered by position. Values beyond the
// sixth keep their words. False when a free level found no value in that
// second round while some value was still unplaced; true otherwise.
template <class List>
bool AssignLevelsByInputOrder(List& list, bool ascendingA, bool ascendingB, bool keepSingle);

// Contacts, organisations, buildings, streets (not for TWN; for GBR the
// last input piece first), sub-buildings, delivery services and provinces
// (the last input piece first), each when not empty. Returns true.
bool AssignElementLevels(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_ELEMENTLEVELS_H
