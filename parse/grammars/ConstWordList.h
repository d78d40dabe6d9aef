// ConstWordList: a constant list of words of the keyword recognisers, tried
// in order; an empty entry, where there is one, ends it.
#ifndef QV_PARSE_GRAMMARS_CONSTWORDLIST_H
#define QV_PARSE_GRAMMARS_CONSTWORDLIST_H

#include <span>
#include <string_view>

namespace QV {

using ConstWordList = std::span<const std::u16string_view>;

// Some entry before the list's first empty one equals the word.
inline bool IsInWordList(ConstWordList list, std::u16string_view word) {
  for (std::u16string_view entry : list) {
    if (entry.empty()) return false;
    if (entry == word) return true;
  }
  return false;
}

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_CONSTWORDLIST_H
