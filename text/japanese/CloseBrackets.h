// s_akusCloseBrackets: the 19 closing brackets (ASCII, CJK and full-width
// forms) in ascending code-point order, then an empty end mark; the k-th
// closes the k-th of s_akusOpenBrackets (cjk/jpn/hints/OpenBrackets.h).
// Binary searches run over the first s_stCloseBracketsLen words, ordered
// walks stop at the end mark. s_akusHoraichoVariants: the two variant forms
// of the town name 蓬萊町 (蓬來町, 蓬莱町), sorted, then an end mark.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterCloseBrackets (cjk/jpn/hints/) enters the
// bracket list.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_TEXT_JAPANESE_CLOSEBRACKETS_H
#define QV_TEXT_JAPANESE_CLOSEBRACKETS_H

#include <cstddef>

#include "text/UniString.h"

namespace QV {

inline constexpr std::size_t s_stCloseBracketsLen = 19;
extern const UniString s_akusCloseBrackets[s_stCloseBracketsLen + 1];

inline constexpr std::size_t s_stHoraichoVariantsLen = 2;
extern const UniString s_akusHoraichoVariants[s_stHoraichoVariantsLen + 1];

}  // namespace QV

#endif  // QV_TEXT_JAPANESE_CLOSEBRACKETS_H
