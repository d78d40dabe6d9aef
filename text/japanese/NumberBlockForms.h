// The number, block and building forms of Japanese address elements:
// hyphenated romaji suffixes, DAI ordinals, romaji building words in
// English, Kanji numerals as digits, and sub-building words and floors in
// Latin form.
//
//     JapaneseNormalizer::HyphenateRomajiSuffixes(s);   // "1 CHOME" -> "1-CHOME"
//     JapaneseNormalizer::ReplaceDaiOrdinals(s);        // " DAI 3 " -> " 3RD "
//
// With `toReference` false, ConvertNumerals and RomanizeSubBuilding expect
// text already in reference form (as the tables are); with it set they write
// the references (filter pass 1) and decode them afterwards.
//
// Thread-safety: reads the table set only; touches only its text.

#ifndef QV_TEXT_JAPANESE_NUMBERBLOCKFORMS_H
#define QV_TEXT_JAPANESE_NUMBERBLOCKFORMS_H

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {
namespace JapaneseNormalizer {

// Suffix words after a blank (SHI, KEN, FU, DO, TO, GUN, KU, CHOME, ...) and
// house-number markers after a digit get a hyphen; SHIMA, JIMA, MACHI,
// MURA, CHI, CHO, CHOU and SON lose theirs.
void HyphenateRomajiSuffixes(UniString& text);
// " DAI n " (n from 1 to 10) as the English ordinal " nTH ".
void ReplaceDaiOrdinals(UniString& text);
// Romaji building and compass words as English words; 151 for an empty
// text, 155 when a conversion changed the length, else 0.
int NormalizeBuildingRomaji(ZBRL::Allocator* allocator, UniString& text);
// Kanji numerals and full-width digits of whole words as ASCII digits.
UniString& ConvertNumerals(ZBRL::Allocator* allocator, UniString& text, bool toReference);
// Numerals, building words, floors, brackets and punctuation of a
// sub-building text in Latin form; 151, 155 or 0 as above.
int RomanizeSubBuilding(ZBRL::Allocator* allocator, UniString& text, bool toReference);

}  // namespace JapaneseNormalizer
}  // namespace QV

#endif  // QV_TEXT_JAPANESE_NUMBERBLOCKFORMS_H
