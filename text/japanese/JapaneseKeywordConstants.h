// JapaneseKeywordConstants: the 81 Japanese keyword constants that the CJK
// check handlers, the Japanese country processor and the normaliser's key
// helpers compare text with or write into it: romanised area words with the
// misspellings that occur in input (TOYKO, SAPPOLO, -TU for -KU), half-width
// katakana suffixes ending in the key separator "_" with and without a hyphen
// (ｼ_, -ｼ_), the oaza and aza words, Kanji look-alikes and variants (千 and
// 干; 萊, 來 and 莱) and the street words of Kyoto-style addresses.
//
// A name here can also name a constant of another unit (the locality
// keywords have their own g_kusKU, 区): inside this namespace g_kusKU is
// "KU". Every value fits a string's inline buffer.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseAreaKeywords (cjk/jpn/hints/) enters each
// with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_TEXT_JAPANESE_JAPANESEKEYWORDCONSTANTS_H
#define QV_TEXT_JAPANESE_JAPANESEKEYWORDCONSTANTS_H

#include "text/UniString.h"

namespace QV::JapaneseKeywordConstants {

// Rows 1-36: romanised words, 丁 and 条.
extern const UniString g_kusDANCHI;
extern const UniString g_kusOOAZA;
extern const UniString g_kusOUAZA;
extern const UniString g_kusOAZA;
extern const UniString g_kusAZA;
extern const UniString g_kusSPACE_BOX_SPACE;
extern const UniString g_kusMINAMIL;
extern const UniString g_kusHIGASHIL;
extern const UniString g_kusKITAL;
extern const UniString g_kusCHOMEMINAMIL;
extern const UniString g_kusCHOMEKITAL;
extern const UniString g_kusCHOMEHIGASHIL;
extern const UniString g_kusTOYKO;
extern const UniString g_kusTU;
extern const UniString g_kusHORISHIMA;
extern const UniString g_kusCHO;
extern const UniString g_kusKU;
extern const UniString g_kus_KU;
extern const UniString g_kusKYOTOL;
extern const UniString g_kusOITA;
extern const UniString g_kusTYOME;
extern const UniString g_kusDoriL;
extern const UniString g_kus_TOL;
extern const UniString g_kusTOL;
extern const UniString g_kusKENL;
extern const UniString g_kusGUNL;
extern const UniString g_kusNIIGATAL;
extern const UniString g_kusNISHIL;
extern const UniString g_kusWARDL;
extern const UniString g_kusHYPHEN_KWL;
extern const UniString g_kusKWL;
extern const UniString g_kusSAPPOLOL;
extern const UniString g_kusJO;
extern const UniString g_kusSHINKOTONIL;
extern const UniString g_kusSHINKOMAIL;
extern const UniString g_kusSAPOLOL;
// Rows 37-66: half-width katakana suffixes and company marks, oaza and aza
// words (also read by the normaliser's key helpers).
extern const UniString g_kusTO_HWK;
extern const UniString g_kusKU_HWK;
extern const UniString g_kusMURA_HWK;
extern const UniString g_kusCHOU_HWK;
extern const UniString g_kusKEN_HWK;
extern const UniString g_kusSHI_HWK;
extern const UniString g_kusMACHI_HWK;
extern const UniString g_kusGUN_HWK;
extern const UniString g_kusOSAKAFU_HWK;
extern const UniString g_kusKYOTOFU_HWK;
extern const UniString g_kusTOKYOTO_HWK;
extern const UniString g_kusHYPHEN_TO_HWK;
extern const UniString g_kusHYPHEN_KU_HWK;
extern const UniString g_kusHYPHEN_MURA_HWK;
extern const UniString g_kusHYPHEN_CHOU_HWK;
extern const UniString g_kusHYPHEN_KEN_HWK;
extern const UniString g_kusHYPHEN_SHI_HWK;
extern const UniString g_kusHYPHEN_MACHI_HWK;
extern const UniString g_kusHYPHEN_GUN_HWK;
extern const UniString g_kusHYPHEN_OSAKAFU_HWK;
extern const UniString g_kusHYPHEN_KYOTOFU_HWK;
extern const UniString g_kusHYPHEN_TOKYOTO_HWK;
extern const UniString g_kusKA_KANA;
extern const UniString g_kusKABU_KANA;
extern const UniString g_kusOAZA_KANA;
extern const UniString g_kusAZA_KANA;
extern const UniString g_kusOAZA_KANJI;
extern const UniString g_kusAZA_KANJI;
extern const UniString g_kusKOAZA_KANJI;
extern const UniString g_kusKOAZA_KANA;
// Rows 67-81: Kanji variants and Kyoto street words.
extern const UniString g_kusGA_KANA;
extern const UniString g_kusSEN;
extern const UniString g_kusHI;
extern const UniString g_kusRAI;
extern const UniString g_kusRAI_2;
extern const UniString g_kusRAI_3;
extern const UniString g_kusHORAICHO;
extern const UniString g_kusKYOTOSHI_KANJI;
extern const UniString g_kusKYOTO_KANJI;
extern const UniString g_kusDori;
extern const UniString g_kusMichi;
extern const UniString g_kusSuji;
extern const UniString g_kusMICHIL;
extern const UniString g_kusDOORIL;
extern const UniString g_kusMichi2;

// The number of constants.
inline constexpr int kCount = 81;

}  // namespace QV::JapaneseKeywordConstants

#endif  // QV_TEXT_JAPANESE_JAPANESEKEYWORDCONSTANTS_H
