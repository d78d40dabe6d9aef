// The Tokyo and Kyoto constants, the month and iroha lists and their
// registrations (see TokyoKyotoKeywords.h).

#include "cjk/jpn/hints/TokyoKyotoKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace TokyoKyotoKeywords {

const UniString g_kusTOKYO = Keyword(u"TOKYO");
const UniString g_kusTOUKYOU = Keyword(u"TOUKYOU");
const UniString g_kusTokyo_TO2 = Keyword(u"T\u014CKY\u014C-TO");
const UniString g_kusKYOTOSHI2 = Keyword(u"\u30AD\u30E7\u30A6\u30C8\u30B7");
const UniString g_kusKYOTOFU2 = Keyword(u"\u30AD\u30E7\u30A6\u30C8\u30D5");
const UniString g_kusToukyou_ToKana = Keyword(u"\u30C8\u30A6\u30AD\u30E7\u30A6\u30C8");
const UniString g_kusKYOTOSHI = Keyword(u"\u4EAC\u90FD\u5E02");
const UniString g_kusKYOTOFU = Keyword(u"\u4EAC\u90FD\u5E9C");
const UniString g_kusToukyou_ToKanji = Keyword(u"\u6771\u4EAC\u90FD");

}  // namespace TokyoKyotoKeywords

const UniString s_akusMonthHint[s_stMonthHintLen + 1] = {
    Keyword(u"APR"), Keyword(u"AUG"), Keyword(u"DEC"), Keyword(u"FEB"),
    Keyword(u"JAN"), Keyword(u"JUL"), Keyword(u"JUN"), Keyword(u"MAR"),
    Keyword(u"NOV"), Keyword(u"OCT"), Keyword(u"SEP"), UniString()};

const UniString s_akusIrohaSortL[s_stIrohaSortLLen + 1] = {
    Keyword(u"A"),  Keyword(u"CHI"), Keyword(u"E"),  Keyword(u"FU"),  Keyword(u"HA"),
    Keyword(u"HE"), Keyword(u"HI"),  Keyword(u"HO"), Keyword(u"I"),   Keyword(u"KA"),
    Keyword(u"KE"), Keyword(u"KI"),  Keyword(u"KO"), Keyword(u"KU"),  Keyword(u"MA"),
    Keyword(u"ME"), Keyword(u"MI"),  Keyword(u"MO"), Keyword(u"MU"),  Keyword(u"NA"),
    Keyword(u"NE"), Keyword(u"NI"),  Keyword(u"NO"), Keyword(u"NU"),  Keyword(u"O"),
    Keyword(u"RA"), Keyword(u"RE"),  Keyword(u"RI"), Keyword(u"RO"),  Keyword(u"RU"),
    Keyword(u"SA"), Keyword(u"SE"),  Keyword(u"SHI"), Keyword(u"SO"), Keyword(u"SU"),
    Keyword(u"TA"), Keyword(u"TE"),  Keyword(u"TO"), Keyword(u"TSU"), Keyword(u"U"),
    Keyword(u"WA"), Keyword(u"WE"),  Keyword(u"WI"), Keyword(u"WO"),  Keyword(u"YA"),
    Keyword(u"YO"), Keyword(u"YU"),  UniString()};

void KeywordRegistry::RegisterJapaneseTokyoKyotoKeywords() {
  using namespace TokyoKyotoKeywords;
  RegisterConstant(*this, g_kusTOKYO, "\"TOKYO\" Latin", "g_kusTOKYO");
  RegisterConstant(*this, g_kusTOUKYOU, "\"TOUKYOU\" Latin", "g_kusTOUKYOU");
  RegisterConstant(*this, g_kusTokyo_TO2, "\"Tokyo_TO2\" Latin", "g_kusTokyo_TO2");
  RegisterConstant(*this, g_kusKYOTOSHI2, "\"KYOTOSHI2\" Kana", "g_kusKYOTOSHI2");
  RegisterConstant(*this, g_kusKYOTOFU2, "\"KYOTOFU2\" Kana", "g_kusKYOTOFU2");
  RegisterConstant(*this, g_kusToukyou_ToKana, "\"Toukyou_ToKana\" Kana", "g_kusToukyou_ToKana");
  RegisterConstant(*this, g_kusKYOTOSHI, "\"KYOTOSHI\", Kanji", "g_kusKYOTOSHI");
  RegisterConstant(*this, g_kusKYOTOFU, "\"KYOTOFU\", Kanji", "g_kusKYOTOFU");
  RegisterConstant(*this, g_kusToukyou_ToKanji, "\"Toukyou_ToKanji\" Kanji",
                   "g_kusToukyou_ToKanji");
}

void KeywordRegistry::RegisterMonthHint() {
  RegisterList(*this, s_akusMonthHint, "", "s_akusMonthHint");
}

void KeywordRegistry::RegisterIrohaSortL() {
  RegisterList(*this, s_akusIrohaSortL, "Iroha in Latin", "s_akusIrohaSortL");
}

}  // namespace QV
