// The parts of a search term's score against an input term that do not
// depend on token lists: the same-text shortcut, the length and number
// penalty and its application, the blend with plain string similarity, the
// initials score and the digit counters.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Lengths here are counted in characters and narrowed to 32 bits so that they can be subtracted
// with a sign.
std::int32_t CharLength(const UniString& text) {
  return static_cast<std::int32_t>(text.GetCharLength());
}

bool Contains(const UniString& text, const UniString& part) { return text.Find(part, 0) >= 0; }

// Removes the first word of `text` (with the blanks after it).
void DropFirstWord(UniString& text) {
  UniString::TakeFirstWord(text);
  text.TrimIfSpaced();
}

// True when every word of `words`, from the front, is found in `text`; in
// France a missing word is forgiven when the two last words are equal.
bool AllWordsFound(const UniString& words, const UniString& text, bool france) {
  // Taking words off the front consumes the text, so the loop works on a copy and `words` stays
  // whole for the last-word test.
  UniString rest(words.GetAllocator(), words);
  while (!rest.IsEmpty()) {
    const UniString word = UniString::TakeFirstWord(rest);
    rest.TrimIfSpaced();
    // This is a substring test, not a whole-word one: "ST" counts as found in "STATION".
    if (word.IsEmpty() || Contains(text, word)) continue;
    // The test does not look at the missing word itself, so with equal last words every missing
    // word is forgiven.
    if (france && SameUnits(UniString::ConstructLastWord(words), UniString::ConstructLastWord(text))) {
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

// Counts ASCII digits, the Roman numeral characters U+2160 to U+217F and the fullwidth digits. The
// count is per character, so "12" gives 2 while a single Roman numeral character gives 1.
std::int32_t CountDigitCharacters(const UniString& text) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < CharLength(text); ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    if ((c >= u'0' && c <= u'9') || (c >= 0x2160 && c <= 0x217F) || (c >= 0xFF10 && c <= 0xFF19)) {
      ++n;
    }
  }
  return n;
}

// Empty text gives true, because no character fails the test. Code points above 0xFFFF are turned
// down before the class lookup.
bool IsAllDigits(const UniString& text) {
  for (std::int32_t i = 0; i < CharLength(text); ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    if (c > 0xFFFF || (CharClassOf(c) & CC_DIGIT) == 0) return false;
  }
  return true;
}

std::int32_t CountryProcessor::ScoreSameTermTexts(const SearchTerm& term,
                                                  const InputTerm& input) const {
  if (IsSameTermText(term, input)) return kExactScore;
  const UniString& a = AlternateName(term);
  const UniString& b = AlternateName(input);
  // An alternate name may equal the other side's alternate name or its normalised key. Empty
  // alternates are excluded first, so two terms without one do not count as equal.
  if ((!a.IsEmpty() && (SameUnits(a, b) || SameUnits(a, NormalizedKey(input)))) ||
      (!b.IsEmpty() && SameUnits(b, NormalizedKey(term)))) {
    const std::int32_t d = CharLength(NormalizedKey(term)) - CharLength(NormalizedKey(input));
    // Each character of difference in key length costs 5000: lengths 10 and 7 give 980000, the
    // lowest score for which ApplyTermPenalty halves the penalty.
    return 995000 - 5000 * (d < 0 ? -d : d);
  }
  return 0;
}

std::int32_t CountryProcessor::ComputeTermPenalty(const SearchTerm& term,
                                                  const InputTerm& input) const {
  // The sum is kept in 64 bits because it is multiplied several times below; it is cut to the
  // 32-bit maximum only on return.
  std::int64_t p = 0;
  const std::int32_t sDigits = term.m_i32DigitCount;
  const std::int32_t iDigits = input.m_i32DigitCount;
  if (iDigits < sDigits) {
    p = static_cast<std::int64_t>(sDigits - iDigits) * 3000;
  } else if (iDigits > sDigits) {
    // Extra digits in the input cost more than missing ones: 2 against 4 digits costs 10000 here,
    // 4 against 2 costs 6000 above.
    p = static_cast<std::int64_t>(iDigits - sDigits) * 5000;
    if (sDigits == 0 && m_bMissingNumberOption != 0) {
      p += m_eCountry == Country::kAUT ? 70000 : 20000;
    }
  }
  const UniString& sText = NormalizedText(term);
  const UniString& iText = NormalizedText(input);
  // Each term has a range of letter counts, and only a gap between the two ranges is charged.
  // Overlapping ranges cost nothing for length.
  if (input.m_i32MaxLetterCount < term.m_i32MinLetterCount) {
    // The input is shorter in letters.
    const std::int64_t d = term.m_i32MinLetterCount - input.m_i32MaxLetterCount;
    // 3000 per letter up to 30000, which is reached at a gap of 10 letters.
    auto shorterRule = [&]() { p += d < 11 ? d * 3000 : 30000; };
    if (Contains(sText, iText)) {
      if (sText.StartsWith(iText)) {
        // An input that is the start of the search text has a lower cap, 18000, reached at 6
        // letters.
        p += d < 7 ? d * 3000 : 18000;
      } else {
        shorterRule();
      }
    } else if (iText.FindChar(u' ', 0) >= 0) {
      if (AllWordsFound(iText, sText, m_eCountry == Country::kFRA)) {
        // Finding all the words says more for a long input than for a short one. With a gap of 4,
        // an input of 9 or more characters pays 2000, a shorter one 12000.
        if (CharLength(iText) < 9) {
          shorterRule();
        } else {
          p += d < 11 ? d * 500 : 5000;
        }
      } else {
        p += d * 5000;
      }
    } else {
      p += d * 5000;
    }
  }
  if (term.m_i32MaxLetterCount < input.m_i32MinLetterCount) {
    // The input is longer in letters.
    const std::int64_t d = input.m_i32MinLetterCount - term.m_i32MaxLetterCount;
    if (!Contains(iText, sText)) {
      UniString first = UniString::ConstructFirstWord(iText);
      if (!sText.StartsWith(first)) {
        p += d * 10000;
      } else if (IsElementKeyword(first, m_eCountry, 1, false)) {
        UniString sRest(m_pAllocator, sText);
        UniString iRest(m_pAllocator, iText);
        DropFirstWord(sRest);
        DropFirstWord(iRest);
        p += sRest.StartsWith(UniString::ConstructFirstWord(iRest)) ? d * 5000 : d * 10000;
      } else {
        // In Hong Kong the rate doubles once the gap passes 10 letters: 10 letters cost 50000, 11
        // cost 110000.
        p += m_eCountry == Country::kHKG && d > 10 ? d * 10000 : d * 5000;
      }
    } else if (CharLength(sText) > 8) {
      // A search text of more than 8 characters that starts the input is charged least, 1000 per
      // letter.
      p += iText.StartsWith(sText) ? d * 1000 : d * 5000;
    } else {
      p += d * 5000;
    }
  }
  // The doubling covers the digit and letter charges so far. The number charges below are added
  // afterwards and are not doubled.
  if (m_i32PenaltyMode == 2) p *= 2;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const UniString& sNumber = term.m_usDetailText;
  const UniString& iNumber = input.m_usNumberText;
  bool tail = true;
  if (m_eCountry == Country::kCAN) {
    if (iDigits > 0) {
      // The factor comes before the digit difference is added, so only the earlier charges grow.
      // Search 2 digits, input 1, no letter gap, no doubling: 3000 * 4 + 50000 = 62000.
      if (m_bCanadianOption == 0) p *= 4;
      p += static_cast<std::int64_t>(iDigits > sDigits ? iDigits - sDigits : sDigits - iDigits) *
           50000;
    }
  } else if (sDigits > 0 && iDigits > 0) {
    // Here the number texts are compared directly, and `tail` is cleared so that the check at the
    // end does not charge a one-sided number again.
    tail = false;
    if (!sNumber.IsEmpty()) {
      if (!iNumber.IsEmpty()) {
        if (!SameUnits(sNumber, iNumber)) p += 50000;
      } else if (!fast) {
        p += 30000;
      }
    } else if (!fast && !iNumber.IsEmpty()) {
      p += 30000;
    }
  }
  // Reached for Canada and for pairs where at least one side has no digits: a number text on one
  // side only costs 30000, except in fast completion.
  if (tail && !fast && sNumber.IsEmpty() != iNumber.IsEmpty()) p += 30000;
  return p > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::int32_t>(p);
}

// The words of `a` that `b` holds too (each once) leave both keys; the
// rest of each is its comparable variant. True when a word went and both
// variants still hold one.
bool CountryProcessor::BuildComparableVariants(const UniString& a, const UniString& b,
                                               UniString& key1, UniString& key2) {
  // The keys are emptied before `a` and `b` are copied, so neither key may be the same object as
  // an input.
  EmptyText(key1);
  EmptyText(key2);
  UniString rest(m_pAllocator, b);
  UniString words(m_pAllocator, a);
  bool removed = false;
  while (true) {
    words.TrimFull();
    if (words.IsEmpty()) break;
    const UniString word = UniString::TakeFirstWord(words);
    // Find the word as a whole word of the rest of b.
    UniString scan(m_pAllocator, rest);
    UniString kept(m_pAllocator);
    bool found = false;
    while (true) {
      scan.TrimFull();
      if (scan.IsEmpty()) break;
      const UniString other = UniString::TakeFirstWord(scan);
      // Only the first equal word is dropped, so a repeated word needs a partner for each
      // occurrence. "SAINT MARK SQUARE" against "MARK HOUSE SQUARE" leaves "SAINT" and "HOUSE".
      if (!found && SameUnits(other, word)) {
        found = true;
        continue;
      }
      if (!kept.IsEmpty()) kept.AppendAscii(" ");
      kept.Append(other);
    }
    if (found) {
      removed = true;
      // The shortened list replaces `rest` only after a hit; otherwise `kept` is discarded and
      // `rest` stays as it was.
      rest.AssignOrClear(kept);
      continue;
    }
    if (!key1.IsEmpty()) key1.AppendAscii(" ");
    key1.Append(word);
  }
  key2.AssignOrClear(rest);
  // Both keys are filled in even when the result is false.
  return removed && !key1.IsEmpty() && !key2.IsEmpty();
}

std::int32_t CountryProcessor::ApplyTermPenalty(std::int32_t score, std::int32_t penalty,
                                                std::int32_t matchClass) {
  if (score == kExactScore) return kExactScore;
  // The full penalty is tested here, even for scores that would lose only half of it below.
  if (score == 0 || score <= penalty) return 0;
  // With a penalty of 20000, a score of 985000 becomes 975000, while 900000 becomes 880000 unless
  // the match class is 15.
  return score >= 980000 || matchClass == 15 ? score - penalty / 2 : score - penalty;
}

// `e` is the earlier score and `d` the string similarity. A lower `d` pulls a good `e` down
// gently: 800000 and 600000 give 700000, 900000 and 600000 give 870000. Otherwise `d` carries nine
// tenths: `e` 400000 with `d` 900000 gives 850000.
std::int32_t CountryProcessor::BlendScores(std::int32_t e, std::int32_t d) {
  const std::int64_t e64 = e;
  const std::int64_t d64 = d;
  if (d < e && e > 500000) {
    return static_cast<std::int32_t>(e < 820000 ? (d64 + e64) / 2 : (d64 + 9 * e64) / 10);
  }
  return static_cast<std::int32_t>((9 * d64 + e64) / 10);
}

void CountryProcessor::BlendTextSimilarity(std::int32_t& score, SearchTerm& term,
                                           const InputTerm& input) {
  std::int64_t e = score;
  if (term.m_i32MaxLetterCount < input.m_i32MinLetterCount) {
    // Surplus input letters lower the earlier score before it takes part in the choices below.
    e -= 5000LL * (input.m_i32MinLetterCount - term.m_i32MaxLetterCount);
  }
  const UniString& sKey = NormalizedKey(term);
  const UniString& iKey = NormalizedKey(input);
  std::int64_t d;
  // An input key that is a true prefix of the search key gets a fixed similarity without a library
  // call. The counter written here is why `term` is not const.
  if (e > 900000 && iKey.GetCharLength() < sKey.GetCharLength() && sKey.StartsWith(iKey)) {
    term.m_mfMatch.m_ai32Counters[0] = 14;
    d = 950000;
  } else if (NativeKey(term).IsEmpty() || NativeKey(input).IsEmpty()) {
    d = m_matchingLibrary.CompareStrings(kMatcher16, iKey, sKey, m_eProcessMode);
    UniString iVariant(m_pAllocator);
    UniString sVariant(m_pAllocator);
    // Equal descriptors, at least one of them filled, can make two keys look more or less alike
    // than their names are, so the keys are also compared without their shared words. The variant,
    // alternate and joined comparisons can only raise `d`.
    if (SameUnits(PreDescriptor(term), PreDescriptor(input)) &&
        SameUnits(PostDescriptor(term), PostDescriptor(input)) &&
        !(PreDescriptor(term).IsEmpty() && PostDescriptor(term).IsEmpty()) &&
        BuildComparableVariants(iKey, sKey, iVariant, sVariant)) {
      const std::int64_t v =
          m_matchingLibrary.CompareStrings(kMatcher16, iVariant, sVariant, m_eProcessMode);
      if (v > d) d = v;
    }
    const UniString& sAlt = AlternateName(term);
    const UniString& iAlt = AlternateName(input);
    if (!sAlt.IsEmpty() && !iAlt.IsEmpty()) {
      const std::int64_t a = m_matchingLibrary.CompareStrings(kMatcher16, iAlt, sAlt, m_eProcessMode);
      if (a > d) d = a;
    }
    // A one-word input may be the search words run together: "NEWTOWN" is compared with "NEW TOWN"
    // as "NEWTOWN".
    if (d < 500000 && iKey.GetCharLength() > 1 && iKey.FindChar(u' ', 0) < 0 &&
        sKey.FindChar(u' ', 0) >= 0) {
      UniString joined(m_pAllocator, sKey);
      joined.RemoveCodePoint(u' ');
      const std::int64_t a = m_matchingLibrary.CompareStrings(kMatcher16, iKey, joined, m_eProcessMode);
      if (a > d) d = a;
    }
    // A single character says little about a long key: against 6 characters it loses 120000.
    if (iKey.GetCharLength() == 1 && sKey.GetCharLength() > 1) {
      d -= 20000LL * sKey.GetCharLength();
    }
    if (d < 0) d = 0;
  } else {
    // The native comparison: the two raw texts by code points, in the
    // library's own mode.
    d = m_matchingLibrary.CompareStrings(kMatcher32, FullText(input), FullText(term),
                                         m_matchingLibrary.Mode());
    if (d < 0) d = 0;
  }
  const std::int64_t lowered = e < 0 ? 0 : e;
  score = BlendScores(static_cast<std::int32_t>(lowered), static_cast<std::int32_t>(d));
}

void CountryProcessor::ScoreInitials(std::int32_t& score, const UniString& words,
                                     const UniString& letters) const {
  UniString a(m_pAllocator, words);
  UniString b(m_pAllocator, letters);
  a.TrimIfSpaced();
  b.TrimIfSpaced();
  // Equal last words are stripped from both sides first. If that uses up either side, nothing is
  // left to compare and the score stays unchanged.
  while (!a.IsEmpty() && !b.IsEmpty() &&
         SameUnits(UniString::ConstructLastWord(a), UniString::ConstructLastWord(b))) {
    UniString::TakeLastWord(a);
    UniString::TakeLastWord(b);
    a.TrimIfSpaced();
    b.TrimIfSpaced();
    if (a.IsEmpty() || b.IsEmpty()) return;
  }
  if (a.IsEmpty() || b.IsEmpty()) return;
  // Without blanks, the letter at index k stands for word k.
  b.RemoveWhiteSpace();
  const std::int32_t w = a.CountWords();
  if (w < CharLength(b)) return;
  // This return also keeps the divisor 2 * w - 2 below from being zero.
  if (w == 1) {
    score = kExactScore;
    return;
  }
  std::int32_t n = 0;
  UniString rest(m_pAllocator, a);
  UniString::TakeFirstWord(rest);
  rest.TrimIfSpaced();
  for (std::int32_t k = 1; k < w && k < CharLength(b); ++k) {
    const UniString word = UniString::TakeFirstWord(rest);
    rest.TrimIfSpaced();
    if (!word.IsEmpty() && word.FirstCodePoint() == b.CodePointAt(k)) ++n;
  }
  // `n` runs from 0 to w - 1, so the result lies between 500000 and 1000000. "NEW YORK CITY" with
  // "N Y": w is 3, only YORK is confirmed, n is 1, giving 750000. It can only raise the score.
  const std::int64_t e = (static_cast<std::int64_t>(w) + n - 1) * 1000000 / (2LL * w - 2);
  if (e > score) score = static_cast<std::int32_t>(e);
}

}  // namespace QV
