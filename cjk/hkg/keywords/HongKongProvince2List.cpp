// The word list of HongKongProvince2List and its registration.

#include "cjk/hkg/keywords/HongKongProvince2List.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongProvince2List {

// The words, then the empty string that ends the list.
const UniString s_akusHKGProvince2[] = {
    Keyword(u"中西"),
    Keyword(u"元朗"),
    Keyword(u"北"),
    Keyword(u"南"),
    Keyword(u"大埔"),
    Keyword(u"屯門"),
    Keyword(u"東"),
    Keyword(u"沙田"),
    Keyword(u"油尖旺"),
    Keyword(u"深水埗"),
    Keyword(u"灣仔"),
    Keyword(u"荃灣"),
    Keyword(u"葵青"),
    Keyword(u"西貢"),
    Keyword(u"觀塘"),
    Keyword(u"離島"),
    Keyword(u"黃大仙"),
    UniString()};
static_assert(std::size(s_akusHKGProvince2) == s_kstHKGProvince2Count + 1);

}  // namespace HongKongProvince2List

void KeywordRegistry::RegisterHongKongProvince2List() {
  RegisterList(*this, HongKongProvince2List::s_akusHKGProvince2, "", "s_akusHKGProvince2");
}

}  // namespace QV
