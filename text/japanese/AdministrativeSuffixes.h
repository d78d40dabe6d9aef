// The administrative suffixes of romanised Japanese area names written in
// their hyphenated form, and the suffix tests of the Japanese readings.
//
//     JapaneseNormalizer::NormalizeAdministrativeSuffixes(s, true, false);
//     // "SAPPOROSHI" -> "SAPPORO-SHI ", "OSAKAFU" -> "OSAKA-FU ",
//     // "HOKKAIDŌ SAPPORO" -> "HOKKAI-DŌ SAPPORO"
//
// Texts are upper-case romaji; comparisons are exact. A rewritten suffix is
// a hyphen, the suffix word and a blank.
//
// Thread-safety: reads constants only; touches only its text.

#ifndef QV_TEXT_JAPANESE_ADMINISTRATIVESUFFIXES_H
#define QV_TEXT_JAPANESE_ADMINISTRATIVESUFFIXES_H

#include "text/UniString.h"

namespace QV {
namespace JapaneseNormalizer {

// Trims the text, spaces its numbers, rewrites the mid-text forms "DŌ ",
// "CHŌ ", "TŌKYŌTO " and "NI-SHI", then rewrites at most one final suffix
// word (FU, KEN, SHI with `city`, GUN, KU with `ward`, CHO, CHOU, CHŌ,
// MACHI, SON, MURA, and the TO of Tokyo). A text of at most one character
// is left as it is.
void NormalizeAdministrativeSuffixes(UniString& text, bool city, bool ward);

// The text ends with the city ideograph 市.
bool EndsWithKanjiShi(const UniString& text);
// The text ends with the ward ideograph 区.
bool EndsWithKanjiKu(const UniString& text);
// A final katakana イチ (a 市 read as a word) becomes the city suffix シ.
void ReplaceTrailingIchiByShi(UniString& text);

}  // namespace JapaneseNormalizer
}  // namespace QV

#endif  // QV_TEXT_JAPANESE_ADMINISTRATIVESUFFIXES_H
