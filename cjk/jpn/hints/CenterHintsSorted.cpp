// The list s_akusCenterHintsSorted of JapaneseBuildingHints.h and its registration.

#include "cjk/jpn/hints/JapaneseBuildingHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseBuildingHints {

// Supplies a list of place and centre names, closed by an empty word, and enters it in the keyword
// registry. The words stand in ascending order of their character codes, so パ (U+30D1) comes
// before 西 (U+897F) after the shared インター; a new word belongs at its place in that order.
const UniString s_akusCenterHintsSorted[s_kstCenterHintsSortedCount + 1] = {
    Keyword(u"インターパーク"),
    Keyword(u"インター西"),
    Keyword(u"サイドタウン"),
    Keyword(u"北インター工業団地"),
    Keyword(u"卸センタ"),
    Keyword(u"商工センター"),
    Keyword(u"東寺尾東台"),
    Keyword(u"物流センター"),
    Keyword(u"賀茂精神医療センター"),
    UniString()};
static_assert(std::size(s_akusCenterHintsSorted) == s_kstCenterHintsSortedCount + 1);

}  // namespace JapaneseBuildingHints

void KeywordRegistry::RegisterCenterHintsSorted() {
  RegisterList(*this, JapaneseBuildingHints::s_akusCenterHintsSorted,
               "", "s_akusCenterHintsSorted");
}

}  // namespace QV
