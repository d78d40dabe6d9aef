// Scores for two words of which one may abbreviate the other, lie inside it
// or share only its start: 'ST' against 'STREET', 'BAHNHOF' inside
// 'HAUPTBAHNHOF', 'MAIN' against 'MAINSTREET'.
//
//     PrefixScore(2, 6, true, false);                       // 860,000
//     CompareStrings8(allocator, main, mainStreet, 1, false); // 854,000
//
// CompareTokenContainment reports with its score a match kind, a containment
// form (1 identical, 2 one text starts the other, 4 common start only, 8 the
// shorter lies inside the longer before its end, 16 the shorter ends the
// longer), the matched length and the offset. CompareStrings8/16/32 encode
// two strings into units of their copy first (the 8-bit copy writes
// characters above U+00FF as "_", so two such characters compare equal).
//
// Thread-safety: no state; the string comparisons allocate their unit texts
// through the allocator given and free them before returning.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "match/compare/MatchingExceptions.h"
#include "match/compare/UnitText.h"

namespace QV {

class UniString;

// Score of an abbreviation by length: with byFirstLength clear by the
// smaller of the two lengths, with it set by the first length; `raise` adds
// 30,000.
std::int32_t PrefixScore(std::uint32_t firstLength, std::uint32_t secondLength, bool raise,
                         bool byFirstLength);

// Penalty subtracted from containment and common-start scores by the
// shorter length (4: 15,000 ... 8: 4,000; from 9 on 0).
std::int32_t ShortLengthPenalty(std::uint32_t shorter);

// What CompareTokenContainment reports besides its score.
struct ContainmentResult {
  std::int32_t score = 0;
  std::int32_t kind = 0;
  std::int32_t form = 0;
  std::int32_t matchLength = 0;
  std::int32_t offset = -1;
};

// The containment step shared by the form and string comparisons: the
// shorter text (s units) searched inside the longer (l units) when they
// differ by at most 9 units; 0 when it does not occur. Fills `out` when found.
template <typename U>
bool ScoreContainment(const U* shortText, std::uint32_t s, const U* longText, std::uint32_t l,
                      ContainmentResult& out);

// The common-start step: c common leading units (c >= 4) of texts of s and l
// units.
std::int32_t CommonStartScore(std::uint32_t c, std::uint32_t s, std::uint32_t l);

// Compares two forms as described above; `mode` is the comparison mode (2
// lets a long prefix score by PrefixScore). QV_TokenListException 11 when
// either form is empty.
template <typename FormA, typename FormB>
ContainmentResult CompareTokenContainment(const FormA& a, const FormB& b, std::int32_t mode);

// Two strings compared in units of the copy; `strict` (the facade passes
// mode == 2) keeps a common start that holds a blank from giving 0.
std::int32_t CompareStrings8(ZBRL::Allocator* allocator, const UniString& a, const UniString& b,
                             std::int32_t mode, bool strict);
std::int32_t CompareStrings16(ZBRL::Allocator* allocator, const UniString& a, const UniString& b,
                              std::int32_t mode, bool strict);
std::int32_t CompareStrings32(ZBRL::Allocator* allocator, const UniString& a, const UniString& b,
                              std::int32_t mode, bool strict);

// Fills `out` (emptied first) with the string's units of the copy: Latin-1
// bytes ("_" above U+00FF), UTF-16 units, code points. Returns the encoder's
// status (0; 153 no room; 154 characters replaced).
int EncodeUnits8(const UniString& text, UnitString8& out);
int EncodeUnits16(const UniString& text, UnitString16& out);
int EncodeUnits32(const UniString& text, UnitString32& out);

// ---- template definitions

template <typename U>
bool ScoreContainment(const U* shortText, std::uint32_t s, const U* longText, std::uint32_t l,
                      ContainmentResult& out) {
  if (s == 0 || s >= l || l - s > 9) return false;
  for (std::uint32_t d = 0; d + s <= l; ++d) {
    std::uint32_t k = 0;
    while (k < s && longText[d + k] == shortText[k]) ++k;
    if (k != s) continue;
    const bool inside = d + s < l;
    std::int64_t score = 919000 - (inside ? std::int64_t{d} * 2500 : 0) +
                         (std::int64_t{s} - std::int64_t{l}) * 10000 - ShortLengthPenalty(s);
    if (score > 889000) score = 889000;
    out.score = static_cast<std::int32_t>(score);
    out.kind = 5;
    out.form = inside ? 8 : 16;
    out.matchLength = static_cast<std::int32_t>(s);
    out.offset = static_cast<std::int32_t>(d);
    return true;
  }
  return false;
}

template <typename FormA, typename FormB>
ContainmentResult CompareTokenContainment(const FormA& a, const FormB& b, std::int32_t mode) {
  if (FormIsEmpty(a) || FormIsEmpty(b)) throw QV_TokenListException(11);
  ContainmentResult r;
  const std::uint32_t n = FormLength(a);
  const std::uint32_t m = FormLength(b);
  const bool aShorter = n <= m;
  const std::uint32_t s = aShorter ? n : m;
  const std::uint32_t l = aShorter ? m : n;
  std::uint32_t c = 0;
  while (c < s && a.m_psText[c] == b.m_psText[c]) ++c;
  if (c == s) {
    if (l == s) {
      r.score = 1000000;
      r.kind = 5;
      r.form = 1;
      r.matchLength = static_cast<std::int32_t>(s);
      r.offset = 0;
      return r;
    }
    const std::uint8_t shortFlags = n == s ? a.m_ui8Flags : b.m_ui8Flags;
    if ((shortFlags & 0x01) != 0) {
      if ((shortFlags & 0x04) == 0) r.kind = 1;
      else r.kind = (std::uint64_t{s} * 100 / l < 34 || s < 3) ? 2 : 3;
      r.form = 2;
      r.matchLength = static_cast<std::int32_t>(s);
      r.offset = 0;
      r.score = PrefixScore(n, m, true, false) + 4000;
      return r;
    }
    if (!(s > 3 && mode != 2)) {
      r.kind = (s + 1 == l && s > 1) ? 5 : 1;
      r.form = 2;
      r.matchLength = static_cast<std::int32_t>(s);
      r.offset = 0;
      r.score = PrefixScore(n, m, true, false);
      return r;
    }
  } else {
    if (s <= 3) return r;
    const auto* shortText = aShorter ? a.m_psText : b.m_psText;
    const auto* longText = aShorter ? b.m_psText : a.m_psText;
    if (ScoreContainment(shortText, s, longText, l, r)) return r;
  }
  if (c < 4) return r;
  r.score = CommonStartScore(c, s, l);
  r.kind = 5;
  r.form = c == s ? 2 : 4;
  r.matchLength = static_cast<std::int32_t>(c);
  r.offset = 0;
  return r;
}

}  // namespace QV
