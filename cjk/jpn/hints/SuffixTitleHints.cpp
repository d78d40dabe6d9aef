// The list s_akusSuffixTitleHints of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

const UniString s_akusSuffixTitleHints[s_kstSuffixTitleHintsCount + 1] = {
    Keyword(u" 様"),
    Keyword(u"キョウジュ"),
    Keyword(u"サマ"),
    Keyword(u"サン"),
    Keyword(u"センセイ"),
    Keyword(u"先生"),
    Keyword(u"教授"),
    Keyword(u"方"),
    UniString()};
static_assert(std::size(s_akusSuffixTitleHints) == s_kstSuffixTitleHintsCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterSuffixTitleHints() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusSuffixTitleHints,
               "", "s_akusSuffixTitleHints");
}

}  // namespace QV
