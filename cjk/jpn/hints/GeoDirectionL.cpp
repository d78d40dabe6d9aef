// The list s_akusGeoDirectionL of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

const UniString s_akusGeoDirectionL[s_kstGeoDirectionLCount + 1] = {
    Keyword(u"EAST"),
    Keyword(u"NORTH"),
    Keyword(u"SOUTH"),
    Keyword(u"WEST"),
    UniString()};
static_assert(std::size(s_akusGeoDirectionL) == s_kstGeoDirectionLCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterGeoDirectionL() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusGeoDirectionL, "", "s_akusGeoDirectionL");
}

}  // namespace QV
