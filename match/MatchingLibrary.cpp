// The matching library's facade.

#include "match/MatchingLibrary.h"

#include <new>

#include "match/compare/CommonSubsequence.h"
#include "match/compare/ContainmentScores.h"
#include "match/compare/EditSimilarity.h"
#include "match/engines/TokenMatcher.h"
#include "text/UniString.h"

namespace QV {

// Routes comparison requests to free functions, to one postal code comparer or to one of three
// matchers, chosen by `type` or by the standardizer overload. The comparer is built with the
// object, while a matcher is built by the first comparison that needs it and then kept until
// destruction. Token list and text pair comparisons all pass the same m_summary. The result
// getters read what a matcher already holds and never create one, so a comparison of the same
// width has to come first.
static_assert(sizeof(PostalCodeComparer) == 16, "the comparer block the facade frees");

MatchingLibrary::MatchingLibrary(ZBRL::Allocator* allocator, std::int32_t country,
                                 std::int32_t mode)
    : m_allocator(allocator),
      m_country(country),
      m_mode(mode),
      m_comparerAllocator(allocator),
      m_postalCodeComparer(nullptr),
      m_matcherAllocator8(allocator),
      m_matcherAllocator16(allocator),
      m_matcherAllocator32(allocator) {
  // Raw memory plus placement new, so the destructor must run ~PostalCodeComparer itself and hand
  // the block back to this same allocator with the same size.
  void* block = ZBRL::Allocate(m_comparerAllocator, sizeof(PostalCodeComparer));
  m_postalCodeComparer = new (block) PostalCodeComparer(allocator);
  m_postalCodeComparer->country = static_cast<std::uint32_t>(country);
  m_postalCodeComparer->mode = static_cast<std::uint32_t>(mode);
}

MatchingLibrary::~MatchingLibrary() {
  // Each matcher is paired with the allocator that supplied its block; widths that were never used
  // have a null slot and are skipped.
  DropMatcher(m_matcherAllocator32, m_matcher32);
  DropMatcher(m_matcherAllocator16, m_matcher16);
  DropMatcher(m_matcherAllocator8, m_matcher8);
  if (m_postalCodeComparer != nullptr) {
    m_postalCodeComparer->~PostalCodeComparer();
    m_comparerAllocator->Free(m_postalCodeComparer, sizeof(PostalCodeComparer));
  }
}

std::int32_t MatchingLibrary::CompareStrings(std::int32_t type, const UniString& a,
                                             const UniString& b, std::int32_t mode) const {
  // Only mode 2 is strict. The mode comes from the argument, not from m_mode, and no matcher is
  // created or consulted, which lets this method be const.
  const bool strict = mode == 2;
  switch (type) {
    case kMatcher8: return QV::CompareStrings8(m_allocator, a, b, mode, strict);
    case kMatcher16: return QV::CompareStrings16(m_allocator, a, b, mode, strict);
    case kMatcher32: return QV::CompareStrings32(m_allocator, a, b, mode, strict);
    default: return 0;
  }
}

std::int32_t MatchingLibrary::ComparePostalCodes(const UniString& first, const UniString& second) {
  // The mode is copied again before each comparison, whereas the country keeps the value set in
  // the constructor. The QV:: below is needed because the member of the same name hides the free
  // function.
  m_postalCodeComparer->mode = static_cast<std::uint32_t>(m_mode);
  return QV::ComparePostalCodes(*m_postalCodeComparer, first, second);
}

// Returns the matcher in `slot`, building it on first use. The slot has to be null until then,
// since any other value is taken for a live matcher.
template <typename Matcher>
Matcher& MatchingLibrary::MatcherOf(ZBRL::Allocator* allocator, Matcher*& slot) {
  if (slot == nullptr) {
    void* block = ZBRL::Allocate(allocator, sizeof(Matcher));
    // The block comes from `allocator`, but the matcher is handed m_allocator. Country and mode
    // are passed only here, so a matcher that already exists is not given a later m_mode by this
    // call.
    slot = new (block) Matcher(m_allocator, m_country, m_mode);
  }
  return *slot;
}

// Undoes MatcherOf and must get the same allocator. Clearing the slot makes a second drop do
// nothing, and a later MatcherOf would build a new matcher instead of using freed memory.
template <typename Matcher>
void MatchingLibrary::DropMatcher(ZBRL::Allocator* allocator, Matcher*& slot) {
  if (slot == nullptr) return;
  slot->~Matcher();
  allocator->Free(slot, sizeof(Matcher));
  slot = nullptr;
}

std::int32_t MatchingLibrary::CompareTokenLists(WordStandardizer& first, WordStandardizer& second,
                                                std::int32_t raw) {
  // Only the low byte of `raw` counts: 1 and 257 both give true, while 256 gives false. The wider
  // overloads follow the same rule.
  return MatcherOf(m_matcherAllocator8, m_matcher8)
      .CompareSequences(first, second, m_summary, static_cast<std::uint8_t>(raw) != 0);
}
std::int32_t MatchingLibrary::CompareTokenLists(WordStandardizer16& first,
                                                WordStandardizer16& second, std::int32_t raw) {
  return MatcherOf(m_matcherAllocator16, m_matcher16)
      .CompareSequences(first, second, m_summary, static_cast<std::uint8_t>(raw) != 0);
}
std::int32_t MatchingLibrary::CompareTokenLists(WordStandardizer32& first,
                                                WordStandardizer32& second, std::int32_t raw) {
  return MatcherOf(m_matcherAllocator32, m_matcher32)
      .CompareSequences(first, second, m_summary, static_cast<std::uint8_t>(raw) != 0);
}

std::int32_t MatchingLibrary::CompareTokenListsFiltered(WordStandardizer& first,
                                                        WordStandardizer& second,
                                                        std::int32_t raw) {
  // Uses the same matcher as CompareTokenLists of this width, so whichever of the two runs first
  // creates it for both.
  return MatcherOf(m_matcherAllocator8, m_matcher8)
      .CompareSequencesDetailed(first, second, m_summary, static_cast<std::uint8_t>(raw) != 0);
}
std::int32_t MatchingLibrary::CompareTokenListsFiltered(WordStandardizer16& first,
                                                        WordStandardizer16& second,
                                                        std::int32_t raw) {
  return MatcherOf(m_matcherAllocator16, m_matcher16)
      .CompareSequencesDetailed(first, second, m_summary, static_cast<std::uint8_t>(raw) != 0);
}
std::int32_t MatchingLibrary::CompareTokenListsFiltered(WordStandardizer32& first,
                                                        WordStandardizer32& second,
                                                        std::int32_t raw) {
  return MatcherOf(m_matcherAllocator32, m_matcher32)
      .CompareSequencesDetailed(first, second, m_summary, static_cast<std::uint8_t>(raw) != 0);
}

std::int32_t MatchingLibrary::CompareTextPairs(std::int32_t type, const UniString& firstA,
                                               const UniString& firstB, const UniString& secondA,
                                               const UniString& secondB) {
  // The type is a run-time value here because the texts are UniStrings at each width. An unknown
  // type returns 0 without creating a matcher or touching m_summary.
  switch (type) {
    case kMatcher8:
      return MatcherOf(m_matcherAllocator8, m_matcher8)
          .CompareWithAlternatives(firstA, firstB, secondA, secondB, m_summary);
    case kMatcher16:
      return MatcherOf(m_matcherAllocator16, m_matcher16)
          .CompareWithAlternatives(firstA, firstB, secondA, secondB, m_summary);
    case kMatcher32:
      return MatcherOf(m_matcherAllocator32, m_matcher32)
          .CompareWithAlternatives(firstA, firstB, secondA, secondB, m_summary);
    default:
      return 0;
  }
}

namespace {

// Fills `result` from the engine that `made` names when the matcher has it.
template <typename Matcher>
std::int32_t ResultOf(const Matcher* matcher, bool detailed, MatchResult& result) {
  // The null test comes first because a width that was never compared has no matcher. The engine
  // is tested as well: a matcher can exist without the engine being asked for, and it then counts
  // as having no result.
  const bool made = matcher != nullptr &&
                    (detailed ? matcher->EngineBIfMade() : matcher->EngineAIfMade()) != nullptr;
  if (!made) {
    // Clearing keeps a reused `result` from showing values of an earlier query; the return value 0
    // tells the caller that nothing was found.
    ClearMatchResult(result);
    return 0;
  }
  if (detailed) matcher->GetDetailedResult(result);
  else matcher->GetSequenceResult(result);
  return 1;
}

}  // namespace

// `false` selects engine A and GetSequenceResult; GetFilteredTokenListResult passes `true` for
// engine B and GetDetailedResult. An unknown type is answered like a missing matcher, with a
// cleared result and 0.
std::int32_t MatchingLibrary::GetTokenListResult(MatchResult& result, std::int32_t type) const {
  switch (type) {
    case kMatcher8: return ResultOf(m_matcher8, false, result);
    case kMatcher16: return ResultOf(m_matcher16, false, result);
    case kMatcher32: return ResultOf(m_matcher32, false, result);
    default: ClearMatchResult(result); return 0;
  }
}

std::int32_t MatchingLibrary::GetFilteredTokenListResult(MatchResult& result,
                                                         std::int32_t type) const {
  switch (type) {
    case kMatcher8: return ResultOf(m_matcher8, true, result);
    case kMatcher16: return ResultOf(m_matcher16, true, result);
    case kMatcher32: return ResultOf(m_matcher32, true, result);
    default: ClearMatchResult(result); return 0;
  }
}

std::int32_t MatchingLibrary::LcsLength16(const UniString& a, const UniString& b) {
  return static_cast<std::int32_t>(QV::LcsLength(&a, &b));
}

std::int32_t MatchingLibrary::LcsSimilarity16(const UniString& a, const UniString& b) {
  // Only the score is passed on; the rest of the returned result is dropped.
  return QV::LcsSimilarity(a, b, false).score;
}

LanguageGroup MatchingLibrary::GetCountryLanguages(std::int32_t country) {
  // Without QV:: the name would find this member itself, and the call would recurse without end.
  return QV::GetCountryLanguages(country);
}

}  // namespace QV
