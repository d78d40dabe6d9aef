// The units of eleven delivery addresses whose reference records carry
// none: a first candidate with one of their ZIP codes, add-ons, carrier
// routes and delivery points receives the listed unit designator and
// number.
//
//     ApplyBuiltInUnitCorrections(p);   // "10803" "3708" "C005" "52": STE 202
//
// Thread-safety: constant data; one request.

#ifndef QV_USA_CHECKS_BUILTINUNITCORRECTIONS_H
#define QV_USA_CHECKS_BUILTINUNITCORRECTIONS_H

namespace QV {

struct CassProcessor;

void ApplyBuiltInUnitCorrections(CassProcessor& p);

}  // namespace QV

#endif  // QV_USA_CHECKS_BUILTINUNITCORRECTIONS_H
