// SubGrammarMemo: the records of sub-grammar attempts that a parse keeps
// per span of tokens, so that a grammar asked again about the same span at
// the same nesting depth under the same pass flags answers at once.
//
// The Tokenizer holds the memo: per start token a row of entries, entry
// L - 1 serving spans of L tokens, each with one list of records per
// sub-grammar, the records kept in one pool of the store. Records are
// appended and never changed; the first matching record answers.
//
// Thread-safety: belongs to one parse and one thread.
#ifndef QV_PARSE_SUBGRAMMARMEMO_H
#define QV_PARSE_SUBGRAMMARMEMO_H

#include <cstdint>
#include <vector>

#include "parse/ElementHints.h"
#include "parse/GrammarRule.h"

namespace QV {

struct GrammarMemoRecord {
  static constexpr std::int32_t kFailureGrammar = 15;  // grammar of failure records

  std::uint8_t valid = 0;
  std::uint8_t success = 0;
  std::uint64_t ruleId = 0;  // as listed (not folded)
  std::uint64_t depth = 0;   // the grammar depth after entering
  std::uint64_t reserved = 0;
  std::int32_t score = 100;
  ElementHintMask hints = 0;
  std::int32_t weight = 0;
  std::uint32_t passFlags = 0;
  std::int32_t grammar = kFailureGrammar;
  std::uint32_t passValue = 0;
};

// The records of one span: per sub-grammar the first and the last record of
// its list in the token store's record pool (positions from 1; 0: none).
struct GrammarMemoEntry {
  std::uint32_t first[kSubGrammarCount] = {};
  std::uint32_t last[kSubGrammarCount] = {};
};

// A record in the pool and the position of the next one of its list.
struct GrammarMemoNode {
  GrammarMemoRecord record;
  std::uint32_t next = 0;
};

}  // namespace QV

#endif  // QV_PARSE_SUBGRAMMARMEMO_H
