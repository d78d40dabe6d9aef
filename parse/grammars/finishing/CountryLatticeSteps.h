// CountryLatticeSteps: three small finishing steps on the formatted lines'
// lattice. New Zealand raises the weight of an organisation on line 2 and
// a contact on line 1; Austria reads a second street starting "ST" (Sankt)
// beside a house number as the first-level locality; Ecuador drops the
// province readings of the last line that reads as both locality and
// province.
//
//     FinishNewZealand(workspace);
//     FinishAustria(workspace);
//     FinishEcuador(workspace);
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_COUNTRYLATTICESTEPS_H
#define QV_PARSE_GRAMMARS_FINISHING_COUNTRYLATTICESTEPS_H

#include <cstdint>

#include "parse/ParseCandidate.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// With more than two lines: on a line with no re-applied alternatives,
// the alternatives exactly R_ORG (line 2) or R_CNT (line 1) score 80.
// 0 for an empty lattice, else 1.
int RaiseNewZealandRecipientScores(ParseCandidate& lattice, std::int32_t lines);
int FinishNewZealand(ParseWorkspace& workspace);

// Of the first two street lines, the one whose partner has the house
// number (or the second) becomes C_LO1 (keeping the house number) when its
// first token reads "ST" and no confirmed first-level locality exists.
// 1 when rewritten.
int FinishAustria(ParseWorkspace& workspace);

// The last line with both locality and province bits loses its province
// alternatives (kinds, scores and rule ids move with the others), unless
// some line has a locality without a province and none a province without
// a locality. 1 when rewritten.
int DropEcuadorProvinceAlternatives(ParseCandidate& lattice);
int FinishEcuador(ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_COUNTRYLATTICESTEPS_H
