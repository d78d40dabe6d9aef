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
  // A span whose row has not grown to its length holds no records yet.
  const std::vector<GrammarMemoEntry>& row = m_memo[start];
  if (row.size() < count) return none;
  const GrammarMemoEntry& entry = row[count - 1];
  for (std::uint32_t i = entry.first[g]; i != 0; i = m_memoRecords[i - 1].next) {
    const GrammarMemoRecord& r = m_memoRecords[i - 1].record;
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
  GrammarMemoEntry& entry = m_memo[start][count - 1];
  m_memoRecords.push_back(GrammarMemoNode{record, 0});
  const auto added = static_cast<std::uint32_t>(m_memoRecords.size());
  if (entry.last[g] != 0) {
    m_memoRecords[entry.last[g] - 1].next = added;
  } else {
    entry.first[g] = added;
  }
  entry.last[g] = added;
}

const std::vector<GrammarMemoEntry>& Tokenizer::GetMemoRow(std::uint64_t start) const {
  static const std::vector<GrammarMemoEntry> kNoRow;
  return start < m_tokenCount ? m_memo[start] : kNoRow;
}

}  // namespace QV
