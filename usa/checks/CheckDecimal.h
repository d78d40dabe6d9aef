// The decimal value of a check text as the checks compare bounds and
// numbers: leading white space skipped, an optional sign, the digits up to
// the first other byte; an empty or non-numeric text is 0. Large values
// saturate far beyond any reference number, so nothing overflows.
//
//     CheckDecimal(ByteString(a, " 0042x"));   // 42
//
// Thread-safety: a pure function.

#ifndef QV_USA_CHECKS_CHECKDECIMAL_H
#define QV_USA_CHECKS_CHECKDECIMAL_H

#include <cstdint>

#include "usa/ByteString.h"

namespace QV {

std::int64_t CheckDecimal(const ByteString& text);

}  // namespace QV

#endif  // QV_USA_CHECKS_CHECKDECIMAL_H
