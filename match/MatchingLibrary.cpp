// The matching library's facade.

#include "match/MatchingLibrary.h"

#include <new>

#include "match/compare/CommonSubsequence.h"
#include "match/compare/ContainmentScores.h"
#include "match/compare/EditSimilarity.h"
#include "text/UniString.h"

namespace QV {

static_assert(sizeof(PostalCodeComparer) == 16, "the comparer block the facade frees");

MatchingLibrary::MatchingLibrary(ZBRL::Allocator* allocator, std::int32_t country,
                                 std::int32_t mode)
    : m_allocator(allocator),
      m_country(country),
      m_mode(mode),
      m_comparerAllocator(allocator),
      m_postalCodeComparer(nullptr) {
  void* block = ZBRL::Allocate(m_comparerAllocator, sizeof(PostalCodeComparer));
  m_postalCodeComparer = new (block) PostalCodeComparer(allocator);
  m_postalCodeComparer->country = static_cast<std::uint32_t>(country);
  m_postalCodeComparer->mode = static_cast<std::uint32_t>(mode);
}

MatchingLibrary::~MatchingLibrary() {
  if (m_postalCodeComparer != nullptr) {
    m_postalCodeComparer->~PostalCodeComparer();
    m_comparerAllocator->Free(m_postalCodeComparer, sizeof(PostalCodeComparer));
  }
}

std::int32_t MatchingLibrary::CompareStrings(std::int32_t type, const UniString& a,
                                             const UniString& b, std::int32_t mode) const {
  const bool strict = mode == 2;
  switch (type) {
    case kMatcher8: return QV::CompareStrings8(m_allocator, a, b, mode, strict);
    case kMatcher16: return QV::CompareStrings16(m_allocator, a, b, mode, strict);
    case kMatcher32: return QV::CompareStrings32(m_allocator, a, b, mode, strict);
    default: return 0;
  }
}

std::int32_t MatchingLibrary::ComparePostalCodes(const UniString& first, const UniString& second) {
  m_postalCodeComparer->mode = static_cast<std::uint32_t>(m_mode);
  return QV::ComparePostalCodes(*m_postalCodeComparer, first, second);
}

std::int32_t MatchingLibrary::GetTokenListResult(MatchResult& result, std::int32_t) const {
  // No word-list comparison has run on this library.
  ClearMatchResult(result);
  return 0;
}

std::int32_t MatchingLibrary::GetFilteredTokenListResult(MatchResult& result,
                                                         std::int32_t) const {
  ClearMatchResult(result);
  return 0;
}

std::int32_t MatchingLibrary::LcsLength16(const UniString& a, const UniString& b) {
  return static_cast<std::int32_t>(QV::LcsLength(&a, &b));
}

std::int32_t MatchingLibrary::LcsSimilarity16(const UniString& a, const UniString& b) {
  return QV::LcsSimilarity(a, b, false).score;
}

LanguageGroup MatchingLibrary::GetCountryLanguages(std::int32_t country) {
  return QV::GetCountryLanguages(country);
}

}  // namespace QV
