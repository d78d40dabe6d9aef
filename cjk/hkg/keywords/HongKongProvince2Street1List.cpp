// The word list of HongKongProvince2Street1List and its registration.

#include "cjk/hkg/keywords/HongKongProvince2Street1List.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongProvince2Street1List {

// The words, then the empty string that ends the list.
const UniString s_akusProvince2Street1Same[] = {
    Keyword(u"九龍城"),
    Keyword(u"元朗"),
    Keyword(u"南"),
    Keyword(u"大埔"),
    Keyword(u"屯門"),
    Keyword(u"沙田"),
    Keyword(u"灣仔"),
    Keyword(u"荃灣"),
    Keyword(u"葵青"),
    Keyword(u"觀塘"),
    Keyword(u"黃大仙"),
    UniString()};
static_assert(std::size(s_akusProvince2Street1Same) == s_kstProvince2Street1SameCount + 1);

}  // namespace HongKongProvince2Street1List

void KeywordRegistry::RegisterHongKongProvince2Street1List() {
  RegisterList(*this, HongKongProvince2Street1List::s_akusProvince2Street1Same, "", "s_akusProvince2Street1Same");
}

}  // namespace QV
