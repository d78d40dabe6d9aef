// The word list of HongKongStreetExceptions and its registration.

#include "cjk/hkg/keywords/HongKongStreetExceptions.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongStreetExceptions {

// The words, then the empty string that ends the list.
const UniString s_akusStreetExceptList[] = {
    Keyword(u"上攸田村"),
    Keyword(u"上村"),
    Keyword(u"上洋"),
    Keyword(u"上章圍"),
    Keyword(u"上竹園"),
    Keyword(u"上輋"),
    Keyword(u"下徑口"),
    Keyword(u"下攸田村"),
    Keyword(u"下輋"),
    Keyword(u"丹桂村"),
    Keyword(u"五塊田"),
    Keyword(u"亦園村"),
    Keyword(u"元崗新村"),
    Keyword(u"元崗村"),
    Keyword(u"南坑排"),
    Keyword(u"南坑村"),
    Keyword(u"南邊圍"),
    Keyword(u"吉慶圍"),
    Keyword(u"吳家村"),
    Keyword(u"吳屋村"),
    Keyword(u"唐人新村"),
    Keyword(u"坑下莆"),
    Keyword(u"塘坊村"),
    Keyword(u"壆圍"),
    Keyword(u"大井圍"),
    Keyword(u"大坳門"),
    Keyword(u"大棠村"),
    Keyword(u"大水坑"),
    Keyword(u"大環頭"),
    Keyword(u"大道村"),
    Keyword(u"屯子圍"),
    Keyword(u"屯門新村"),
    Keyword(u"崇正新村"),
    Keyword(u"布袋澳"),
    Keyword(u"廈村市"),
    Keyword(u"文苑村"),
    Keyword(u"新圍村"),
    Keyword(u"新生村"),
    Keyword(u"木橋頭村"),
    Keyword(u"林村新村"),
    Keyword(u"楊屋村"),
    Keyword(u"橋頭村"),
    Keyword(u"橫台山新村"),
    Keyword(u"檳榔灣"),
    Keyword(u"欖口村"),
    Keyword(u"永寧村"),
    Keyword(u"永隆圍"),
    Keyword(u"沙角尾"),
    Keyword(u"泥圍"),
    Keyword(u"泰康圍"),
    Keyword(u"洪屋村"),
    Keyword(u"深涌村"),
    Keyword(u"田寮村"),
    Keyword(u"白沙村"),
    Keyword(u"盛屋村"),
    Keyword(u"相思灣"),
    Keyword(u"石埗村"),
    Keyword(u"石湖塘"),
    Keyword(u"祥降圍"),
    Keyword(u"米埔村"),
    Keyword(u"茶果嶺村"),
    Keyword(u"落路下"),
    Keyword(u"蓮花地"),
    Keyword(u"西頭圍"),
    Keyword(u"逢吉鄉"),
    Keyword(u"金鐘道"),
    Keyword(u"錦慶圍"),
    Keyword(u"錦田市"),
    Keyword(u"鍾屋村"),
    Keyword(u"長春新村"),
    Keyword(u"馬田村"),
    Keyword(u"高埔村"),
    Keyword(u"鳳池村"),
    Keyword(u"鳳降村"),
    Keyword(u"麒麟圍"),
    Keyword(u"黃泥墩村"),
    Keyword(u"黃竹灣"),
    UniString()};
// Ties the list to the count published in the header: 77 words plus the closing empty string make
// 78 elements. Adding or removing a word therefore needs the header constant changed too, or the
// build stops here. The check has to stand in this file, because the header declares the array
// without a bound and std::size needs a complete one. It does not check order: a new word must
// still go to its place by code unit, as 上村 stands before 上洋 because 村 (U+6751) is below 洋
// (U+6D0B).
static_assert(std::size(s_akusStreetExceptList) == s_kstStreetExceptListCount + 1);

}  // namespace HongKongStreetExceptions

// Hands over the array itself and not the count constant.
void KeywordRegistry::RegisterHongKongStreetExceptions() {
  // The last argument spells the array's identifier as text, so a rename has to be made here by
  // hand as well.
  RegisterList(*this, HongKongStreetExceptions::s_akusStreetExceptList, "", "s_akusStreetExceptList");
}

}  // namespace QV
