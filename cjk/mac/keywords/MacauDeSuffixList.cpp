// The word list of MacauDeSuffixList and its registration.

#include "cjk/mac/keywords/MacauDeSuffixList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MacauDeSuffixList {

// The entries, then the empty string that ends the list.
const UniString s_akusDeSuffixSorted[] = {
    Keyword(u"\u524D\u5730"),
    Keyword(u"\u5834\u5730"),
    Keyword(u"\u586B\u5730"),
    Keyword(u"\u5F62\u5730"),
    Keyword(u"\u7A7A\u5730"),
    Keyword(u"\u7E9C\u5730"),
    UniString()};
static_assert(sizeof(s_akusDeSuffixSorted) / sizeof(s_akusDeSuffixSorted[0]) ==
              s_kstDeSuffixSortedCount + 1);

}  // namespace MacauDeSuffixList

void KeywordRegistry::RegisterMacauDeSuffixList() {
  RegisterList(*this, MacauDeSuffixList::s_akusDeSuffixSorted,
               "DE suffix list.", "s_akusDeSuffixSorted");
}

}  // namespace QV
