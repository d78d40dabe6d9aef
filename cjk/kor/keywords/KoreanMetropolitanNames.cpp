// The objects of KoreanMetropolitanNames and their registration.

#include "cjk/kor/keywords/KoreanMetropolitanNames.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanMetropolitanNames {

// The entries, then the empty string that ends the list.
const UniString s_akusMetroPolitanNames[] = {
    Keyword(u"광주"),
    Keyword(u"광주광역"),
    Keyword(u"광주시"),
    Keyword(u"대구"),
    Keyword(u"대구광역"),
    Keyword(u"대구시"),
    Keyword(u"대전"),
    Keyword(u"대전광역"),
    Keyword(u"대전시"),
    Keyword(u"부산"),
    Keyword(u"부산광역"),
    Keyword(u"부산시"),
    Keyword(u"서울"),
    Keyword(u"서울시"),
    Keyword(u"서울특별"),
    Keyword(u"세종"),
    Keyword(u"세종시"),
    Keyword(u"세종특별자치"),
    Keyword(u"세종특별자치시"),
    Keyword(u"울산"),
    Keyword(u"울산광역"),
    Keyword(u"울산시"),
    Keyword(u"인천"),
    Keyword(u"인천광역"),
    Keyword(u"인천시"),
    UniString()};
static_assert(sizeof(s_akusMetroPolitanNames) / sizeof(s_akusMetroPolitanNames[0]) ==
              s_kstMetroPolitanNamesCount + 1);

}  // namespace KoreanMetropolitanNames

void KeywordRegistry::RegisterKoreanMetropolitanNames() {
  RegisterList(*this, KoreanMetropolitanNames::s_akusMetroPolitanNames,
               "", "s_akusMetroPolitanNames");
}

}  // namespace QV
