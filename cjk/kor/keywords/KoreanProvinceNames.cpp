// The objects of KoreanProvinceNames and their registration.

#include "cjk/kor/keywords/KoreanProvinceNames.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanProvinceNames {

// The entries, then the empty string that ends the list.
const UniString s_akusProvinceName[] = {
    Keyword(u"강원"),
    Keyword(u"경기"),
    Keyword(u"경상남"),
    Keyword(u"경상북"),
    Keyword(u"전라남"),
    Keyword(u"전라북"),
    Keyword(u"제주특별자치"),
    Keyword(u"충청남"),
    Keyword(u"충청북"),
    UniString()};
static_assert(sizeof(s_akusProvinceName) / sizeof(s_akusProvinceName[0]) ==
              s_kstProvinceNameCount + 1);

}  // namespace KoreanProvinceNames

void KeywordRegistry::RegisterKoreanProvinceNames() {
  RegisterList(*this, KoreanProvinceNames::s_akusProvinceName,
               "", "s_akusProvinceName");
}

}  // namespace QV
