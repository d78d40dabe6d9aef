// The Tokyo and Kyoto keyword constants (Tokyo, Tokyo Metropolis, Kyoto City
// and Kyoto Prefecture in Latin letters, katakana and Kanji), the month
// abbreviations s_akusMonthHint (eleven: MAY is no abbreviation) and the 47
// iroha syllables s_akusIrohaSortL in Latin letters. Both lists are sorted
// for binary search over their count and end with an empty end mark.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseTokyoKyotoKeywords, RegisterMonthHint and
// RegisterIrohaSortL enter them.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_TOKYOKYOTOKEYWORDS_H
#define QV_CJK_JPN_HINTS_TOKYOKYOTOKEYWORDS_H

#include <cstddef>

#include "text/UniString.h"

namespace QV {

namespace TokyoKyotoKeywords {

extern const UniString g_kusTOKYO;
extern const UniString g_kusTOUKYOU;
extern const UniString g_kusTokyo_TO2;        // TŌKYŌ-TO
extern const UniString g_kusKYOTOSHI2;        // キョウトシ
extern const UniString g_kusKYOTOFU2;         // キョウトフ
extern const UniString g_kusToukyou_ToKana;   // トウキョウト
extern const UniString g_kusKYOTOSHI;         // 京都市
extern const UniString g_kusKYOTOFU;          // 京都府
extern const UniString g_kusToukyou_ToKanji;  // 東京都

}  // namespace TokyoKyotoKeywords

inline constexpr std::size_t s_stMonthHintLen = 11;
extern const UniString s_akusMonthHint[s_stMonthHintLen + 1];

inline constexpr std::size_t s_stIrohaSortLLen = 47;
extern const UniString s_akusIrohaSortL[s_stIrohaSortLLen + 1];

}  // namespace QV

#endif  // QV_CJK_JPN_HINTS_TOKYOKYOTOKEYWORDS_H
