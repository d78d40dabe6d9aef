// The token range's services to the sub-grammar runtime: memo records,
// narrowing against found values, input texts by kind.
#include <vector>

#include "parse/TokenRange.h"

namespace QV {

// Moves a token range's parse result to and from its tokenizer's grammar memo, and narrows or
// extends the range's tokens. A success record stores the range's current score, hints and weight,
// so these must be final before it is written. Applying a record later overwrites score, weight
// and rule but ORs the hints into those already set. Without a tokenizer the memo calls store
// nothing and look-ups answer a default record.
void TokenRange::ApplyMemoRecord(const GrammarMemoRecord& record) {
  m_score = record.score;
  m_hints |= record.hints;
  m_weight = record.weight;
  m_ruleId = static_cast<std::int32_t>(static_cast<std::uint32_t>(record.ruleId));
}

void TokenRange::AppendToLastToken(const UniString& text) {
  // An empty range has no last token, and with a start of 0 the index below would wrap around.
  if (m_tokenizer == nullptr || m_count == 0) return;
  m_tokenizer->AppendToTrailingSeparators(m_start + m_count - 1, text);
}

// Keeps only the first uncovered run. With start 10, count 5 and found values over tokens 10-11
// and 13, the marks are 1,1,0,1,0, so the range becomes start 12, count 1; the free token 14 is
// dropped.
bool TokenRange::NarrowToUncovered(std::span<const TokenRange* const> found) {
  if (m_count == 0) return true;
  std::vector<std::uint8_t> covered(m_count, 0);
  const std::uint64_t end = m_start + m_count;
  for (const TokenRange* value : found) {
    if (value == nullptr) continue;
    // Only the part of the value inside this range marks anything.
    const std::uint64_t from = value->m_start > m_start ? value->m_start : m_start;
    const std::uint64_t valueEnd = value->m_start + value->m_count;
    const std::uint64_t to = valueEnd < end ? valueEnd : end;
    for (std::uint64_t t = from; t < to; ++t) covered[t - m_start] = 1;
  }
  std::uint64_t f = 0;
  while (f < m_count && covered[f] != 0) ++f;
  if (f == m_count) {
    // Nothing is left, so the empty range sits just behind its old end.
    m_start = end;
    m_count = 0;
    return true;
  }
  std::uint64_t n = 0;
  while (f + n < m_count && covered[f + n] == 0) ++n;
  m_start += f;
  m_count = n;
  return true;
}

std::uint32_t TokenRange::OriginTextFlag(OriginText kind, std::uint64_t kindNumber) {
  const auto flag = static_cast<std::uint32_t>(kind);
  if (kind == OriginText::kStreet && kindNumber == 7) return flag << 1;
  if (kind == OriginText::kOrganization && kindNumber == 4) return flag << 1;
  if (kind == OriginText::kContact && kindNumber == 8) return flag << 1;
  return flag;
}

void TokenRange::AppendOriginText(OriginText kind, const UniString& text,
                                  std::uint64_t kindNumber, std::uint64_t originReference,
                                  OriginRecord& origin) {
  AppendText(text, OriginTextFlag(kind, kindNumber), originReference, origin, kindNumber);
}

void TokenRange::RecordGrammarSuccess(std::int32_t g, std::uint32_t passFlags,
                                      std::int32_t ruleId, std::uint64_t depth,
                                      std::uint32_t passValue) {
  // Set before the tokenizer check, so the range keeps its rule even when no record can be
  // written.
  m_ruleId = ruleId;
  if (m_tokenizer == nullptr) return;
  GrammarMemoRecord r;
  r.valid = 1;
  r.success = 1;
  r.ruleId = static_cast<std::uint32_t>(ruleId);
  r.depth = depth;
  r.score = m_score;
  r.hints = m_hints;
  r.weight = m_weight;
  r.passFlags = passFlags;
  r.grammar = g;
  r.passValue = passValue;
  m_tokenizer->AppendGrammarMemo(m_start, m_count, g, r);
}

void TokenRange::RecordGrammarFailure(std::int32_t g, std::uint32_t passFlags,
                                      std::uint64_t depth) {
  if (m_tokenizer == nullptr) return;
  GrammarMemoRecord r;
  // Valid without success tells a later look-up that this attempt failed, as opposed to never
  // having been made.
  r.valid = 1;
  r.depth = depth;
  r.passFlags = passFlags;
  m_tokenizer->AppendGrammarMemo(m_start, m_count, g, r);
}

GrammarMemoRecord TokenRange::LookupGrammarMemo(std::int32_t g, std::uint32_t passFlags,
                                                std::uint64_t depth) const {
  if (m_tokenizer == nullptr) {
    GrammarMemoRecord none;
    none.passFlags = passFlags;
    return none;
  }
  return m_tokenizer->LookupGrammarMemo(m_start, m_count, g, passFlags, depth);
}

GrammarMemoRecord TokenRange::FindBestMemoRecord() const {
  GrammarMemoRecord best;
  best.score = 0;
  best.passFlags = 3;
  if (m_tokenizer == nullptr) return best;
  std::uint64_t bestLength = 0;
  for (std::uint64_t t = m_start; t < m_start + m_count; ++t) {
    const std::vector<GrammarMemoEntry>& row = m_tokenizer->GetMemoRow(t);
    for (std::uint64_t l = 1; l <= row.size(); ++l) {
      for (std::int32_t g = 0; g < kSubGrammarCount; ++g) {
        m_tokenizer->VisitMemoRecords(row[l - 1], g, [&](const GrammarMemoRecord& r) {
          if (r.success == 0 || r.hints == D_NR) return;
          // Length outranks score: 3 tokens scoring 40 beat 2 tokens scoring 90. On a full tie the
          // record met first stays, so an earlier start wins, then a lower grammar number.
          if (l > bestLength || (l == bestLength && r.score > best.score)) {
            best = r;
            bestLength = l;
          }
        });
      }
    }
  }
  return best;
}

}  // namespace QV
