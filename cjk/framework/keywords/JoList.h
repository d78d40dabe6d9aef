// JoList: the word list s_akusJoSortL: romanised spellings of jō, longest first.
//
// The list ends with an empty string; the count constant gives the number
// of entries before it. Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterJoList enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_JOLIST_H
#define QV_CJK_FRAMEWORK_KEYWORDS_JOLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::JoList {

extern const UniString s_akusJoSortL[];
inline constexpr std::uint64_t s_kstJoSortLCount = 4;

}  // namespace QV::JoList

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_JOLIST_H
