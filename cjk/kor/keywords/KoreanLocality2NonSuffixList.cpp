// The objects of KoreanLocality2NonSuffixList and their registration.

#include "cjk/kor/keywords/KoreanLocality2NonSuffixList.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace KoreanLocality2NonSuffixList {

// The entries, then the empty string that ends the list.
const UniString s_akusKORLocality2NonSuffixSorted[] = {
    Keyword(u"권선"),
    Keyword(u"기흥"),
    Keyword(u"단원"),
    Keyword(u"덕양"),
    Keyword(u"덕진"),
    Keyword(u"동남"),
    Keyword(u"동안"),
    Keyword(u"마산합포"),
    Keyword(u"마산회원"),
    Keyword(u"만안"),
    Keyword(u"분당"),
    Keyword(u"상당"),
    Keyword(u"상록"),
    Keyword(u"서북"),
    Keyword(u"서원"),
    Keyword(u"성산"),
    Keyword(u"소사"),
    Keyword(u"수정"),
    Keyword(u"수지"),
    Keyword(u"영통"),
    Keyword(u"오정"),
    Keyword(u"완산"),
    Keyword(u"원미"),
    Keyword(u"의창"),
    Keyword(u"일산동"),
    Keyword(u"일산서"),
    Keyword(u"장안"),
    Keyword(u"중원"),
    Keyword(u"진해"),
    Keyword(u"처인"),
    Keyword(u"청원"),
    Keyword(u"팔달"),
    Keyword(u"흥덕"),
    UniString()};
// 33 names and the end marker make 34 elements. That is two fewer than in KoreanLocality2List,
// because 남구 and 북구, which would shrink to the single syllables 남 and 북, have no entry here. The
// check covers the count only, not the sort order.
static_assert(sizeof(s_akusKORLocality2NonSuffixSorted) /
                  sizeof(s_akusKORLocality2NonSuffixSorted[0]) ==
              s_kstKORLocality2NonSuffixSortedCount + 1);

}  // namespace KoreanLocality2NonSuffixList

// Only the final 구 is dropped from the full names, so 일산동구 and 일산서구 stay apart as 일산동 and 일산서.
void KeywordRegistry::RegisterKoreanLocality2NonSuffixList() {
  RegisterList(*this, KoreanLocality2NonSuffixList::s_akusKORLocality2NonSuffixSorted,
               "Locality2 complete non suffix sorted list", "s_akusKORLocality2NonSuffixSorted");
}

}  // namespace QV
