// The word list of HongKongBeiLocalities and its registration.

#include "cjk/hkg/keywords/HongKongBeiLocalities.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongBeiLocalities {

// The words, then the empty string that ends the list.
const UniString s_akusLocality1BeginBei[] = {
    Keyword(u"北港\u362D"),
    Keyword(u"北潭涌"),
    Keyword(u"北角"),
    UniString()};
static_assert(std::size(s_akusLocality1BeginBei) == s_kstLocality1BeginBeiCount + 1);

}  // namespace HongKongBeiLocalities

void KeywordRegistry::RegisterHongKongBeiLocalities() {
  RegisterList(*this, HongKongBeiLocalities::s_akusLocality1BeginBei, "", "s_akusLocality1BeginBei");
}

}  // namespace QV
