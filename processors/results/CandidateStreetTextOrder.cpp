// The street-text order of candidates, used to list the results of the
// list modes by their first street entry.

#include "processors/candidates/CandidateRecord.h"

namespace QV {
namespace {

// The value of a digit unit, ASCII or full-width; -1 for any other unit.
int DigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'\uFF10' && unit <= u'\uFF19') return unit - u'\uFF10';
  return -1;
}

// The first run of digits of `text` as a number (saturating); false when
// the text holds no digit.
bool FirstNumber(const UniString& text, std::uint64_t& number) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::uint32_t i = 0;
  while (i < n && DigitValue(units[i]) < 0) ++i;
  if (i == n) return false;
  number = 0;
  for (; i < n && DigitValue(units[i]) >= 0; ++i) {
    const std::uint64_t next = number * 10 + static_cast<std::uint64_t>(DigitValue(units[i]));
    number = number > (UINT64_MAX - 9) / 10 ? UINT64_MAX : next;
  }
  return true;
}

// Code-point order, an empty text first and a prefix before the longer text.
int CompareByCodePoint(const UniString& a, const UniString& b) {
  const std::int32_t n = static_cast<std::int32_t>(a.GetCharLength());
  const std::int32_t m = static_cast<std::int32_t>(b.GetCharLength());
  for (std::int32_t i = 0; i < n && i < m; ++i) {
    const std::uint32_t ca = a.CodePointAt(i);
    const std::uint32_t cb = b.CodePointAt(i);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return n == m ? 0 : (n < m ? -1 : 1);
}

void FirstStreetText(const CandidateRecord& record, UniString& out) {
  if (record.GetStreetCount() == 0) return;
  record.GetStreetText(0, out, true, false);
}

}  // namespace

int CandidateRecord::CompareStreetText(const CandidateRecord& a, const CandidateRecord& b) {
  UniString ta(a.GetAllocator());
  UniString tb(b.GetAllocator());
  FirstStreetText(a, ta);
  FirstStreetText(b, tb);
  const int order = CompareByCodePoint(ta, tb);
  if (order == 0) return 0;
  std::uint64_t na = 0, nb = 0;
  const bool hasA = FirstNumber(ta, na);
  const bool hasB = FirstNumber(tb, nb);
  if (hasA && hasB && na != nb) return na < nb ? -1 : 1;
  if (hasA != hasB) {
    // A text without a number goes before one whose number is not 0.
    if (!hasA && nb != 0) return -1;
    if (!hasB && na != 0) return 1;
  }
  return order < 0 ? -1 : 1;
}

}  // namespace QV
