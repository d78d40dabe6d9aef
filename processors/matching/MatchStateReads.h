// Reads of one element match of a match state that answer 0 where the
// state has no such row.

#ifndef QV_PROCESSORS_MATCHSTATEREADS_H
#define QV_PROCESSORS_MATCHSTATEREADS_H

#include <cstdint>

#include "processors/matching/MatchState.h"

namespace QV {

inline std::int32_t ScoreAt(const MatchState& s, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = s.MatchAt(row, kind);
  return m != nullptr ? m->m_i32Score : 0;
}
inline std::int32_t QualityAt(const MatchState& s, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = s.MatchAt(row, kind);
  return m != nullptr ? m->m_i32Quality : 0;
}
inline std::int32_t KindAt(const MatchState& s, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = s.MatchAt(row, kind);
  return m != nullptr ? m->m_i32Kind : 0;
}

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHSTATEREADS_H
