// The word list of LocalitySuffixLatinList and its registration.

#include "cjk/twn/keywords/LocalitySuffixLatinList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace LocalitySuffixLatinList {

// The entries, then the empty string that ends the list.
const UniString s_akusLocalitySuffixLatinList[] = {
    Keyword(u"C"),
    Keyword(u"CIT"),
    Keyword(u"CITY"),
    Keyword(u"CNT"),
    Keyword(u"CNTY"),
    Keyword(u"CONTY"),
    Keyword(u"COUNT"),
    Keyword(u"COUNTY"),
    Keyword(u"CTY"),
    Keyword(u"CUNTY"),
    Keyword(u"ISL"),
    Keyword(u"ISLAND"),
    Keyword(u"ISLANDS"),
    Keyword(u"ISLND"),
    UniString()};
static_assert(sizeof(s_akusLocalitySuffixLatinList) / sizeof(s_akusLocalitySuffixLatinList[0]) ==
              s_kstLocalitySuffixLatinListCount + 1);

}  // namespace LocalitySuffixLatinList

void KeywordRegistry::RegisterLocalitySuffixLatinList() {
  RegisterList(*this, LocalitySuffixLatinList::s_akusLocalitySuffixLatinList,
               "Sorted locality suffix",
               "s_akusLocalitySuffixLatinList");
}

}  // namespace QV
