#include "text/passes/HanziRomanization.h"

#include "text/passes/CjkCharClassifier.h"
#include "text/passes/HanziReadingTable.h"
#include "text/passes/HanziSpacingTable.h"
#include "text/passes/RomanizationOutput.h"
#include "text/tables/HanziWordDictionary.h"

namespace QV {
namespace {

constexpr char16_t kUDiaeresis = 0x00FC;

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// A bounded unit buffer: what does not fit is dropped.
struct UnitSink {
  char16_t* units;
  std::uint32_t room;
  std::uint32_t size = 0;
  void Put(char16_t u) {
    if (size < room) units[size++] = u;
  }
};

// The vowel with a tone mark: tone 1 macron, 2 acute, 3 caron, 4 grave.
char16_t MarkedVowel(char16_t vowel, int mark) {
  static constexpr char16_t kMarked[6][4] = {
      {0x0101, 0x00E1, 0x01CE, 0x00E0},  // a
      {0x0113, 0x00E9, 0x011B, 0x00E8},  // e
      {0x012B, 0x00ED, 0x01D0, 0x00EC},  // i
      {0x014D, 0x00F3, 0x01D2, 0x00F2},  // o
      {0x016B, 0x00FA, 0x01D4, 0x00F9},  // u
      {0x01D6, 0x01D8, 0x01DA, 0x01DC},  // u with diaeresis
  };
  int row;
  switch (vowel) {
    case u'a': row = 0; break;
    case u'e': row = 1; break;
    case u'i': row = 2; break;
    case u'o': row = 3; break;
    case u'u': row = 4; break;
    case kUDiaeresis: row = 5; break;
    default: return vowel;
  }
  return mark >= 1 && mark <= 4 ? kMarked[row][mark - 1] : vowel;
}

// The letter of a syllable that carries the pinyin tone mark: an a always,
// an e unless an a came before, an i or an o unless an a or e did, a u unless
// an a, e or o did, a u with diaeresis unless an a, e, o or i did. -1: none.
int PinyinMarkPosition(const char16_t* letters, int n) {
  int at = -1;
  bool a = false, e = false, i = false, o = false;
  for (int k = 0; k < n; ++k) {
    switch (letters[k]) {
      case u'a': at = k; a = true; break;
      case u'e': if (!a) at = k; e = true; break;
      case u'i': if (!a && !e) at = k; i = true; break;
      case u'o': if (!a && !e) at = k; o = true; break;
      case u'u': if (!a && !e && !o) at = k; break;
      case kUDiaeresis: if (!a && !e && !o && !i) at = k; break;
      default: break;
    }
  }
  return at;
}

// As PinyinMarkPosition for Jyutping: an a always, an e unless an a came
// before, an i unless an a or e did, an o unless an a, e or i did, a u
// unless an a, e, i or o did.
int JyutpingMarkPosition(const char16_t* letters, int n) {
  int at = -1;
  bool a = false, e = false, i = false, o = false;
  for (int k = 0; k < n; ++k) {
    switch (letters[k]) {
      case u'a': at = k; a = true; break;
      case u'e': if (!a) at = k; e = true; break;
      case u'i': if (!a && !e) at = k; i = true; break;
      case u'o': if (!a && !e && !i) at = k; o = true; break;
      case u'u': if (!a && !e && !i && !o) at = k; break;
      default: break;
    }
  }
  return at;
}

constexpr int kMaxSyllable = 16;

// Writes the syllables of an ASCII reading (the byte 0xFC for u with
// diaeresis, a tone digit after each syllable), each with its tone mark.
// `byteAt(k)` gives the reading's byte k, 0 at its end.
template <typename ByteAt, typename Put>
void PutPinyinSyllables(ByteAt byteAt, Put put) {
  char16_t letters[kMaxSyllable];
  int n = 0;
  for (std::uint32_t k = 0;; ++k) {
    const std::uint8_t b = byteAt(k);
    if (b == 0 || (b >= '1' && b <= '5')) {
      const int at = b == 0 ? -1 : PinyinMarkPosition(letters, n);
      for (int j = 0; j < n; ++j) put(j == at ? MarkedVowel(letters[j], b - '0') : letters[j]);
      n = 0;
      if (b == 0) return;
      continue;
    }
    if (n < kMaxSyllable) letters[n++] = static_cast<char16_t>(b);
  }
}

// Writes a Jyutping reading ("hoeng1") with its tone mark: tones 1 and 5 a
// macron, 2 and 6 an acute, 3 a caron, 4 a grave accent.
void PutJyutping(const char* reading, RomanizationOutput& out) {
  static constexpr int kMark[7] = {0, 1, 2, 3, 4, 1, 2};
  char16_t letters[kMaxSyllable];
  int n = 0, tone = 0;
  for (const char* p = reading; *p != 0; ++p) {
    if (*p >= '1' && *p <= '6') {
      tone = *p - '0';
    } else if (n < kMaxSyllable) {
      letters[n++] = static_cast<char16_t>(static_cast<unsigned char>(*p));
    }
  }
  const int at = JyutpingMarkPosition(letters, n);
  for (int j = 0; j < n; ++j) out.Put(j == at ? MarkedVowel(letters[j], kMark[tone]) : letters[j]);
}

// What both passes write for the ideographic zero, the CJK brackets and
// quotation marks, and the full-width forms; any other unit is kept.
char16_t CjkMarkToAscii(char16_t c) {
  if (c == 0x3007) return u'0';
  if ((c >= 0x3008 && c <= 0x3011) || (c >= 0x3014 && c <= 0x3017) ||
      (c >= 0x301D && c <= 0x301F)) {
    return u'"';
  }
  if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char16_t>(c - 0xFEE0);
  return c;
}

// Installs the result. A supplementary character read as letters, or a
// surrogate pair left as it was, changes the character count otherwise than
// the unit count, so the lengths are counted from the units.
int InstallCounted(RomanizationOutput& out, UniString& text) {
  const int status = out.Install();
  text.RecomputeLengthsAndFlags();
  return status;
}

}  // namespace

std::uint32_t AppendHanziReading(const char16_t* units, std::size_t count, std::size_t at,
                                 char16_t* out, std::uint32_t room) {
  UnitSink sink{out, room};
  if (at >= count) return 0;
  const char16_t c = units[at];
  std::uint16_t number = HanziReadingNumberOf(c);
  if (c == 0x53A6 && at + 1 < count && units[at + 1] == 0x95E8) number = HanziReadingXiaNumber;
  if (number != 0) {
    const char* reading = HanziReadingTexts[number];
    PutPinyinSyllables([reading](std::uint32_t k) { return static_cast<std::uint8_t>(reading[k]); },
                       [&sink](char16_t u) { sink.Put(u); });
    return sink.size;
  }
  switch (c) {
    case 0x3000:
    case 0x3003:
      sink.Put(u' ');
      break;
    case 0x3001:
    case 0xFF0C:
      sink.Put(u',');
      if (at + 1 < count && units[at + 1] != u' ') sink.Put(u' ');
      break;
    case 0x3002:
      sink.Put(u'.');
      break;
    default:
      sink.Put(CjkMarkToAscii(c));
      break;
  }
  return sink.size;
}

int RomanizeHanziPinyin(UniString& text, std::int32_t /*argument*/) {
  return RomanizeHanzi(text, HanziWordDictionary::Builtin());
}

int RomanizeHanzi(UniString& text, const HanziWordDictionary& dictionary) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  RomanizationOutput out(text, 8ull * n);
  // One item: a dictionary word of at most 23 characters, each read in at
  // most six letters, or a special reading of the same size.
  char16_t item[8 * HanziWordDictionary::kMaxWordLength];
  constexpr std::uint32_t kItemRoom = sizeof item / sizeof item[0];
  bool first = true;
  std::uint32_t previous = 0;
  for (std::uint32_t i = 0; i < n;) {
    const char16_t c = units[i];
    if (IsHighSurrogate(c) && i + 1 < n && IsLowSurrogate(units[i + 1])) {
      // A character above U+FFFF: written without a space, sub-class 0.
      if (c == 0xD841) {
        out.PutUnits(u"si\u00E0n");
      } else if (c == 0xD843) {
        out.PutUnits(u"m\u00E8ng");
      } else {
        out.Put(c);
        out.Put(units[i + 1]);
      }
      previous = 0;
      first = false;
      i += 2;
      continue;
    }
    UnitSink sink{item, kItemRoom};
    std::uint32_t cls = 0;
    std::uint32_t consumed = 1;
    if (CjkCharClassifier::BlockOfUnit(c) == CjkCharClassifier::kHanziBlock) {
      std::uint32_t length = 0, entry = 0;
      dictionary.FindLongest(units + i, n - i, length, entry);
      if (length != 0) {
        const std::uint32_t offset = dictionary.ReadingOffset(entry);
        if (offset != 0) {
          PutPinyinSyllables(
              [&dictionary, offset](std::uint32_t k) {
                return k > 0xFFFF ? std::uint8_t{0} : dictionary.ReadingByte(offset + k);
              },
              [&sink](char16_t u) { sink.Put(u); });
        } else {
          for (std::uint32_t k = 0; k < length; ++k) {
            sink.size += AppendHanziReading(units, n, i + k, item + sink.size, kItemRoom - sink.size);
          }
        }
        cls = 4;
        consumed = length;
      }
      if (sink.size == 0) {
        sink.size = AppendHanziReading(units, n, i, item, kItemRoom);
        cls = 5;
        consumed = 1;
      }
      // 麿, which has no reading, becomes a space.
      if (sink.size == 1 && item[0] == 0x9EBF) item[0] = u' ';
    } else {
      sink.Put(CjkCharClassifier::MapUnit(c, cls));
      if (cls >= CjkCharClassifier::kSubClassCount) cls = 0;
    }
    if (!first && HanziSpacingKeepsSpace(previous, cls)) out.Put(u' ');
    for (std::uint32_t k = 0; k < sink.size; ++k) out.Put(item[k]);
    previous = cls;
    first = false;
    i += consumed;
  }
  return InstallCounted(out, text);
}

int RomanizeHanziCantonese(UniString& text, std::int32_t /*argument*/) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::uint32_t endingSpaces = 0;
  while (endingSpaces < n && units[n - 1 - endingSpaces] == u' ') ++endingSpaces;
  RomanizationOutput out(text, 8ull * n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t c = units[i];
    const char16_t next = i + 1 < n ? units[i + 1] : 0;
    if (c >= 0x4E00 && c <= 0xFA0D) {
      const char* reading = CantoneseReadingOf(c);
      if (reading != nullptr) {
        if (out.Back() == u' ') {
          const char lead = reading[0];
          const bool vowel = lead == 'a' || lead == 'e' || lead == 'o';
          if (vowel || (lead == 'g' && out.Size() >= 2 && out.At(out.Size() - 2) == u'n')) {
            out.ReplaceLast(u'\'');
          }
        }
        PutJyutping(reading, out);
        out.Put(u' ');
      } else if ((c == 0xD841 || c == 0xD843) && IsLowSurrogate(next)) {
        out.PutUnits(c == 0xD841 ? u"s\u01D0n" : u"m\u0101ng");
        ++i;
      } else {
        out.Put(c);
      }
      continue;
    }
    switch (c) {
      case 0x3000:
      case 0x3003:
        if (out.Back() != u' ') out.Put(u' ');
        break;
      case 0x3001:
      case 0xFF0C:
        if (out.Back() == u' ') out.DropLast(1);
        out.Put(u',');
        if (next != 0 && next != u' ') out.Put(u' ');
        break;
      case 0x3002:
        if (out.Back() == u' ') out.DropLast(1);
        out.Put(u'.');
        break;
      default:
        out.Put(CjkMarkToAscii(c));
        break;
    }
  }
  std::uint32_t outSpaces = 0;
  while (outSpaces < out.Size() && out.At(out.Size() - 1 - outSpaces) == u' ') ++outSpaces;
  if (outSpaces > endingSpaces) out.DropLast(outSpaces - endingSpaces);
  return InstallCounted(out, text);
}

}  // namespace QV
