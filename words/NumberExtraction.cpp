// The number parts of element texts, by country, and the word predicates
// the processors use beside them.

#include <string>
#include <string_view>

#include "refdata/NumberWordTables.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"
#include "words/VariantPatternBuilder.h"
#include "words/VariantPatternRows.h"
#include "words/VariantPatternTables.h"

namespace QV {

namespace {

using Text = std::u16string;
using View = std::u16string_view;

// ExtractTrailingNumber searches only this many rows of s_akusPorNumberWords, so the table must
// have at least ten.
constexpr std::size_t kRomanRows = 10;
constexpr char16_t kTaiwanLane = u'巷';

// The view borrows the string's units, so the string must outlive it and stay unchanged. A string
// without units gives an empty view.
View ViewOf(const UniString& s) {
  return s.GetUnits() == nullptr ? View() : View(s.GetUnits(), s.GetUnitLength());
}

UniString Make(View s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool StartsWithDigit(View s) { return !s.empty() && IsDigit(s.front()); }
bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// U+00FF itself still counts as Latin-1. Several extractors use this test to refuse a text or to
// choose another way of reading it.
bool HasCharAboveLatin1(View s) {
  for (char16_t c : s) {
    if (c > 0xFF) return true;
  }
  return false;
}

bool HasDigit(View s) {
  for (char16_t c : s) {
    if (IsDigit(c)) return true;
  }
  return false;
}

bool EqualsAscii(View s, const char* ascii) {
  std::size_t i = 0;
  for (; ascii[i] != '\0'; ++i) {
    if (i >= s.size() || s[i] != static_cast<unsigned char>(ascii[i])) return false;
  }
  return i == s.size();
}

Text Widen(const char* ascii) {
  Text out;
  for (const char* p = ascii; *p != '\0'; ++p) out += static_cast<char16_t>(*p);
  return out;
}

// The comparison form: dots and keyword separators to blanks, upper case,
// single blanks, trimmed.
// As Normalized, kept in the string (a short text then takes no heap).
UniString NormalizedString(View s) {
  // Callers that walk over the result keep this string in a local variable, because their views
  // point into it.
  UniString u = Make(s);
  u.NormalizeForCompare(false);
  return u;
}

Text Normalized(View s) { return Text(ViewOf(NormalizedString(s))); }

// The ASCII digits of a word; empty when it holds more than `limit` other
// characters (0: no limit).
Text DigitsOf(View word, std::uint32_t limit) {
  UniString source = Make(word);
  UniString digits;
  digits.AssignDigitsOf(source, limit);
  return Text(ViewOf(digits));
}

// The last character is always kept, so "007" becomes "7" and "000" becomes "0".
void StripLeadingZeros(Text& s) {
  std::size_t n = 0;
  while (n + 1 < s.size() && s[n] == u'0') ++n;
  s.erase(0, n);
}

// Takes the first blank-separated word off `rest` (and the blanks after it).
Text TakeFirstWord(View& rest) {
  while (!rest.empty() && rest.front() == u' ') rest.remove_prefix(1);
  // Without a blank, `blank` is npos and substr takes the whole rest, so the final word needs no
  // separate case.
  const std::size_t blank = rest.find(u' ');
  const Text word(rest.substr(0, blank));
  rest = blank == View::npos ? View() : rest.substr(blank);
  while (!rest.empty() && rest.front() == u' ') rest.remove_prefix(1);
  return word;
}

// A text that ends in a blank gives an empty last word.
View LastWord(View s) {
  const std::size_t blank = s.rfind(u' ');
  return blank == View::npos ? s : s.substr(blank + 1);
}

// Matching is exact and case-sensitive. `blockWordsOnly` leaves out the second table, so a word
// found only there is then no unit word.
bool IsUnitWord(View word, bool blockWordsOnly) {
  if (word.empty()) return false;
  for (View w : s_akusBraBlockWords) {
    if (word == w) return true;
  }
  return !blockWordsOnly && VariantPatternRows::FindRow(s_akusBraBlockWordPairs, word) != nullptr;
}

bool IsHighwayPrefix(View word) {
  for (View w : s_akusBraRoadPrefixes) {
    if (word == w) return true;
  }
  return false;
}

// Reads words from the end, skips those that do not begin with a digit until one does, and stops
// at the next such word after that. "5 MAIN 12B" gives "12". Digits of neighbouring number words
// are appended in reading order, last word first, so "X 12 34" gives "3412".
Text ExtractTrailingNumber(View text) {
  if (HasCharAboveLatin1(text)) return {};
  const UniString normalized = NormalizedString(text);
  View rest = ViewOf(normalized);
  Text result;
  while (!rest.empty()) {
    const std::size_t blank = rest.rfind(u' ');
    const View word = blank == View::npos ? rest : rest.substr(blank + 1);
    rest = blank == View::npos ? View() : rest.substr(0, blank);
    if (StartsWithDigit(word)) {
      result += DigitsOf(word, 0);
    } else if (!result.empty()) {
      break;
    }
  }
  if (!result.empty()) {
    StripLeadingZeros(result);
    return result;
  }
  // Reached only when no word began with a digit. The original text is used here, not the
  // normalized one, so the last word must match the table's own spelling and case.
  const View last = LastWord(text);
  for (std::size_t i = 0; i < kRomanRows; ++i) {
    if (last == s_akusPorNumberWords[i][2]) return Text(s_akusPorNumberWords[i][1]);
  }
  return {};
}

// Moves the first word of `rest` into `output`, completing a short letter
// designator with the number after it.
void TakeBrazilUnitNumber(View& rest, Text& output) {
  output = TakeFirstWord(rest);
  while (output.size() >= 2 && output.front() == u'0') output.erase(0, 1);
  // A text of three or more characters counts as the designator only if it holds a digit; a plain
  // word such as "CASA" leaves the output empty, although it has been taken off `rest`.
  if (output.size() >= 3) {
    if (!HasDigit(output)) output.clear();
    return;
  }
  // A short text is final when it already begins with a digit or when no number follows it.
  if (output.empty() || StartsWithDigit(output) || !StartsWithDigit(rest)) return;
  // One letter and the number after it form a single designator: "A 12 CASA" gives "A 12" and
  // leaves "CASA".
  if (output.size() == 1) {
    output += u' ';
    output += TakeFirstWord(rest);
    return;
  }
  // A two-character text is read ahead on a copy, so `rest` stays untouched if nothing follows the
  // number. "LT 05 CASA" gives "05" and leaves "CASA", while "LT 05" keeps "LT" and leaves "05".
  View after = rest;
  const Text next = TakeFirstWord(after);
  if (after.empty()) return;  // fewer than two words
  rest = after;
  if (!StartsWithDigit(after)) output = next;
}

void ExtractNumbersBrazil(View text, Text& first, Text& second) {
  const UniString normalized = NormalizedString(text);
  View rest = ViewOf(normalized);
  // The loop needs a blank in `rest`, so a unit word is examined only when something follows it.
  // The last single word is handled after the loop.
  while (rest.find(u' ') != View::npos) {
    Text w = TakeFirstWord(rest);
    if (w.size() > 1 && w.back() == u'.') w.pop_back();
    // This unit name has two words, so the next word is joined on before the table lookup.
    if (w == u"AREA") w += u' ' + TakeFirstWord(rest);
    if (IsUnitWord(w, false) && w != u"QE" && w != u"QI") {
      // Two unit words in a row count as one designator: the second is skipped so that the number
      // after it is read. The copy keeps `rest` in place when the next word is not a unit word.
      View peek = rest;
      if (IsUnitWord(TakeFirstWord(peek), false)) rest = peek;
      // `first` is still empty if the earlier unit word gave no number, and the next unit word
      // then fills it. Once it is filled, the next unit word supplies `second` and ends the
      // search.
      if (!first.empty()) {
        TakeBrazilUnitNumber(rest, second);
        return;
      }
      TakeBrazilUnitNumber(rest, first);
    } else if (IsHighwayPrefix(w) && StartsWithDigit(rest)) {
      // A number after a highway prefix goes to the first free output and ends the search,
      // whatever follows.
      TakeBrazilUnitNumber(rest, first.empty() ? first : second);
      return;
    }
  }
  if (StartsWithDigit(rest)) TakeBrazilUnitNumber(rest, first);
}

// Digits only / ASCII letters and digits with both.
bool IsAllDigits(View s) {
  if (s.empty()) return false;
  for (char16_t c : s) {
    if (!IsDigit(c)) return false;
  }
  return true;
}
bool IsMixedLettersAndDigits(View s) {
  bool letter = false, digit = false;
  for (char16_t c : s) {
    if (IsDigit(c)) {
      digit = true;
    } else if (IsAsciiLetter(c)) {
      letter = true;
    } else {
      return false;
    }
  }
  return letter && digit;
}

void ExtractNumbersCanada(View text, Text& first, Text& second) {
  if (text.find(u' ') != View::npos) {
    View rest = text;
    while (!rest.empty()) {
      const Text w = TakeFirstWord(rest);
      Text number;
      if (IsAllDigits(w)) {
        number = w;
      } else if (IsMixedLettersAndDigits(w)) {
        // Up to three letters may stand beside the digits; with more, DigitsOf returns nothing.
        number = DigitsOf(w, 3);
      } else {
        continue;
      }
      (first.empty() ? first : second) = number;
    }
    return;
  }
  // The suffix is cut before the letters are counted, so it does not use up the limit of three:
  // "12TH" gives "12".
  if (text.size() >= 2 && text.substr(text.size() - 2) == u"TH") {
    first = DigitsOf(text.substr(0, text.size() - 2), 3);
  } else if (IsAllDigits(text)) {
    first = Text(text);
  } else if (IsMixedLettersAndDigits(text)) {
    first = DigitsOf(text, 3);
  }
}

// The search resumes where the text was erased, because the following characters have moved there.
// `what` must not be empty, or the loop would never end.
void RemoveAll(Text& s, View what) {
  for (std::size_t at = s.find(what); at != Text::npos; at = s.find(what, at))
    s.erase(at, what.size());
}

// Scans from the end for at most two words that hold a digit. The rightmost goes to `second` and
// the one before it to `first`: "CALLE 45 A 12" gives 45 and 12, with the single letter skipped.
void ExtractNumbersColombia(View text, Text& first, Text& second, std::int32_t country) {
  if (HasCharAboveLatin1(text)) return;
  View rest = text;
  int found = 0;
  while (!rest.empty() && found < 2) {
    const std::size_t blank = rest.rfind(u' ');
    const View word = blank == View::npos ? rest : rest.substr(blank + 1);
    rest = blank == View::npos ? View() : rest.substr(0, blank);
    if (word.empty()) continue;
    if (HasDigit(word)) {
      UniString upper = Make(word);
      upper.ToUpper();
      Text w(ViewOf(upper));
      // The long suffixes must go before the single letters: taking "S" and "B" first would break
      // up "BIS" and leave an "I" that counts towards DigitsOf's limit of two other characters.
      // "45BIS" is reduced to "45".
      RemoveAll(w, u"BIS");
      RemoveAll(w, u"SUR");
      RemoveAll(w, u"S");
      RemoveAll(w, u"B");
      (found == 0 ? second : first) = DigitsOf(w, 2);
      ++found;
      continue;
    }
    if (word.size() <= 1) continue;
    UniString keyword = Make(word);
    // A longer word without digits ends the scan unless it is an element keyword for the country,
    // so numbers to the left of an ordinary name are not taken.
    if (!IsElementKeyword(keyword, country, 1, false)) break;
  }
  // A single number was stored in `second`, as the rightmost one, and is moved so that callers
  // find it in `first`.
  if (found == 1) {
    first = second;
    second.clear();
  }
}

bool ExtractNumbersMalaysia(View text, Text& first, Text& second) {
  const View last = LastWord(text);
  // The bounds keep both neighbours of the slash inside the word, and an empty word runs no
  // iteration. "JALAN SS2/72A" gives "2" and "72".
  for (std::size_t i = 1; i + 1 < last.size(); ++i) {
    if (last[i] == u'/' && IsDigit(last[i - 1]) && IsDigit(last[i + 1])) {
      first = DigitsOf(last.substr(0, i), 0);
      second = DigitsOf(last.substr(i + 1), 0);
      return true;
    }
  }
  return false;
}

bool IsThaiNumberChar(char16_t c) {
  return IsDigit(c) || c == u'+' || c == u'-' || c == u'/' || c == u'~';
}

// Takes the run of number characters at the very end as `second` and the nearest run before it as
// `first`: "MU 5 SOI 12/3" gives "5" and "12/3". With only one run, as in "SOI 12", `first` stays
// empty. Signs inside a run are kept.
void ExtractNumbersThailand(View text, Text& first, Text& second) {
  // This also rejects an empty text, for which back() below would be undefined.
  if (text.find_first_not_of(u' ') == View::npos) return;
  if (!IsThaiNumberChar(text.back())) return;
  std::size_t start = text.size();
  while (start > 0 && IsThaiNumberChar(text[start - 1])) --start;
  if (start == 0) return;  // all number characters
  second = Text(text.substr(start));
  std::size_t end = start;
  while (end > 0 && !IsThaiNumberChar(text[end - 1])) --end;
  if (end == 0) return;
  std::size_t begin = end;
  while (begin > 0 && IsThaiNumberChar(text[begin - 1])) --begin;
  first = Text(text.substr(begin, end - begin));
}

Text ExtractNumberTaiwan(View text) {
  Text result;
  if (HasCharAboveLatin1(text)) {
    if (!text.empty() && text.back() == kTaiwanLane) result = Text(text.substr(0, text.size() - 1));
  } else {
    result = Text(LastWord(text));
  }
  // What stands before the lane character may itself hold Chinese text. It is then returned whole,
  // without the digit checks below: "中山路12巷" gives "中山路12", while "12巷" goes on and gives "12".
  if (HasCharAboveLatin1(result)) return result;
  if (!StartsWithDigit(result)) return {};
  const char16_t last = result.back();
  // The word must begin with a digit and end in a digit or one of these signs, so "12-" is kept
  // and "12A" gives nothing.
  return IsDigit(last) || last == u'+' || last == u'-' || last == u'~' ? result : Text();
}

// Takes the last run of digits, wherever it stands, and keeps its leading zeros: "101-05" gives
// "05".
Text ExtractNumberKorea(View text) {
  std::size_t end = text.size();
  while (end > 0 && !IsDigit(text[end - 1])) --end;
  if (end == 0) return {};
  if (text.substr(end).find(u'\u00FF') != View::npos) return {};
  std::size_t begin = end;
  while (begin > 0 && IsDigit(text[begin - 1])) --begin;
  return Text(text.substr(begin, end - begin));
}

// The value of a digit-like character (ASCII or full-width), or -1.
int DigitValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= 0xFF10 && c <= 0xFF19) return c - 0xFF10;
  return -1;
}

// Includes the Roman numeral characters U+2160 to U+217F, for which DigitValue returns -1. They
// can fix where a number starts but add no digits to it.
bool IsDigitLike(char16_t c) { return DigitValue(c) >= 0 || (c >= 0x2160 && c <= 0x217F); }

// The value of a Chinese numeral character: a digit (0-9) or a multiplier
// (10, 100, 1000); -1 for other characters.
int CjkNumeralValue(char16_t c) {
  // The position in this string is the digit's value, so the order must not change.
  static constexpr char16_t kDigits[] = u"〇一二三四五六七八九";
  for (int d = 0; d < 10; ++d) {
    if (c == kDigits[d]) return d;
  }
  // The full-width zero counts as a Chinese numeral too, besides being a digit for DigitValue.
  if (c == 0xFF10) return 0;
  if (c == u'十') return 10;
  if (c == u'百') return 100;
  if (c == u'千') return 1000;
  return -1;
}

// A numeral phrase: digits alone are read digit by digit (二〇一九 -> 2019);
// with multipliers as a number (二十三 -> 23, 十五 -> 15).
Text CjkNumeralDigits(View phrase) {
  bool multiplier = false;
  for (char16_t c : phrase) multiplier = multiplier || CjkNumeralValue(c) >= 10;
  Text out;
  if (!multiplier) {
    for (char16_t c : phrase) out += static_cast<char16_t>(u'0' + CjkNumeralValue(c));
    return out;
  }
  std::uint64_t total = 0;
  std::uint64_t digit = 0;
  for (char16_t c : phrase) {
    const int v = CjkNumeralValue(c);
    if (v >= 10) {
      // A multiplier without a digit before it counts once. 二百三十五 adds 2 × 100, then 3 × 10, and
      // the 5 left in `digit` is added after the loop, giving 235.
      total += (digit == 0 ? 1 : digit) * static_cast<std::uint64_t>(v);
      digit = 0;
    } else {
      digit = digit * 10 + static_cast<std::uint64_t>(v);
    }
  }
  total += digit;
  const std::string value = std::to_string(total);
  for (char c : value) out += static_cast<char16_t>(c);
  return out;
}

Text ExtractNumberCjk(View text) {
  std::size_t d = 0;
  while (d < text.size() && !IsDigitLike(text[d])) ++d;
  std::size_t c = 0;
  while (c < text.size() && CjkNumeralValue(text[c]) < 0) ++c;
  if (d == text.size() && c == text.size()) return {};
  // Whichever kind of number starts first is read. Both positions are equal only at a full-width
  // zero, which then goes to the Chinese reading below.
  if (d < c) {
    Text out;
    std::uint64_t value = 0;
    bool any = false;
    // ASCII and full-width digits may be mixed in one run. Going through a number drops leading
    // zeros, so "012" gives "12".
    for (std::size_t i = d; i < text.size() && DigitValue(text[i]) >= 0; ++i) {
      // Stop before the value leaves 64 bits: a run of 19 digits always fits.
      if (value > 999999999999999999ULL) break;
      value = value * 10 + static_cast<std::uint64_t>(DigitValue(text[i]));
      any = true;
    }
    // The run is empty when the first digit-like character is a Roman numeral, as in "Ⅱ3"; the 3
    // after it is not looked for.
    if (!any) return {};
    for (char ch : std::to_string(value)) out += static_cast<char16_t>(ch);
    return out;
  }
  std::size_t end = c;
  while (end < text.size() && CjkNumeralValue(text[end]) >= 0) ++end;
  return CjkNumeralDigits(text.substr(c, end - c));
}

Text ExtractOrdinalGermany(View text) {
  Text result;
  View rest = text;
  while (!rest.empty()) {
    const Text w = TakeFirstWord(rest);
    for (const auto& row : s_akusDeuOrdinalWords) {
      if (w == row[0]) {
        result = Normalized(row[1]);
        // This leaves only the table loop. The remaining words are still read, so the last ordinal
        // in the text decides the result.
        break;
      }
    }
  }
  return result;
}

Text ExtractNumberWordEnglish(View text) {
  Text result;
  View rest = text;
  while (!rest.empty()) {
    const Text w = TakeFirstWord(rest);
    // Both tables are read by the same position and the number comes from the cardinal row, so
    // their first 20 rows must stay in the same order. As with the German ordinals, the last
    // matching word wins.
    for (std::size_t n = 1; n <= 20; ++n) {
      if (EqualsAscii(w, kCardinalWords[n - 1].word) || EqualsAscii(w, kOrdinalWords[n - 1].word)) {
        result = Widen(kCardinalWords[n - 1].number);
        break;
      }
    }
  }
  return result;
}

bool IsCountryOf(std::int32_t country, std::initializer_list<Country::Index> list) {
  for (Country::Index c : list) {
    if (country == c) return true;
  }
  return false;
}

}  // namespace

// Chooses the reading by country and always assigns both outputs, with an empty text where nothing
// was found. Most countries fill only `first`.
void VariantPatternBuilder::ExtractNumbers(const UniString& text, UniString& first,
                                           UniString& second) const {
  const View t = ViewOf(text);
  Text a;
  Text b;
  switch (m_country) {
    case Country::kBRA:
      ExtractNumbersBrazil(t, a, b);
      break;
    case Country::kCAN:
      ExtractNumbersCanada(t, a, b);
      break;
    case Country::kCOL:
      ExtractNumbersColombia(t, a, b, m_country);
      break;
    case Country::kMYS:
      // A number with a slash is tried first; without one, the trailing number is taken. Text with
      // characters above Latin-1 gives nothing.
      if (!HasCharAboveLatin1(t) && !ExtractNumbersMalaysia(t, a, b)) a = ExtractTrailingNumber(t);
      break;
    case Country::kTHA:
      ExtractNumbersThailand(t, a, b);
      break;
    case Country::kTWN:
      a = ExtractNumberTaiwan(t);
      break;
    default:
      // For these countries only text with characters above Latin-1 takes the Chinese and Japanese
      // reading; plain Latin text is handled by the trailing-number rule below.
      if (IsCountryOf(m_country, {Country::kCHN, Country::kHKG, Country::kJPN, Country::kMAC}) &&
          HasCharAboveLatin1(t)) {
        a = ExtractNumberCjk(t);
      } else if (m_country == Country::kKOR && !HasCharAboveLatin1(t)) {
        a = ExtractNumberKorea(t);
      } else {
        // Korean text with characters above Latin-1 also arrives here and gets no number, since
        // ExtractTrailingNumber refuses such text. The word lookups that follow run only when no
        // number was found.
        a = ExtractTrailingNumber(t);
        if (a.empty() && m_country == Country::kDEU) a = ExtractOrdinalGermany(t);
        if (a.empty() &&
            IsCountryOf(m_country, {Country::kAUS, Country::kGBR, Country::kNZL, Country::kUSA})) {
          a = ExtractNumberWordEnglish(t);
        }
      }
      break;
  }
  // `a` and `b` own their characters and `text` is not read after this point, so an output may be
  // the same object as `text`.
  first.Assign(UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, a.data(), static_cast<std::uint32_t>(a.size())));
  second.Assign(UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, b.data(), static_cast<std::uint32_t>(b.size())));
}

// Replaces only the first run of numerals: 第二十三街 becomes 第23街. Returns false and leaves the text
// alone when it has none.
bool VariantPatternBuilder::ReplaceCjkNumerals(UniString& text) {
  const View t = ViewOf(text);
  std::size_t c = 0;
  while (c < t.size() && CjkNumeralValue(t[c]) < 0) ++c;
  if (c == t.size()) return false;
  std::size_t end = c;
  while (end < t.size() && CjkNumeralValue(t[end]) >= 0) ++end;
  // The whole result is built before the assignment, because `t` points into the text being
  // replaced.
  const Text out =
      Text(t.substr(0, c)) + CjkNumeralDigits(t.substr(c, end - c)) + Text(t.substr(end));
  text.Assign(Make(out));
  return true;
}

bool IsBrasiliaUnitWord(const UniString& word, bool blockWordsOnly) {
  return IsUnitWord(ViewOf(word), blockWordsOnly);
}

bool IsBrasiliaUnitWord(const UniString& word) { return IsUnitWord(ViewOf(word), false); }

bool IsBrazilHighwayPrefix(const UniString& word) { return IsHighwayPrefix(ViewOf(word)); }

// Shortens a separate "S/Nº" or "S/N°" to "S/N", in either letter case, and also drops one dot
// directly after the sign. The mark must stand between separators or text ends, so "S/NºA" stays
// as it is.
UniString WithoutNoNumberSign(ZBRL::Allocator* allocator, const UniString& text) {
  const char16_t* p = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  // The test for `n` comes first, so a position at the end of the text is accepted without reading
  // past it.
  auto ends = [&](std::uint32_t i) {
    return i == n || p[i] == u' ' || p[i] == u'\t' || p[i] == u',' || p[i] == u';';
  };
  std::u16string out;
  bool changed = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    const bool starts = i == 0 || ends(i - 1);
    if (starts && i + 3 < n && (p[i] == u'S' || p[i] == u's') && p[i + 1] == u'/' &&
        (p[i + 2] == u'N' || p[i + 2] == u'n') && (p[i + 3] == u'\u00BA' || p[i + 3] == u'\u00B0')) {
      const std::uint32_t after = i + 4 < n && p[i + 4] == u'.' ? i + 5 : i + 4;
      if (ends(after)) {
        out.append(p + i, 3);
        // The loop's own increment then moves on to `after`, so the separator found there is
        // copied as usual.
        i = after - 1;
        changed = true;
        continue;
      }
    }
    out.push_back(p[i]);
  }
  if (!changed) return text;
  return UniString::ConstructFromUnitsCountedWithAllocator(allocator, out.data(),
                                                           static_cast<std::uint32_t>(out.size()));
}

// The whole text must equal one of the table's entries; merely ending in one is not enough.
bool IsChineseAreaWord(const UniString& text) {
  const View t = ViewOf(text);
  if (!HasCharAboveLatin1(t)) return false;
  for (View w : s_akusCjkPlaceSuffixes) {
    if (t == w) return true;
  }
  return false;
}

bool ContainsEnglishNumberWord(const UniString& text) {
  const View t = ViewOf(text);
  // This is a plain, case-sensitive substring search without word limits, so a number word or
  // number text inside a longer word also counts.
  auto contains = [t](const char* ascii) { return t.find(Widen(ascii)) != View::npos; };
  for (const NumberWordPair& o : kOrdinalWords) {
    if (contains(o.word)) return true;
  }
  for (const NumberWordPair& c : kCardinalWords) {
    if (contains(c.number) || contains(c.word)) return true;
  }
  return false;
}

}  // namespace QV
