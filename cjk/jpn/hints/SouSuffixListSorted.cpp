// The list s_akusSouSuffixListSorted of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

const UniString s_akusSouSuffixListSorted[s_kstSouSuffixListSortedCount + 1] = {
    Keyword(u"の荘"),
    Keyword(u"ノ荘"),
    Keyword(u"之荘"),
    Keyword(u"今荘"),
    Keyword(u"字荘"),
    Keyword(u"宮荘"),
    Keyword(u"山荘"),
    Keyword(u"幡荘"),
    Keyword(u"我荘"),
    Keyword(u"戸荘"),
    Keyword(u"新荘"),
    Keyword(u"本荘"),
    Keyword(u"森荘"),
    Keyword(u"楽荘"),
    Keyword(u"町荘"),
    Keyword(u"籟荘"),
    Keyword(u"萩荘"),
    Keyword(u"葉荘"),
    Keyword(u"西荘"),
    Keyword(u"風荘"),
    Keyword(u"風荘"),
    UniString()};
static_assert(std::size(s_akusSouSuffixListSorted) == s_kstSouSuffixListSortedCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterSouSuffixListSorted() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusSouSuffixListSorted,
               "Sou suffix which occurres as LO3", "s_akusSouSuffixListSorted");
}

}  // namespace QV
