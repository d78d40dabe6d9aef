// The list s_akusKyotoStreetPart6 of KyotoStreetParts.h and its registration.

#include "cjk/jpn/hints/KyotoStreetParts.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KyotoStreetParts {

const UniString s_akusKyotoStreetPart6[s_kstKyotoStreetPart6Count + 1] = {
    Keyword(u"る"),
    Keyword(u"丸"),
    Keyword(u"倉"),
    Keyword(u"入"),
    Keyword(u"原"),
    Keyword(u"口"),
    Keyword(u"子"),
    Keyword(u"宮"),
    Keyword(u"寺"),
    Keyword(u"川"),
    Keyword(u"暮"),
    Keyword(u"本"),
    Keyword(u"松"),
    Keyword(u"森"),
    Keyword(u"熊"),
    Keyword(u"町"),
    Keyword(u"目"),
    Keyword(u"路"),
    Keyword(u"通"),
    Keyword(u"通"),
    Keyword(u"門"),
    Keyword(u"院"),
    UniString()};
static_assert(std::size(s_akusKyotoStreetPart6) == s_kstKyotoStreetPart6Count + 1);

}  // namespace KyotoStreetParts

void KeywordRegistry::RegisterKyotoStreetPart6() {
  RegisterList(*this, KyotoStreetParts::s_akusKyotoStreetPart6,
               "Kyoto Street Part6 sorted", "s_akusKyotoStreetPart6");
}

}  // namespace QV
