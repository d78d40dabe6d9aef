// The word list of CountryHints and its registration.

#include "cjk/twn/keywords/CountryHints.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace CountryHints {

// The entries, then the empty string that ends the list.
const UniString s_akusCountryHints[] = {
    Keyword(u"FORMOSA"),
    Keyword(u"PROVINCE DE CHINE TA\u00CFWAN"),
    Keyword(u"TAIWAN"),
    Keyword(u"TAIW\u00C1N"),
    Keyword(u"TAJVAN"),
    Keyword(u"TAJWAN"),
    Keyword(u"TW"),
    Keyword(u"TWN"),
    Keyword(u"\u03A4\u0391\u03AA\u0392\u0386\u039D"),
    Keyword(u"\u0422\u0410\u0419\u0412\u0410\u041D\u042C"),
    Keyword(u"\u062A\u0627\u064A\u0648\u0627\u0646"),
    Keyword(u"\u53F0\u6E7E"),
    Keyword(u"\u53F0\u7063"),
    Keyword(u"\uB300\uB9CC"),
    UniString()};
static_assert(sizeof(s_akusCountryHints) / sizeof(s_akusCountryHints[0]) ==
              s_kstCountryHintsCount + 1);

}  // namespace CountryHints

void KeywordRegistry::RegisterCountryHints() {
  RegisterList(*this, CountryHints::s_akusCountryHints, "", "s_akusCountryHints");
}

}  // namespace QV
