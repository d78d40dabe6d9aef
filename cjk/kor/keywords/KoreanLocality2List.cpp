// The objects of KoreanLocality2List and their registration.

#include "cjk/kor/keywords/KoreanLocality2List.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanLocality2List {

// The entries, then the empty string that ends the list.
const UniString s_akusKORLocality2Sorted[] = {
    Keyword(u"권선구"),
    Keyword(u"기흥구"),
    Keyword(u"남구"),
    Keyword(u"단원구"),
    Keyword(u"덕양구"),
    Keyword(u"덕진구"),
    Keyword(u"동남구"),
    Keyword(u"동안구"),
    Keyword(u"마산합포구"),
    Keyword(u"마산회원구"),
    Keyword(u"만안구"),
    Keyword(u"북구"),
    Keyword(u"분당구"),
    Keyword(u"상당구"),
    Keyword(u"상록구"),
    Keyword(u"서북구"),
    Keyword(u"서원구"),
    Keyword(u"성산구"),
    Keyword(u"소사구"),
    Keyword(u"수정구"),
    Keyword(u"수지구"),
    Keyword(u"영통구"),
    Keyword(u"오정구"),
    Keyword(u"완산구"),
    Keyword(u"원미구"),
    Keyword(u"의창구"),
    Keyword(u"일산동구"),
    Keyword(u"일산서구"),
    Keyword(u"장안구"),
    Keyword(u"중원구"),
    Keyword(u"진해구"),
    Keyword(u"처인구"),
    Keyword(u"청원구"),
    Keyword(u"팔달구"),
    Keyword(u"흥덕구"),
    UniString()};
// 35 names and the empty end marker make 36 elements, so the count constant has to be 35. Order is
// not checked: a new name belongs at its UTF-16 place, as 마산회원구 stands before 만안구 because 마
// (U+B9C8) is below 만 (U+B9CC).
static_assert(sizeof(s_akusKORLocality2Sorted) / sizeof(s_akusKORLocality2Sorted[0]) ==
              s_kstKORLocality2SortedCount + 1);

}  // namespace KoreanLocality2List

// Every entry ends in 구; the list in KoreanLocality2NonSuffixList holds the same names without it,
// apart from 남구 and 북구, so the two need changing together.
void KeywordRegistry::RegisterKoreanLocality2List() {
  RegisterList(*this, KoreanLocality2List::s_akusKORLocality2Sorted,
               "Locality2 complete sorted list", "s_akusKORLocality2Sorted");
}

}  // namespace QV
