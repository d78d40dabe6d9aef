// The list s_akusKyotoStreetPart1 of KyotoStreetParts.h and its registration.

#include "cjk/jpn/hints/KyotoStreetParts.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KyotoStreetParts {

const UniString s_akusKyotoStreetPart1[s_kstKyotoStreetPart1Count + 1] = {
    Keyword(u"之"),
    Keyword(u"光"),
    Keyword(u"千"),
    Keyword(u"原"),
    Keyword(u"堀"),
    Keyword(u"大"),
    Keyword(u"室"),
    Keyword(u"小"),
    Keyword(u"屋"),
    Keyword(u"新"),
    Keyword(u"日"),
    Keyword(u"明"),
    Keyword(u"東"),
    Keyword(u"洞"),
    Keyword(u"烏"),
    Keyword(u"猪"),
    Keyword(u"福"),
    Keyword(u"裏"),
    Keyword(u"西"),
    Keyword(u"高"),
    Keyword(u"黒"),
    UniString()};
static_assert(std::size(s_akusKyotoStreetPart1) == s_kstKyotoStreetPart1Count + 1);

}  // namespace KyotoStreetParts

void KeywordRegistry::RegisterKyotoStreetPart1() {
  RegisterList(*this, KyotoStreetParts::s_akusKyotoStreetPart1,
               "Kyoto Street Part1 sorted", "s_akusKyotoStreetPart1");
}

}  // namespace QV
