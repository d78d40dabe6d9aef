// The word list of HongKongBuilding2Suffixes and its registration.

#include "cjk/hkg/keywords/HongKongBuilding2Suffixes.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongBuilding2Suffixes {

// The words, then the empty string that ends the list.
const UniString s_akusBuilding2SuffixListSort[] = {
    Keyword(u"倉"),
    Keyword(u"匯"),
    Keyword(u"半島"),
    Keyword(u"台"),
    Keyword(u"司"),
    Keyword(u"園"),
    Keyword(u"域"),
    Keyword(u"堂"),
    Keyword(u"場"),
    Keyword(u"宮"),
    Keyword(u"寓"),
    Keyword(u"居"),
    Keyword(u"屋"),
    Keyword(u"岸"),
    Keyword(u"店"),
    Keyword(u"座"),
    Keyword(u"庫"),
    Keyword(u"庭"),
    Keyword(u"廈"),
    Keyword(u"廳"),
    Keyword(u"房"),
    Keyword(u"期"),
    Keyword(u"校"),
    Keyword(u"站"),
    Keyword(u"臺"),
    Keyword(u"舍"),
    Keyword(u"苑"),
    Keyword(u"處"),
    Keyword(u"號屋"),
    Keyword(u"閣"),
    Keyword(u"院"),
    Keyword(u"館"),
    Keyword(u"\uF94C"),
    UniString()};
static_assert(std::size(s_akusBuilding2SuffixListSort) == s_kstBuilding2SuffixListSortCount + 1);

}  // namespace HongKongBuilding2Suffixes

void KeywordRegistry::RegisterHongKongBuilding2Suffixes() {
  // The array must already be constructed when this runs, so registration belongs after the
  // library's load-time initialization.
  RegisterList(*this, HongKongBuilding2Suffixes::s_akusBuilding2SuffixListSort, "", "s_akusBuilding2SuffixListSort");
}

}  // namespace QV
