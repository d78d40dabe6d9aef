// CandidateScorer: scores an input token (side A) against a reference value
// (side B) for the romanised reference check. Both MatchTexts generate
// their variants; the picked list of each side (compare forms for Latin
// input, variant lists for Japanese script) is standardised into word
// records and compared by the matching library: 0 to 1,000,000, more than
// 999,999 being a perfect match; lists the library cannot compare score 0.
//
//     CandidateScorer scorer(allocator, 110);
//     MatchText token(allocator, 110, input, TOKEN_CLASS_DDLO);
//     MatchText value(allocator, 110, reference, TOKEN_CLASS_DDLO);
//     std::int32_t score = scorer.Score(token, value, !HoldsKanjiOrKana(input));
//
// The token side is standardised once per distinct list text and kept for
// the scorer's life (one scan over reference records); the reference side
// afresh every time. Score runs the variant generation of both sides, so a
// MatchText goes through Score once.
//
// Errors: allocation failures throw OutOfMemoryException.
//
// Thread-safety: one scorer per scan; not shared.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/checks/MatchText.h"
#include "match/MatchingLibrary.h"
#include "processors/terms/StandardizedWordCache.h"

namespace QV {

class CandidateScorer {
 public:
  CandidateScorer(ZBRL::Allocator* allocator, std::int32_t country);
  CandidateScorer(const CandidateScorer&) = delete;
  CandidateScorer& operator=(const CandidateScorer&) = delete;

  std::int32_t Score(MatchText& token, MatchText& reference, bool useCompareForms);

  // Distinct token-side lists held, and how often a token-side list was
  // read into word records (a cached reading is not counted again).
  std::uint64_t CachedTokenCount() const { return m_tokenCache.Count(); }
  std::uint64_t TokenStandardizations() const { return m_u64TokenReadings; }

 private:
  void Standardize(MatchText& side, bool useCompareForms, WordStandardizerOf<std::uint16_t>& out);

  ZBRL::Allocator* m_pAllocator;
  std::int32_t m_i32Country;
  MatchingLibrary m_library;
  StandardizedWordCache<std::uint16_t> m_tokenCache;
  std::uint64_t m_u64TokenReadings = 0;
};

// The input holds kanji or kana of any kind; such tokens are scored through
// the variant lists, others through the compare forms.
bool HoldsKanjiOrKana(const UniString& text);

}  // namespace QV
