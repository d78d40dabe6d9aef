// The word list of MacauTaiSuffixList and its registration.

#include "cjk/mac/keywords/MacauTaiSuffixList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MacauTaiSuffixList {

// The entries, then the empty string that ends the list.
const UniString s_akusTaiSuffixSorted[] = {
    Keyword(u"\u52DD\u53F0"),
    Keyword(u"\u5B89\u53F0"),
    Keyword(u"\u8001\u53F0"),
    Keyword(u"\u806F\u53F0"),
    Keyword(u"\u8239\u53F0"),
    UniString()};
static_assert(sizeof(s_akusTaiSuffixSorted) / sizeof(s_akusTaiSuffixSorted[0]) ==
              s_kstTaiSuffixSortedCount + 1);

}  // namespace MacauTaiSuffixList

void KeywordRegistry::RegisterMacauTaiSuffixList() {
  RegisterList(*this, MacauTaiSuffixList::s_akusTaiSuffixSorted,
               "TAI suffix list.", "s_akusTaiSuffixSorted");
}

}  // namespace QV
