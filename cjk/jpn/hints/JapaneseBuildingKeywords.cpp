// The constants of JapaneseBuildingKeywords.h and their registration.

#include "cjk/jpn/hints/JapaneseBuildingKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseBuildingKeywords {

const UniString g_kusDAI = Keyword(u"第");
const UniString g_kusMS = Keyword(u"\uFF2D\uFF33");
const UniString g_kusBIRU = Keyword(u"ビル");
const UniString g_kusBANKAN_KANA = Keyword(u"バンカン");
const UniString g_kusBANKAN = Keyword(u"番館");
const UniString g_kusGOTO = Keyword(u"号棟");
const UniString g_kusGOTO_KANA = Keyword(u"ゴウトウ");
const UniString g_kusTO = Keyword(u"棟");
const UniString g_kusTO_KANA = Keyword(u"トウ");
const UniString g_kusGOSHITSU = Keyword(u"号室");
const UniString g_kusGOSHITSU_KANA = Keyword(u"ゴウシツ");
const UniString g_kusRO_KANA = Keyword(u"ロ");
const UniString g_kusRERUKO_KANA = Keyword(u"レルコ");
const UniString g_kusTO2_KANA = Keyword(u"ト");
const UniString g_kusKANA_SPACE = Keyword(u"\u3000");
const UniString g_kusPostalSign = Keyword(u"\u3012");
const UniString g_kusHYPHEN_KANA = Keyword(u"\u30FC");
const UniString g_kusSHIJU = Keyword(u"市住");
const UniString g_kusKENJU = Keyword(u"県住");
const UniString g_kusSHIEI_JUTAKU = Keyword(u"市営住宅");
const UniString g_kusChoeiJutaku = Keyword(u"町営住宅");
const UniString g_kusJutaku = Keyword(u"住宅");
const UniString g_kusKenei = Keyword(u"県営");
const UniString g_kusKenei_Kana = Keyword(u"ケンエイ");
const UniString g_kusHAUSU_KANA = Keyword(u"ハウス");
const UniString g_kusKENKYUJO = Keyword(u"研究所");
const UniString g_kusSAKURASHO = Keyword(u"桜庄");

}  // namespace JapaneseBuildingKeywords

void KeywordRegistry::RegisterJapaneseBuildingKeywords() {
  using namespace JapaneseBuildingKeywords;
  RegisterConstant(*this, g_kusDAI, "\"DAI\" Kanji, No", "g_kusDAI");
  RegisterConstant(*this, g_kusMS, "\"MS\" Fullwidth", "g_kusMS");
  RegisterConstant(*this, g_kusBIRU, "\"BIRU\" Katakana", "g_kusBIRU");
  RegisterConstant(*this, g_kusBANKAN_KANA, "\"BANKAN_KANA\" Kana, Number + Building",
                   "g_kusBANKAN_KANA");
  RegisterConstant(*this, g_kusBANKAN, "\"BANKAN\" Kanji, Number + Building", "g_kusBANKAN");
  RegisterConstant(*this, g_kusGOTO, "\"GOTO\" Kanji, Building Number", "g_kusGOTO");
  RegisterConstant(*this, g_kusGOTO_KANA, "\"GOTO_KANA\" Kana, Building Number", "g_kusGOTO_KANA");
  RegisterConstant(*this, g_kusTO, "\"TO\" Kanji, Building", "g_kusTO");
  RegisterConstant(*this, g_kusTO_KANA, "\"TO_KANA\" Kana, Building", "g_kusTO_KANA");
  RegisterConstant(*this, g_kusGOSHITSU, "\"GOSHITSU\" Kanji, Room Number", "g_kusGOSHITSU");
  RegisterConstant(*this, g_kusGOSHITSU_KANA, "\"GOSHITSU_KANA\" Kanji, Room Number",
                   "g_kusGOSHITSU_KANA");
  RegisterConstant(*this, g_kusRO_KANA, "\"RO_KANA\" Kana", "g_kusRO_KANA");
  RegisterConstant(*this, g_kusRERUKO_KANA, "\"RERUKO_KANA\" Kana", "g_kusRERUKO_KANA");
  RegisterConstant(*this, g_kusTO2_KANA, "\"TO2_KANA\" Kana", "g_kusTO2_KANA");
  RegisterConstant(*this, g_kusKANA_SPACE, "\"KANA_SPACE\"", "g_kusKANA_SPACE");
  RegisterConstant(*this, g_kusPostalSign, "\"PostalSign\" Kanji, Postal sign", "g_kusPostalSign");
  RegisterConstant(*this, g_kusHYPHEN_KANA, "\"HYPHEN_KANA\"", "g_kusHYPHEN_KANA");
  RegisterConstant(*this, g_kusSHIJU, "\"SHIJU\" Kanji, Municipal housing short form",
                   "g_kusSHIJU");
  RegisterConstant(*this, g_kusKENJU, "\"KENJU\" Kanji,", "g_kusKENJU");
  RegisterConstant(*this, g_kusSHIEI_JUTAKU, "\"SHIEI_JUTAKU\" Kanji,  Municipal housing",
                   "g_kusSHIEI_JUTAKU");
  RegisterConstant(*this, g_kusChoeiJutaku, "\"ChoeiJutaku\" Kanji, Municipal housing short form",
                   "g_kusChoeiJutaku");
  RegisterConstant(*this, g_kusJutaku, "\"Jutaku\" Kanji, Housing", "g_kusJutaku");
  RegisterConstant(*this, g_kusKenei, "\"Kenei\" Kanji, Prefectural", "g_kusKenei");
  RegisterConstant(*this, g_kusKenei_Kana, "\"Kenei_Kana\" Prefectural", "g_kusKenei_Kana");
  RegisterConstant(*this, g_kusHAUSU_KANA, "\"HAUSU_KANA\" Kana, House", "g_kusHAUSU_KANA");
  RegisterConstant(*this, g_kusKENKYUJO, "\"KENKYUJO\" Kanji, Laboratory", "g_kusKENKYUJO");
  RegisterConstant(*this, g_kusSAKURASHO, "\"SAKURASHO\" Kanji", "g_kusSAKURASHO");
}

}  // namespace QV
