// The Latin transliteration passes 1, 18 and 19 (see LatinTransliteration.h).

#include "text/passes/LatinTransliteration.h"

#include <cstdint>

#include "text/passes/LatinBaseLetterData.h"
#include "text/passes/RomanizationOutput.h"
#include "text/UniString.h"

namespace QV {

namespace {

// The three private-use units that carry a base letter.
constexpr char16_t kPrivateUseLetterI = 0xE3A8;
constexpr char16_t kPrivateUseLetteri = 0xE535;
constexpr char16_t kPrivateUseLettery = 0xE77A;

// Countries whose texts read Â Ë Û as the transliteration of Cyrillic я ё ю:
// RUS, UKR, BLR, MKD, KAZ, BGR (and no country at all).
constexpr std::int32_t kCyrillicCountries[] = {182, 221, 27, 138, 111, 23};

bool ReadsCyrillicVowels(std::int32_t country) {
  if (country == 0) return true;
  for (std::int32_t c : kCyrillicCountries) {
    if (c == country) return true;
  }
  return false;
}

// Pass 1's forms of U+2000-U+206F: nullptr copies the unit, "" removes it.
constexpr const char* kPunctuationForms[0x70] = {
    " ",  " ",  " ",  " ",  " ",  " ",    " ",   " ",    // 2000
    " ",  " ",  " ",  "",   "",   "",     "",    "",     // 2008
    "-",  "-",  "-",  "-",  "-",  "-",    "|",   "_",    // 2010
    "'",  "'",  "'",  "'",  "\"", "\"",   "\"",  "\"",   // 2018
    "+",  "+",  "*",  "*",  ".",  ".",    ".",   ".",    // 2020
    "\n\r", "\n\r", "", "",  "",   "",     "",    " ",    // 2028
    "%%", "%",  "'",  "'",  "'",  "`",    "`",   "`",    // 2030
    "_",  "<",  ">",  "*",  "!!", "?!",   "^",   "_",    // 2038
    "^",  "_",  "*",  "*",  "/",  "[",    "]",   "??",   // 2040
    "?!", "!?", "7",  "P",  "<",  ">",    "*",   ";",    // 2048
    "=",  "*",  "./.", "~", "_",  "*",    "*",   "'",    // 2050
    "#",  "#",  ":",  "#",  "#",  ":",    ":",   " ",    // 2058
    "",   "",   "",   "",   nullptr, nullptr, nullptr, nullptr,  // 2060
    nullptr, nullptr, "",  "",  "",   "",     "",    "",     // 2068
};

// Pass 1's spelled-out forms. A capital marked `byNext` writes the letters
// after its first in lower case when the next input unit is a lower-case
// letter ("Müller" -> "Mueller", "MÜLLER" -> "MUELLER").
struct SpelledForm {
  char16_t unit;
  const char16_t* form;
  bool byNext;
};

// Entries must stay in ascending order of unit, because FindSpelledForm searches by halving. No
// form may be longer than four units, the room per input unit that TransliterateLatinToAscii asks
// for.
constexpr SpelledForm kSpelledForms[] = {
    {0x00C4, u"AE", true},  {0x00C5, u"AA", true},   {0x00C6, u"AE", true},
    {0x00D6, u"OE", true},  {0x00D8, u"OE", true},   {0x00DC, u"UE", true},
    {0x00DE, u"TH", true},  {0x00DF, u"ss", false},  {0x00E4, u"ae", false},
    {0x00E5, u"aa", false}, {0x00E6, u"ae", false},  {0x00F6, u"oe", false},
    {0x00F8, u"oe", false}, {0x00FC, u"ue", false},  {0x00FE, u"th", false},
    {0x010C, u"CH", true},  {0x010D, u"ch", false},  {0x0110, u"DJ", true},
    {0x0111, u"dj", false}, {0x0132, u"IJ", false},  {0x0133, u"ij", false},
    {0x0149, u"\u02BCn", false},
    {0x0152, u"OE", true},  {0x0153, u"oe", false},  {0x015C, u"SHCH", true},
    {0x015D, u"shch", false}, {0x0160, u"SH", true}, {0x0161, u"sh", false},
    {0x017D, u"ZH", true},  {0x017E, u"zh", false},  {0x01A2, u"OI", true},
    {0x01A3, u"oi", false}, {0x01C4, u"DZ", false},  {0x01C5, u"Dz", false},
    {0x01C6, u"dz", false}, {0x01C7, u"LJ", false},  {0x01C8, u"Lj", false},
    {0x01C9, u"lj", false}, {0x01CA, u"NJ", false},  {0x01CB, u"Nj", false},
    {0x01CC, u"nj", false}, {0x01E2, u"AE", true},   {0x01E3, u"ae", false},
    {0x01E6, u"GH", true},  {0x01E7, u"gh", false},  {0x01F1, u"DZ", false},
    {0x01F2, u"Dz", false}, {0x01F3, u"dz", false},  {0x01FC, u"AE", true},
    {0x01FD, u"ae", false}, {0x0222, u"OU", true},   {0x0223, u"ou", false},
    {0x1E9E, u"SS", false},
};

const SpelledForm* FindSpelledForm(char16_t u) {
  std::uint32_t lo = 0;
  std::uint32_t hi = sizeof(kSpelledForms) / sizeof(kSpelledForms[0]);
  while (lo < hi) {
    const std::uint32_t mid = (lo + hi) / 2;
    if (kSpelledForms[mid].unit < u) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // For a unit above the last entry, U+1E9E, lo ends at the table size, so the bound has to be
  // tested before the entry is read.
  return lo < sizeof(kSpelledForms) / sizeof(kSpelledForms[0]) && kSpelledForms[lo].unit == u
             ? &kSpelledForms[lo]
             : nullptr;
}

// The Cyrillic-country forms of Â Ë Û â ë û, or nullptr.
const char16_t* CyrillicVowelForm(char16_t u, bool& byNext) {
  // Capitals follow the case of the next letter. The flag is cleared again before the small
  // letters and so is also false when there is no form.
  byNext = true;
  switch (u) {
    case 0x00C2: return u"YA";
    case 0x00CB: return u"YO";
    case 0x00DB: return u"YU";
    default: break;
  }
  byNext = false;
  switch (u) {
    case 0x00E2: return u"ya";
    case 0x00EB: return u"yo";
    case 0x00FB: return u"yu";
    default: return nullptr;
  }
}

// Being in scope does not promise a replacement: for a private-use unit other than the three named
// above, LatinBaseLetter gives 0 and the callers copy the unit.
bool IsPassScope(char16_t u) {
  return (u >= 0x00C0 && u <= 0x02AC) || (u >= 0x1E00 && u <= 0x1EFF) ||
         (u >= 0xE000 && u <= 0xF8FF);
}

// Passes 18 and 19: one unit for one unit, in a block of `limitPerUnit`
// units per input unit.
void ReduceLetters(UniString& text, std::uint32_t limitPerUnit, bool keepLatin1) {
  // The source units stay readable during the loop because the output goes to its own block and
  // only Install replaces the string's buffer.
  const char16_t* in = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  RomanizationOutput out(text, std::uint64_t{limitPerUnit} * n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = in[i];
    char16_t base = 0;
    if (IsPassScope(u) && !(keepLatin1 && ((u >= 0x00C0 && u <= 0x00FE) || u == 0x0178))) {
      base = LatinBaseLetter(u);
    }
    out.Put(base != 0 ? base : u);
  }
  out.Install();
}

}  // namespace

char16_t LatinBaseLetter(char16_t unit) {
  // The dash means "no base letter", both as the start value for units outside the ranges and for
  // any such entry of the two tables; it turns into 0 on return.
  char c = '-';
  if (unit >= 0x00C0 && unit <= 0x02AC) {
    c = kLatinBaseLetters00C0[unit - 0x00C0];
  } else if (unit >= 0x1E00 && unit <= 0x1EFF) {
    c = kLatinBaseLetters1E00[unit - 0x1E00];
  } else if (unit == kPrivateUseLetterI) {
    c = 'I';
  } else if (unit == kPrivateUseLetteri) {
    c = 'i';
  } else if (unit == kPrivateUseLettery) {
    c = 'y';
  }
  return c == '-' ? 0 : static_cast<char16_t>(c);
}

int TransliterateLatinToAscii(UniString& text, std::int32_t country) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 0;
  const char16_t* in = text.GetUnits();
  // Scans the leading units that need no change, so plain text costs no allocation. A U+0000 unit
  // also ends the scan and sends the text through the full rebuild.
  std::uint32_t i = 0;
  while (i < n && in[i] >= 0x0001 && in[i] <= 0x00BF) ++i;
  if (i == n) return 0;

  // At most four units for one (a punctuation form or "SHCH").
  RomanizationOutput out(text, std::uint64_t{4} * n);
  for (std::uint32_t k = 0; k < i; ++k) out.Put(in[k]);
  const bool cyrillic = ReadsCyrillicVowels(country);

  // Writes a form; with `byNext`, the letters after the first follow the
  // case of the next input unit.
  auto writeForm = [&](const char16_t* form, bool byNext, std::uint32_t at) {
    // The bound is tested before the next unit is read, so a capital at the end of the text keeps
    // its whole form: "Ü" gives "UE", while "Übung" gives "Uebung".
    PutCased(out, form, false, byNext && at + 1 < n && IsLowerCaseUnit(in[at + 1]));
  };

  for (; i < n; ++i) {
    const char16_t u = in[i];
    // Punctuation has to come first, since IsPassScope excludes it and the next test would copy
    // it.
    if ((u >= 0x2000 && u <= 0x206F) || u == 0x30FB) {
      const char* form = u == 0x30FB ? "." : kPunctuationForms[u - 0x2000];
      if (form == nullptr) {
        out.Put(u);
      } else {
        // An empty form writes nothing, which removes units such as U+200B; U+2014 becomes "-".
        out.PutAscii(form);
      }
      continue;
    }
    if (!IsPassScope(u)) {
      out.Put(u);
      continue;
    }
    // Spelled forms and Cyrillic vowels must be tried before LatinBaseLetter, which can give one
    // letter only: "ß" becomes "ss" here but "s" in pass 18. The two lists share no unit, so their
    // own order does not matter.
    if (const SpelledForm* s = FindSpelledForm(u)) {
      writeForm(s->form, s->byNext, i);
      continue;
    }
    bool byNext = false;
    const char16_t* vowel = cyrillic ? CyrillicVowelForm(u, byNext) : nullptr;
    if (vowel != nullptr) {
      writeForm(vowel, byNext, i);
      continue;
    }
    const char16_t base = LatinBaseLetter(u);
    out.Put(base != 0 ? base : u);
  }
  return out.Install();
}

int StripLatinDiacritics(UniString& text, std::int32_t /*argument*/) {
  ReduceLetters(text, 1, false);
  return 0;
}

int ReduceToLatin1(UniString& text, std::int32_t /*argument*/) {
  ReduceLetters(text, 2, true);
  return 0;
}

// Takes ownership of a buffer filled by a pass. It must come from this string's own allocator and
// be given with its true capacity, since both serve to free it when a later buffer is installed.
// Pointers from an earlier GetUnits call must not be used afterwards.
void UniString::InstallPassBuffer(char16_t* buffer, std::uint32_t capacity,
                                  std::uint32_t unitLength) {
  ZBRL::Allocator* allocator = GetAllocator();
  // The old block is freed with its old capacity, so this has to run before m_capacity changes. An
  // inline buffer did not come from the allocator and is left alone.
  if (!UsesInlineBuffer()) allocator->Free(m_buffer, m_capacity);
  m_allocator = allocator;
  m_buffer = buffer;
  m_capacity = capacity;
  // The character count moves by the change in units: 6 characters in 7 units, rewritten to 9
  // units, become 8. The signed 64-bit sum lets a negative result be seen and set to 0 instead of
  // wrapping. m_unitLength must still hold the old value here.
  const std::int64_t charLength = static_cast<std::int64_t>(m_charLength) +
                                  static_cast<std::int64_t>(unitLength) -
                                  static_cast<std::int64_t>(m_unitLength);
  m_charLength = static_cast<std::uint32_t>(charLength < 0 ? 0 : charLength);
  m_unitLength = unitLength;
}

}  // namespace QV
