// The list s_akusTitleHints of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

const UniString s_akusTitleHints[s_kstTitleHintsCount + 1] = {
    Keyword(u"キョウジュ"),
    Keyword(u"キョウジュ"),
    Keyword(u"サマ"),
    Keyword(u"サマ"),
    Keyword(u"サン"),
    Keyword(u"サン"),
    Keyword(u"センセイ"),
    Keyword(u"センセイ"),
    Keyword(u"ミスター"),
    Keyword(u"ミズ"),
    Keyword(u"ミセス"),
    Keyword(u"先生"),
    Keyword(u"先生"),
    Keyword(u"教授"),
    Keyword(u"教授"),
    Keyword(u"様"),
    Keyword(u"様"),
    UniString()};
static_assert(std::size(s_akusTitleHints) == s_kstTitleHintsCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterTitleHints() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusTitleHints, "", "s_akusTitleHints");
}

}  // namespace QV
