// The word list of MacauMaSuffixList and its registration.

#include "cjk/mac/keywords/MacauMaSuffixList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MacauMaSuffixList {

// The entries, then the empty string that ends the list.
const UniString s_akusMaSuffixSorted[] = {
    Keyword(u"\u5927\u99AC"),
    Keyword(u"\u65B0\u99AC"),
    Keyword(u"\u908A\u99AC"),
    UniString()};
static_assert(sizeof(s_akusMaSuffixSorted) / sizeof(s_akusMaSuffixSorted[0]) ==
              s_kstMaSuffixSortedCount + 1);

}  // namespace MacauMaSuffixList

void KeywordRegistry::RegisterMacauMaSuffixList() {
  RegisterList(*this, MacauMaSuffixList::s_akusMaSuffixSorted,
               "MA suffix list.", "s_akusMaSuffixSorted");
}

}  // namespace QV
