// The grammar memo of the token store: per start token a row of entries,
// one per span length, each with one record list per sub-grammar.
#include "parse/Tokenizer.h"

namespace QV {

void Tokenizer::EnsureMemoLevels(std::uint64_t start, std::uint64_t lengths) {
  if (start >= m_tokenCount) return;
  // A span never passes the last token.
  if (lengths > m_tokenCount - start) lengths = m_tokenCount - start;
  std::vector<GrammarMemoEntry>& row = m_memo[start];
  if (row.size() < lengths) row.resize(lengths);
}

GrammarMemoRecord Tokenizer::LookupGrammarMemo(std::uint64_t start, std::uint64_t count,
                                               std::int32_t g, std::uint32_t passFlags,
                                               std::uint64_t depth) {
  GrammarMemoRecord none;
  none.passFlags = passFlags;
  if (count == 0 || start >= m_tokenCount || count > m_tokenCount - start || g < 0 ||
      g >= kSubGrammarCount) {
    return none;
  }
  EnsureMemoLevels(start, count);
  for (const GrammarMemoRecord& r : m_memo[start][count - 1].slots[g]) {
    if (r.passFlags == passFlags && r.depth == depth) return r;
  }
  return none;
}

void Tokenizer::AppendGrammarMemo(std::uint64_t start, std::uint64_t count, std::int32_t g,
                                  const GrammarMemoRecord& record) {
  if (count == 0 || start >= m_tokenCount || count > m_tokenCount - start || g < 0 ||
      g >= kSubGrammarCount) {
    return;
  }
  EnsureMemoLevels(start, count);
  m_memo[start][count - 1].slots[g].push_back(record);
}

const std::vector<GrammarMemoEntry>& Tokenizer::GetMemoRow(std::uint64_t start) const {
  static const std::vector<GrammarMemoEntry> kNoRow;
  return start < m_tokenCount ? m_memo[start] : kNoRow;
}

}  // namespace QV
