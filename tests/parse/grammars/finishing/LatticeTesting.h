// Builds element lattices by hand for the finishing-step tests: each
// segment a list of alternatives (hint, kind, score, rule id).
#ifndef QV_TESTS_PARSE_GRAMMARS_FINISHING_LATTICETESTING_H
#define QV_TESTS_PARSE_GRAMMARS_FINISHING_LATTICETESTING_H

#include <cstdint>
#include <vector>

#include "parse/ParseCandidate.h"

namespace QV {
namespace latticetesting {

struct Alt {
  std::uint32_t hint;
  std::uint32_t kind = 0;
  std::int32_t score = 50;
  std::int32_t rule = 0;
};
using Segment = std::vector<Alt>;

// Segments 1, 2, ... in order; hint words and the union word from them.
inline void Fill(ParseCandidate& c, const std::vector<Segment>& segments) {
  c.Reset();
  std::uint32_t all = 0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::size_t s = i + 1;
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < segments[i].size(); ++k) {
      const Alt& a = segments[i][k];
      c.HintRecords[s][k + 1] = static_cast<std::int32_t>(a.hint);
      c.EntryFlags[s][k + 1] = static_cast<std::int32_t>(a.kind);
      c.EntryScores[s][k + 1] = a.score;
      c.EntryWords[s][k + 1] = a.rule;
      word |= a.hint;
    }
    c.HintRecords[s][0] = static_cast<std::int32_t>(word);
    all |= word;
  }
  c.HintRecords[0][0] = static_cast<std::int32_t>(all);
}

// The alternatives of segment s, up to the first 0.
inline std::vector<std::uint32_t> Hints(const ParseCandidate& c, std::size_t s) {
  std::vector<std::uint32_t> out;
  for (std::size_t k = 1; k <= ParseCandidate::kMaxEntries && c.HintRecords[s][k] != 0; ++k) {
    out.push_back(static_cast<std::uint32_t>(c.HintRecords[s][k]));
  }
  return out;
}

inline std::uint32_t Word(const ParseCandidate& c, std::size_t s) {
  return static_cast<std::uint32_t>(c.HintRecords[s][0]);
}

}  // namespace latticetesting
}  // namespace QV

#endif  // QV_TESTS_PARSE_GRAMMARS_FINISHING_LATTICETESTING_H
