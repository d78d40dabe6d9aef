// The list s_akusKyotoStreetPart4 of KyotoStreetParts.h and its registration.

#include "cjk/jpn/hints/KyotoStreetParts.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KyotoStreetParts {

const UniString s_akusKyotoStreetPart4[s_kstKyotoStreetPart4Count + 1] = {
    Keyword(u"七"),
    Keyword(u"三"),
    Keyword(u"下"),
    Keyword(u"不"),
    Keyword(u"中"),
    Keyword(u"丹"),
    Keyword(u"二"),
    Keyword(u"六"),
    Keyword(u"原"),
    Keyword(u"合"),
    Keyword(u"土"),
    Keyword(u"寺"),
    Keyword(u"川"),
    Keyword(u"御"),
    Keyword(u"恵"),
    Keyword(u"本"),
    Keyword(u"東"),
    Keyword(u"松"),
    Keyword(u"油"),
    Keyword(u"浄"),
    Keyword(u"町"),
    Keyword(u"花"),
    Keyword(u"葭"),
    Keyword(u"西"),
    Keyword(u"路"),
    Keyword(u"門"),
    Keyword(u"間"),
    UniString()};
static_assert(std::size(s_akusKyotoStreetPart4) == s_kstKyotoStreetPart4Count + 1);

}  // namespace KyotoStreetParts

void KeywordRegistry::RegisterKyotoStreetPart4() {
  RegisterList(*this, KyotoStreetParts::s_akusKyotoStreetPart4,
               "Kyoto Street Part4 sorted", "s_akusKyotoStreetPart4");
}

}  // namespace QV
