// Search terms: construction, reset and text copy.

#include "processors/terms/SearchTerm.h"

#include <cstring>

namespace QV {

// Builds a search term, empties it for reuse and copies its texts. The second constructor
// delegates to the first and then sets kind and country through the setters, so the term's own
// normaliser learns the country too. Reset leaves that identity alone, which lets a caller refill
// one term again and again without setting it up anew.
SearchTerm::SearchTerm(Allocator* allocator)
    : TermBase(allocator),
      m_usKeyText(allocator),
      m_usTrailingText(allocator),
      m_usDetailText(allocator),
      m_usMatchText(allocator),
      m_bsColumns(allocator, 128, 128, 1),
      m_Normalizer(allocator),
      m_aWordStandardizers{WordStandardizerOf<std::uint16_t>(allocator),
                           WordStandardizerOf<std::uint16_t>(allocator),
                           WordStandardizerOf<std::uint16_t>(allocator)},
      m_wordStandardizer32(allocator) {}

SearchTerm::SearchTerm(Allocator* allocator, std::int32_t country, std::int64_t kind,
                       std::int64_t subKind)
    : SearchTerm(allocator) {
  SetKind(kind, subKind);
  SetCountry(country);
}

void SearchTerm::Reset() {
  TermBase::Reset();
  EmptyText(m_usKeyText);
  EmptyText(m_usTrailingText);
  EmptyText(m_usDetailText);
  EmptyText(m_usMatchText);
  // A refilled term no longer owes its score to an alternative name.
  EmptyText(m_usAlternativeCode);
  EmptyText(m_usAlternativeKey);
  EmptyText(m_usAlternatePattern);
  m_i32AlternatePattern = 0;
  m_i32QualityCode = 0;
  m_i32UnitCode = 0;
  EmptyText(m_usPattern1);
  EmptyText(m_usPattern2);
  // The bits are zeroed in place, 4 bytes a word, so the set keeps its size; an empty set is
  // skipped.
  if (m_bsColumns.WordCount() != 0) {
    std::memset(m_bsColumns.Words(), 0, m_bsColumns.WordCount() * 4);
  }
  m_i32Score = 0;
  m_bExtraFlag = 0;
  m_i64InputTermRow = -1;
  m_i64InputTermColumn = -1;
  // IsLinked looks at this pointer alone: left set, an emptied term would still count as linked.
  m_pInputTerm = nullptr;
  m_mfMatch.ResetCounters();
  m_i64MatchValue = 0;
  m_bMatchFlag1 = 0;
  m_bMatchFlag2 = 0;
  m_i32Tag = 0;
  for (std::int32_t& code : m_ai32MatchCodes) code = 0;
  m_bUsed = 0;
  m_i32PresetQuality = 0;
  m_bPrepared = 0;
  m_i32NameQuality = 0;
  m_i32QualifierQuality = 0;
  for (auto& words : m_aWordStandardizers) words.Reset(false);
  m_wordStandardizer32.Reset(false);
}

// Link, score and match values of the target stay as they were.
void SearchTerm::AssignTexts(const SearchTerm& other) {
  TermBase::Assign(other);
  if (&other == this) return;
  m_usKeyText.AssignOrClear(other.m_usKeyText);
  m_usTrailingText.AssignOrClear(other.m_usTrailingText);
}

}  // namespace QV
