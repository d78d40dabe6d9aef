// The constants of JapaneseSubBuildingKeywords.h and their registration.

#include "cjk/jpn/hints/JapaneseSubBuildingKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseSubBuildingKeywords {

const UniString g_kusFLOOR = Keyword(u"FLOOR");
const UniString g_kusFloorShort1 = Keyword(u"FLR");
const UniString g_kusFloorShort2 = Keyword(u"FL");
const UniString g_kusFloorShort3 = Keyword(u"F");
const UniString g_kusSlashFloorShort = Keyword(u"/F");
const UniString g_kusKanaF = Keyword(u"\uFF26");
const UniString g_kusKARA_Kana = Keyword(u"から");
const UniString g_kusKAI_Kanji = Keyword(u"階");
const UniString g_kusWaveDash = Keyword(u"\u301C");
const UniString g_kusFullWidthTilde = Keyword(u"\uFF5E");
const UniString g_kusKanaMiddleDot = Keyword(u"\u30FB");
const UniString g_kusIdeographicComma = Keyword(u"\u3001");
const UniString g_kusGO = Keyword(u"号");
const UniString g_kusYakataOrKan = Keyword(u"館");
const UniString g_kusMuro = Keyword(u"室");
const UniString g_kusNoFullWidth = Keyword(u"\uFF2E\uFF2F");
const UniString g_kusTOU = Keyword(u"棟");
const UniString g_kusGOUSHITSU = Keyword(u"号室");
const UniString g_kusPostalSign = Keyword(u"\u3012");
const UniString g_kusREBERU = Keyword(u"REBERU");
const UniString g_kusGOSHITSU_KANA = Keyword(u"ゴウシツ");
const UniString g_kusGO_KANA = Keyword(u"ゴウ");
const UniString g_kusHYPHEN_KANA = Keyword(u"\u30FC");
const UniString g_kusDAI = Keyword(u"第");
const UniString g_kusDAI_KANA = Keyword(u"ダイ");
const UniString g_kusJou = Keyword(u"条");
const UniString g_kusKANA_SPACE = Keyword(u"\u3000");
const UniString g_kusTO = Keyword(u"棟");
const UniString g_kusTO_KANA = Keyword(u"トウ");
const UniString g_kusBANKAN = Keyword(u"番館");
const UniString g_kusBANKAN_KANA = Keyword(u"バンカン");
const UniString g_kusSHIEIJUTAKU = Keyword(u"市営住宅");
const UniString g_kusFullWidthFullStop = Keyword(u"\uFF0E");
const UniString g_kusB = Keyword(u"\uFF22");
const UniString g_kusFUROA = Keyword(u"フロア");

}  // namespace JapaneseSubBuildingKeywords

void KeywordRegistry::RegisterJapaneseSubBuildingKeywords() {
  using namespace JapaneseSubBuildingKeywords;
  RegisterConstant(*this, g_kusFLOOR, "\"FLOOR\"", "g_kusFLOOR");
  RegisterConstant(*this, g_kusFloorShort1, "\"FloorShort1\" 'FLR' short form",
                   "g_kusFloorShort1");
  RegisterConstant(*this, g_kusFloorShort2, "\"FloorShort2\" 'FL' short form", "g_kusFloorShort2");
  RegisterConstant(*this, g_kusFloorShort3, "\"FloorShort3\" 'F' short form", "g_kusFloorShort3");
  RegisterConstant(*this, g_kusSlashFloorShort, "\"SlashFloorShort\" '/F' short form",
                   "g_kusSlashFloorShort");
  RegisterConstant(*this, g_kusKanaF, "\"KanaF\" 0xff26 Kana 'F'", "g_kusKanaF");
  RegisterConstant(*this, g_kusKARA_Kana, "\"KARA_Kana\" Kana", "g_kusKARA_Kana");
  RegisterConstant(*this, g_kusKAI_Kanji, "\"KAI_Kanji\" Kanji \"Kai\"", "g_kusKAI_Kanji");
  RegisterConstant(*this, g_kusWaveDash, "\"WaveDash\" 0x301c CJK '~'", "g_kusWaveDash");
  RegisterConstant(*this, g_kusFullWidthTilde, "\"FullWidthTilde\" 0xff5e CJK '~'",
                   "g_kusFullWidthTilde");
  RegisterConstant(*this, g_kusKanaMiddleDot, "\"KanaMiddleDot\" 0x30fb Katakana '.'",
                   "g_kusKanaMiddleDot");
  RegisterConstant(*this, g_kusIdeographicComma, "\"IdeographicComma\" 0x3001 CJK ','",
                   "g_kusIdeographicComma");
  RegisterConstant(*this, g_kusGO, "\"GO\", Kanji, Number", "g_kusGO");
  RegisterConstant(*this, g_kusYakataOrKan, "\"YakataOrKan\" or '' with prefix GOU, Kanji, building",
                   "g_kusYakataOrKan");
  RegisterConstant(*this, g_kusMuro, "\"Muro\" Kanji, Room", "g_kusMuro");
  RegisterConstant(*this, g_kusNoFullWidth, "\"NoFullWidth\" Fullwitdh No", "g_kusNoFullWidth");
  RegisterConstant(*this, g_kusTOU, "\"TOU\" Kanji, Building", "g_kusTOU");
  RegisterConstant(*this, g_kusGOUSHITSU, "\"GOUSHITSU\" Kanji,  Room number", "g_kusGOUSHITSU");
  RegisterConstant(*this, g_kusPostalSign, "\"PostalSign\" Kanji, Postal sign", "g_kusPostalSign");
  RegisterConstant(*this, g_kusREBERU, "\"REBERU\", Level", "g_kusREBERU");
  RegisterConstant(*this, g_kusGOSHITSU_KANA, "\"GOSHITSU_KANA\" Kana, Building Number",
                   "g_kusGOSHITSU_KANA");
  RegisterConstant(*this, g_kusGO_KANA, "\"GO_KANA\" Kana, Number", "g_kusGO_KANA");
  RegisterConstant(*this, g_kusHYPHEN_KANA, "\"HYPHEN_KANA\"", "g_kusHYPHEN_KANA");
  RegisterConstant(*this, g_kusDAI, "\"DAI\" Kanji, Number", "g_kusDAI");
  RegisterConstant(*this, g_kusDAI_KANA, "\"DAI_KANA\" Number", "g_kusDAI_KANA");
  RegisterConstant(*this, g_kusJou, "\"Jou\" Kanji, Section", "g_kusJou");
  RegisterConstant(*this, g_kusKANA_SPACE, "\"KANA_SPACE\"", "g_kusKANA_SPACE");
  RegisterConstant(*this, g_kusTO, "\"TO\" Kanji, Building", "g_kusTO");
  RegisterConstant(*this, g_kusTO_KANA, "\"TO_KANA\" Kana, Building", "g_kusTO_KANA");
  RegisterConstant(*this, g_kusBANKAN, "\"BANKAN\" Kanji, Number + Building", "g_kusBANKAN");
  RegisterConstant(*this, g_kusBANKAN_KANA, "\"BANKAN_KANA\" Kana, Number + Building",
                   "g_kusBANKAN_KANA");
  RegisterConstant(*this, g_kusSHIEIJUTAKU, "\"SHIEIJUTAKU\" Kanji, Municipal housing",
                   "g_kusSHIEIJUTAKU");
  RegisterConstant(*this, g_kusFullWidthFullStop, "\"FullWidthFullStop\" Kana",
                   "g_kusFullWidthFullStop");
  RegisterConstant(*this, g_kusB, "\"B\" Fullwidth, B for building", "g_kusB");
  RegisterConstant(*this, g_kusFUROA, "\"FUROA\" Kana, Floor", "g_kusFUROA");
}

}  // namespace QV
