// The dictionary questions that rules ask of ranges and segments, answered
// from the tokenizer's per-span caches.
#include <algorithm>

#include "lexicon/DictionaryEntryStore.h"
#include "parse/TextSegment.h"
#include "parse/TokenRange.h"

namespace QV {

namespace {

// Word classes a search may meet: all but bits 0-5, 7, 20 and 22, or all
// but bits 0-3, 20 and 22.
constexpr std::uint32_t kSegmentClassMask = 0x1afff40;
constexpr std::uint32_t kRangeClassMask = 0x1affff0;
// Callers' tags are XORed with this pair, so a tag they name drops out of the search and zero
// keeps both: SPAN_KEYWORD_TABLE_9 leaves only SPAN_KEYWORD_TABLE_10.
constexpr std::uint32_t kKeywordTags = SPAN_KEYWORD_TABLE_9 | SPAN_KEYWORD_TABLE_10;

// One static object backs the references returned for refused requests, so they stay valid after
// the call.
const UnitAttributes& EmptyUnitAttributes() {
  static constexpr UnitAttributes empty{};
  return empty;
}

}  // namespace

const WordInfo& TokenRange::GetWordInfo() const {
  if (m_count == 0 || m_tokenizer == nullptr) return EmptyWordInfo();
  // The tokenizer counts the tokens beyond the first, so a one-token range asks with 0.
  return m_tokenizer->GetWordInfo(m_start, m_count - 1);
}

const WordInfo& TokenRange::GetWordInfoAt(std::uint64_t offset, std::uint64_t length) const {
  if (length == 0 || m_tokenizer == nullptr) return EmptyWordInfo();
  const std::uint64_t n = m_tokenizer->GetTokenCount();
  // Comparing with n - m_start keeps a large offset from wrapping the sum: with n = 5 and m_start
  // = 3, offset 2 is refused.
  if (m_start >= n || offset >= n - m_start) return EmptyWordInfo();
  return m_tokenizer->GetWordInfo(m_start + offset, length - 1);  // checks the end itself
}

std::int32_t TokenRange::HasLexiconClass(std::uint32_t classBits) const {
  const WordInfo& info = GetWordInfo();
  if (info.entryNumber <= 0 || (info.classBits & classBits) == 0) return 0;
  return GetDictionaryEntryCode(info.entryNumber, info.classBits & classBits);
}

std::uint32_t TokenRange::GetLexiconValue(std::uint32_t classBits) const {
  const WordInfo& info = GetWordInfo();
  if (info.entryNumber <= 0 || (info.classBits & classBits) == 0) return 0;
  return GetDictionaryEntryValue(info.entryNumber, info.classBits & classBits);
}

// Tries the spans from each start in turn, shortest first, and stops at the first hit. startCount
// limits the starts, not the span lengths: in a 3-token range, offset 1 with count 1 tests token 1
// alone, then tokens 1 and 2 together.
bool TokenRange::FindLexiconClass(std::uint32_t classMask, std::uint32_t tagMask,
                                  bool digitsHit, std::uint64_t startOffset,
                                  std::uint64_t startCount) const {
  if (m_count == 0 || m_tokenizer == nullptr) return false;
  const std::uint64_t offset = startOffset == kWholeRange ? 0 : startOffset;
  const std::uint64_t starts = startCount == kWholeRange ? m_count : startCount;
  if (starts == 0 || starts > m_count || offset >= m_count) return false;
  const std::uint64_t n = m_tokenizer->GetTokenCount();
  const std::uint64_t end = std::min(m_start + m_count, n);  // one past the range's last token
  for (std::uint64_t i = 0; i < starts; ++i) {
    const std::uint64_t first = m_start + offset + i;
    if (first >= end) break;
    if (digitsHit && m_tokenizer->GetToken(first).hasDigits) return true;
    for (std::uint64_t k = 0; first + k < end; ++k) {
      if (m_tokenizer->GetWordInfo(first, k).classBits & classMask) return true;
      // This only reads bits already stored, so a keyword tag counts only if GetSpanAttribute was
      // asked about the same span earlier.
      if (m_tokenizer->GetSpanValueBits(first, k) & tagMask) return true;
    }
  }
  return false;
}

bool TokenRange::FindLexiconClassAtLast(std::uint32_t classMask, std::uint32_t tagMask) const {
  if (m_count == 0) return false;
  return FindLexiconClass(classMask, tagMask, false, m_count - 1, 1);
}

bool TokenRange::FindLexiconClassMasked(ElementHintMask hints, std::uint32_t tags,
                                        bool flag) const {
  // Bits set in hints leave the class search, and a true flag turns the digit hit off.
  return FindLexiconClass(kRangeClassMask & ~hints, tags ^ kKeywordTags, !flag, kWholeRange,
                          kWholeRange);
}

bool TokenRange::FindLexiconClassMaskedAll() const {
  return FindLexiconClass(kRangeClassMask, kKeywordTags, true, kWholeRange, kWholeRange);
}

bool TokenRange::FindAnyLexiconClass(bool flag) const {
  // With this narrower mask, a word whose only class bit is 4, 5 or 7 is a class hit in
  // FindLexiconClassMaskedAll but not here.
  return FindLexiconClass(kSegmentClassMask, kKeywordTags, !flag, kWholeRange, kWholeRange);
}

bool TextSegment::FindLexiconClassMasked(ElementHintMask hints, std::uint32_t tags,
                                         bool flag) const {
  return FindLexiconClass(kSegmentClassMask & ~hints, tags ^ kKeywordTags, !flag, kWholeRange,
                          kWholeRange);
}

bool TokenRange::SpanFlag(std::uint32_t bit) const {
  if (m_count == 0 || m_tokenizer == nullptr) return false;
  // The tokenizer takes one bit at a time and answers false for a combination. It also stores the
  // answer, where FindLexiconClass can then read it.
  return m_tokenizer->GetSpanAttribute(bit, m_start, m_count - 1);
}

bool TokenRange::HasSpanFlag20() const {
  if (m_count == 0) return false;
  // This is an exact comparison: with further hint bits set, the span's text test decides.
  if (m_hints == C_LO2) return true;
  return SpanFlag(SPAN_TABLE5_WORD);
}

const UnitAttributes& TokenRange::GetTokenAttributes(std::uint64_t offset) const {
  if (offset >= m_count || m_tokenizer == nullptr) return EmptyUnitAttributes();
  return m_tokenizer->ComputeUnitAttributes(m_start + offset);
}

const UnitAttributes& TextSegment::GetUnitAttributes(std::uint64_t i) const {
  UnitTokens tokens;
  // The index i counts from the segment's first unit; UnitTokensOf turns the tokenizer's unit
  // number into tokens, and the second of them supplies the attributes.
  if (i >= m_unitCount || !UnitTokensOf(m_unitStart + i, tokens)) return EmptyUnitAttributes();
  return m_tokenizer->ComputeUnitAttributes(tokens.second);
}

}  // namespace QV
