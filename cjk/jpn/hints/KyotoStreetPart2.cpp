// The list s_akusKyotoStreetPart2 of KyotoStreetParts.h and its registration.

#include "cjk/jpn/hints/KyotoStreetParts.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KyotoStreetParts {

const UniString s_akusKyotoStreetPart2[s_kstKyotoStreetPart2Count + 1] = {
    Keyword(u"丸"),
    Keyword(u"倉"),
    Keyword(u"入"),
    Keyword(u"宮"),
    Keyword(u"寺"),
    Keyword(u"川"),
    Keyword(u"暮"),
    Keyword(u"本"),
    Keyword(u"熊"),
    Keyword(u"町"),
    Keyword(u"路"),
    Keyword(u"門"),
    Keyword(u"院"),
    UniString()};
static_assert(std::size(s_akusKyotoStreetPart2) == s_kstKyotoStreetPart2Count + 1);

}  // namespace KyotoStreetParts

void KeywordRegistry::RegisterKyotoStreetPart2() {
  RegisterList(*this, KyotoStreetParts::s_akusKyotoStreetPart2,
               "Kyoto Street Part2 sorted", "s_akusKyotoStreetPart2");
}

}  // namespace QV
