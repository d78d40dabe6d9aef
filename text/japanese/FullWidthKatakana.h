// ConvertToFullWidthKatakana: kana text folded to full-width katakana with
// the sound marks composed into the kana, the form in which Japanese words
// are compared with reference data and keyword lists.
//
//     UniString kana = ConvertToFullWidthKatakana(allocator, text);
//     // ｶﾞ (U+FF76 U+FF9E) -> ガ (U+30AC); う゛ (U+3046 U+309B) -> ヴ (U+30F4)
//
// Kana codes name a full-width katakana by its distance from U+30A0: 1-90 for
// U+30A1-U+30FA, 91 the prolonged sound mark, 92 U+30A0; a hiragana takes
// the code of the katakana of the same sound.
//
// JapaneseNormalizer::EncodeKanaRun writes one run of kana as a list of kana
// codes into a TextCursorBuffer: entries of three units (code, end offset,
// 0), ended by three zero units.
//
// Thread-safety: constant tables only.

#ifndef QV_TEXT_JAPANESE_FULLWIDTHKATAKANA_H
#define QV_TEXT_JAPANESE_FULLWIDTHKATAKANA_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/TextCursorBuffer.h"
#include "text/UniString.h"

namespace QV {

// The kana code of U+FF66 + i for i in 0..55 (NFKC of the half-width form);
// the entry of U+FF70 is 0 (it folds to code 91).
extern const std::uint8_t s_aucHalfWidthKanaCodes[56];

inline constexpr std::uint32_t kKanaCodeLongMark = 91;
inline constexpr std::uint32_t kKanaCodeDoubleHyphen = 92;

// The kana code of `cp`, 0 when it has none.
std::uint32_t KanaCodeOf(std::uint32_t cp);

// The kana code of the voiced (semiVoiced false) or semi-voiced form of the
// kana `code`, 0 when it has none.
std::uint32_t VoicedKanaCode(std::uint32_t code, bool semiVoiced);

// The kana code `code` with the sound mark `next` composed into it: its
// voiced form after U+309B/U+FF9E, its semi-voiced form after U+309C/U+FF9F;
// 0 when `next` is no mark or the kana has no such form.
std::uint32_t ComposedKanaCode(std::uint32_t code, std::uint32_t next);

// The text on `allocator` with hiragana and half-width katakana written as
// full-width katakana, U+FF70 as U+30FC, and a voiced or semi-voiced sound
// mark (U+309B/U+FF9E, U+309C/U+FF9F) composed into the kana before it when
// that kana has the form; every other character, an uncomposed mark
// included, is copied unchanged.
UniString ConvertToFullWidthKatakana(ZBRL::Allocator* allocator, const UniString& text);

namespace JapaneseNormalizer {

// The kana-code list of the run of kana that begins at character `start` of
// `source`, written from the stream's position (its start mark) onwards;
// mark A is the list's cursor. The run is the characters from `start` in
// U+3041-U+309E, U+30A1-U+30FE and U+FF66-U+FF9F; room for one entry per
// character and the end entry is made first. Each entry holds the code of a
// kana, with a following sound mark composed into it as
// ConvertToFullWidthKatakana does (the mark then belongs to the entry), and
// the number of characters from `start` through the last one it took. A
// character of the run without a kana code (U+30FB, an iteration mark, a
// lone sound mark) ends the list early. Mark A is left on the end entry.
// A `start` at or past the end of the text, or negative, gives the end
// entry alone. Returns 0.
//
//     U+30AB U+309B U+30AD at 0 -> (12, 2) (13, 3) (0, 0)
int EncodeKanaRun(const UniString& source, std::int32_t start, TextCursorBuffer& stream);

}  // namespace JapaneseNormalizer

}  // namespace QV

#endif  // QV_TEXT_JAPANESE_FULLWIDTHKATAKANA_H
