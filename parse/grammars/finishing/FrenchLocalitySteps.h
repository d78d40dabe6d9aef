// FrenchLocalitySteps: the steps of the French candidate check that work on
// localities and residues. FrenchCandidate decides when each runs.
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_FRENCHLOCALITYSTEPS_H
#define QV_PARSE_GRAMMARS_FINISHING_FRENCHLOCALITYSTEPS_H

#include <cstdint>

#include "parse/ParseResult.h"

namespace QV {

// True when a span of the range is a dictionary word of a class of `mask`.
bool RangeHoldsWordClass(const TokenRange& range, std::uint32_t mask);

// Of two localities, the first (else the second) of level 2 that holds a
// street-type word becomes a street named by its tokens' text, linked to
// its own index.
void FrenchDependentLocalityStreet(ParseResult& result);
// Of two localities, the one whose first token comes from input piece 5
// (the first when both do) is level 2, the other level 1.
void FrenchPieceFiveLocality(ParseResult& result);
// Of two localities, the first when it is level 2, else the second: a
// leading run of digits and characters up to U+002D ("12 RUE X") is a
// house number, the rest of the name a street (linked to its index);
// the locality goes.
void FrenchLocalityNumber(ParseResult& result);
// Localities named "FRA", "FRANKREICH" or "FRANCE" (any case, untrimmed)
// go. The locality that moves into a freed place is not looked at.
void FrenchCountryWords(ParseResult& result);
// Each residue keeps one text, the necessary one (the superfluous text
// wins over the unrecognised one). A residue of input pieces 3 to 5 of
// more than two words, not starting with a number, in which a building
// word (class 0x2000, value bit 0 or 1) is followed by a word that is not
// an article: those two words come first.
void FrenchResidues(ParseResult& result, std::int32_t country);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_FRENCHLOCALITYSTEPS_H
