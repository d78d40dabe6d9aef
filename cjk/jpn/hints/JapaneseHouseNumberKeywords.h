// JapaneseHouseNumberKeywords: the block, number and room words of the house-number grammar.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseHouseNumberKeywords enters each, in this order, with its
// name and description. Other units define constants of the same names
// (g_kusKANA_SPACE, g_kusTO and others): each grammar reads the object of
// the unit it includes.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_HOUSE_NUMBER_KEYWORDS_H
#define QV_CJK_JPN_HINTS_JAPANESE_HOUSE_NUMBER_KEYWORDS_H

#include "text/UniString.h"

namespace QV::JapaneseHouseNumberKeywords {

extern const UniString g_kusBanKochi;
extern const UniString g_kusChome;
extern const UniString g_kusChou;
extern const UniString g_kusBanchi;
extern const UniString g_kusBan;
extern const UniString g_kusGo;
extern const UniString g_kusBu;
extern const UniString g_kusNo;
extern const UniString g_kusNo2;
extern const UniString g_kusDai;
extern const UniString g_kusPostalSign;
extern const UniString g_kusNeKanji;
extern const UniString g_kusNeKana;
extern const UniString g_kusGaiKu;
extern const UniString g_kusSaki;
extern const UniString g_kusKu;
extern const UniString g_kusHidari;
extern const UniString g_kusMigi;
extern const UniString g_kusChi;
extern const UniString g_kusBanGai;
extern const UniString g_kusMuro;
extern const UniString g_kusSoto;
extern const UniString g_kusJou;
extern const UniString g_kusMachi;
extern const UniString g_kusChoume2;
extern const UniString g_kusSen;
extern const UniString g_kusSeki;
extern const UniString g_kusWari;
extern const UniString g_kusKumi;
extern const UniString g_kusChiWari;
extern const UniString g_kusNaiKanji;
extern const UniString g_kusBiru;
extern const UniString g_kusBiru2;
extern const UniString g_kusGouShitsu;
extern const UniString g_kusTochikukaku;
extern const UniString g_kusHidariShisenOku;
extern const UniString g_kusGO_KANA;
extern const UniString g_kusBAN_KANA;
extern const UniString g_kusDORI;
extern const UniString g_kusRI;
extern const UniString g_kusBANCHI_KANA;
extern const UniString g_kusCHIKAGAI;
extern const UniString g_kusGOTO;
extern const UniString g_kusGOTO_KANA;
extern const UniString g_kusMUBANCHI;
extern const UniString g_kusKAMI;
extern const UniString g_kusSHIMO;
extern const UniString g_kusKISEN;
extern const UniString g_kusHYPHEN_KANA;
extern const UniString g_kusKANA_SPACE;
extern const UniString g_kusGOSHITSU_KANA;
extern const UniString g_kusTO;
extern const UniString g_kusRejidensu;
extern const UniString g_kusBANGAIKU;
extern const UniString g_kusBanNoUchi;
extern const UniString g_kusKanMuBanchi;
extern const UniString g_kusTomizawaDanchi;
extern const UniString g_kusTokyoBldg;

}  // namespace QV::JapaneseHouseNumberKeywords

#endif  // QV_CJK_JPN_HINTS_JAPANESE_HOUSE_NUMBER_KEYWORDS_H
