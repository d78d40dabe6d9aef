// FindEndingInList: the index of the first of `count` list entries, tested
// in order, that `word` ends with; -1 when none does, when count is 0 or
// when the word is empty. The readers of the romanised keyword lists search
// them this way: the list order decides which index a word with several
// matching endings gets.
//
//     FindEndingInList(U("KITAJOU"), JoList::s_akusJoSortL, JoList::s_kstJoSortLCount);  // 1
//
// Stand-in: UniString::FindEndingInList of the string library replaces
// this.
//
// Thread-safety: reads only.

#ifndef QV_CJK_FRAMEWORK_FINDENDINGINLIST_H
#define QV_CJK_FRAMEWORK_FINDENDINGINLIST_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

inline std::int32_t FindEndingInList(const UniString& word, const UniString* list,
                                     std::uint64_t count) {
  if (word.IsEmpty() || list == nullptr) return -1;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (word.EndsWith(list[i])) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_FINDENDINGINLIST_H
