// s_akusOpenBrackets: the 19 opening brackets whose closing partners are
// s_akusCloseBrackets (text/japanese/CloseBrackets.h), in the same order
// (the k-th opens what the k-th closes), then an empty end mark.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterOpenBrackets enters the list.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_JPN_HINTS_OPENBRACKETS_H
#define QV_CJK_JPN_HINTS_OPENBRACKETS_H

#include <cstddef>

#include "text/UniString.h"

namespace QV {

inline constexpr std::size_t s_stOpenBracketsLen = 19;
extern const UniString s_akusOpenBrackets[s_stOpenBracketsLen + 1];

}  // namespace QV

#endif  // QV_CJK_JPN_HINTS_OPENBRACKETS_H
