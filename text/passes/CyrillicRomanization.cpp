// Cyrillic romanisation, conversion passes 4, 5 and 24 to 31 (see
// CyrillicRomanization.h).

#include "text/passes/CyrillicRomanization.h"

#include <array>
#include <cstdint>

#include "text/passes/RomanizationOutput.h"
#include "text/UniString.h"

namespace QV {

namespace {

// The columns of the letter table, one per romanisation.
enum Column : int {
  kRussianAscii,         // pass 4
  kRussianDiacritic,     // pass 5
  kUkrainianE,           // pass 24
  kUkrainianYe,          // pass 25
  kMacedonianAscii,      // pass 26
  kMacedonianDiacritic,  // pass 27
  kBelarusianE,          // pass 28
  kBelarusianYe,         // pass 29
  kBulgarian,            // passes 30 and 31
  kColumnCount
};

// The form of each capital letter in each romanisation (the small letter
// gives the same letters in small case). nullptr: the letter is kept
// unchanged; the empty text: it is dropped. The forms that depend on the
// context are applied before the table: pass 4 Е and Ё at a word start,
// pass 24 Ї at a word start, pass 30 Ъ in БЪЛГАРИЯ and Я after И.
struct CyrillicLetter {
  char16_t capital;
  const char16_t* forms[kColumnCount];
};

constexpr CyrillicLetter kLetters[] = {
    {0x0410, {u"A", u"A", u"A", u"A", u"A", u"A", u"A", u"A", u"A"}},  // А
    {0x0411, {u"B", u"B", u"B", u"B", u"B", u"B", u"B", u"B", u"B"}},  // Б
    {0x0412, {u"V", u"V", u"V", u"V", u"V", u"V", u"V", u"V", u"V"}},  // В
    {0x0413, {u"G", u"G", u"H", u"H", u"G", u"G", u"H", u"H", u"G"}},  // Г
    {0x0490, {nullptr, nullptr, u"G", u"G", nullptr, nullptr, u"G", u"G", nullptr}},  // Ґ
    {0x0414, {u"D", u"D", u"D", u"D", u"D", u"D", u"D", u"D", u"D"}},  // Д
    {0x0415, {u"E", u"E", u"E", u"YE", u"E", u"E", u"E", u"YE", u"E"}},  // Е
    {0x0401, {u"\u00CB", u"\u00CB", u"YO", u"YO", nullptr, nullptr, u"YO", u"YO", nullptr}},  // Ё
    {0x0404, {nullptr, nullptr, u"YE", u"YE", nullptr, nullptr, nullptr, nullptr, nullptr}},  // Є
    {0x0416, {u"ZH", u"\u017D", u"ZH", u"ZH", u"ZH", u"\u017D", u"ZH", u"ZH", u"ZH"}},  // Ж
    {0x0417, {u"Z", u"Z", u"Z", u"Z", u"Z", u"Z", u"Z", u"Z", u"Z"}},  // З
    {0x0405, {nullptr, nullptr, nullptr, nullptr, u"DZ", u"DZ", nullptr, nullptr, nullptr}},  // Ѕ
    {0x0418, {u"I", u"I", u"Y", u"Y", u"I", u"I", u"I", u"I", u"I"}},  // И
    {0x0406, {nullptr, nullptr, u"I", u"I", nullptr, nullptr, nullptr, nullptr, nullptr}},  // І
    {0x0407, {nullptr, nullptr, u"I", u"JI", nullptr, nullptr, nullptr, nullptr, nullptr}},  // Ї
    {0x0419, {u"Y", u"J", u"J", u"Y", nullptr, nullptr, u"Y", u"Y", u"Y"}},  // Й
    {0x0408, {nullptr, nullptr, nullptr, nullptr, u"J", u"J", nullptr, nullptr, nullptr}},  // Ј
    {0x041A, {u"K", u"K", u"K", u"K", u"K", u"K", u"K", u"K", u"K"}},  // К
    {0x041B, {u"L", u"L", u"L", u"L", u"L", u"L", u"L", u"L", u"L"}},  // Л
    {0x0409, {nullptr, nullptr, nullptr, nullptr, u"LJ", u"LJ", nullptr, nullptr, nullptr}},  // Љ
    {0x041C, {u"M", u"M", u"M", u"M", u"M", u"M", u"M", u"M", u"M"}},  // М
    {0x041D, {u"N", u"N", u"N", u"N", u"N", u"N", u"N", u"N", u"N"}},  // Н
    {0x040A, {nullptr, nullptr, nullptr, nullptr, u"NJ", u"NJ", nullptr, nullptr, nullptr}},  // Њ
    {0x041E, {u"O", u"O", u"O", u"O", u"O", u"O", u"O", u"O", u"O"}},  // О
    {0x041F, {u"P", u"P", u"P", u"P", u"P", u"P", u"P", u"P", u"P"}},  // П
    {0x0420, {u"R", u"R", u"R", u"R", u"R", u"R", u"R", u"R", u"R"}},  // Р
    {0x0421, {u"S", u"S", u"S", u"S", u"S", u"S", u"S", u"S", u"S"}},  // С
    {0x0422, {u"T", u"T", u"T", u"T", u"T", u"T", u"T", u"T", u"T"}},  // Т
    {0x040C, {nullptr, nullptr, nullptr, nullptr, u"KJ", u"K", nullptr, nullptr, nullptr}},  // Ќ
    {0x0403, {nullptr, nullptr, nullptr, nullptr, u"GJ", u"G", nullptr, nullptr, nullptr}},  // Ѓ
    {0x0423, {u"U", u"U", u"U", u"U", u"U", u"U", u"U", u"U", u"U"}},  // У
    {0x040E, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, u"W", u"W", nullptr}},  // Ў
    {0x0424, {u"F", u"F", u"F", u"F", u"F", u"F", u"F", u"F", u"F"}},  // Ф
    {0x0425, {u"KH", u"H", u"KH", u"KH", u"H", u"H", u"KH", u"KH", u"H"}},  // Х
    {0x0426, {u"TS", u"C", u"TS", u"TS", u"C", u"C", u"TS", u"TS", u"TS"}},  // Ц
    {0x0427, {u"CH", u"\u010C", u"CH", u"CH", u"CH", u"\u010C", u"CH", u"CH", u"CH"}},  // Ч
    {0x040F, {nullptr, nullptr, nullptr, nullptr, u"DJ", u"D\u017D", nullptr, nullptr, nullptr}},  // Џ
    {0x0428, {u"SH", u"\u0160", u"SH", u"SH", u"SH", u"\u0160", u"SH", u"SH", u"SH"}},  // Ш
    {0x0429, {u"SHCH", u"\u015C", u"SCH", u"SHCH", nullptr, nullptr, nullptr, nullptr, u"SHT"}},  // Щ
    {0x042A, {u"\"", u"\"", u"\"", u"\"", nullptr, nullptr, nullptr, nullptr, u"A"}},  // Ъ
    {0x042B, {u"Y", u"Y", u"Y", u"Y", nullptr, nullptr, u"Y", u"Y", nullptr}},  // Ы
    {0x042C, {u"'", u"", u"", u"'", nullptr, nullptr, u"'", u"'", u"Y"}},  // Ь
    {0x042D, {u"E", u"\u00C8", u"E", u"E", nullptr, nullptr, u"E", u"E", u"E"}},  // Э
    {0x042E, {u"YU", u"\u00DB", u"YU", u"YU", nullptr, nullptr, u"YU", u"YU", u"YU"}},  // Ю
    {0x042F, {u"YA", u"\u00C2", u"YA", u"YA", nullptr, nullptr, u"YA", u"YA", u"YA"}},  // Я
};

constexpr int kNoLetter = -1;

// Row of each capital U+0400-U+042F in kLetters, kNoLetter where none.
constexpr std::array<int, 0x30> kRowOfCapital = [] {
  std::array<int, 0x30> rows{};
  for (int& r : rows) r = kNoLetter;
  for (int k = 0; k < static_cast<int>(sizeof kLetters / sizeof kLetters[0]); ++k) {
    if (kLetters[k].capital < 0x0430) rows[kLetters[k].capital - 0x0400] = k;
  }
  return rows;
}();

constexpr int kRowOfGheUpturn = [] {
  for (int k = 0; k < static_cast<int>(sizeof kLetters / sizeof kLetters[0]); ++k) {
    if (kLetters[k].capital == 0x0490) return k;
  }
  return kNoLetter;
}();

// The capital of a Cyrillic letter of the table's range, or 0.
char16_t CapitalOf(char16_t u) {
  if (u >= 0x0400 && u <= 0x042F) return u;
  if (u >= 0x0430 && u <= 0x044F) return static_cast<char16_t>(u - 0x20);
  if (u >= 0x0450 && u <= 0x045F) return static_cast<char16_t>(u - 0x50);
  if (u == 0x0490 || u == 0x0491) return 0x0490;
  return 0;
}

const CyrillicLetter* LetterOf(char16_t u) {
  const char16_t capital = CapitalOf(u);
  if (capital == 0) return nullptr;
  const int row = capital == 0x0490 ? kRowOfGheUpturn : kRowOfCapital[capital - 0x0400];
  return row == kNoLetter ? nullptr : &kLetters[row];
}

bool IsCyrillic(char16_t u) { return u >= 0x0400 && u <= 0x04F9; }

// The six letters that follow Ъ in БЪЛГАРИЯ.
bool SpellsBulgaria(const char16_t* in, std::uint32_t n, std::uint32_t i) {
  static constexpr char16_t kRest[] = {0x041B, 0x0413, 0x0410, 0x0420, 0x0418, 0x042F};
  if (i == 0 || CapitalOf(in[i - 1]) != 0x0411 || n - i < 7) return false;
  for (std::uint32_t k = 0; k < 6; ++k) {
    if (CapitalOf(in[i + 1 + k]) != kRest[k]) return false;
  }
  return true;
}

// The form of the letter at i for `column`, the context rules applied first;
// nullptr when the letter is kept.
const char16_t* FormAt(const char16_t* in, std::uint32_t n, std::uint32_t i, Column column,
                       const CyrillicLetter& letter) {
  const bool wordStart = i == 0 || in[i - 1] == u' ' || in[i - 1] == u'-';
  const char16_t next = i + 1 < n ? in[i + 1] : char16_t{0};
  switch (column) {
    case kRussianAscii:
      if (letter.capital == 0x0415) return wordStart ? u"YE" : u"E";
      if (letter.capital == 0x0401) return wordStart ? u"Y\u00CB" : u"\u00CB";
      break;
    case kUkrainianE:
      if (letter.capital == 0x0407) return wordStart ? u"YI" : u"I";
      break;
    case kBulgarian:
      if (letter.capital == 0x042A && SpellsBulgaria(in, n, i)) return u"U";
      if (letter.capital == 0x042F && i > 0 && CapitalOf(in[i - 1]) == 0x0418 && !IsCyrillic(next)) {
        return u"A";
      }
      break;
    default:
      break;
  }
  return letter.forms[column];
}

int Romanize(UniString& text, Column column) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 0;
  const std::uint64_t factor = column == kRussianDiacritic ? 1 : 4;
  const bool quoteToDouble =
      column == kBelarusianE || column == kBelarusianYe || column == kBulgarian;
  RomanizationOutput out(text, factor * n);
  const char16_t* in = text.GetUnits();
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = in[i];
    if (u == 0x2019 && quoteToDouble) {
      out.Put(u'"');
      continue;
    }
    const CyrillicLetter* letter = LetterOf(u);
    const char16_t* form = letter == nullptr ? nullptr : FormAt(in, n, i, column, *letter);
    if (form == nullptr) {
      out.Put(u);
      continue;
    }
    const bool lower = IsLowerCaseUnit(u);
    const bool restLower = lower || (i + 1 < n && IsLowerCaseUnit(in[i + 1]));
    PutCased(out, form, lower, restLower);
  }
  return out.Install();
}

}  // namespace

int RomanizeRussianAscii(UniString& text, std::int32_t /*argument*/) {
  return Romanize(text, kRussianAscii);
}
int RomanizeRussianDiacritic(UniString& text, std::int32_t /*argument*/) {
  return Romanize(text, kRussianDiacritic);
}
int RomanizeUkrainianE(UniString& text, std::int32_t /*argument*/) {
  return Romanize(text, kUkrainianE);
}
int RomanizeUkrainianYe(UniString& text, std::int32_t /*argument*/) {
  return Romanize(text, kUkrainianYe);
}
int RomanizeMacedonianAscii(UniString& text, std::int32_t /*argument*/) {
  return Romanize(text, kMacedonianAscii);
}
int RomanizeMacedonianDiacritic(UniString& text, std::int32_t /*argument*/) {
  return Romanize(text, kMacedonianDiacritic);
}
int RomanizeBelarusianE(UniString& text, std::int32_t /*argument*/) {
  return Romanize(text, kBelarusianE);
}
int RomanizeBelarusianYe(UniString& text, std::int32_t /*argument*/) {
  return Romanize(text, kBelarusianYe);
}
int RomanizeBulgarian(UniString& text, std::int32_t /*argument*/) {
  return Romanize(text, kBulgarian);
}

}  // namespace QV
