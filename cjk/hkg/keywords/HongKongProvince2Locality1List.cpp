// The word list of HongKongProvince2Locality1List and its registration.

#include "cjk/hkg/keywords/HongKongProvince2Locality1List.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongProvince2Locality1List {

// The words, then the empty string that ends the list.
const UniString s_akusProvince2Locality1Same[] = {
    Keyword(u"元朗潭尾"),
    Keyword(u"大埔"),
    Keyword(u"沙田"),
    Keyword(u"灣仔"),
    Keyword(u"荃灣"),
    UniString()};
static_assert(std::size(s_akusProvince2Locality1Same) == s_kstProvince2Locality1SameCount + 1);

}  // namespace HongKongProvince2Locality1List

void KeywordRegistry::RegisterHongKongProvince2Locality1List() {
  RegisterList(*this, HongKongProvince2Locality1List::s_akusProvince2Locality1Same, "", "s_akusProvince2Locality1Same");
}

}  // namespace QV
