// CandidateScorer.

#include "cjk/checks/CandidateScorer.h"

#include <algorithm>

#include "match/standardise/WordClassification.h"
#include "text/CharClass.h"

namespace QV {

// Turns two texts into word records and compares them as one likeness number. Score generates the
// variants of both sides and Standardize reads the picked list into words; only the token side
// goes through the cache, so scoring one token against many references reads it once.
bool HoldsKanjiOrKana(const UniString& text) {
  return (text.GetClassFlags() & (CC_HAN | CC_HAN_GROUP_B | CC_JAPANESE_SPECIFIC | CC_KANA)) != 0;
}

CandidateScorer::CandidateScorer(ZBRL::Allocator* allocator, std::int32_t country)
    : m_pAllocator(allocator),
      m_i32Country(country),
      m_library(allocator, country, 1),
      m_tokenCache(allocator) {}

void CandidateScorer::Standardize(MatchText& side, bool useCompareForms,
                                  WordStandardizerOf<std::uint16_t>& out) {
  const UniString& word = side.PickList(useCompareForms);
  std::int32_t codes[kKindCodeCount];
  for (std::int32_t& code : codes) code = 9;
  std::uint32_t positions = 0;
  out.StandardizeWord(word, positions, m_i32Country, MatchingLibrary::GetCountryLanguages(m_i32Country),
                      false, codes, false, 0, false, 0);
}

std::int32_t CandidateScorer::Score(MatchText& token, MatchText& reference, bool useCompareForms) {
  WordStandardizerOf<std::uint16_t> referenceWords(m_pAllocator);
  reference.GenerateVariants();
  Standardize(reference, useCompareForms, referenceWords);

  // The variants come before the lookup, because the list picked from them is the cache key.
  token.GenerateVariants();
  bool fresh = false;
  WordStandardizerOf<std::uint16_t>& tokenWords =
      m_tokenCache.FindOrAdd(token.PickList(useCompareForms), fresh);
  // A fresh entry holds no words until Standardize fills it; a known entry is compared as it
  // stands.
  if (fresh) {
    Standardize(token, useCompareForms, tokenWords);
    ++m_u64TokenReadings;
  }
  // A list the library cannot compare (it read no words from it) answers
  // a negative value: no likeness at all.
  return std::max(0, m_library.CompareTokenLists(tokenWords, referenceWords, 1));
}

}  // namespace QV
