// Number-word comparison (see NumberWordComparison.h).

#include "match/tables/NumberWordComparison.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "base/GrowableBuffer.h"
#include "match/compare/CommonSubsequence.h"
#include "match/compare/ContainmentScores.h"
#include "match/tables/NumberWordTables.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Scores a form that carries a number against another text, which may hold digits, a number word
// or the first of two words written apart. CompareAsNumber picks the route from the number class
// and from whether the other text begins with a digit: digits go to CompareDigits, words to
// WordPath or NumericPath, which take candidate words from GetNumberWordPairs and keep the best
// SpellingScore. CompareNumberWithJoinedWords builds one text from two words and then takes the
// same route. Nothing is kept between calls, and a score of 0 means no match.
bool IsDigit(std::uint32_t c) { return c >= '0' && c <= '9'; }

// A null text or a negative length counts as empty, so the helpers below can test Length before
// they touch m_psText.
std::int32_t Length(const WordForm& f) {
  return f.m_psText != nullptr && f.m_i32Length > 0 ? f.m_i32Length : 0;
}

std::uint32_t First(const WordForm& f) { return Length(f) > 0 ? f.m_psText[0] : 0; }

bool StartsWithDigit(const WordForm& f) { return IsDigit(First(f)); }

bool SameFirst(const WordForm& a, const WordForm& b) {
  return Length(a) > 0 && Length(b) > 0 && a.m_psText[0] == b.m_psText[0];
}

bool SameText(const WordForm& a, const WordForm& b) {
  // Empty texts are equal without a call to memcmp, which must not be given a null pointer even
  // for zero bytes.
  return Length(a) == Length(b) &&
         (Length(a) == 0 || std::memcmp(a.m_psText, b.m_psText, Length(a)) == 0);
}

// The digit comparison over a digit text of `sLength` characters.
std::int32_t CompareDigits(const std::uint8_t* s, std::int32_t sLength, const WordForm& other,
                           std::int32_t& kind) {
  kind = kNumberMatchNone;
  const std::int32_t L = Length(other);
  const std::uint8_t* d = other.m_psText;
  // The scan below starts at index 1, so both texts must be non-empty and agree in their first
  // character by then.
  if (sLength == 0 || L == 0 || s[0] != d[0]) return 0;
  std::int32_t i = 1;
  while (i < sLength && i < L && s[i] == d[i]) ++i;
  const bool sEnded = i == sLength;
  const bool dEnded = i == L;
  // A digit left over on either side means a different number: "2" against "21" stops at i = 1
  // with '1' still to come and scores 0. Left-over letters are allowed.
  if (!sEnded && IsDigit(s[i])) return 0;
  if (!dEnded && IsDigit(d[i])) return 0;
  if (sEnded && dEnded) {
    kind = kNumberMatchVariant;
    return 1000000;
  }
  // "21" against "21A" leaves one character, a short tail; "21" against "21ST" leaves two, a long
  // tail. "21ST" against "21" ends the other text first and is also short.
  if (dEnded || L - i == 1) {
    kind = kNumberMatchShortTail;
  } else {
    kind = kNumberMatchLongTail;
  }
  return PrefixScore(static_cast<std::uint32_t>(std::max(L, 0)),
                     static_cast<std::uint32_t>(std::max(i, 0)), true, false);
}

std::int32_t Spelling(const WordForm& self, const WordForm& other, std::int32_t limit,
                      std::int32_t& common) {
  std::int32_t unusedKind;
  return SpellingScore(self, other, limit, common, unusedKind);
}

// The pairs of a number, the second (French in Canada) first.
int PairsOf(std::int32_t number, std::int32_t country, NumberWordPair pairs[2]) {
  NumberWordPair first{}, second{};
  const int n = GetNumberWordPairs(number, country, first, second);
  // French goes first so that WordPath finds each language at a fixed place. With a single pair,
  // pairs[1] stays unset, so callers must loop only up to n.
  if (n == 2) {
    pairs[0] = second;
    pairs[1] = first;
  } else if (n == 1) {
    pairs[0] = first;
  }
  return n;
}

std::int32_t NumericPath(const WordForm& t, const WordForm& o, std::int32_t country,
                         std::int32_t mode) {
  NumberWordPair pairs[2];
  const int n = PairsOf(t.m_DictEntry.m_i32Value, country, pairs);
  const bool cardinalsOnly = country == Country::kCAN && mode == 0;
  std::int32_t best = 0;
  for (int p = 0; p < n; ++p) {
    const NumberWordPair& pair = pairs[p];
    std::int32_t common = 0;
    if (SameFirst(o, pair.m_Cardinal)) {
      best = std::max(best, Spelling(pair.m_Cardinal, o, 4, common));
      // The ordinal is tried only if the text already shares enough letters with the cardinal. For
      // 21, "TWENTYFIRST" shares the 6 letters of TWENTY with "TWENTYONE", the threshold is 5, and
      // the ordinal then matches in full.
      if (!cardinalsOnly && common >= pair.m_ui8Threshold && SameFirst(o, pair.m_Ordinal)) {
        best = std::max(best, Spelling(pair.m_Ordinal, o, 4, common));
      }
    } else if (!cardinalsOnly && SameFirst(o, pair.m_Ordinal)) {
      best = std::max(best, Spelling(pair.m_Ordinal, o, 4, common));
    }
  }
  return best;
}

std::int32_t WordPath(const WordForm& t, const WordForm& o, std::int32_t country) {
  NumberWordPair pairs[2];
  const int n = PairsOf(t.m_DictEntry.m_i32Value, country, pairs);
  std::int32_t limit = 4;
  bool near = SameFirst(o, t);
  for (int p = 0; p < n; ++p) {
    const std::int32_t diff =
        std::abs(Length(pairs[p].m_Cardinal) - Length(pairs[p].m_Ordinal)) + 1;
    // SpellingScore leaves common at 0 beyond the limit, which would close the threshold test
    // further down. Spanish 13 needs 9, because "TRECE" and "DECIMOTERCERO" differ by 8 letters.
    limit = std::max(limit, diff);
    near = near || SameFirst(o, pairs[p].m_Cardinal) || SameFirst(o, pairs[p].m_Ordinal);
  }
  std::int32_t best = 0;
  std::int32_t common = 0;
  // Even when this scores 0, its common length decides below whether the opposite kind of word is
  // tried.
  if (near) best = Spelling(t, o, limit, common);
  const std::int32_t kind = t.m_DictEntry.m_i32NumberKind;
  const bool cardinal = kind == NF_CARDINAL_WORD || kind == NF_HYPHEN_CARDINAL;
  const bool ordinal = kind == NF_ORDINAL_WORD || kind == NF_HYPHEN_ORDINAL;
  if (n == 2 && (cardinal || ordinal)) {
    // pairs[0] is French, pairs[1] English.
    const WordForm& english = cardinal ? pairs[1].m_Cardinal : pairs[1].m_Ordinal;
    const WordForm& french = cardinal ? pairs[0].m_Cardinal : pairs[0].m_Ordinal;
    // Picks the word of the same kind in the other language: an English form is compared through
    // the French word, and any other form through the English one.
    const WordForm& word = SameText(t, english) ? french : english;
    if (SameFirst(o, word)) {
      std::int32_t c = 0;
      best = std::max(best, Spelling(word, o, 4, c));
      common = std::max(common, c);
    }
  }
  for (int p = 0; p < n; ++p) {
    const NumberWordPair& pair = pairs[p];
    if (pair.m_ui8Threshold > common) continue;
    // Cardinal is set against ordinal and the reverse; a form of neither kind gets no candidate
    // here.
    const WordForm* other = cardinal ? &pair.m_Ordinal : ordinal ? &pair.m_Cardinal : nullptr;
    if (other != nullptr && SameFirst(o, *other)) {
      best = std::max(best, Spelling(*other, o, 4, common));
    }
  }
  return best;
}

}  // namespace

std::int32_t SpellingScore(const WordForm& self, const WordForm& other, std::int32_t limit,
                           std::int32_t& common, std::int32_t& kind) {
  kind = kNumberMatchNone;
  const std::int32_t a = Length(self);
  const std::int32_t b = Length(other);
  const std::int32_t d = std::abs(a - b);
  const std::int32_t m = std::min(a, b);
  common = 0;
  // No difference above 2 is ever accepted, so a larger limit serves only to deliver common to the
  // caller.
  if (d > limit) return 0;
  common = static_cast<std::int32_t>(LcsLength(self.m_psText, static_cast<std::uint32_t>(a),
                                                other.m_psText, static_cast<std::uint32_t>(b)));
  if (common == 0) return 0;
  // Up to 7 letters, the shorter word must be wholly contained: "SX" passes for "SIX", but "SAX"
  // shares only 2 of 3 letters and fails. Longer words may also miss one letter.
  const bool accepted = (m <= 7 && d <= 1 && common == m) || (m > 7 && d <= 2 && common >= m - 1);
  if (!accepted) return 0;
  kind = kNumberMatchVariant;
  // Equal words give 500,000 + 500,000. "TWENTYON" against "TWENTYONE" gives 8,000,000 / 17 =
  // 470,588, so 970,588.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(common) * 1000000 / (a + b)) + 500000;
}

std::int32_t CompareDigitText(const std::uint8_t* digits, const WordForm& other,
                              std::int32_t& kind) {
  const std::int32_t n =
      digits == nullptr ? 0 : static_cast<std::int32_t>(std::strlen(reinterpret_cast<const char*>(digits)));
  return CompareDigits(digits, n, other, kind);
}

std::int32_t CompareAsNumber(const WordForm& self, const WordForm& other, std::int32_t country,
                             std::int32_t mode, std::int32_t& kind) {
  kind = kNumberMatchNone;
  const NumberFormInfo& info = self.m_DictEntry;
  std::int32_t score = 0;
  switch (info.m_i32NumberClass) {
    case kNumberClassWord:
    case kNumberClassOther:
      if (StartsWithDigit(other)) {
        if (country == Country::kCAN && mode == 0 &&
            (info.m_i32NumberKind == NF_ORDINAL_WORD || info.m_i32NumberKind == NF_HYPHEN_ORDINAL)) {
          return 0;
        }
        // Sixteen characters hold any 32-bit value with its sign. to_chars writes no terminating
        // zero, so the length is taken from r.ptr.
        char text[16];
        const auto r = std::to_chars(text, text + sizeof text, info.m_i32Value);
        return CompareDigits(reinterpret_cast<const std::uint8_t*>(text),
                             static_cast<std::int32_t>(r.ptr - text), other, kind);
      }
      score = WordPath(self, other, country);
      break;
    case kNumberClassNumeric:
      // Returns directly because CompareDigits has set its own kind, which the common ending below
      // would overwrite.
      if (StartsWithDigit(other)) return CompareDigits(self.m_psText, Length(self), other, kind);
      score = NumericPath(self, other, country, mode);
      break;
    default:
      return 0;
  }
  if (score > 0) kind = kNumberMatchVariant;
  return score;
}

std::int32_t CompareNumberWithJoinedWords(ZBRL::Allocator* allocator, const WordForm& number,
                                          const WordForm& word, const WordForm& next,
                                          std::int32_t country, std::int32_t mode,
                                          std::int32_t& kind) {
  kind = kNumberMatchNone;
  if (StartsWithDigit(word)) return 0;
  const std::int32_t joinedLength = Length(word) + Length(next) + 1;
  NumberWordPair first{}, second{};
  const int n = GetNumberWordPairs(number.m_DictEntry.m_i32Value, country, first, second);
  // The joined length counts a separator even where none is written, and the margin of 2 absorbs
  // that: "TWENTY" and "ONE" give 10 against the 9 of "TWENTYONE".
  auto near = [&](const WordForm& w) { return std::abs(joinedLength - Length(w)) <= 2; };
  auto hyphenated = [](const WordForm& w) {
    return Length(w) > 0 && std::memchr(w.m_psText, '-', Length(w)) != nullptr;
  };
  std::uint8_t separator = ' ';
  if (n == 2) {
    if (!near(first.m_Cardinal) && !near(first.m_Ordinal) && !near(second.m_Cardinal) &&
        !near(second.m_Ordinal)) {
      return 0;
    }
    if (hyphenated(second.m_Ordinal)) separator = '-';
  } else if (n == 1) {
    if (!near(first.m_Cardinal) && !near(first.m_Ordinal)) return 0;
    if (hyphenated(first.m_Ordinal)) separator = '-';
  } else if (number.m_DictEntry.m_i32Value > 31 &&
             (number.m_DictEntry.m_i32NumberClass != kNumberClassWord ||
              std::abs(Length(number) - joinedLength) > 2)) {
    return 0;
  }
  const bool writeSeparator = n == 0 || first.m_Ordinal.m_DictEntry.m_ui8Compound != 0;

  ZBRL::GrowableBuffer<std::uint8_t> joined(allocator, 1);
  joined.Reserve(static_cast<std::uint64_t>(joinedLength) + 1);
  for (std::int32_t i = 0; i < Length(word); ++i) joined.Append(&word.m_psText[i]);
  if (writeSeparator) joined.Append(&separator);
  for (std::int32_t i = 0; i < Length(next); ++i) joined.Append(&next.m_psText[i]);
  const std::uint8_t zero = 0;
  joined.Append(&zero);

  WordForm temporary = EmptyWordForm;
  temporary.m_i32Length = static_cast<std::int32_t>(joined.Count() - 1);
  // The form borrows the buffer's text, so joined must outlive the comparison. Its length leaves
  // out the terminating zero.
  temporary.m_psText = joined.Items();
  return CompareAsNumber(number, temporary, country, mode, kind);
}

}  // namespace QV
