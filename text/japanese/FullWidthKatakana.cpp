// Kana folding to full-width katakana (see FullWidthKatakana.h).

#include "text/japanese/FullWidthKatakana.h"

namespace QV {

// Codes of the full-width katakana U+30F2, U+30A1 ... U+30F3 that U+FF66 to
// U+FF9D decompose to.
const std::uint8_t s_aucHalfWidthKanaCodes[56] = {
    82, 1,  3,  5,  7,  9,  67, 69, 71, 35, 0,  2,  4,  6,  8,  10, 11, 13, 15,
    17, 19, 21, 23, 25, 27, 29, 31, 33, 36, 38, 40, 42, 43, 44, 45, 46, 47, 50,
    53, 56, 59, 62, 63, 64, 65, 66, 68, 70, 72, 73, 74, 75, 76, 77, 79, 83};

namespace {

// Voicing of the codes 11 (カ) to 62 (マ): 1 the next code is voiced, 2 the
// next is voiced and the one after semi-voiced, 0 none.
constexpr std::uint8_t s_aucKanaVoicing[52] = {
    1, 0, 1, 0, 1, 0, 1, 0, 1, 0,   // カ ガ キ ギ ク グ ケ ゲ コ ゴ
    1, 0, 1, 0, 1, 0, 1, 0, 1, 0,   // サ ... ゾ
    1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0,  // タ ダ チ ヂ ッ ツ ヅ テ デ ト ド
    0, 0, 0, 0, 0,                  // ナ ニ ヌ ネ ノ
    2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0,  // ハ バ パ ... ホ ボ ポ
    0};                             // マ

bool IsVoicedMark(std::uint32_t cp) { return cp == 0x309B || cp == 0xFF9E; }
bool IsSemiVoicedMark(std::uint32_t cp) { return cp == 0x309C || cp == 0xFF9F; }

// The characters a kana run takes in: kana, sound marks, iteration marks,
// U+30FB and the half-width forms.
bool InKanaRun(std::uint32_t cp) {
  return (cp >= 0x3041 && cp <= 0x309E) || (cp >= 0x30A1 && cp <= 0x30FE) ||
         (cp >= 0xFF66 && cp <= 0xFF9F);
}

}  // namespace

std::uint32_t KanaCodeOf(std::uint32_t cp) {
  if (cp >= 0x3041 && cp <= 0x3096) return cp - 0x3040;
  if (cp >= 0x30A1 && cp <= 0x30FA) return cp - 0x30A0;
  if (cp >= 0xFF66 && cp <= 0xFF9D && cp != 0xFF70) return s_aucHalfWidthKanaCodes[cp - 0xFF66];
  if (cp == 0x30FC || cp == 0xFF70) return kKanaCodeLongMark;
  if (cp == 0x30A0) return kKanaCodeDoubleHyphen;
  return 0;
}

std::uint32_t VoicedKanaCode(std::uint32_t code, bool semiVoiced) {
  if (code >= 11 && code <= 62) {
    const std::uint8_t v = s_aucKanaVoicing[code - 11];
    if (semiVoiced) return v == 2 ? code + 2 : 0;
    return v != 0 ? code + 1 : 0;
  }
  if (semiVoiced) return 0;
  if (code == 6) return 84;                      // ウ -> ヴ
  if (code >= 79 && code <= 82) return code + 8;  // ワ ヰ ヱ ヲ -> ヷ ヸ ヹ ヺ
  return 0;
}

std::uint32_t ComposedKanaCode(std::uint32_t code, std::uint32_t next) {
  if (IsVoicedMark(next)) return VoicedKanaCode(code, false);
  if (IsSemiVoicedMark(next)) return VoicedKanaCode(code, true);
  return 0;
}

UniString ConvertToFullWidthKatakana(ZBRL::Allocator* allocator, const UniString& text) {
  UniString out(allocator);
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i < n;) {
    const std::uint32_t cp = text.CodePointAt(i);
    const std::uint32_t k = KanaCodeOf(cp);
    if (k == 0) {
      out.AppendCodePoint(cp);
      ++i;
      continue;
    }
    if (k == kKanaCodeLongMark || k == kKanaCodeDoubleHyphen) {
      out.AppendCodePoint(k == kKanaCodeLongMark ? 0x30FC : 0x30A0);
      ++i;
      continue;
    }
    const std::uint32_t folded = i + 1 < n ? ComposedKanaCode(k, text.CodePointAt(i + 1)) : 0;
    if (folded != 0) {
      out.AppendCodePoint(0x30A0 + folded);
      i += 2;
    } else {
      out.AppendCodePoint(0x30A0 + k);
      ++i;
    }
  }
  return out;
}

namespace JapaneseNormalizer {

int EncodeKanaRun(const UniString& source, std::int32_t start, TextCursorBuffer& stream) {
  const std::uint64_t first = stream.Position();
  stream.SetMarkA(first);
  const std::int32_t length = static_cast<std::int32_t>(source.GetCharLength());
  std::int32_t n = 0;
  if (start >= 0) {
    while (start + n < length && InKanaRun(source.CodePointAt(start + n))) ++n;
  }
  stream.EnsureRoomAt(first, 3 * static_cast<std::uint64_t>(n) + 3);
  // The storage may have moved: take its start only now.
  char16_t* data = stream.Begin();
  std::uint64_t cursor = first;
  for (std::int32_t j = 0; j < n; ++j) {
    std::uint32_t k = KanaCodeOf(source.CodePointAt(start + j));
    if (k == 0) break;
    if (k != kKanaCodeLongMark && k != kKanaCodeDoubleHyphen && start + j + 1 < length) {
      const std::uint32_t folded = ComposedKanaCode(k, source.CodePointAt(start + j + 1));
      if (folded != 0) {
        k = folded;
        ++j;
      }
    }
    // At most one entry per character of the run: the room made suffices.
    data[cursor] = static_cast<char16_t>(k);
    data[cursor + 1] = static_cast<char16_t>(j + 1);
    data[cursor + 2] = 0;
    cursor += 3;
    stream.SetMarkA(cursor);
  }
  data[cursor] = data[cursor + 1] = data[cursor + 2] = 0;
  return 0;
}

}  // namespace JapaneseNormalizer

}  // namespace QV
