// The limits and zero-stripped forms of alternation lists ("|" between
// alternatives) that the country term-variant hooks build.

#include <string>
#include <string_view>

#include "processors/base/CountryProcessor.h"

namespace QV {
namespace {

std::u16string_view View(const UniString& text) {
  return std::u16string_view(text.GetUnits(), text.GetUnitLength());
}

bool IsZero(char16_t u, bool wide) { return u == u'0' || (wide && u == 0xFF10); }
bool IsDigit(char16_t u, bool wide) {
  return (u >= u'0' && u <= u'9') || (wide && u >= 0xFF10 && u <= 0xFF19);
}

// Every run of digits loses the zeros at its start that another digit of
// the run follows (a number of zeros only keeps its last one, so a zero
// before a letter stays).
void AddWithoutLeadingZeros(UniString& list, bool wide) {
  const std::u16string_view v = View(list);
  bool zeroBeforeLast = false;
  for (std::size_t i = 0; i + 1 < v.size(); ++i) zeroBeforeLast |= IsZero(v[i], wide);
  if (!zeroBeforeLast) return;
  std::u16string stripped;
  stripped.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const bool runStart = i == 0 || !IsDigit(v[i - 1], wide);
    if (runStart) {
      while (i + 1 < v.size() && IsZero(v[i], wide) && IsDigit(v[i + 1], wide)) ++i;
    }
    stripped.push_back(v[i]);
  }
  if (stripped.empty() || stripped.size() >= v.size()) return;
  list.AppendUtf16N(u"|", 1);
  list.AppendUtf16N(stripped.data(), static_cast<std::int32_t>(stripped.size()));
}

}  // namespace

void CountryProcessor::LimitAlternatives(UniString& list) {
  const std::u16string_view v = View(list);
  std::int32_t bars = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == u'|' && ++bars == 11) {
      const std::u16string kept(v.substr(0, i));
      list.AssignUnits(kept.data(), static_cast<std::uint32_t>(kept.size()));
      return;
    }
  }
}

void CountryProcessor::AddVariantWithoutLeadingZeros(UniString& list) {
  AddWithoutLeadingZeros(list, false);
}

void CountryProcessor::AddVariantWithoutLeadingZerosWide(UniString& list) {
  AddWithoutLeadingZeros(list, true);
}

}  // namespace QV
