// Number and range comparisons of terms: a house number against a
// reference range, a ranged term key text against an input text, term
// number ranges, and a one-character difference test.

#include "processors/base/CountryProcessor.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "processors/terms/TermBase.h"
#include "processors/results/TextPieces.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Decides whether a number lies in a range, for digit texts and for values already parsed, and
// grades the fit in a quality argument. MatchRangedTermText cuts number and range out of two
// longer texts and leaves the verdict to IsHouseNumberInRange. When either returns false, the
// caller's quality keeps its earlier value.
bool IsDigitUnit(char16_t u) { return u >= u'0' && u <= u'9'; }

// An empty text passes, which lets a range without an upper number through.
bool AllDigits(const char16_t* units, std::uint32_t n) {
  for (std::uint32_t i = 0; i < n; ++i) {
    if (!IsDigitUnit(units[i])) return false;
  }
  return true;
}

// The decimal value, held at the largest 32-bit value.
std::uint64_t DecimalValue(const char16_t* units, std::uint32_t n) {
  // Stopping once the cap is passed keeps the next multiplication far below the 64-bit limit,
  // however long the digit run.
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  std::uint64_t value = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    value = value * 10 + static_cast<std::uint64_t>(units[i] - u'0');
    if (value > kMax) return kMax;
  }
  return value;
}

std::int32_t FindUnit(const UniString& text, char16_t unit) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] == unit) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace

bool CountryProcessor::IsHouseNumberInRange(UniString& number, const UniString& range,
                                            std::int32_t& quality) const {
  if (SameUnits(number, range)) {
    quality = 15;
    return true;
  }
  if (m_eCountry == Country::kTHA) return false;
  std::int32_t at = FindUnit(range, u'-');
  if (at < 0) at = FindUnit(range, u'+');
  if (at < 0) at = FindUnit(range, u'~');
  // A leading separator is refused like a missing one: "-20" fails, while "10-" goes on.
  if (at <= 0) return false;
  const bool oddFirst = range.GetUnits()[at] == u'-';
  const char16_t* units = range.GetUnits();
  const auto lowLength = static_cast<std::uint32_t>(at);
  const std::uint32_t highLength = range.GetUnitLength() - lowLength - 1;
  // Blanks would fail the digit test below. The trim changes the caller's string.
  if (number.FindChar(u' ', 0) >= 0 || number.FindChar(u'\t', 0) >= 0) number.TrimFull();
  if (!AllDigits(units, lowLength) || !AllDigits(units + at + 1, highLength) || number.IsEmpty() ||
      !AllDigits(number.GetUnits(), number.GetUnitLength())) {
    return false;
  }
  const std::uint64_t n = DecimalValue(number.GetUnits(), number.GetUnitLength());
  const std::uint64_t lo = DecimalValue(units, lowLength);
  const std::uint64_t hi = DecimalValue(units + at + 1, highLength);
  // hi is 0 when nothing follows the separator, so "10-" has no upper limit.
  if (n < lo || (hi != 0 && n > hi)) return false;
  quality = 15;
  if (m_eCountry == Country::kTWN) {
    // After '-' an odd lower number penalises even numbers; after '+' or '~' an even one penalises
    // odd numbers. 4 in "1-9" still returns true, but with quality 2.
    const bool wrongParity = oddFirst ? (lo % 2 == 1 && n % 2 == 0) : (lo % 2 == 0 && n % 2 == 1);
    if (wrongParity) quality = 2;
  }
  return true;
}

bool CountryProcessor::MatchRangedTermText(const UniString& keyText, const UniString& inputText,
                                           const UniString& word, std::int32_t& rangeQuality) const {
  UniString a(keyText);
  UniString b(inputText);
  a.RemoveCodePoint(u',');
  b.RemoveCodePoint(u',');
  if (a.FindAscii("LANE ", 0) >= 0 && !b.IsEmpty()) {
    UniString from(m_pAllocator), to(m_pAllocator);
    from.AppendAscii("LN ");
    to.AppendAscii("LANE ");
    b.ReplaceAll(from, to);
  }
  if (!word.IsEmpty()) {
    bool found = false;
    const std::uint32_t n = a.GetUnitLength(), m = word.GetUnitLength();
    for (std::uint32_t i = 0; !found && m <= n && i + m <= n; ++i) {
      found = std::equal(word.GetUnits(), word.GetUnits() + m, a.GetUnits() + i);
    }
    if (!found) return false;
  }
  if (a.IsEmpty() || b.IsEmpty()) return false;
  std::uint32_t i = 0;
  while (i < a.GetUnitLength() && i < b.GetUnitLength() && a.GetUnits()[i] == b.GetUnits()[i]) ++i;
  // Both texts must go on after their common start, so identical texts give false here.
  if (i >= a.GetUnitLength() || i >= b.GetUnitLength() || i == 0) return false;
  if (!IsDigitUnit(a.GetUnits()[i]) || !IsDigitUnit(b.GetUnits()[i])) return false;
  // The common start may end inside a number, so this goes back to the first digit of the run:
  // "LANE 10-20" and "LANE 15" share "LANE 1", but 15 has to be tested against 10-20.
  std::uint32_t s = i;
  while (s > 0 && IsDigitUnit(a.GetUnits()[s - 1])) --s;
  if (s == 0) s = 1;
  UniString number = UnitsBetween(b, s, b.GetUnitLength());
  const UniString range = UnitsBetween(a, s, a.GetUnitLength());
  return IsHouseNumberInRange(number, range, rangeQuality);
}

void CountryProcessor::CompareTermNumberRanges(std::uint64_t lo, std::uint64_t hi, std::uint64_t v,
                                               std::uint64_t w, std::int32_t& numberQuality) const {
  if (v == 0) return;
  // A bound of 0 counts as absent. With lo 10 and hi 20, v 12 fits with w 18 but not with w 25;
  // with lo alone, just a single v equal to it fits.
  const bool contained = (lo != 0 && hi != 0 && lo <= v && v <= hi && (w == 0 || w <= hi)) ||
                         (lo != 0 && hi == 0 && w == 0 && v == lo) ||
                         (lo == 0 && hi != 0 && v <= hi && (w == 0 || w <= hi));
  if (contained) {
    numberQuality = 13;
  } else if (numberQuality != 13) {
    // A 13 from an earlier call stands, while other values are overwritten here.
    const bool listMode = m_eProcessMode == kProcessFastCompletion || m_eProcessMode == kProcessInteractive;
    numberQuality = listMode && (lo != 0 || hi != 0) ? 7 : 4;
  }
}

bool CountryProcessor::DiffersInOneOfPositions2To4(const UniString& a, const UniString& b) {
  int differences = 0;
  for (std::int32_t i = 2; i <= 4; ++i) {
    const std::uint32_t ca = a.CodePointAt(i);
    const std::uint32_t cb = b.CodePointAt(i);
    if (ca != cb) ++differences;
  }
  // Two or three differences fail just as none does.
  return differences == 1;
}

}  // namespace QV
