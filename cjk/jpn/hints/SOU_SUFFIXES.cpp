// The list s_akusSOU_SUFFIXES of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

const UniString s_akusSOU_SUFFIXES[s_kstSOU_SUFFIXESCount + 1] = {
    Keyword(u"すずらん荘"),
    Keyword(u"たかね荘"),
    Keyword(u"スズラン荘"),
    Keyword(u"タカネソウ"),
    Keyword(u"中荘"),
    Keyword(u"新荘"),
    Keyword(u"月荘"),
    Keyword(u"東荘"),
    UniString()};
static_assert(std::size(s_akusSOU_SUFFIXES) == s_kstSOU_SUFFIXESCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterSOU_SUFFIXES() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusSOU_SUFFIXES,
               "Sou Suffixes", "s_akusSOU_SUFFIXES");
}

}  // namespace QV
