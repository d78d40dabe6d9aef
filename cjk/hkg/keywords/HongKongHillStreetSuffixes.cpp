// The word list of HongKongHillStreetSuffixes and its registration.

#include "cjk/hkg/keywords/HongKongHillStreetSuffixes.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongHillStreetSuffixes {

// The words, then the empty string that ends the list.
const UniString s_akusShanSuffix[] = {
    Keyword(u"半山"),
    Keyword(u"大菴山"),
    Keyword(u"木棉山"),
    Keyword(u"流浮山"),
    Keyword(u"炭山"),
    Keyword(u"觀音山"),
    Keyword(u"鴉山"),
    UniString()};
static_assert(std::size(s_akusShanSuffix) == s_kstShanSuffixCount + 1);

}  // namespace HongKongHillStreetSuffixes

void KeywordRegistry::RegisterHongKongHillStreetSuffixes() {
  RegisterList(*this, HongKongHillStreetSuffixes::s_akusShanSuffix, "Street with Shan suffix in Honkkong", "s_akusShanSuffix");
}

}  // namespace QV
