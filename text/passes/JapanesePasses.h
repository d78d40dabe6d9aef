// The Japanese conversion passes 9-11 and 20-23 and their two readers.
//
//     pass  9 RomanizeKana             kana to romaji with macrons
//     pass 10, 11 RomanizeJapanese     read as katakana, then pass 9's step
//     pass 20 ReadJapaneseAsKatakana   read as katakana only
//     pass 21 RomanizeKanaPlain        kana to romaji, long vowels spelled
//     pass 22 RomanizeJapanesePlain    read as katakana, then pass 21's step
//     pass 23 RomanizeJapaneseAddress  pass 10 with blanks between read word
//                                      pairs and hyphenated suffixes
//
// 東京都: pass 10 "TŌKYŌTO", pass 22 "TOUKYOUTO", pass 20 "トウキョウト",
// pass 23 "TŌKYŌ-TO"; とうきょう: pass 9 "TŌKYŌ", pass 21 "TOUKYOU".
//
// The readers replace each dictionary word (JapaneseReadingDictionary) by
// its katakana reading, segmenting the text with two windows of at most 53
// characters: A from the current position, B right after A's word (or on its
// last character, when the two readings may share it). Characters no word
// covers stay as they are, a single ideograph that is no word comes back in
// romaji. Full-width digits are read as the ASCII digits they are, and a
// variant form of a character (﨑, 髙) as its standard form (崎, 高).
//
// Thread-safety: read-only tables; each call touches only its string.

#ifndef QV_TEXT_PASSES_JAPANESEPASSES_H
#define QV_TEXT_PASSES_JAPANESEPASSES_H

#include <cstdint>

namespace QV {

class UniString;

// The text replaced by its readings (kana first folded to full-width
// katakana); a final イチ of a text ending in 市 becomes シ. Returns 0.
int JapaneseToKatakana(UniString& text);
// As JapaneseToKatakana; with `spaced` a blank follows each emitted pair of
// readings.
int JapaneseToKatakanaSpaced(UniString& text, bool spaced);

// Every variant form of a character in `text` (﨑, 髙) becomes its standard
// form (崎, 高), the one the readers read; true when one did.
bool FoldVariantForms(UniString& text);

int RomanizeKana(UniString& text, std::int32_t argument);
int RomanizeJapanese(UniString& text, std::int32_t argument);
int ReadJapaneseAsKatakana(UniString& text, std::int32_t argument);
int RomanizeKanaPlain(UniString& text, std::int32_t argument);
int RomanizeJapanesePlain(UniString& text, std::int32_t argument);
int RomanizeJapaneseAddress(UniString& text, std::int32_t argument);

}  // namespace QV

#endif  // QV_TEXT_PASSES_JAPANESEPASSES_H
