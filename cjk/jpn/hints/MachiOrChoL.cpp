// The list s_akusMachiOrChoL of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

const UniString s_akusMachiOrChoL[s_kstMachiOrChoLCount + 1] = {
    Keyword(u"MACHI"),
    Keyword(u"CHOU"),
    Keyword(u"CYOU"),
    Keyword(u"MATI"),
    Keyword(u"CHO"),
    Keyword(u"CHŌ"),
    UniString()};
static_assert(std::size(s_akusMachiOrChoL) == s_kstMachiOrChoLCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterMachiOrChoL() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusMachiOrChoL,
               "Machi or Cho variant", "s_akusMachiOrChoL");
}

}  // namespace QV
