/*
 * Gives the grammar rules their text comparisons, word searches and split ranking, without state
 * kept between calls. Texts are read through views over the caller's strings, and words are copied
 * only where RestoreInputSpan has to split them. That routine finds a word sequence first and then
 * turns its place into offsets by counting occurrences. The suffix tables serve both the exact
 * test and the cutting of suffixes, and their order matters for the cutting.
 */
#include "parse/RuleSupport.h"

#include <string>
#include <vector>

#include "parse/RangeMatching.h"
#include "parse/TextSegment.h"
#include "parse/TokenEntry.h"
#include "parse/TokenRange.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Units = std::u16string_view;

// The view owns nothing: it holds only while `s` lives and is not changed.
Units View(const UniString& s) { return Units(s.GetUnits(), s.GetUnitLength()); }

// Overlapping occurrences of `pattern` in `text`.
std::int32_t Occurrences(Units text, Units pattern) {
  // find would report an empty pattern at every position. With a real one, "AA" occurs 3 times in
  // "AAAA".
  if (pattern.empty()) return 0;
  std::int32_t n = 0;
  for (std::size_t at = text.find(pattern); at != Units::npos; at = text.find(pattern, at + 1))
    ++n;
  return n;
}

// The position of the k-th occurrence (k from 1) at or after `from`, each
// search one unit after the previous hit; npos when there are fewer.
std::size_t NthOccurrence(Units text, Units pattern, std::int32_t k, std::size_t from) {
  // Stays npos when k is 0 or less, as no search is run.
  std::size_t at = Units::npos;
  for (std::int32_t i = 0; i < k; ++i) {
    at = text.find(pattern, at == Units::npos ? from : at + 1);
    if (at == Units::npos) return at;
  }
  return at;
}

// The words of `text` once every separator is a blank and blank runs are
// collapsed.
std::vector<std::u16string> SplitWords(Units text, Units separators) {
  std::vector<std::u16string> words;
  std::u16string word;
  for (char16_t c : text) {
    if (c == u' ' || separators.find(c) != Units::npos) {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is cleared before the next word is
      // gathered.
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  // The last word has no separator after it to push it.
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

constexpr Units kFrenchSuffixes[] = {u"TER", u"BIS", u"T"};
// "QUATER" has to stand before "TER", because it ends with it: with "TER" first, "12QUATER" would
// be cut to "12QUA" instead of "12".
constexpr Units kItalianSpanishSuffixes[] = {u"BIS", u"QUATER", u"TER"};

constexpr Units kNameParticles[] = {u"DE",  u"DE LA", u"LES", u"LOS", u"DO",  u"DAS", u"DES",
                                    u"LE",  u"DOS",   u"LA",  u"DA",  u"DEL", u"DU",  u"AM",
                                    u"IN",  u"OF",    u"DER", u"DIE", u"THE", u"ET",  u"EL"};

bool TrailingSeparatorsHold(const TokenRange& range, std::uint64_t i, std::uint32_t cp) {
  return range.GetToken(i).trailingSeparators.FindChar(cp, 0) >= 0;
}

}  // namespace

std::int32_t CountOccurrences(const UniString& text, const UniString& pattern) {
  return Occurrences(View(text), View(pattern));
}

void RestoreInputSpan(UniString& a, const UniString& b, std::u16string_view separators) {
  a.TrimIfSpaced();
  if (a.IsEmpty() || b.IsEmpty()) return;
  const std::vector<std::u16string> words = SplitWords(View(a), separators);
  const std::size_t n = words.size();
  if (n < 2) return;
  std::vector<std::u16string> rest = SplitWords(View(b), separators);
  std::int32_t c1 = 0, c2 = 0;
  std::size_t front = 0;
  for (;;) {
    // Since n is at least 2, `front` stops short of rest.size() and the unsigned difference cannot
    // wrap.
    if (rest.size() - front < n) return;
    bool equal = true;
    for (std::size_t i = 0; i < n && equal; ++i) equal = words[i] == rest[front + i];
    if (equal) break;
    // Counts the hits of the first word inside the words skipped, so the search in the raw text
    // can pass them. For "2 B" in "12-2/B" the skipped "12" holds one "2", so c1 ends as 2 and the
    // search finds offset 3.
    c1 += Occurrences(rest[front], words.front());
    ++front;
  }
  c1 += 1;
  c2 += 1;
  // The last word may also occur inside the words before it: for "1 12 2" the "2" in "12" makes c2
  // 2. Words hold no blank or separator, so a hit in the source lies within one word and these
  // counts agree with it.
  for (std::size_t i = 0; i + 1 < n; ++i) c2 += Occurrences(words[i], words.back());
  const Units source = View(b);
  const std::size_t p = NthOccurrence(source, words.front(), c1, 0);
  if (p == Units::npos) return;
  const std::size_t q = NthOccurrence(source, words.back(), c2, p);
  if (q == Units::npos) return;
  // From the start of the first word to the end of the last. In "12-2/B" p is 3 and q is 5, which
  // gives length 3 and the text "2/B".
  const std::size_t length = q - p + words.back().size();
  if (p + length > source.size()) return;
  a.AssignUnits(source.data() + p, static_cast<std::uint32_t>(length));
}

std::span<const std::u16string_view> GetHouseNumberSuffixList(std::int32_t country) noexcept {
  switch (country) {
    case Country::kFRA: return kFrenchSuffixes;
    case Country::kITA:
    case Country::kESP: return kItalianSpanishSuffixes;
    default: return {};
  }
}

bool IsHouseNumberSuffix(const UniString& word, std::int32_t country) {
  for (Units suffix : GetHouseNumberSuffixList(country))
    if (View(word) == suffix) return true;
  return false;
}

bool StripHouseNumberSuffix(UniString& word, std::int32_t country, UniString* suffix) {
  for (Units s : GetHouseNumberSuffixList(country)) {
    const Units w = View(word);
    // The size test comes first; without it the subtraction would wrap for a word shorter than the
    // suffix.
    if (w.size() < s.size() || w.substr(w.size() - s.size()) != s) continue;
    if (suffix) suffix->AssignUnits(s.data(), static_cast<std::uint32_t>(s.size()));
    word.AssignUnits(w.data(), static_cast<std::uint32_t>(w.size() - s.size()));
    // "12 BIS" leaves "12 " after the cut and "12" after the trim. A word that is only a suffix
    // ends up empty, and the result is still true.
    word.TrimTrailing();
    return true;
  }
  return false;
}

bool IsRomanNumeral(const UniString& word) {
  bool valid = false;
  // Only the validity is wanted, so the parsed number is dropped.
  word.ParseRomanNumeral(&valid);
  return valid;
}

void AppendBlockFlagNames(UniString& out, std::uint32_t flags) {
  static constexpr const char* kNames[] = {"BLOCK_R ", "BLOCK_D ", "BLOCK_C ", "BLOCK_X "};
  // Bit n selects kNames[n]: flags 5 append "BLOCK_R BLOCK_C ". Higher bits are ignored.
  for (int bit = 0; bit < 4; ++bit)
    if (flags & (1u << bit)) out.AppendAscii(kNames[bit]);
}

bool IsNameParticleTwin(const TokenRange& range) {
  const Units text = View(range.GetMatchText());
  for (Units particle : kNameParticles)
    if (text == particle) return true;
  return false;
}

bool IsNoOrNyRangeTwin(const TokenRange& range) {
  const Units text = View(range.GetMatchText());
  return text == u"NO" || text == u"NY";
}

bool IsLexiconClass20000Value100Token(const TextSegment& segment) {
  constexpr std::uint32_t kClass = 0x20000;
  if (segment.GetMatchText().GetCharLength() == 0) return false;
  if ((segment.GetWordInfo().classBits & kClass) == 0) return false;
  return (segment.GetLexiconValue(kClass) & 0x100) != 0;
}

bool ContainsStreetTypeWordRange(const TokenRange& range) {
  // An empty range has to leave here, as GetCount() - 1 below would wrap.
  if (range.IsEmpty()) return false;
  return range.FindLexiconClass(0x1800, 2, false, 0, TokenRange::kWholeRange) &&
         range.IsCutAllowedAt(range.GetCount() - 1);
}

std::int32_t FindSeparatorChar(const TokenRange& range, std::uint32_t cp) {
  for (std::uint64_t i = 0; i < range.GetCount(); ++i)
    if (TrailingSeparatorsHold(range, i, cp)) return static_cast<std::int32_t>(i);
  return -1;
}

std::int32_t FindSeparatorCharFromEnd(const TokenRange& range, std::uint32_t cp) {
  // The index is unsigned, so it is tested before it is lowered: the loop runs from the last token
  // down to 0 and not at all for an empty range.
  for (std::uint64_t i = range.GetCount(); i-- > 0;)
    if (TrailingSeparatorsHold(range, i, cp)) return static_cast<std::int32_t>(i);
  return -1;
}

// Each key is consulted only when those before it tie. Swapping P and Q flips the sign of each
// key's answer, which a sort needs for a consistent order.
int CompareSplitPairs(const RangeSplit& p, const RangeSplit& q) {
  auto commaAfterHead = [](const RangeSplit& s) {
    return s.head.GetLastToken().normalizedTrailingSeparators.FindChar(u',', 0) >= 0;
  };
  const bool pComma = commaAfterHead(p), qComma = commaAfterHead(q);
  if (pComma != qComma) return pComma ? 1 : -1;

  // The two parts' pass values together rank 1 (both first pass) above 3
  // (one of each) above 2 (second pass only) above anything else.
  auto passRank = [](const RangeSplit& s) {
    switch ((s.headPassValue | s.tailPassValue) & 3) {
      case 1: return 3;
      case 3: return 2;
      case 2: return 1;
      default: return 0;
    }
  };
  const int f = passRank(p), g = passRank(q);
  if (f != g) return f > g ? 1 : -1;

  const std::uint32_t h = p.head.GetHintMask() | p.tail.GetHintMask();
  const std::uint32_t m = q.head.GetHintMask() | q.tail.GetHintMask();
  if (h != m) {
    // Hints decide only when one set contains the other. If each split has a hint the other lacks,
    // neither return is taken and the token balance decides.
    if ((m & ~h) == 0) return 1;
    if ((h & ~m) == 0) return -1;
  }

  auto imbalance = [](const RangeSplit& s) {
    const std::uint64_t a = s.head.GetCount(), b = s.tail.GetCount();
    return a > b ? a - b : b - a;
  };
  const std::uint64_t dp = imbalance(p), dq = imbalance(q);
  // A split into 3 and 3 tokens has imbalance 0 and wins over one into 5 and 1, with imbalance 4.
  if (dp != dq) return dp < dq ? 1 : -1;

  // Added as 64-bit values, so two large scores do not overflow.
  const std::int64_t sp = static_cast<std::int64_t>(p.head.GetScore()) + p.tail.GetScore();
  const std::int64_t sq = static_cast<std::int64_t>(q.head.GetScore()) + q.tail.GetScore();
  return sp > sq ? 1 : sp < sq ? -1 : 0;
}

}  // namespace QV
