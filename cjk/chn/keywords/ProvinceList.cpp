// The word list of ProvinceList and its registration.

#include "cjk/chn/keywords/ProvinceList.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ProvinceList {

// The words, then the empty string that ends the list.
const UniString s_akusProvinceList[] = {
    Keyword(u"海南省"),
    UniString()};
static_assert(std::size(s_akusProvinceList) == s_kstProvinceListCount + 1);

}  // namespace ProvinceList

void KeywordRegistry::RegisterProvinceList() {
  RegisterList(*this, ProvinceList::s_akusProvinceList, "", "s_akusProvinceList");
}

}  // namespace QV
