// The country comparison of a reference term's house number with an input
// term's: India scores the two numbers and their extras; Malaysia,
// Singapore, Korea, Colombia, Armenia and France tell a missing or unequal
// number apart; other countries leave the comparison to the street step.

#include "processors/base/CountryProcessor.h"
#include "processors/base/ProcessorWordConstants.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool IsDigitWord(const UniString& text) { return !text.IsEmpty() && text.IsAllDigits(); }

// Two section ranges are equal, or cross (one starts inside the other);
// terms without a section are not compared by section.
bool SectionsMeet(const TermBase& a, const TermBase& b) {
  if (a.m_i64SectionLow == 0 && b.m_i64SectionLow == 0) return false;
  if (a.m_i64SectionLow == b.m_i64SectionLow && a.m_i64SectionHigh == b.m_i64SectionHigh) {
    return true;
  }
  auto inside = [](std::int64_t v, const TermBase& t) {
    const std::int64_t high = t.m_i64SectionHigh != 0 ? t.m_i64SectionHigh : t.m_i64SectionLow;
    return v >= t.m_i64SectionLow && v <= high;
  };
  return (a.m_i64SectionLow != 0 && inside(a.m_i64SectionLow, b)) ||
         (b.m_i64SectionLow != 0 && inside(b.m_i64SectionLow, a));
}

}  // namespace

// "12 MG ROAD": a leading all-digit word is the number, the words after it
// the street.
bool CountryProcessor::SplitIndianHouseNumber(UniString& number, UniString& street,
                                              const UniString& text) {
  UniString rest(m_pAllocator, text);
  rest.TrimFull();
  if (rest.FindChar(u' ', 0) < 0) return false;
  UniString first = UniString::TakeFirstWord(rest);
  rest.TrimFull();
  if (!IsDigitWord(first) || rest.IsEmpty()) return false;
  number.AssignOrClear(first);
  street.AssignOrClear(rest);
  return true;
}

bool CountryProcessor::CompareHouseNumbers(std::int32_t& score, SearchTerm& reference,
                                           InputTerm& input, std::int32_t& flag) {
  flag = 0;
  const UniString& r = reference.m_usDetailText;
  UniString& i = input.m_usNumberText;
  if (m_eCountry == Country::kIND) {
    if (reference.m_i32QualityCode != 13) return false;
    if (i.IsEmpty()) {
      UniString street(m_pAllocator);
      if (SplitIndianHouseNumber(i, street, TermText(input))) {
        EmptyText(PostDescriptor(input));
        PostDescriptor(input).AppendAscii(kStreetWords[0]);  // "STREET"
      }
    }
    const bool sameExtras = SameUnits(reference.m_usNumberExtra, input.m_usNumberExtra);
    if (SameUnits(r, i)) {
      score = kExactScore;
      if (sameExtras) return true;
      reference.m_i32Score = 999999;
      if (ElementMatch* street = m_matchState.MatchAt(0, kTermStreet)) {
        street->m_i32Score = 999999;
        street->m_i32Quality = 11;
        street->m_i32Kind = 5;
        street->m_usText.AssignOrClear(TermText(reference));
      }
      return true;
    }
    if (r.IsEmpty() != i.IsEmpty()) {
      score = sameExtras ? 800000 : 760000;
      return true;
    }
    const std::int64_t similarity = m_matchingLibrary.CompareStrings(kMatcher16, i, r, m_eProcessMode);
    score = static_cast<std::int32_t>(sameExtras ? (similarity + kExactScore) / 2
                                                 : (similarity > 20000 ? similarity - 20000 : 0));
    return true;
  }
  const std::int32_t c = m_eCountry;
  if (c != Country::kMYS && c != Country::kSGP && c != Country::kKOR && c != Country::kCOL &&
      c != Country::kARM && c != Country::kFRA) {
    return false;
  }
  if (!r.IsEmpty() && !i.IsEmpty()) {
    if (c == Country::kSGP && m_i32UnitCheckValue >= 1 && m_i32UnitCheckValue <= 100) {
      m_elementStatusCodes.SetDigit1(6, 3);
      return false;
    }
    if (c == Country::kCOL && SectionsMeet(reference, input)) return false;
    if (SameUnits(r, i) &&
        (c != Country::kCOL || SameUnits(reference.m_usNumberExtra, input.m_usNumberExtra))) {
      return false;
    }
  } else if (!r.IsEmpty()) {
    // The general number test: the input's text read as a number against
    // the reference number's ranges.
    if (m_bNumberTestFlag == 0 || CompareNumberTexts(r, FullText(input), RangeDialect()) <= 0) {
      return false;
    }
  }
  score = 0;
  flag = 1;
  m_elementStatusCodes.SetDigit1(6, 3);
  return true;
}

}  // namespace QV
