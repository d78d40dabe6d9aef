// The constants of JapaneseHouseNumberKeywords.h and their registration.

#include "cjk/jpn/hints/JapaneseHouseNumberKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseHouseNumberKeywords {

const UniString g_kusBanKochi = Keyword(u"番耕地");
const UniString g_kusChome = Keyword(u"丁目");
const UniString g_kusChou = Keyword(u"丁");
const UniString g_kusBanchi = Keyword(u"番地");
const UniString g_kusBan = Keyword(u"番");
const UniString g_kusGo = Keyword(u"号");
const UniString g_kusBu = Keyword(u"部");
const UniString g_kusNo = Keyword(u"の");
const UniString g_kusNo2 = Keyword(u"ノ");
const UniString g_kusDai = Keyword(u"第");
const UniString g_kusPostalSign = Keyword(u"\u3012");
const UniString g_kusNeKanji = Keyword(u"根");
const UniString g_kusNeKana = Keyword(u"ネ");
const UniString g_kusGaiKu = Keyword(u"街区");
const UniString g_kusSaki = Keyword(u"先");
const UniString g_kusKu = Keyword(u"区");
const UniString g_kusHidari = Keyword(u"左");
const UniString g_kusMigi = Keyword(u"右");
const UniString g_kusChi = Keyword(u"地");
const UniString g_kusBanGai = Keyword(u"番外");
const UniString g_kusMuro = Keyword(u"室");
const UniString g_kusSoto = Keyword(u"外");
const UniString g_kusJou = Keyword(u"条");
const UniString g_kusMachi = Keyword(u"町");
const UniString g_kusChoume2 = Keyword(u"町目");
const UniString g_kusSen = Keyword(u"線");
const UniString g_kusSeki = Keyword(u"堰");
const UniString g_kusWari = Keyword(u"割");
const UniString g_kusKumi = Keyword(u"組");
const UniString g_kusChiWari = Keyword(u"地割");
const UniString g_kusNaiKanji = Keyword(u"内");
const UniString g_kusBiru = Keyword(u"ビル");
const UniString g_kusBiru2 = Keyword(u"ヒ\uFF9Eル");
const UniString g_kusGouShitsu = Keyword(u"号室");
const UniString g_kusTochikukaku = Keyword(u"土地区画");
const UniString g_kusHidariShisenOku = Keyword(u"左支線奥");
const UniString g_kusGO_KANA = Keyword(u"ゴウ");
const UniString g_kusBAN_KANA = Keyword(u"バン");
const UniString g_kusDORI = Keyword(u"通");
const UniString g_kusRI = Keyword(u"リ");
const UniString g_kusBANCHI_KANA = Keyword(u"バンチ");
const UniString g_kusCHIKAGAI = Keyword(u"地下街");
const UniString g_kusGOTO = Keyword(u"号棟");
const UniString g_kusGOTO_KANA = Keyword(u"ゴウトウ");
const UniString g_kusMUBANCHI = Keyword(u"無番地");
const UniString g_kusKAMI = Keyword(u"上");
const UniString g_kusSHIMO = Keyword(u"下");
const UniString g_kusKISEN = Keyword(u"基線");
const UniString g_kusHYPHEN_KANA = Keyword(u"\u30FC");
const UniString g_kusKANA_SPACE = Keyword(u"\u3000");
const UniString g_kusGOSHITSU_KANA = Keyword(u"ゴウシツ");
const UniString g_kusTO = Keyword(u"棟");
const UniString g_kusRejidensu = Keyword(u"レジデンス");
const UniString g_kusBANGAIKU = Keyword(u"番街区");
const UniString g_kusBanNoUchi = Keyword(u"番ノ内");
const UniString g_kusKanMuBanchi = Keyword(u"官無番地");
const UniString g_kusTomizawaDanchi = Keyword(u"富沢団地");
const UniString g_kusTokyoBldg = Keyword(u"東京ビル");

}  // namespace JapaneseHouseNumberKeywords

void KeywordRegistry::RegisterJapaneseHouseNumberKeywords() {
  using namespace JapaneseHouseNumberKeywords;
  RegisterConstant(*this, g_kusBanKochi, "\"BanKochi\" Kanji = No. Farmland", "g_kusBanKochi");
  RegisterConstant(*this, g_kusChome, "\"Chome\" Kanji", "g_kusChome");
  RegisterConstant(*this, g_kusChou, "\"Chou\" Kanji", "g_kusChou");
  RegisterConstant(*this, g_kusBanchi, "\"Banchi\" Kanji", "g_kusBanchi");
  RegisterConstant(*this, g_kusBan, "\"Ban\" Kanji", "g_kusBan");
  RegisterConstant(*this, g_kusGo, "\"Go\" Kanji", "g_kusGo");
  RegisterConstant(*this, g_kusBu, "\"Bu\" Kanji", "g_kusBu");
  RegisterConstant(*this, g_kusNo, "\"No\" Kanji", "g_kusNo");
  RegisterConstant(*this, g_kusNo2, "\"No2\" Alternative Kanji", "g_kusNo2");
  RegisterConstant(*this, g_kusDai, "\"Dai\" Kanji", "g_kusDai");
  RegisterConstant(*this, g_kusPostalSign, "\"PostalSign\"", "g_kusPostalSign");
  RegisterConstant(*this, g_kusNeKanji, "\"NeKanji\"", "g_kusNeKanji");
  RegisterConstant(*this, g_kusNeKana, "\"NeKana\"", "g_kusNeKana");
  RegisterConstant(*this, g_kusGaiKu, "\"GaiKu\" Kanji", "g_kusGaiKu");
  RegisterConstant(*this, g_kusSaki, "\"Saki\" Kanji, Destination", "g_kusSaki");
  RegisterConstant(*this, g_kusKu, "\"Ku\" Kanji, Ward, District", "g_kusKu");
  RegisterConstant(*this, g_kusHidari, "\"Hidari\" Kanji, Left", "g_kusHidari");
  RegisterConstant(*this, g_kusMigi, "\"Migi\" Kanji, Right", "g_kusMigi");
  RegisterConstant(*this, g_kusChi, "\"Chi\" Kanji, Location", "g_kusChi");
  RegisterConstant(*this, g_kusBanGai, "\"BanGai\" Kanji, Outermost", "g_kusBanGai");
  RegisterConstant(*this, g_kusMuro, "\"Muro\" Kanji, Room", "g_kusMuro");
  RegisterConstant(*this, g_kusSoto, "\"Soto\" Kanji, Outside", "g_kusSoto");
  RegisterConstant(*this, g_kusJou, "\"Jou\" Kanji, Section", "g_kusJou");
  RegisterConstant(*this, g_kusMachi, "\"Machi\" Kanji", "g_kusMachi");
  RegisterConstant(*this, g_kusChoume2, "\"Choume2\", MachiMe or Chome Kanji", "g_kusChoume2");
  RegisterConstant(*this, g_kusSen, "\"Sen\" Kanji, Line", "g_kusSen");
  RegisterConstant(*this, g_kusSeki, "\"Seki\" Kanji, Weir or Dam", "g_kusSeki");
  RegisterConstant(*this, g_kusWari, "\"Wari\" Kanji, Assignment", "g_kusWari");
  RegisterConstant(*this, g_kusKumi, "\"Kumi\" Kanji, Group", "g_kusKumi");
  RegisterConstant(*this, g_kusChiWari, "\"ChiWari\" Kanji, Allotment of land", "g_kusChiWari");
  RegisterConstant(*this, g_kusNaiKanji, "\"NaiKanji\", \"in a\", \"within the\"",
                   "g_kusNaiKanji");
  RegisterConstant(*this, g_kusBiru, "\"Biru\" Katakana, Building", "g_kusBiru");
  RegisterConstant(*this, g_kusBiru2, "\"Biru2\" Katakana, Building", "g_kusBiru2");
  RegisterConstant(*this, g_kusGouShitsu, "\"GouShitsu\" Kanji,  Room number", "g_kusGouShitsu");
  RegisterConstant(*this, g_kusTochikukaku, "\"Tochikukaku\" Kanji, Land parcel",
                   "g_kusTochikukaku");
  RegisterConstant(*this, g_kusHidariShisenOku, "\"HidariShisenOku\" Kanji, Behind left branch line",
                   "g_kusHidariShisenOku");
  RegisterConstant(*this, g_kusGO_KANA, "\"GO_KANA\" Kana,", "g_kusGO_KANA");
  RegisterConstant(*this, g_kusBAN_KANA, "\"BAN_KANA\" Kana, Block number", "g_kusBAN_KANA");
  RegisterConstant(*this, g_kusDORI, "\"DORI\" Kanji, Street", "g_kusDORI");
  RegisterConstant(*this, g_kusRI, "\"RI\" Kana", "g_kusRI");
  RegisterConstant(*this, g_kusBANCHI_KANA, "\"BANCHI_KANA\" Kana, Block number",
                   "g_kusBANCHI_KANA");
  RegisterConstant(*this, g_kusCHIKAGAI, "\"CHIKAGAI\" Kanji, Underground", "g_kusCHIKAGAI");
  RegisterConstant(*this, g_kusGOTO, "\"GOTO\" Kanji, Building Number", "g_kusGOTO");
  RegisterConstant(*this, g_kusGOTO_KANA, "\"GOTO_KANA\" Kana, Building Number", "g_kusGOTO_KANA");
  RegisterConstant(*this, g_kusMUBANCHI, "\"MUBANCHI\" Kanji, Non house number", "g_kusMUBANCHI");
  RegisterConstant(*this, g_kusKAMI, "\"KAMI\" Kanji, Enter Above", "g_kusKAMI");
  RegisterConstant(*this, g_kusSHIMO, "\"SHIMO\" Kanji, Enter Below", "g_kusSHIMO");
  RegisterConstant(*this, g_kusKISEN, "\"KISEN\" Kanji, Baseline", "g_kusKISEN");
  RegisterConstant(*this, g_kusHYPHEN_KANA, "\"HYPHEN_KANA\"", "g_kusHYPHEN_KANA");
  RegisterConstant(*this, g_kusKANA_SPACE, "\"KANA_SPACE\"", "g_kusKANA_SPACE");
  RegisterConstant(*this, g_kusGOSHITSU_KANA, "\"GOSHITSU_KANA\" Kana, Room number",
                   "g_kusGOSHITSU_KANA");
  RegisterConstant(*this, g_kusTO, "\"TO\" Kanji, Building", "g_kusTO");
  RegisterConstant(*this, g_kusRejidensu, "\"Rejidensu\" Kana, Residence", "g_kusRejidensu");
  RegisterConstant(*this, g_kusBANGAIKU, "\"BANGAIKU\" Kanji, Block Street District",
                   "g_kusBANGAIKU");
  RegisterConstant(*this, g_kusBanNoUchi, "\"BanNoUchi\" Kanji, With the ban", "g_kusBanNoUchi");
  RegisterConstant(*this, g_kusKanMuBanchi, "\"KanMuBanchi\" Kanji, No official address",
                   "g_kusKanMuBanchi");
  RegisterConstant(*this, g_kusTomizawaDanchi, "\"TomizawaDanchi\" Kanji, special solution #9391",
                   "g_kusTomizawaDanchi");
  RegisterConstant(*this, g_kusTokyoBldg, "\"TokyoBldg\" Kanji", "g_kusTokyoBldg");
}

}  // namespace QV
