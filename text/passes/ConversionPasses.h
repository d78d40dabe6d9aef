// Conversion passes: whole-string script conversions of a UniString selected
// by number (0 to 38) through ConversionPassTable.
//
// Pass k runs only when the string's class flags share a bit with
// ConversionPassTriggers[k], so a caller may apply a country's whole sequence
// of passes to every word and pay only for the scripts present. Callers reach
// the passes through UniString::ApplyConversionPass, which makes that test and
// recomputes the class flags afterwards:
//
//     word.ApplyConversionPass(kTransliterateToLatinPass, country);
//
// The numbers are fixed; tokenizers, grammars, processors and element
// standardisation name passes by them:
//
//   0 every script to Latin for one country    18 Latin diacritics stripped
//   1 extended Latin to ASCII, by country      19 as 18, Latin-1 letters kept
//   2, 3 Greek                                 20-23 Japanese (variants)
//   4, 5 Cyrillic (Russian)                    24, 25 Cyrillic (Ukrainian)
//   6 Hebrew                                   26, 27 Cyrillic (Macedonian)
//   7 Hanzi to pinyin                          28, 29 Cyrillic (Belarusian)
//   8 Hanzi by Cantonese readings              30, 31 Cyrillic (Bulgarian)
//   9 kana                                     32 Hangul with hyphen rules
//   10, 11 Japanese                            33 Korean with hyphen rules
//   12 Hangul, initials and vowels             34 Hangul with assimilation
//   13 Hanja by Korean readings                35 pass 34, then pass 13
//   14 pass 12, then pass 13                   36 as 35, with hyphen rules
//   15, 17 nothing (their triggers are         37, 38 Thai letters
//          carried by no character)
//   16 Thai (argument 0: as pass 37)
//
// Contract of a pass (string, integer argument) -> status: it works in place
// or replaces the buffer by a block from the string's own allocator,
// releasing the old heap block; on return the buffer, capacity, unit length
// and character length are consistent and the text terminated. The class
// flags are the dispatch's business. The argument is a CountryIndex for
// passes 0 and 1 (0: no country) and a mode for pass 16; the other passes
// ignore it. The status (0, or 155 when the number of units changed) is not
// handed on by the dispatch. A refused allocation throws OutOfMemoryException.
//
// Thread-safety: the tables are constant; a pass touches only the string it
// is given.

#ifndef QV_TEXT_CONVERSIONPASSES_H
#define QV_TEXT_CONVERSIONPASSES_H

#include <array>
#include <cstdint>

#include "text/CharClass.h"

namespace QV {

class UniString;

// A conversion pass: rewrites the string by its script, returns a status.
using ConversionPass = int (*)(UniString& text, std::int32_t argument);

inline constexpr std::uint32_t kConversionPassCount = 39;

// Pass numbers that the string code names itself.
enum ConversionPassNumber : std::int32_t {
  kTransliterateToLatinPass = 0,
  kTransliterateLatinToAsciiPass = 1,
  kRomanizeGreekPhoneticPass = 2,
  kRussianDiacriticPass = 5,
  kHebrewPass = 6,
  kHanziPinyinPass = 7,
  kHanziCantonesePass = 8,
  kKanaPass = 9,
  kJapanesePass = 10,
  kJapaneseWithKanaPass = 11,
  kHangulSimplePass = 12,
  kHanjaPass = 13,
  kKoreanSimplePass = 14,
  kIndicPass = 15,
  kThaiPass = 16,
  kArabicPass = 17,
  kStripLatinDiacriticsPass = 18,
  kUkrainianPass = 24,
  kMacedonianPass = 26,
  kBulgarianPass = 30,
  kHangulPass = 34,
  kKoreanPass = 35,
  kThaiLettersPass = 37,
};

// The class bits of the scripts that pass 0 converts beyond pass 1: extended
// Latin outside Latin-1, Greek, Cyrillic, Hebrew, every ideograph set, kana
// and full-width forms, Hangul, Thai (and the two bits no character carries).
inline constexpr std::uint32_t kScriptPassBits = 0x5FFC;

// Trigger mask of each pass: the pass runs when the string's class flags
// share a bit with it.
inline constexpr std::array<std::uint32_t, kConversionPassCount> ConversionPassTriggers = {
    0x2FFF9,  // 0: extended Latin, every script, lower-case letters
    CC_LATIN_EXTENDED,                                 // 1
    CC_GREEK,                                          // 2
    CC_GREEK,                                          // 3
    CC_CYRILLIC,                                       // 4
    CC_CYRILLIC,                                       // 5
    CC_HEBREW,                                         // 6
    CC_HAN | CC_HAN_GROUP_A,                           // 7: 0xC0
    CC_HAN | CC_HAN_GROUP_B,                           // 8: 0x140
    CC_KANA,                                           // 9
    CC_HAN | CC_JAPANESE_SPECIFIC,                     // 10: 0x240
    CC_HAN | CC_JAPANESE_SPECIFIC | CC_KANA,           // 11: 0x640
    CC_HANGUL,                                         // 12
    CC_HAN | CC_HAN_GROUP_C,                           // 13: 0x1040
    CC_HAN | CC_HANGUL | CC_HAN_GROUP_C,               // 14: 0x1840
    CC_INDIC,                                          // 15
    CC_THAI,                                           // 16
    CC_ARABIC,                                         // 17
    CC_LATIN_DIACRITIC,                                // 18
    CC_LATIN_BEYOND_LATIN1,                            // 19
    CC_HAN | CC_JAPANESE_SPECIFIC | CC_KANA,           // 20: 0x640
    CC_KANA,                                           // 21
    CC_HAN | CC_JAPANESE_SPECIFIC | CC_KANA,           // 22: 0x640
    CC_HAN | CC_JAPANESE_SPECIFIC | CC_KANA,           // 23: 0x640
    CC_CYRILLIC,                                       // 24
    CC_CYRILLIC,                                       // 25
    CC_CYRILLIC,                                       // 26
    CC_CYRILLIC,                                       // 27
    CC_CYRILLIC,                                       // 28
    CC_CYRILLIC,                                       // 29
    CC_CYRILLIC,                                       // 30
    CC_CYRILLIC,                                       // 31
    CC_HANGUL,                                         // 32
    CC_HAN | CC_HANGUL | CC_HAN_GROUP_C,               // 33: 0x1840
    CC_HANGUL,                                         // 34
    CC_HANGUL,                                         // 35
    CC_HAN | CC_HANGUL | CC_HAN_GROUP_C,               // 36: 0x1840
    CC_THAI,                                           // 37
    CC_THAI,                                           // 38
};

// The passes by number, 0 to 38.
extern const std::array<ConversionPass, kConversionPassCount> ConversionPassTable;

// The Cyrillic pass of a country (a CountryIndex): 24 for UKR, 26 for MKD,
// 30 for BGR, the general scheme 5 for every other value.
std::int32_t CyrillicPassForCountry(std::int32_t country);

// Pass 0: full-width digits become ASCII digits (so that they never send
// Chinese text through the kana entry); then, when the flags hold a bit of
// kScriptPassBits, the country's walk
// over the script passes (UniString::RomanizeScripts), which for Japan reads
// ideographs as Japanese ("東京" gives "TOKYO", never pinyin); then pass 1
// with the country. The Japanese reader keeps full-width digits as digits:
// "銀座３丁目" with Japan gives "GINZA3 CHOME". Returns 0.
int TransliterateToLatin(UniString& text, std::int32_t country);

// Pass 14: pass 12, then pass 13, each through the dispatch (so each only
// when its own trigger is met). Returns 0.
int RomanizeKoreanSimple(UniString& text, std::int32_t argument);

// Pass 35: pass 34, then pass 13, each through the dispatch. Returns 0.
int RomanizeKorean(UniString& text, std::int32_t argument);

// Passes 15 and 17: change nothing, return 0.
int EmptyConversionPass(UniString& text, std::int32_t argument);

}  // namespace QV

#endif  // QV_TEXT_CONVERSIONPASSES_H
