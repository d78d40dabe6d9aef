// The word list of ChineseCountryHints and its registration.

#include "cjk/chn/keywords/ChineseCountryHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChineseCountryHints {

// The words, then the empty string that ends the list.
const UniString s_akusCountryHints[] = {
    Keyword(u"CHINA"),
    Keyword(u"CHINA (LA)"),
    Keyword(u"CHINA(LA)"),
    Keyword(u"CHINE"),
    Keyword(u"CHINY"),
    Keyword(u"CHN"),
    Keyword(u"CINA"),
    Keyword(u"CN"),
    Keyword(u"KIINA"),
    Keyword(u"KINA"),
    Keyword(u"KÍNA"),
    Keyword(u"ΚΊΝΑ"),
    Keyword(u"КИТАЙ"),
    Keyword(u"الصين"),
    Keyword(u"ちゅうごく"),
    Keyword(u"中国"),
    Keyword(u"中國"),
    Keyword(u"중국"),
    UniString()};
static_assert(std::size(s_akusCountryHints) == s_kstCountryHintsCount + 1);

}  // namespace ChineseCountryHints

void KeywordRegistry::RegisterChineseCountryHints() {
  RegisterList(*this, ChineseCountryHints::s_akusCountryHints, "", "s_akusCountryHints");
}

}  // namespace QV
