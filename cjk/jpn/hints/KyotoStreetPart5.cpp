// The list s_akusKyotoStreetPart5 of KyotoStreetParts.h and its registration.

#include "cjk/jpn/hints/KyotoStreetParts.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KyotoStreetParts {

const UniString s_akusKyotoStreetPart5[s_kstKyotoStreetPart5Count + 1] = {
    Keyword(u"る"),
    Keyword(u"ノ"),
    Keyword(u"下"),
    Keyword(u"之"),
    Keyword(u"光"),
    Keyword(u"前"),
    Keyword(u"千"),
    Keyword(u"図"),
    Keyword(u"堀"),
    Keyword(u"堂"),
    Keyword(u"大"),
    Keyword(u"室"),
    Keyword(u"小"),
    Keyword(u"屋"),
    Keyword(u"手"),
    Keyword(u"新"),
    Keyword(u"日"),
    Keyword(u"明"),
    Keyword(u"本"),
    Keyword(u"東"),
    Keyword(u"松"),
    Keyword(u"波"),
    Keyword(u"洞"),
    Keyword(u"烏"),
    Keyword(u"猪"),
    Keyword(u"福"),
    Keyword(u"筋"),
    Keyword(u"裏"),
    Keyword(u"西"),
    Keyword(u"軒"),
    Keyword(u"高"),
    Keyword(u"黒"),
    UniString()};
static_assert(std::size(s_akusKyotoStreetPart5) == s_kstKyotoStreetPart5Count + 1);

}  // namespace KyotoStreetParts

void KeywordRegistry::RegisterKyotoStreetPart5() {
  RegisterList(*this, KyotoStreetParts::s_akusKyotoStreetPart5,
               "Kyoto Street Part5 sorted", "s_akusKyotoStreetPart5");
}

}  // namespace QV
