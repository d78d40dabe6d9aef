// The word list of HongKongNanLocalities and its registration.

#include "cjk/hkg/keywords/HongKongNanLocalities.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongNanLocalities {

// The words, then the empty string that ends the list.
const UniString s_akusLocality1BeginNan[] = {
    Keyword(u"南丫島"),
    Keyword(u"南圍"),
    Keyword(u"南坑"),
    Keyword(u"南山"),
    Keyword(u"南灣"),
    UniString()};
static_assert(std::size(s_akusLocality1BeginNan) == s_kstLocality1BeginNanCount + 1);

}  // namespace HongKongNanLocalities

void KeywordRegistry::RegisterHongKongNanLocalities() {
  RegisterList(*this, HongKongNanLocalities::s_akusLocality1BeginNan, "Locality1 which are beginning with NAN(SOUTH)", "s_akusLocality1BeginNan");
}

}  // namespace QV
