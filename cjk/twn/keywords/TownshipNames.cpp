// The word list of TownshipNames and its registration.

#include "cjk/twn/keywords/TownshipNames.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace TownshipNames {

// The entries, then the empty string that ends the list.
const UniString s_akusTownshipNamesHints[] = {
    Keyword(u"七堵"), Keyword(u"七美"), Keyword(u"七股"), Keyword(u"三地門"), Keyword(u"三峽"),
    Keyword(u"三星"), Keyword(u"三民"), Keyword(u"三灣"), Keyword(u"三義"), Keyword(u"三芝"),
    Keyword(u"三重"), Keyword(u"下營"), Keyword(u"中"), Keyword(u"中和"), Keyword(u"中埔"),
    Keyword(u"中壢"), Keyword(u"中寮"), Keyword(u"中山"), Keyword(u"中正"), Keyword(u"中西"),
    Keyword(u"九如"), Keyword(u"二崙"), Keyword(u"二林"), Keyword(u"二水"), Keyword(u"五峰"),
    Keyword(u"五結"), Keyword(u"五股"), Keyword(u"仁德"), Keyword(u"仁愛"), Keyword(u"仁武"),
    Keyword(u"伸港"), Keyword(u"佳冬"), Keyword(u"佳里"), Keyword(u"來義"), Keyword(u"信義"),
    Keyword(u"元長"), Keyword(u"光復"), Keyword(u"內埔"), Keyword(u"內湖"), Keyword(u"內門"),
    Keyword(u"八德"), Keyword(u"八里"), Keyword(u"公館"), Keyword(u"六甲"), Keyword(u"六腳"),
    Keyword(u"六龜"), Keyword(u"冬山"), Keyword(u"前金"), Keyword(u"前鎮"), Keyword(u"北"),
    Keyword(u"北埔"), Keyword(u"北屯"), Keyword(u"北投"), Keyword(u"北斗"), Keyword(u"北港"),
    Keyword(u"北竿"), Keyword(u"北門"), Keyword(u"卑南"), Keyword(u"卓溪"), Keyword(u"卓蘭"),
    Keyword(u"南"), Keyword(u"南化"), Keyword(u"南屯"), Keyword(u"南州"), Keyword(u"南庄"),
    Keyword(u"南投"), Keyword(u"南沙"), Keyword(u"南沙島"), Keyword(u"南沙群"), Keyword(u"南沙群島"),
    Keyword(u"南港"), Keyword(u"南澳"), Keyword(u"南竿"), Keyword(u"口湖"), Keyword(u"古坑"),
    Keyword(u"吉安"), Keyword(u"名間"), Keyword(u"后里"), Keyword(u"和平"), Keyword(u"和美"),
    Keyword(u"員山"), Keyword(u"員林"), Keyword(u"善化"), Keyword(u"四湖"), Keyword(u"國姓"),
    Keyword(u"土城"), Keyword(u"土庫"), Keyword(u"坪林"), Keyword(u"埔心"), Keyword(u"埔里"),
    Keyword(u"埔鹽"), Keyword(u"埤頭"), Keyword(u"士林"), Keyword(u"壯圍"), Keyword(u"壽豐"),
    Keyword(u"外埔"), Keyword(u"大內"), Keyword(u"大同"), Keyword(u"大園"), Keyword(u"大城"),
    Keyword(u"大埔"), Keyword(u"大埤"), Keyword(u"大安"), Keyword(u"大寮"), Keyword(u"大村"),
    Keyword(u"大林"), Keyword(u"大樹"), Keyword(u"大武"), Keyword(u"大湖"), Keyword(u"大溪"),
    Keyword(u"大甲"), Keyword(u"大社"), Keyword(u"大肚"), Keyword(u"大里"), Keyword(u"大雅"),
    Keyword(u"太保"), Keyword(u"太平"), Keyword(u"太麻里"), Keyword(u"學甲"), Keyword(u"安南"),
    Keyword(u"安定"), Keyword(u"安平"), Keyword(u"安樂"), Keyword(u"官田"), Keyword(u"宜蘭"),
    Keyword(u"富里"), Keyword(u"寶山"), Keyword(u"將軍"), Keyword(u"小港"), Keyword(u"尖石"),
    Keyword(u"屏東"), Keyword(u"山上"), Keyword(u"岡山"), Keyword(u"峨眉"), Keyword(u"崁頂"),
    Keyword(u"崙背"), Keyword(u"左營"), Keyword(u"左鎮"), Keyword(u"布袋"), Keyword(u"平溪"),
    Keyword(u"平鎮"), Keyword(u"延平"), Keyword(u"彌陀"), Keyword(u"彰化"), Keyword(u"後壁"),
    Keyword(u"後龍"), Keyword(u"復興"), Keyword(u"恆春"), Keyword(u"成功"), Keyword(u"文山"),
    Keyword(u"斗六"), Keyword(u"斗南"), Keyword(u"新化"), Keyword(u"新園"), Keyword(u"新城"),
    Keyword(u"新埔"), Keyword(u"新埤"), Keyword(u"新屋"), Keyword(u"新市"), Keyword(u"新店"),
    Keyword(u"新港"), Keyword(u"新營"), Keyword(u"新社"), Keyword(u"新興"), Keyword(u"新莊"),
    Keyword(u"新豐"), Keyword(u"旗山"), Keyword(u"旗津"), Keyword(u"春日"), Keyword(u"暖暖"),
    Keyword(u"望安"), Keyword(u"朴子"), Keyword(u"杉林"), Keyword(u"東"), Keyword(u"東勢"),
    Keyword(u"東山"), Keyword(u"東引"), Keyword(u"東沙"), Keyword(u"東沙島"), Keyword(u"東沙群"),
    Keyword(u"東沙群島"), Keyword(u"東河"), Keyword(u"東港"), Keyword(u"東石"), Keyword(u"松山"),
    Keyword(u"板橋"), Keyword(u"枋寮"), Keyword(u"枋山"), Keyword(u"林內"), Keyword(u"林口"),
    Keyword(u"林園"), Keyword(u"林邊"), Keyword(u"柳營"), Keyword(u"桃園"), Keyword(u"桃源"),
    Keyword(u"梅山"), Keyword(u"梓官"), Keyword(u"梧棲"), Keyword(u"楊梅"), Keyword(u"楠梓"),
    Keyword(u"楠西"), Keyword(u"樹林"), Keyword(u"橋頭"), Keyword(u"橫山"), Keyword(u"歸仁"),
    Keyword(u"民雄"), Keyword(u"水上"), Keyword(u"水林"), Keyword(u"水里"), Keyword(u"永和"),
    Keyword(u"永安"), Keyword(u"永康"), Keyword(u"永靖"), Keyword(u"汐止"), Keyword(u"池上"),
    Keyword(u"沙鹿"), Keyword(u"泰安"), Keyword(u"泰山"), Keyword(u"泰武"), Keyword(u"海端"),
    Keyword(u"淡水"), Keyword(u"深坑"), Keyword(u"清水"), Keyword(u"湖內"), Keyword(u"湖口"),
    Keyword(u"湖西"), Keyword(u"溪口"), Keyword(u"溪州"), Keyword(u"溪湖"), Keyword(u"滿州"),
    Keyword(u"潭子"), Keyword(u"潮州"), Keyword(u"烈嶼"), Keyword(u"烏來"), Keyword(u"烏坵"),
    Keyword(u"烏日"), Keyword(u"燕巢"), Keyword(u"牡丹"), Keyword(u"獅子"), Keyword(u"獅潭"),
    Keyword(u"玉井"), Keyword(u"玉里"), Keyword(u"琉球"), Keyword(u"瑞穗"), Keyword(u"瑞芳"),
    Keyword(u"瑪家"), Keyword(u"田中"), Keyword(u"田寮"), Keyword(u"田尾"), Keyword(u"甲仙"),
    Keyword(u"番路"), Keyword(u"白沙"), Keyword(u"白河"), Keyword(u"石岡"), Keyword(u"石碇"),
    Keyword(u"石門"), Keyword(u"礁溪"), Keyword(u"社頭"), Keyword(u"神岡"), Keyword(u"福興"),
    Keyword(u"秀林"), Keyword(u"秀水"), Keyword(u"竹北"), Keyword(u"竹南"), Keyword(u"竹塘"),
    Keyword(u"竹山"), Keyword(u"竹崎"), Keyword(u"竹東"), Keyword(u"竹田"), Keyword(u"綠島"),
    Keyword(u"線西"), Keyword(u"羅東"), Keyword(u"美濃"), Keyword(u"義竹"), Keyword(u"臺東"),
    Keyword(u"臺西"), Keyword(u"芎林"), Keyword(u"芬園"), Keyword(u"花壇"), Keyword(u"花蓮"),
    Keyword(u"芳苑"), Keyword(u"苑裡"), Keyword(u"苓雅"), Keyword(u"苗栗"), Keyword(u"茂林"),
    Keyword(u"茄萣"), Keyword(u"草屯"), Keyword(u"莒光"), Keyword(u"莿桐"), Keyword(u"萬丹"),
    Keyword(u"萬巒"), Keyword(u"萬榮"), Keyword(u"萬華"), Keyword(u"萬里"), Keyword(u"蘆洲"),
    Keyword(u"蘆竹"), Keyword(u"蘇澳"), Keyword(u"蘭嶼"), Keyword(u"虎尾"), Keyword(u"褒忠"),
    Keyword(u"西"), Keyword(u"西屯"), Keyword(u"西嶼"), Keyword(u"西港"), Keyword(u"西湖"),
    Keyword(u"西螺"), Keyword(u"觀音"), Keyword(u"豐原"), Keyword(u"豐濱"), Keyword(u"貢寮"),
    Keyword(u"路竹"), Keyword(u"車城"), Keyword(u"通霄"), Keyword(u"造橋"), Keyword(u"達仁"),
    Keyword(u"那瑪夏"), Keyword(u"里港"), Keyword(u"金城"), Keyword(u"金寧"), Keyword(u"金山"),
    Keyword(u"金峰"), Keyword(u"金沙"), Keyword(u"金湖"), Keyword(u"釣魚"), Keyword(u"釣魚台"),
    Keyword(u"銅鑼"), Keyword(u"長治"), Keyword(u"長濱"), Keyword(u"關山"), Keyword(u"關廟"),
    Keyword(u"關西"), Keyword(u"阿蓮"), Keyword(u"阿里山"), Keyword(u"集集"), Keyword(u"雙溪"),
    Keyword(u"霧峰"), Keyword(u"霧臺"), Keyword(u"頭份"), Keyword(u"頭城"), Keyword(u"頭屋"),
    Keyword(u"香山"), Keyword(u"馬公"), Keyword(u"高樹"), Keyword(u"魚池"), Keyword(u"鳥松"),
    Keyword(u"鳳山"), Keyword(u"鳳林"), Keyword(u"鶯歌"), Keyword(u"鹽埔"), Keyword(u"鹽埕"),
    Keyword(u"鹽水"), Keyword(u"鹿港"), Keyword(u"鹿草"), Keyword(u"鹿谷"), Keyword(u"鹿野"),
    Keyword(u"麟洛"), Keyword(u"麥寮"), Keyword(u"麻豆"), Keyword(u"鼓山"), Keyword(u"龍井"),
    Keyword(u"龍崎"), Keyword(u"龍潭"), Keyword(u"龜山"),
    UniString()};
static_assert(sizeof(s_akusTownshipNamesHints) / sizeof(s_akusTownshipNamesHints[0]) ==
              s_kstTownshipNamesHintsCount + 1);

}  // namespace TownshipNames

void KeywordRegistry::RegisterTownshipNames() {
  RegisterList(*this, TownshipNames::s_akusTownshipNamesHints, "The name of all townships in TWN",
               "s_akusTownshipNamesHints");
}

}  // namespace QV
