// The word list of HongKongCountryNames and its registration.

#include "cjk/hkg/keywords/HongKongCountryNames.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongCountryNames {

// The words, then the empty string that ends the list.
const UniString s_akusCountryHintsSorted[] = {
    Keyword(u"HK"),
    Keyword(u"HKG"),
    Keyword(u"HONG KONG"),
    Keyword(u"HONG KONG"),
    Keyword(u"HONG KONG"),
    Keyword(u"HONG KONG"),
    Keyword(u"HONG KONG"),
    Keyword(u"HONG KONG"),
    Keyword(u"HONG KONG"),
    Keyword(u"HONG KONG"),
    Keyword(u"HONG-KONG"),
    Keyword(u"HONGKONG"),
    Keyword(u"HONGKONG"),
    Keyword(u"HONGKONG (K.K.T.)"),
    Keyword(u"ΧΟΝΓΚ ΚΟΝΓΚ"),
    Keyword(u"ГОНГ КОНГ"),
    Keyword(u"هونج كونج"),
    Keyword(u"ホンコン"),
    Keyword(u"香港"),
    Keyword(u"홍콩"),
    UniString()};
static_assert(std::size(s_akusCountryHintsSorted) == s_kstCountryHintsSortedCount + 1);

}  // namespace HongKongCountryNames

void KeywordRegistry::RegisterHongKongCountryNames() {
  RegisterList(*this, HongKongCountryNames::s_akusCountryHintsSorted, "", "s_akusCountryHintsSorted");
}

}  // namespace QV
