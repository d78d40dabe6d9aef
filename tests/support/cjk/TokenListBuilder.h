// Builds token lists for the CJK machine tests: tokens of the given classes
// on the given input lines (MatchInfo group).

#ifndef QV_TESTS_SUPPORT_CJK_TOKENLISTBUILDER_H
#define QV_TESTS_SUPPORT_CJK_TOKENLISTBUILDER_H

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "cjk/machine/ParseItemList.h"

namespace QV::Testing {

// Appends one token per {class, line} pair.
inline void AddTokens(ParseItemList& list,
                      std::initializer_list<std::pair<std::int32_t, std::int32_t>> tokens) {
  for (const auto& [tokenClass, line] : tokens) {
    MatchInfo info;
    info.group = line;
    list.Append(CjkTokenHandle::Make(list.GetAllocator(), tokenClass, info));
  }
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_CJK_TOKENLISTBUILDER_H
