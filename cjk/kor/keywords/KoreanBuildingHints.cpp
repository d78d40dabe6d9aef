// The objects of KoreanBuildingHints and their registration.

#include "cjk/kor/keywords/KoreanBuildingHints.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanBuildingHints {

// The entries, then the empty string that ends the list.
const UniString s_akusBuildingtSortedHints[] = {
    Keyword(u"매표소"),
    Keyword(u"빌딩"),
    Keyword(u"아파"),
    Keyword(u"아파트"),
    Keyword(u"주유소"),
    Keyword(u"클럽"),
    Keyword(u"타워"),
    Keyword(u"파트"),
    UniString()};
static_assert(sizeof(s_akusBuildingtSortedHints) / sizeof(s_akusBuildingtSortedHints[0]) ==
              s_kstBuildingtSortedHintsCount + 1);

}  // namespace KoreanBuildingHints

void KeywordRegistry::RegisterKoreanBuildingHints() {
  RegisterList(*this, KoreanBuildingHints::s_akusBuildingtSortedHints,
               "Sorted building hints", "s_akusBuildingtSortedHints");
}

}  // namespace QV
