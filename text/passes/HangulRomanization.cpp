// Hangul romanisation, conversion passes 12, 32, 33, 34 and 36, and the
// hyphen rules (see HangulRomanization.h).

#include "text/passes/HangulRomanization.h"

#include <cstdint>
#include <initializer_list>

#include "text/CharClass.h"
#include "text/passes/ConversionPasses.h"
#include "text/passes/RomanizationOutput.h"
#include "text/UniString.h"

namespace QV {

namespace {

constexpr char16_t kFirstSyllable = 0xAC00;
constexpr char16_t kLastSyllable = 0xD7A3;

bool IsSyllable(char16_t u) { return u >= kFirstSyllable && u <= kLastSyllable; }

// The parts of a syllable: initial 0-18, vowel 0-20, final 0-27 (0: none).
struct Syllable {
  int initial;
  int vowel;
  int final;
};

Syllable Split(char16_t u) {
  const int s = u - kFirstSyllable;
  return {s / 588, (s % 588) / 28, s % 28};
}

// Letters of pass 12 (the silent initial ㅇ writes nothing).
constexpr const char* kSimpleInitials[19] = {"G",  "GG", "N", "D", "DD", "R", "M",
                                             "B",  "BB", "S", "SS", "",  "J", "JJ",
                                             "C",  "K",  "T", "P",  "H"};
constexpr const char* kSimpleVowels[21] = {"A",  "AE", "YA", "YAE", "EO", "E",  "YEO",
                                           "YE", "O",  "WA", "WAE", "OE", "YO", "U",
                                           "WEO", "WE", "WI", "YU", "EU",  "YI", "I"};

// Letters of pass 34.
constexpr const char* kInitials[19] = {"G", "KK", "N", "D",  "TT", "R", "M", "B", "PP", "S",
                                       "SS", "",  "J", "JJ", "CH", "K", "T", "P", "H"};
constexpr const char* kVowels[21] = {"A",  "AE", "YA", "YAE", "EO", "E",  "YEO",
                                     "YE", "O",  "WA", "WAE", "OE", "YO", "U",
                                     "WO", "WE", "WI", "YU",  "EU", "UI", "I"};
constexpr const char* kFinals[28] = {"",  "G",  "KK", "KS", "N",  "NJ", "NH", "D",  "L",  "LG",
                                     "LM", "LB", "LS", "LT", "LP", "LH", "M",  "B",  "BS", "S",
                                     "SS", "NG", "J",  "CH", "K",  "T",  "P",  "H"};

// Row of HangulAssimilationTable for each initial 0-18.
constexpr int kRowOfInitial[19] = {1, 14, 2, 3, 15, 4, 5, 6, 16, 7, 17, 0, 8, 18, 9, 10, 11, 12, 13};

// Column of HangulAssimilationTable for each final 0-27, -1 for none.
int ColumnOfFinal(int final) {
  switch (final) {
    case 1: return 0;    // ㄱ
    case 7: return 1;    // ㄷ
    case 17: return 2;   // ㅂ
    case 21: return 3;   // ㅇ
    case 8: return 4;    // ㄹ
    default: return -1;
  }
}

// The frame of passes 12 and 34: eight units of room per input unit, the
// loop, then the class flags recomputed and the result upper-cased.
template <typename Loop>
int RomanizeSyllables(UniString& text, Loop loop) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 0;
  RomanizationOutput out(text, std::uint64_t{8} * n);
  loop(text.GetUnits(), n, out);
  return out.InstallUpperCase();
}

// The last character of the text as a code point, 0 for an empty text.
std::uint32_t LastCharacter(const UniString& text) {
  const std::uint32_t length = text.GetCharLength();
  return length == 0 ? 0 : text.CodePointAt(static_cast<std::int32_t>(length) - 1);
}

// Letters of a suffix's romanisation, 0 for a character that is no suffix.
std::int32_t SuffixLetters(std::uint32_t last, bool withFinals) {
  switch (last) {
    case 0xAC00: case 0xAD6C: case 0xB3C4: case 0xB85C: case 0xB9AC: case 0xC2DC:  // 가구도로리시
      return 2;
    case 0xAD70: case 0xAE38: case 0xC74D:  // 군 길 읍
      return withFinals ? 3 : 2;
    case 0xB3D9:  // 동
      return withFinals ? 4 : 2;
    case 0xBA74:  // 면
      return withFinals ? 5 : 4;
    default:
      return 0;
  }
}

void ApplyHyphenRules(UniString& text, std::uint32_t last, bool withFinals) {
  HyphenateSiGu(text);
  if (last != 0) HyphenateKoreanSuffix(text, last, withFinals);
}

}  // namespace

const char* const HangulAssimilationTable[kHangulAssimilationRows][kHangulAssimilationColumns] = {
    // ㄱ      ㄷ      ㅂ      ㅇ       ㄹ      final / following initial
    {"G", "D", "B", "NG", "R"},                 // ㅇ (silent)
    {"KG", "TG", "PG", "NGG", "LG"},            // ㄱ
    {"KN", "TN", "PN", "NGN", "LN"},            // ㄴ
    {"KD", "TD", "PD", "NGD", "LD"},            // ㄷ
    {"KR", "TR", "PR", "NGR", "LL"},            // ㄹ
    {"KM", "TM", "PM", "NGM", "LM"},            // ㅁ
    {"KB", "TB", "PB", "NGB", "LB"},            // ㅂ
    {"KS", "TS", "PS", "NGS", "LS"},            // ㅅ
    {"KJ", "TJ", "PJ", "NGJ", "LJ"},            // ㅈ
    {"KCH", "TCH", "PCH", "NGCH", "LCH"},       // ㅊ
    {"KK", "TK", "PK", "NGK", "LK"},            // ㅋ
    {"KT", "TT", "PT", "NGT", "LT"},            // ㅌ
    {"KP", "TP", "PP", "NGP", "LP"},            // ㅍ
    {"KH", "TH", "PH", "NGH", "LH"},            // ㅎ
    {"KKK", "TKK", "PKK", "NGKK", "LKK"},       // ㄲ
    {"KTT", "TTT", "PTT", "NGTT", "LTT"},       // ㄸ
    {"KPP", "TPP", "PPP", "NGPP", "LPP"},       // ㅃ
    {"KSS", "TSS", "PSS", "NGSS", "LSS"},       // ㅆ
    {"KJJ", "TJJ", "PJJ", "NGJJ", "LJJ"},       // ㅉ
    {"K", "T", "P", "NG", "L"},                 // end of word
};

int HangulAssimilationRow(char16_t leadingJamo) {
  if (leadingJamo == 0) return kHangulEndOfWordRow;
  if (leadingJamo < 0x1100 || leadingJamo > 0x1112) return -1;
  return kRowOfInitial[leadingJamo - 0x1100];
}

int HangulAssimilationColumn(char16_t trailingJamo) {
  if (trailingJamo < 0x11A8 || trailingJamo > 0x11C2) return -1;
  return ColumnOfFinal(trailingJamo - 0x11A7);
}

int RomanizeHangulSimple(UniString& text, std::int32_t /*argument*/) {
  return RomanizeSyllables(text, [](const char16_t* in, std::uint32_t n, RomanizationOutput& out) {
    for (std::uint32_t i = 0; i < n; ++i) {
      if (!IsSyllable(in[i])) {
        out.Put(in[i]);
        continue;
      }
      const Syllable s = Split(in[i]);
      out.PutAscii(kSimpleInitials[s.initial]);
      out.PutAscii(kSimpleVowels[s.vowel]);
    }
  });
}

int RomanizeHangul(UniString& text, std::int32_t /*argument*/) {
  return RomanizeSyllables(text, [](const char16_t* in, std::uint32_t n, RomanizationOutput& out) {
    int previousColumn = -1;          // column of the previous syllable's final
    std::uint32_t previousLetters = 0;  // letters that final wrote
    for (std::uint32_t i = 0; i < n; ++i) {
      if (!IsSyllable(in[i])) {
        out.Put(in[i]);
        previousColumn = -1;
        continue;
      }
      const Syllable s = Split(in[i]);
      const char* initial = kInitials[s.initial];
      if (previousColumn >= 0) {
        // The previous final and this initial are written as one cluster.
        out.DropLast(previousLetters);
        initial = HangulAssimilationTable[kRowOfInitial[s.initial]][previousColumn];
      }
      const int column = ColumnOfFinal(s.final);
      const char* final = kFinals[s.final];
      if (column >= 0 && (i + 1 == n || IsWhiteSpaceCodePoint(in[i + 1]))) {
        final = HangulAssimilationTable[kHangulEndOfWordRow][column];
      }
      out.PutAscii(initial);
      out.PutAscii(kVowels[s.vowel]);
      previousLetters = out.PutAscii(final);
      previousColumn = column;
    }
  });
}

void HyphenateSiGu(UniString& text) {
  if (text.GetCharLength() <= 3) return;
  const std::int32_t at = text.FindAscii("SI", 0);
  if (at >= 1 && text.EndsWithAscii("GU")) text.InsertAsciiN("-", at, 1);
}

void HyphenateKoreanSuffix(UniString& text, std::uint32_t last, bool withFinals) {
  const std::int32_t letters = SuffixLetters(last, withFinals);
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  if (letters == 0 || length <= letters) return;
  text.InsertAsciiN("-", length - letters, 1);
}

int RomanizeHangulSimpleHyphenated(UniString& text, std::int32_t /*argument*/) {
  const std::uint32_t last = LastCharacter(text);
  const int status = RomanizeHangulSimple(text, 0);
  ApplyHyphenRules(text, last, false);
  return status;
}

int RomanizeKoreanSimpleHyphenated(UniString& text, std::int32_t /*argument*/) {
  const std::uint32_t last = LastCharacter(text);
  RomanizeKoreanSimple(text, 0);
  ApplyHyphenRules(text, last, false);
  return 0;
}

int RomanizeKoreanHyphenated(UniString& text, std::int32_t /*argument*/) {
  const std::uint32_t last = LastCharacter(text);
  RomanizeKorean(text, 0);
  ApplyHyphenRules(text, last, true);
  return 0;
}

UniString DecomposeFirstHangulSyllable(const UniString& text) {
  if (text.IsEmpty() || !IsSyllable(text.GetUnits()[0])) return UniString(text);
  const Syllable s = Split(text.GetUnits()[0]);
  char16_t jamo[3] = {static_cast<char16_t>(0x1100 + s.initial),
                      static_cast<char16_t>(0x1161 + s.vowel),
                      static_cast<char16_t>(0x11A7 + s.final)};
  return UniString::ConstructFromUnitsCountedWithAllocator(text.GetAllocator(), jamo,
                                                           s.final == 0 ? 2 : 3);
}

UniString RomanizeFirstHangulSyllable(const UniString& text) {
  if (text.IsEmpty() || !IsSyllable(text.GetUnits()[0])) return UniString(text);
  const Syllable s = Split(text.GetUnits()[0]);
  UniString result(text.GetAllocator());
  for (const char* part : {kInitials[s.initial], kVowels[s.vowel], kFinals[s.final]}) {
    result.AppendAscii(part);
    result.AppendAscii(" ");
  }
  return result;
}

}  // namespace QV
