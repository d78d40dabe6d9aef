// The word list of HongKongBuilding2Names and its registration.

#include "cjk/hkg/keywords/HongKongBuilding2Names.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongBuilding2Names {

// The words, then the empty string that ends the list.
const UniString s_akusBuilding2CompleteListSort[] = {
    Keyword(u"298 電腦特區"),
    Keyword(u"中國文化研究所"),
    Keyword(u"住戶俱樂部"),
    Keyword(u"住戶俱\uF914部"),
    Keyword(u"依\uF988小築"),
    Keyword(u"倚濤軒"),
    Keyword(u"停車場"),
    Keyword(u"健暉摟"),
    Keyword(u"傲雲峰"),
    Keyword(u"其他區域"),
    Keyword(u"冬和軒"),
    Keyword(u"凱驊軒"),
    Keyword(u"南爵軒"),
    Keyword(u"君\uF9F6天下"),
    Keyword(u"天璽"),
    Keyword(u"天璽II"),
    Keyword(u"太子匯"),
    Keyword(u"宜富閣第"),
    Keyword(u"寫字\uF94C部分"),
    Keyword(u"崇光百貨 尖沙咀"),
    Keyword(u"擎天半島"),
    Keyword(u"新德倫山莊"),
    Keyword(u"明德村"),
    Keyword(u"春瑤軒"),
    Keyword(u"曦暹軒"),
    Keyword(u"月牙"),
    Keyword(u"東爵軒"),
    Keyword(u"榕樹"),
    Keyword(u"榿木"),
    Keyword(u"比昂大道"),
    Keyword(u"水警港口分區"),
    Keyword(u"水\uF923天"),
    Keyword(u"海琴軒"),
    Keyword(u"海\uEBBF"),
    Keyword(u"漁人碼頭"),
    Keyword(u"烏木"),
    Keyword(u"玫瑰邨"),
    Keyword(u"瑪歌大道"),
    Keyword(u"環翠軒"),
    Keyword(u"皇家广香港"),
    Keyword(u"皇家香港"),
    Keyword(u"碧濤軒"),
    Keyword(u"秋盈軒"),
    Keyword(u"紅荷路"),
    Keyword(u"紫荊北路"),
    Keyword(u"紫荊南路"),
    Keyword(u"紫荊東路"),
    Keyword(u"緋荔榭"),
    Keyword(u"置富第一城"),
    Keyword(u"美冬大道"),
    Keyword(u"葵芳閣"),
    Keyword(u"西寶城"),
    Keyword(u"西爵軒"),
    Keyword(u"貝翠大道"),
    Keyword(u"道歡"),
    Keyword(u"雪松"),
    Keyword(u"香港大學嘉道理農業研究所"),
    Keyword(u"\uF915圖大道"),
    Keyword(u"\uF915菲大道"),
    Keyword(u"\uF923馬之城"),
    Keyword(u"\uF92A琴軒"),
    Keyword(u"\uF93D庭軒"),
    Keyword(u"\uF963爵軒"),
    Keyword(u"\uF997邦地下街"),
    UniString()};
static_assert(std::size(s_akusBuilding2CompleteListSort) == s_kstBuilding2CompleteListSortCount + 1);

}  // namespace HongKongBuilding2Names

void KeywordRegistry::RegisterHongKongBuilding2Names() {
  // The description is empty, so the name string is the only text here that identifies the list.
  RegisterList(*this, HongKongBuilding2Names::s_akusBuilding2CompleteListSort, "", "s_akusBuilding2CompleteListSort");
}

}  // namespace QV
