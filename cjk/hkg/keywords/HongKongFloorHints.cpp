// The word list of HongKongFloorHints and its registration.

#include "cjk/hkg/keywords/HongKongFloorHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongFloorHints {

// The words, then the empty string that ends the list.
const UniString s_akusFloorHintsSorted[] = {
    Keyword(u"地下"),
    Keyword(u"地下上層南"),
    Keyword(u"地下下層"),
    Keyword(u"地下低層"),
    Keyword(u"地下高層"),
    Keyword(u"地庫"),
    Keyword(u"平台"),
    Keyword(u"平台上層"),
    Keyword(u"門牌"),
    Keyword(u"門牌地下"),
    Keyword(u"門牌閣樓"),
    Keyword(u"閣樓"),
    Keyword(u"頂層住宅"),
    Keyword(u"頂層單位"),
    Keyword(u"高層"),
    Keyword(u"高層地下"),
    UniString()};
static_assert(std::size(s_akusFloorHintsSorted) == s_kstFloorHintsSortedCount + 1);

}  // namespace HongKongFloorHints

void KeywordRegistry::RegisterHongKongFloorHints() {
  RegisterList(*this, HongKongFloorHints::s_akusFloorHintsSorted, "Floor descriptions", "s_akusFloorHintsSorted");
}

}  // namespace QV
