// Appending copies of the match rows of one state to another: every row of
// `source` is copied, in order, onto `target`'s allocator after `target`'s
// own rows. Nothing for a source without rows. More than six rows together
// raise the row array's AssertException with nothing appended past six.

#ifndef QV_PROCESSORS_CANDIDATEMATCHCOPIES_H
#define QV_PROCESSORS_CANDIDATEMATCHCOPIES_H

#include "processors/matching/MatchState.h"

namespace QV {

inline void AppendMatchRowCopies(MatchState& target, const MatchState& source) {
  if (&target == &source) return;
  for (std::uint64_t row = 0; row < source.m_rows.Count(); ++row) {
    target.m_rows.AppendNew(source.m_rows[row]);
  }
}

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATEMATCHCOPIES_H
