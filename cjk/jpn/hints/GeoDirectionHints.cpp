// The list s_akusGeoDirectionHints of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

const UniString s_akusGeoDirectionHints[s_kstGeoDirectionHintsCount + 1] = {
    Keyword(u"北"),
    Keyword(u"東"),
    Keyword(u"西"),
    Keyword(u"南"),
    Keyword(u"KITA"),
    Keyword(u"HIGASHI"),
    Keyword(u"NISHI"),
    Keyword(u"MINAMI"),
    Keyword(u"东"),
    UniString()};
static_assert(std::size(s_akusGeoDirectionHints) == s_kstGeoDirectionHintsCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterGeoDirectionHints() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusGeoDirectionHints,
               "Geo direction hints", "s_akusGeoDirectionHints");
}

}  // namespace QV
