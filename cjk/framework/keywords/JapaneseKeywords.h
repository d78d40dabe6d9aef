// JapaneseKeywords: keyword constants of the CJK grammars: Japanese block, number, direction
// and building words.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseKeywords enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_JAPANESEKEYWORDS_H
#define QV_CJK_FRAMEWORK_KEYWORDS_JAPANESEKEYWORDS_H

#include "text/UniString.h"

namespace QV::JapaneseKeywords {

// Without extern, a const object at namespace scope has internal linkage, so each including unit
// would need a definition of its own. With it, the units share one object, and a name added here
// also needs exactly one definition elsewhere in the program.
extern const UniString g_kusBAN_KANA;
// Names that differ only in case or in a tail, such as g_kusBANCHI_KANA here and g_kusBanChi
// further down, are distinct objects. A rule that should accept both spellings has to name both.
extern const UniString g_kusBANCHI_KANA;
extern const UniString g_kusHYPHEN_KANA;
extern const UniString g_kusMUBANCHI;
extern const UniString g_kusNO;
extern const UniString g_kusNO1;
extern const UniString g_kusKANA_SPACE;
extern const UniString g_kusDAI;
extern const UniString g_kusChiWari;
extern const UniString g_kusKita;
extern const UniString g_kusMinami;
extern const UniString g_kusNishi;
extern const UniString g_kusHigashi;
extern const UniString g_kusAgaru;
extern const UniString g_kusSagaru;
// This is a constant of its own, not put together from g_kusNishi at run time, so a change to
// g_kusNishi does not reach it. The same holds for g_kusHigashiIru and g_kusHigashi.
extern const UniString g_kusNishiIru;
extern const UniString g_kusHigashiIru;
extern const UniString g_kusDori;
extern const UniString g_kusODori;
extern const UniString g_kusMachi;
extern const UniString g_kusGo;
extern const UniString g_kusPostalSign;
extern const UniString g_kusBangaichi;
extern const UniString g_kusBan;
extern const UniString g_kusOuAza;
extern const UniString g_kusAza;
extern const UniString g_kusMichi;
extern const UniString g_kusHidari;
extern const UniString g_kusMigi;
extern const UniString g_kusSEN;
extern const UniString g_kusJou;
extern const UniString g_kusChoume;
extern const UniString g_kusMachiMe;
extern const UniString g_kusIRI;
extern const UniString g_kusRU;
extern const UniString g_kusBanChi;
extern const UniString g_kusGAIKU;
extern const UniString g_kusCHIKAGAI;
extern const UniString g_kusSHI;
extern const UniString g_kusBU;
extern const UniString g_kusKO;
extern const UniString g_kusRI;
extern const UniString g_kusShiyuChi;
extern const UniString g_kusBIRU;
// The digit belongs to the name only; code that wants either form lists g_kusBIRU and g_kusBIRU2
// as two alternatives.
extern const UniString g_kusBIRU2;
extern const UniString g_kusNIHON;
extern const UniString g_kusNAKA;
extern const UniString g_kusDanchi;
extern const UniString g_kusSUJIME;
extern const UniString g_kusCHOU;
extern const UniString g_kusRejidensu;
extern const UniString g_kusBanNoUchi;
extern const UniString g_kusKanMuBanchi;
extern const UniString g_kusSuji;
extern const UniString g_kusTOYASHIKI;
extern const UniString g_kusUCHIYASHIKI;
extern const UniString g_kusHITOTSUYA;

}  // namespace QV::JapaneseKeywords

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_JAPANESEKEYWORDS_H
