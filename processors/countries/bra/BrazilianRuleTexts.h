// Text helpers of the Brazilian country rules: entry texts as UTF-16
// strings, words cut off either end, and the word tests the rules share.
// Blanks separate words; a digit is an ASCII or full-width digit.

#ifndef QV_PROCESSORS_COUNTRIES_BRA_BRAZILIANRULETEXTS_H
#define QV_PROCESSORS_COUNTRIES_BRA_BRAZILIANRULETEXTS_H

#include <cstdint>
#include <string>

#include "processors/candidates/CandidateRecord.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"
#include "words/VariantPatternBuilder.h"

namespace QV::BrazilText {

using Text16 = std::u16string;


// Building a string from a null pointer is undefined, so an empty literal stands in; the length
// must then be 0.
inline Text16 Units(const UniString& s) {
  return Text16(s.GetUnits() == nullptr ? u"" : s.GetUnits(), s.GetUnitLength());
}
inline Text16 Units(const ElementItemList& list) { return Units(list.JoinText()); }

inline UniString Make(ZBRL::Allocator* allocator, const Text16& t) {
  return UniString::ConstructFromUnitsCountedWithAllocator(allocator, t.data(),
                                                          static_cast<std::uint32_t>(t.size()));
}

inline bool IsDigitUnit(char16_t u) { return (u >= u'0' && u <= u'9') || (u >= 0xFF10 && u <= 0xFF19); }
inline bool EndsWithDigit(const Text16& t) { return !t.empty() && IsDigitUnit(t.back()); }
// True for the empty text, which is why the callers in the street rules test for empty first.
inline bool AllDigits(const Text16& t) {
  for (char16_t u : t) {
    if (!IsDigitUnit(u)) return false;
  }
  return true;
}
inline bool HasDigit(const Text16& t) {
  for (char16_t u : t) {
    if (IsDigitUnit(u)) return true;
  }
  return false;
}
inline bool HasBlank(const Text16& t) { return t.find(u' ') != Text16::npos; }

inline Text16 Trim(const Text16& t) {
  const std::size_t from = t.find_first_not_of(u' ');
  // Without this return, substr would be called with npos and throw for an empty or all-blank
  // text.
  if (from == Text16::npos) return Text16();
  return t.substr(from, t.find_last_not_of(u' ') - from + 1);
}
// Changes only ASCII letters; accented and full-width letters stay as they are. The length is
// kept, so positions in the result also hold in the original.
inline Text16 Upper(const Text16& t) {
  Text16 out = t;
  for (char16_t& u : out) {
    if (u >= u'a' && u <= u'z') u = static_cast<char16_t>(u - 32);
  }
  return out;
}
inline Text16 WithoutDots(Text16 t) {
  Text16 out;
  for (char16_t u : t) {
    if (u != u'.') out += u;
  }
  return out;
}
inline Text16 Joined(const Text16& a, const Text16& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + u" " + b;
}
// The last word of `t` (all of it without a blank); `t` keeps what came
// before, without the blank.
inline Text16 CutLastWord(Text16& t) {
  // "QD 10" gives "10" and leaves "QD". A trailing blank gives an empty word, so trim first or
  // test the result.
  const std::size_t blank = t.rfind(u' ');
  if (blank == Text16::npos) {
    Text16 w = t;
    t.clear();
    return w;
  }
  Text16 w = t.substr(blank + 1);
  t.erase(blank);
  return w;
}
// The mirror of CutLastWord: "RUA DAS FLORES" gives "RUA" and leaves "DAS FLORES". A leading blank
// gives an empty word.
inline Text16 CutFirstWord(Text16& t) {
  const std::size_t blank = t.find(u' ');
  if (blank == Text16::npos) {
    Text16 w = t;
    t.clear();
    return w;
  }
  Text16 w = t.substr(0, blank);
  t.erase(0, blank + 1);
  return w;
}
inline std::size_t WordCount(const Text16& t) {
  Text16 rest = Trim(t);
  std::size_t n = 0;
  while (!rest.empty()) {
    CutFirstWord(rest);
    // Trimming after each cut keeps double blanks from counting as words, so "A  B" gives 2, and
    // it makes every cut remove something.
    rest = Trim(rest);
    ++n;
  }
  return n;
}

// The word is passed on as written, whereas IsKeyword raises it to upper case first.
inline bool IsDesignator(ZBRL::Allocator* allocator, const Text16& word, bool quadraOnly) {
  return IsBrasiliaUnitWord(Make(allocator, word), quadraOnly);
}
// The street rules pass kind 1 for street-type words and kind 4 for words that open a
// sub-building.
inline bool IsKeyword(ZBRL::Allocator* allocator, const Text16& word, std::int16_t kind) {
  UniString w = Make(allocator, Upper(word));
  return IsElementKeyword(w, Country::kBRA, kind, false);
}

// The street rules keep the name in list 2 and the additional information in list 9.
inline void SetList(CandidateRecord& c, std::uint64_t s, int list, const Text16& text) {
  c.SetStreetElementListText(s, list, Make(c.GetAllocator(), text));
}
inline Text16 StreetList(const CandidateRecord& c, std::uint64_t s, int list) {
  return Units(c.GetStreetElementList(s, list));
}
// Reads the first part only; a street without parts gives the empty text instead of an invalid
// index.
inline Text16 FirstNumber(const CandidateRecord& c, std::uint64_t s) {
  if (c.GetStreetPartCount(s) == 0) return Text16();
  return Units(c.GetStreetPartElementList(s, 0, 0));
}
// Appends and never replaces. A caller that wants a single number must clear or move the old parts
// before, or know that there are none.
inline void AddNumberPart(CandidateRecord& c, std::uint64_t s, const Text16& number) {
  const std::uint64_t part = c.AddStreetPart(s, 0, 0);
  c.SetStreetPartElementListText(s, part, 0, Make(c.GetAllocator(), number));
}

}  // namespace QV::BrazilText

#endif  // QV_PROCESSORS_COUNTRIES_BRA_BRAZILIANRULETEXTS_H
