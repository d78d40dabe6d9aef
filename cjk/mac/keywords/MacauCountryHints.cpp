// The word list of MacauCountryHints and its registration.

#include "cjk/mac/keywords/MacauCountryHints.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MacauCountryHints {

// The entries, then the empty string that ends the list.
const UniString s_akusCountryHintsSorted[] = {
    Keyword(u"MAC"),
    Keyword(u"MACAO"),
    Keyword(u"MACAU"),
    Keyword(u"MAKAO"),
    Keyword(u"MAKAO (K.K.T.)"),
    Keyword(u"MAKA\u00D3"),
    Keyword(u"MAKA\u00D3 (K.K.T.)"),
    Keyword(u"MO"),
    Keyword(u"\u039C\u0391\u039A\u0386\u039F"),
    Keyword(u"\u041C\u0410\u041A\u0410\u0423"),
    Keyword(u"\u0645\u0627\u0643\u0627\u0648"),
    Keyword(u"\u30DE\u30AB\u30AA"),
    UniString()};
static_assert(sizeof(s_akusCountryHintsSorted) / sizeof(s_akusCountryHintsSorted[0]) ==
              s_kstCountryHintsSortedCount + 1);

}  // namespace MacauCountryHints

void KeywordRegistry::RegisterMacauCountryHints() {
  RegisterList(*this, MacauCountryHints::s_akusCountryHintsSorted, "", "s_akusCountryHintsSorted");
}

}  // namespace QV
