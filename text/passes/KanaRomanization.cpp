// Kana to romaji (see KanaRomanization.h).

#include "text/passes/KanaRomanization.h"

#include <cstdint>

#include "text/japanese/FullWidthKatakana.h"
#include "text/passes/RomanizationOutput.h"
#include "text/UniString.h"

namespace QV {

namespace {

// Letters of the kana codes 1-90 (U+30A1-U+30FA); the sokuon (35) has its
// own rule.
constexpr const char* kRomaji[91] = {
    "",                                                     // 0
    "a",  "a",  "i",  "i",  "u",  "u",  "e",  "e",  "o",  "o",  // ァ-オ
    "ka", "ga", "ki", "gi", "ku", "gu", "ke", "ge", "ko", "go",  // カ-ゴ
    "sa", "za", "shi", "ji", "su", "zu", "se", "ze", "so", "zo",  // サ-ゾ
    "ta", "da", "chi", "ji", "", "tsu", "zu", "te", "de", "to", "do",  // タ-ド
    "na", "ni", "nu", "ne", "no",                             // ナ-ノ
    "ha", "ba", "pa", "hi", "bi", "pi", "fu", "bu", "pu",     // ハ-プ
    "he", "be", "pe", "ho", "bo", "po",                       // ヘ-ポ
    "ma", "mi", "mu", "me", "mo",                             // マ-モ
    "ya", "ya", "yu", "yu", "yo", "yo",                       // ャ-ヨ
    "ra", "ri", "ru", "re", "ro",                             // ラ-ロ
    "wa", "wa", "wi", "we", "wo", "n", "vu", "ka", "ke",      // ヮ-ヶ
    "va", "vi", "ve", "vo"};                                  // ヷ-ヺ

// Kana codes are offsets from U+3040 or U+30A0, so a syllable has one code in both scripts: U+30C3
// minus U+30A0 is 35, and U+30F3 minus U+30A0 is 83. Both have their own rules and are handled
// before the letter table is read.
constexpr std::uint32_t kSokuon = 35;
constexpr std::uint32_t kN = 83;

enum Script { kNone, kHiragana, kKatakana, kHalfWidth };

bool IsKanaUnit(char16_t u) {
  return (u >= 0x3041 && u <= 0x309E) || (u >= 0x30A1 && u <= 0x30FE) ||
         (u >= 0xFF61 && u <= 0xFF9F);
}

bool IsHiraganaUnit(char16_t u) {
  return (u >= 0x3041 && u <= 0x309A) || u == 0x309D || u == 0x309E;
}

// A kana syllable read at one position: its code (voiced through a
// half-width mark), the units it takes and its script.
struct Syllable {
  std::uint32_t code = 0;
  // Stays 0 together with the code when nothing was read, so a caller must test the code before
  // advancing by it, or its loop would stand still.
  std::uint32_t units = 0;
  Script script = kNone;
};

class Reader {
 public:
  Reader(const char16_t* u, std::uint32_t n) : m_u(u), m_n(n) {}

  // Gives 0 past the end, so the rules can look ahead without testing the length. A 0 unit lies in
  // no kana range and ends a look-ahead as any non-kana does.
  char16_t At(std::uint32_t i) const { return i < m_n ? m_u[i] : 0; }

  // The syllable at i; code 0 when the unit is not a kana with letters or
  // the sokuon (the long mark and the marks have their own rules).
  Syllable Read(std::uint32_t i) const {
    Syllable s;
    const char16_t u = At(i);
    if (u >= 0x3041 && u <= 0x3096) {
      s = {static_cast<std::uint32_t>(u - 0x3040), 1, kHiragana};
    } else if (u >= 0x30A1 && u <= 0x30FA) {
      s = {static_cast<std::uint32_t>(u - 0x30A0), 1, kKatakana};
    } else if (u >= 0xFF66 && u <= 0xFF9D && u != 0xFF70) {
      s = {s_aucHalfWidthKanaCodes[u - 0xFF66], 1, kHalfWidth};
      // A half-width kana takes a following mark into its syllable when
      // it has the voiced (g, z, d, b rows) or semi-voiced (p row) form.
      const char16_t mark = At(i + 1);
      if ((mark == 0xFF9E || mark == 0xFF9F) && s.code >= 11 && s.code <= 62) {
        const std::uint32_t voiced = VoicedKanaCode(s.code, mark == 0xFF9F);
        // A mark that yields no voiced form stays outside the syllable. KanaToRomaji then meets it
        // as a unit of its own with code 0 and writes nothing for it.
        if (voiced != 0) {
          s.code = voiced;
          s.units = 2;
        }
      }
    }
    return s;
  }

 private:
  const char16_t* m_u;
  std::uint32_t m_n;
};

bool IsContractingCode(std::uint32_t c) {
  switch (c) {
    case 13: case 14: case 23: case 24: case 33: case 43: case 50: case 51: case 52:
    case 63: case 74:
      return true;
    default:
      return false;
  }
}

const char* ContractedStem(std::uint32_t c) {
  switch (c) {
    case 13: return "ky";
    case 14: return "gy";
    case 23: return "sh";
    case 24: return "j";
    case 33: return "ch";
    case 43: return "ny";
    case 50: return "hy";
    case 51: return "by";
    case 52: return "py";
    case 63: return "my";
    // Stands for code 74, the one remaining code that IsContractingCode admits; call this only
    // after that test.
    default: return "ry";
  }
}

bool IsSmallY(std::uint32_t c) { return c == 67 || c == 69 || c == 71; }
bool IsUKana(std::uint32_t c) { return c == 5 || c == 6; }
bool IsOKana(std::uint32_t c) { return c == 9 || c == 10; }
bool IsVowelKana(std::uint32_t c) { return c >= 1 && c <= 10; }
bool IsYKana(std::uint32_t c) { return c >= 67 && c <= 72; }

// Syllables in o that a following u-kana lengthens.
bool LengthensBeforeU(std::uint32_t c) {
  switch (c) {
    case 9: case 10: case 19: case 20: case 29: case 30: case 40: case 41: case 46:
    case 59: case 60: case 61: case 66: case 71: case 72: case 77:
      return true;
    default:
      return false;
  }
}

// Gives 0 for whatever is not a plain vowel, a macron letter included. The long-mark rule relies
// on that to ignore a mark with no vowel to lengthen.
char16_t Macron(char16_t vowel) {
  switch (vowel) {
    case u'a': return 0x0101;
    case u'e': return 0x0113;
    case u'i': return 0x012B;
    case u'o': return 0x014D;
    case u'u': return 0x016B;
    default: return 0;
  }
}

// Writes the letters of a syllable whose last letter is a long vowel.
void PutLong(RomanizationOutput& out, const char* stem, char16_t vowel, std::uint8_t mode) {
  out.PutAscii(stem);
  if (mode == 1) {
    out.Put(Macron(vowel));
  } else {
    out.Put(vowel);
    // A long o is spelled with u, as in kana: the stem "ky" with o gives "kyou", while "ky" with u
    // gives "kyuu".
    out.Put(vowel == u'o' ? u'u' : vowel);
  }
}

// The stem of a syllable's letters without its final vowel ("k" of "ko").
void PutStem(RomanizationOutput& out, const char* letters) {
  // Testing the letter after the current one stops the copy before the vowel: "ko" gives "k", and
  // a bare "o" gives nothing, so the long-vowel rules also work for syllables without a consonant.
  for (; letters[0] != 0 && letters[1] != 0; ++letters) out.Put(static_cast<char16_t>(*letters));
}

// The consonant letter that a sokuon doubles before the syllable at i
// (0: none).
char SokuonLetter(const Reader& r, std::uint32_t i, std::uint32_t n) {
  const char16_t u = r.At(i);
  // A sokuon, a kana and a separate mark take three units, so in a shorter text no mark can follow
  // the kana.
  const bool farLook = n >= 3;
  if (u >= 0xFF66 && u <= 0xFF9D) {
    const std::uint32_t c = s_aucHalfWidthKanaCodes[u - 0xFF66];
    const char16_t mark = farLook ? r.At(i + 1) : 0;
    const bool voiced = mark == 0xFF9E;
    const bool semi = mark == 0xFF9F;
    if (c >= 11 && c <= 19) return voiced ? 'g' : 'k';
    if (c >= 21 && c <= 29) return voiced ? 'z' : 's';
    if (c >= 31 && c <= 40) return voiced ? 'd' : 't';
    if (c >= 47 && c <= 59) return voiced ? 'b' : semi ? 'p' : 'h';
    if (c >= 62 && c <= 66) return 'm';
    if (c >= 67 && c <= 72) return 'y';
    if (c >= 73 && c <= 77) return 'r';
    if (c == 79 && voiced) return 'w';
    return 0;
  }
  std::uint32_t c = 0;
  if (u >= 0x3041 && u <= 0x3096) c = u - 0x3040;
  else if (u >= 0x30A1 && u <= 0x30FA) c = u - 0x30A0;
  if (c == 0) return 0;
  switch (c) {
    case 11: case 13: case 15: case 17: case 19: return 'k';
    case 12: case 14: case 16: case 18: case 20: return 'g';
    case 21: case 23: case 25: case 27: case 29: return 's';
    case 22: case 24: case 26: case 28: case 30: return 'z';
    // Code 33 is written "chi" but doubles as t, so まっちゃ becomes "matcha".
    case 31: case 33: case 36: case 38: case 40: return 't';
    case 32: case 34: case 37: case 39: case 41: return 'd';
    case 48: case 51: case 54: case 57: case 60: return 'b';
    case 49: case 52: case 55: case 58: case 61: return 'p';
    case 47: case 50: case 53: case 56: case 59:
      return farLook && r.At(i + 1) == 0x309C ? 'p' : 0;
    case 79: return 'w';
    default: break;
  }
  if (c >= 62 && c <= 66) return 'm';
  if (c >= 67 && c <= 72) return 'y';
  if (c >= 73 && c <= 77) return 'r';
  return 0;
}

// The blank that separates a kana from what was written before it.
bool NeedsBlankBefore(char16_t previous, char16_t current, const RomanizationOutput& out) {
  if (out.Size() == 0 || previous == u' ' || previous == u'(' || previous == u'-') return false;
  if (!IsKanaUnit(previous)) return true;
  // The input unit is compared, not the written one, because the output is Latin by now and no
  // longer shows the script: カ followed by か gives "ka ka".
  return IsHiraganaUnit(previous) != IsHiraganaUnit(current);
}

void DropTrailingBlank(RomanizationOutput& out) {
  if (out.Back() == u' ') out.DropLast(1);
}

}  // namespace

int KanaToRomaji(UniString& text, std::uint8_t mode) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 155;
  const char16_t* u = text.GetUnits();
  const Reader r(u, n);
  RomanizationOutput out(text, static_cast<std::uint64_t>(n) * (mode == 1 ? 4 : 8));
  std::uint32_t i = 0;
  // Each turn moves i past every unit its rule consumed, and at least one, so units taken by
  // look-ahead are not written again.
  while (i < n && !out.IsFull()) {
    const char16_t cur = u[i];
    const char16_t previous = i == 0 ? 0 : u[i - 1];
    // U+3097 to U+309A, the combining sound marks among them, are left out here and reach the
    // switch below, whose default copies them.
    if (IsKanaUnit(cur) && !(cur >= 0x3097 && cur <= 0x309A)) {
      if (NeedsBlankBefore(previous, cur, out)) out.Put(u' ');
      const Syllable s = r.Read(i);
      // Has to come before the code test, since Read gives the long mark code 0. In mode 1 a
      // second mark finds a macron letter and adds nothing; in mode 0 each mark repeats the vowel,
      // so ラーー gives "raaa".
      if (cur == 0x30FC || cur == 0xFF70) {
        const char16_t macron = Macron(out.Back());
        if (macron != 0) {
          if (mode == 1) out.ReplaceLast(macron);
          else out.Put(out.Back());
        }
        ++i;
        continue;
      }
      if (s.code == 0) {
        // Marks, iteration marks and half-width punctuation.
        switch (cur) {
          case 0x309D: case 0x309E: case 0x30FD: case 0x30FE: out.Put(u','); break;
          case 0x30FB: case 0xFF61: out.Put(u'.'); break;
          case 0xFF62: out.Put(u'['); break;
          case 0xFF63: out.Put(u']'); break;
          case 0xFF64: out.PutAscii(", "); break;
          case 0xFF65: out.Put(u' '); break;
          default: break;  // the sound marks give nothing
        }
        ++i;
        continue;
      }
      if (s.code == kSokuon) {
        // Only the doubled consonant is written; the next turn writes the kana itself. がっこう thus
        // goes "ga", "k", "kō" in mode 1. At the end of the text there is no kana to look at and
        // nothing is written.
        const char letter = SokuonLetter(r, i + 1, n);
        if (letter != 0) out.Put(static_cast<char16_t>(letter));
        ++i;
        continue;
      }
      if (s.code == kN) {
        const Syllable next = r.Read(i + 1);
        // The apostrophe keeps n apart from a vowel or y that would otherwise read as one syllable
        // with it: しんよう gives "shin'yō" in mode 1.
        const bool apostrophe = IsVowelKana(next.code) || IsYKana(next.code);
        out.PutAscii(apostrophe ? "n'" : "n");
        ++i;
        continue;
      }
      // Looking from s.units on, rather than one unit on, skips a half-width mark that Read
      // already merged into the syllable.
      const Syllable next = r.Read(i + s.units);
      if (IsContractingCode(s.code) && IsSmallY(next.code)) {
        const char vowel = next.code == 67 ? 'a' : next.code == 69 ? 'u' : 'o';
        const Syllable after = r.Read(i + s.units + next.units);
        std::uint32_t used = s.units + next.units;
        // A u-kana lengthens only the yu and yo forms: きょう takes three units and gives "kyō" or
        // "kyou". After ゃ the u-kana is left for the next turn.
        if (vowel != 'a' && IsUKana(after.code)) {
          PutLong(out, ContractedStem(s.code), static_cast<char16_t>(vowel), mode);
          used += after.units;
        } else {
          out.PutAscii(ContractedStem(s.code));
          out.Put(static_cast<char16_t>(vowel));
        }
        i += used;
        continue;
      }
      const char* letters = kRomaji[s.code];
      // Both kana are consumed together, so this is tested before the plain letters are written:
      // とう gives "t" and then "ō" in mode 1 or "ou" in mode 0. Code 16 ends in u and therefore
      // lengthens as u.
      if (IsUKana(next.code) && (LengthensBeforeU(s.code) || s.code == 16)) {
        PutStem(out, letters);
        PutLong(out, "", s.code == 16 ? u'u' : u'o', mode);
        i += s.units + next.units;
        continue;
      }
      if (IsOKana(next.code) &&
          (IsOKana(s.code) || s.code == 19 || (s.code == 41 && s.script != kHalfWidth))) {
        // お before an o-kana reads ō / ou; こ and ど read kō / koo, dō / doo.
        PutStem(out, letters);
        if (mode == 1 || IsOKana(s.code)) {
          PutLong(out, "", u'o', mode);
        } else {
          out.PutAscii("oo");
        }
        i += s.units + next.units;
        continue;
      }
      out.PutAscii(letters);
      i += s.units;
      continue;
    }
    switch (cur) {
      case u',': case 0x3001: case 0xFF0C: {
        DropTrailingBlank(out);
        out.Put(u',');
        const char16_t following = r.At(i + 1);
        // No blank is added at the end of the text, where At gives 0, or before a blank that will
        // be copied anyway.
        if (following != 0 && following != u' ') out.Put(u' ');
        break;
      }
      case u'.': case 0x3002:
        DropTrailingBlank(out);
        out.Put(u'.');
        break;
      case 0x3000: case 0x3003:
        if (out.Back() != u' ') out.Put(u' ');
        break;
      case 0x3007:
        out.Put(u'0');
        break;
      default:
        if (cur >= 0xFF00 && cur <= 0xFF5E) {
          if (IsKanaUnit(previous) && previous != u' ' && out.Back() != u' ') out.Put(u' ');
          // Full-width ASCII lies 0xFEE0 above plain ASCII: U+FF21 becomes 0x41, "A".
          out.Put(cur == 0xFF00 ? u' ' : static_cast<char16_t>(cur - 0xFEE0));
        } else {
          out.Put(cur);
        }
        break;
    }
    ++i;
  }
  return out.Install();
}

}  // namespace QV
