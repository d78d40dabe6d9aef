// The block keywords of JapaneseBlockKeywords and their registration. The
// descriptions are kept as written, spelling and spacing included.

#include "cjk/jpn/hints/JapaneseBlockKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseBlockKeywords {

const UniString g_kusSHIOKOSHI = Keyword(u"\u5869\u8D8A");  // 塩越
const UniString g_kusSHIRI = Keyword(u"\u5C3B");  // 尻
const UniString g_kusYOKOCHO = Keyword(u"\u6A2A\u753A");  // 横町
const UniString g_kusDAI2 = Keyword(u"\u53F0");  // 台
const UniString g_kusSHITA = Keyword(u"\u4E0B");  // 下
const UniString g_kusJO2 = Keyword(u"\u4E0A");  // 上
const UniString g_kusOU = Keyword(u"\u5927");  // 大
const UniString g_kusAGARU = Keyword(u"\u4E0A\u30EB");  // 上ル
const UniString g_kusSAGARU = Keyword(u"\u4E0B\u30EB");  // 下ル
const UniString g_kusIRI = Keyword(u"\u5165");  // 入
const UniString g_kusSOBA = Keyword(u"\u5074");  // 側
const UniString g_kusURA = Keyword(u"\u88CF");  // 裏
const UniString g_kusSUJIME = Keyword(u"\u7B4B\u76EE");  // 筋目
const UniString g_kusKADO = Keyword(u"\u9580");  // 門
const UniString g_kusDORI = Keyword(u"\u901A");  // 通
const UniString g_kusMICHI = Keyword(u"\u9053");  // 道
const UniString g_kusJO = Keyword(u"\u6761");  // 条
const UniString g_kusRU = Keyword(u"\u30EB");  // ル
const UniString g_kusKO = Keyword(u"\u7532");  // 甲
const UniString g_kusHYPHEN_KANA = Keyword(u"\u30FC");  // ー
const UniString g_kusSHURI_KANJI = Keyword(u"\u9996\u91CC");  // 首里
const UniString g_kusSHURI_KANA = Keyword(u"\u30B7\u30E5\u30EA");  // シュリ
const UniString g_kusNO1 = Keyword(u"\u30CE");  // ノ
const UniString g_kusNO = Keyword(u"\u306E");  // の
const UniString g_kusBANCHI = Keyword(u"\u756A\u5730");  // 番地
const UniString g_kusBAN = Keyword(u"\u756A");  // 番
const UniString g_kusSENTA = Keyword(u"\u30BB\u30F3\u30BF\u30FC");  // センター
const UniString g_kusOROSHISENTA = Keyword(u"\u5378\u30BB\u30F3\u30BF");  // 卸センタ
const UniString g_kusSHOKOCENTER = Keyword(u"\u5546\u5DE5\u30BB\u30F3\u30BF\u30FC");  // 商工センター
const UniString g_kusKAMOSEISHINIRYOSENTA = Keyword(u"\u8CC0\u8302\u7CBE\u795E\u533B\u7642\u30BB\u30F3\u30BF\u30FC");  // 賀茂精神医療センター
const UniString g_kusINTAPAKU = Keyword(u"\u30A4\u30F3\u30BF\u30FC\u30D1\u30FC\u30AF");  // インターパーク
const UniString g_kusINTAWEST = Keyword(u"\u30A4\u30F3\u30BF\u30FC\u897F");  // インター西
const UniString g_kusBUTSURYUSENTA = Keyword(u"\u7269\u6D41\u30BB\u30F3\u30BF\u30FC");  // 物流センター
const UniString g_kusKITAINTAKOGYODANCHI = Keyword(u"\u5317\u30A4\u30F3\u30BF\u30FC\u5DE5\u696D\u56E3\u5730");  // 北インター工業団地
const UniString g_kusSHIMOJO = Keyword(u"\u4E0B\u6761");  // 下条
const UniString g_kusMITODA = Keyword(u"\u6C34\u6238\u7530");  // 水戸田
const UniString g_kusAOIDANI = Keyword(u"\u9752\u4E95\u8C37");  // 青井谷
const UniString g_kusSHI2 = Keyword(u"\u77F3");  // 石
const UniString g_kusUEASHIO = Keyword(u"\u4E0A\u8DB3\u5C3E");  // 上足尾
const UniString g_kusMUBANCHI = Keyword(u"\u7121\u756A\u5730");  // 無番地
const UniString g_kusKANA_SPACE = Keyword(u"\u3000");  // ideographic space
const UniString g_kusSHINMICHI = Keyword(u"\u65B0\u9053");  // 新道
const UniString g_kusCHO = Keyword(u"CH\u014C");  // CHŌ
const UniString g_kusNAGOYA = Keyword(u"\u540D\u53E4\u5C4B");  // 名古屋
const UniString g_kusEKI = Keyword(u"\u99C5");  // 駅

}  // namespace JapaneseBlockKeywords

void KeywordRegistry::RegisterJapaneseSubLocalityKeywords() {
  using namespace JapaneseBlockKeywords;
  RegisterConstant(*this, g_kusSHIOKOSHI, "\"SHIOKOSHI\" Kanji", "g_kusSHIOKOSHI");
  RegisterConstant(*this, g_kusSHIRI, "\"SHIRI\" Kanji, Behind", "g_kusSHIRI");
  RegisterConstant(*this, g_kusYOKOCHO, "\"YOKOCHO\" Kanji, Alley", "g_kusYOKOCHO");
  RegisterConstant(*this, g_kusDAI2, "\"DAI2\" Kanji, Stand", "g_kusDAI2");
  RegisterConstant(*this, g_kusSHITA, "\"SHITA\" Kanji, Below", "g_kusSHITA");
  RegisterConstant(*this, g_kusJO2, "\"JO2\" Kanji, Above", "g_kusJO2");
  RegisterConstant(*this, g_kusOU, "\"OU\" Kanji", "g_kusOU");
  RegisterConstant(*this, g_kusAGARU, "\"AGARU\" Kana, North (above)", "g_kusAGARU");
  RegisterConstant(*this, g_kusSAGARU, "\"SAGARU\" Kana, South (below)", "g_kusSAGARU");
  RegisterConstant(*this, g_kusIRI, "\"IRI\" Kanji, Enter", "g_kusIRI");
  RegisterConstant(*this, g_kusSOBA, "\"SOBA\" Kanji, Side", "g_kusSOBA");
  RegisterConstant(*this, g_kusURA, "\"URA\" Kanji, Back", "g_kusURA");
  RegisterConstant(*this, g_kusSUJIME, "\"SUJIME\" Kanji, Lineage", "g_kusSUJIME");
  RegisterConstant(*this, g_kusKADO, "\"KADO\" Kanji, Gate", "g_kusKADO");
  RegisterConstant(*this, g_kusDORI, "\"DORI\" Kanji, (Through) Street", "g_kusDORI");
  RegisterConstant(*this, g_kusMICHI, "\"MICHI\" Kanji, Road", "g_kusMICHI");
  RegisterConstant(*this, g_kusJO, "\"JO\" Kanji, Section", "g_kusJO");
  RegisterConstant(*this, g_kusRU, "\"RU\" Kana", "g_kusRU");
  RegisterConstant(*this, g_kusKO, "\"KO\" Kanji, Number", "g_kusKO");
  RegisterConstant(*this, g_kusHYPHEN_KANA, "\"HYPHEN_KANA\"", "g_kusHYPHEN_KANA");
  RegisterConstant(*this, g_kusSHURI_KANJI, "\"SHURI_KANJI\" Kanji", "g_kusSHURI_KANJI");
  RegisterConstant(*this, g_kusSHURI_KANA, "\"SHURI_KANA\" Kana", "g_kusSHURI_KANA");
  RegisterConstant(*this, g_kusNO1, "\"NO1\" Alternative Kanji", "g_kusNO1");
  RegisterConstant(*this, g_kusNO, "\"NO\" Kanji", "g_kusNO");
  RegisterConstant(*this, g_kusBANCHI, "\"BANCHI\" Kanji", "g_kusBANCHI");
  RegisterConstant(*this, g_kusBAN, "\"BAN\" Kanji", "g_kusBAN");
  RegisterConstant(*this, g_kusSENTA, "\"SENTA\" Kana, Center", "g_kusSENTA");
  RegisterConstant(*this, g_kusOROSHISENTA, "\"OROSHISENTA\" Kanji, Wholesale Center",
                   "g_kusOROSHISENTA");
  RegisterConstant(*this, g_kusSHOKOCENTER, "\"SHOKOCENTER\" Kanji, Chamber of Commerce Center",
                   "g_kusSHOKOCENTER");
  RegisterConstant(*this, g_kusKAMOSEISHINIRYOSENTA, "\"KAMOSEISHINIRYOSENTA\" Kanji, Kamo Psychiatric Center",
                   "g_kusKAMOSEISHINIRYOSENTA");
  RegisterConstant(*this, g_kusINTAPAKU, "\"INTAPAKU\" Kana, Inter Park", "g_kusINTAPAKU");
  RegisterConstant(*this, g_kusINTAWEST, "\"INTAWEST\" Kana, Inter West", "g_kusINTAWEST");
  RegisterConstant(*this, g_kusBUTSURYUSENTA, "\"BUTSURYUSENTA\" Kanji, Logistics Center",
                   "g_kusBUTSURYUSENTA");
  RegisterConstant(*this, g_kusKITAINTAKOGYODANCHI, "\"KITAINTAKOGYODANCHI\" Kanji, Northern Inter Industrial Park",
                   "g_kusKITAINTAKOGYODANCHI");
  RegisterConstant(*this, g_kusSHIMOJO, "\"SHIMOJO\" Kanji", "g_kusSHIMOJO");
  RegisterConstant(*this, g_kusMITODA, "\"MITODA\" Kanji", "g_kusMITODA");
  RegisterConstant(*this, g_kusAOIDANI, "\"AOIDANI\" Kanji", "g_kusAOIDANI");
  RegisterConstant(*this, g_kusSHI2, "\"SHI2\" Kanji, Stone", "g_kusSHI2");
  RegisterConstant(*this, g_kusUEASHIO, "\"UEASHIO\"  Kanji, Exception for a better DB splitting",
                   "g_kusUEASHIO");
  RegisterConstant(*this, g_kusMUBANCHI, "\"MUBANCHI\", Non address or house number",
                   "g_kusMUBANCHI");
  RegisterConstant(*this, g_kusKANA_SPACE, "\"KANA_SPACE\"", "g_kusKANA_SPACE");
  RegisterConstant(*this, g_kusSHINMICHI, "\"SHINMICHI\" Kanji", "g_kusSHINMICHI");
  RegisterConstant(*this, g_kusCHO, "\"CHO\" Latin", "g_kusCHO");
  RegisterConstant(*this, g_kusNAGOYA, "\"NAGOYA\" Kanji", "g_kusNAGOYA");
  RegisterConstant(*this, g_kusEKI, "\"EKI\" Kanji, Station", "g_kusEKI");
}

}  // namespace QV
