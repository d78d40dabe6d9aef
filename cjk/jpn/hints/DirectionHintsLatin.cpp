// The list s_akusDirectionHintsLatin of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

const UniString s_akusDirectionHintsLatin[s_kstDirectionHintsLatinCount + 1] = {
    Keyword(u"AGARU"),
    Keyword(u"HIGASHIIRU"),
    Keyword(u"HIGASHIRU"),
    Keyword(u"NISHIIRU"),
    Keyword(u"NISHIIRU"),
    Keyword(u"SAGARU"),
    UniString()};
static_assert(std::size(s_akusDirectionHintsLatin) == s_kstDirectionHintsLatinCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterDirectionHintsLatin() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusDirectionHintsLatin,
               "", "s_akusDirectionHintsLatin");
}

}  // namespace QV
