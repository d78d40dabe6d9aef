// House-number split: a house number found at the end or at the start of a
// street text, as the country's usual order has it, is cut off the text.

#include "processors/base/CountryProcessor.h"

#include "processors/results/TextPieces.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool IsDigitChar(char16_t u) { return (u >= u'0' && u <= u'9') || (u >= u'\uFF10' && u <= u'\uFF19'); }
bool IsAsciiDigitChar(char16_t u) { return u >= u'0' && u <= u'9'; }
// Counting the slash and hyphen keeps a compound number such as 12-14 or 3/5 in one run.
bool IsNumberChar(char16_t u) { return IsDigitChar(u) || u == u'/' || u == u'-'; }
bool IsLetter(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }

void TrimIfSpaced(UniString& text) {
  if (text.FindChar(u' ', 0) >= 0 || text.FindChar(u'\t', 0) >= 0) text.TrimFull();
}

// Empty text counts as blank, while a tab does not.
bool IsBlankText(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

}  // namespace

// When false comes back, number is unchanged, but street may already have been trimmed and had its
// runs of spaces collapsed.
bool CountryProcessor::SplitHouseNumber(UniString& street, UniString& number, bool otherOrder) const {
  if (!number.IsEmpty()) return false;
  TrimIfSpaced(street);
  street.CollapseRuns(u' ');
  // These units belong to street, so s must not be read once street has been assigned or had a
  // word taken from it.
  const char16_t* s = street.GetUnits();
  const std::uint32_t n = street.GetUnitLength();
  if (n < 3) return false;
  // With otherOrder false, a zero flag looks for the number at the end and any other value at the
  // start; otherOrder true swaps the two.
  if ((m_ucHouseNumberFirst != 0) == otherOrder) {
    std::int64_t k = -1;
    for (std::int64_t j = static_cast<std::int64_t>(n) - 1; j >= 0; --j) {
      const char16_t u = s[j];
      if (IsDigitChar(u)) {
        k = j;
        break;
      }
      // Behind the last digit only one closing character and a space directly after a digit may
      // stand. For "Main St 12a" the scan passes the a, stops at the 2, and the cut gives "Main
      // St" and "12a"; "12 a" passes too, but "12 ab" is refused.
      const bool allowed = u == u' ' ? j > 0 && IsDigitChar(s[j - 1]) : j == static_cast<std::int64_t>(n) - 1;
      if (!allowed) return false;
    }
    if (k <= 0) return false;
    std::int64_t p = k;
    while (p >= 0 && IsNumberChar(s[p])) --p;
    // The run reached the start of the text, as in "12-14", so no street name would remain.
    if (p < 0) return false;
    const auto cut = static_cast<std::uint32_t>(p);
    number = UnitsBetween(street, cut + 1, n);
    street = UnitsBetween(street, 0, cut + 1);
  } else {
    UniString word = UniString::ConstructFirstWord(street);
    word.ToUpper();
    const std::uint32_t w = word.GetUnitLength();
    const char16_t* wu = word.GetUnits();
    // An ordinal such as 5TH or 42ND opens a street name and is no house number. The word was put
    // in upper case first, so 5th is refused as well.
    if (w >= 3 && IsDigitChar(wu[w - 3]) &&
        (word.EndsWithAscii("TH") || word.EndsWithAscii("ST") || word.EndsWithAscii("ND") ||
         word.EndsWithAscii("RD"))) {
      return false;
    }
    bool taken = false;
    // In France a first word such as 12/3 or 12/3B is taken whole, including a letter after the
    // second number, which the general scan below would leave with the street.
    if (m_eCountry == Country::kFRA && w >= 3 && IsAsciiDigitChar(wu[0])) {
      const std::int32_t q = word.FindChar(u'/', 0);
      if (q > 0 && static_cast<std::uint32_t>(q) + 1 < w && IsAsciiDigitChar(wu[q + 1]) &&
          (IsAsciiDigitChar(wu[w - 1]) || IsAsciiDigitChar(wu[w - 2]))) {
        number = UniString::TakeFirstWord(street);
        taken = true;
      }
    }
    if (!taken) {
      std::uint32_t i = 0;
      while (i < n && IsNumberChar(s[i])) ++i;
      if (i == n || i == 0) return false;
      // One letter directly after the number joins it when a space and at least two more units
      // follow: "12a Main" gives "12a" and "Main". In France the letter must come right after a
      // slash, as in 12/B.
      if (i > 1 && i + 3 < n && IsLetter(s[i]) && s[i + 1] == u' ' &&
          (m_eCountry != Country::kFRA || s[i - 1] == u'/')) {
        ++i;
      }
      number = UnitsBetween(street, 0, i);
      street = UnitsBetween(street, i, n);
    }
  }
  TrimIfSpaced(number);
  TrimIfSpaced(street);
  return true;
}

// A street that already has a part is left alone, so an existing number is not overwritten.
void CountryProcessor::SplitStreetHouseNumber(CandidateRecord& candidate, std::uint64_t i) const {
  if (i >= candidate.GetStreetCount() || candidate.GetStreetPartCount(i) != 0) return;
  UniString name = candidate.GetStreetElementList(i, 2).JoinText();
  auto blank = [&](int list) { return IsBlankText(candidate.GetStreetElementList(i, list).JoinText()); };
  // The lists that must be blank depend on the usual order. Flag values other than 0 and 1 stop
  // here, although SplitHouseNumber would read them as number first.
  if (m_ucHouseNumberFirst == 0) {
    if (!blank(4) || !blank(6)) return;
  } else if (m_ucHouseNumberFirst == 1) {
    if (!blank(3) || !blank(5)) return;
  } else {
    return;
  }
  UniString number(m_pAllocator);
  // The split works on the joined copy, so a refusal leaves the candidate as it was.
  if (!SplitHouseNumber(name, number, false)) return;
  candidate.SetStreetElementListText(i, 2, name);
  candidate.AddStreetPart(i, 0, 0);
  candidate.SetStreetPartElementListText(i, 0, 0, number);
}

bool CountryProcessor::IsOverlongHouseNumber(UniString& text) const {
  TrimIfSpaced(text);
  const std::uint32_t allowed = m_bMaxHouseNumberDigits;
  // A text with no more characters than the limit cannot hold too many digits.
  if (allowed >= text.GetCharLength()) return false;
  std::int32_t split = text.FindChar(u'-', 0);
  if (split <= 0) split = text.FindChar(u'/', 0);
  auto digits = [](const UniString& t, std::uint32_t from, std::uint32_t to) {
    std::uint32_t count = 0;
    for (std::uint32_t i = from; i < to && i < t.GetUnitLength(); ++i) count += IsDigitChar(t.GetUnits()[i]);
    return count;
  };
  const std::uint32_t n = text.GetUnitLength();
  if (split <= 0) return digits(text, 0, n) > allowed;
  const auto p = static_cast<std::uint32_t>(split);
  // Each side has the limit to itself: with a limit of 4, 1234-5678 passes and 12345-6 is
  // overlong. The separator counted with the second side is no digit and adds nothing.
  return digits(text, 0, p) > allowed || digits(text, p, n) > allowed;
}

}  // namespace QV
