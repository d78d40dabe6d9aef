// ChomeList: the word list s_akusChomeListL: romanised spellings of chōme, the block word.
//
// The list ends with an empty string; the count constant gives the number
// of entries before it. Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterChomeList enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_CHOMELIST_H
#define QV_CJK_FRAMEWORK_KEYWORDS_CHOMELIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::ChomeList {

extern const UniString s_akusChomeListL[];
inline constexpr std::uint64_t s_kstChomeListLCount = 5;

}  // namespace QV::ChomeList

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_CHOMELIST_H
