// The list s_akusLatinNumberHints of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

const UniString s_akusLatinNumberHints[s_kstLatinNumberHintsCount + 1] = {
    Keyword(u"GO"),
    Keyword(u"HACHI"),
    Keyword(u"ICHI"),
    Keyword(u"JU"),
    Keyword(u"KU"),
    Keyword(u"KYU"),
    Keyword(u"NANA"),
    Keyword(u"NI"),
    Keyword(u"ROKU"),
    Keyword(u"SAN"),
    Keyword(u"SHI"),
    Keyword(u"SHICHI"),
    Keyword(u"YON"),
    UniString()};
static_assert(std::size(s_akusLatinNumberHints) == s_kstLatinNumberHintsCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterLatinNumberHints() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusLatinNumberHints,
               "", "s_akusLatinNumberHints");
}

}  // namespace QV
