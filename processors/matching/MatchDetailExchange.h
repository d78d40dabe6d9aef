// MatchDetailExchange: exchanges two match details (MatchFlags) whole, their
// word-match lists over the used entries only. A detail is some 2 KB, nearly
// all of it the two lists, which are mostly empty, so the term matching can
// hand its own detail record to the scorer and take it back cheaply:
//
//     ExchangeMatchDetails(term.m_mfMatch, detail);
//     s = score(term, ...);               // writes into term.m_mfMatch
//     ExchangeMatchDetails(term.m_mfMatch, detail);
//
// Header-only; no state.

#ifndef QV_PROCESSORS_MATCHDETAILEXCHANGE_H
#define QV_PROCESSORS_MATCHDETAILEXCHANGE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "processors/terms/MatchFlags.h"

namespace QV {

inline void ExchangeMatchDetails(MatchFlags& a, MatchFlags& b) {
  if (&a == &b) return;
  constexpr std::size_t kHead = offsetof(MatchFlags, m_awmWordMatches);
  unsigned char head[kHead];
  std::memcpy(head, &a, kHead);
  std::memcpy(static_cast<void*>(&a), &b, kHead);
  std::memcpy(static_cast<void*>(&b), head, kHead);
  for (int l = 0; l < 2; ++l) {
    WordMatchList& x = a.m_awmWordMatches[l];
    WordMatchList& y = b.m_awmWordMatches[l];
    // The entries both lists use change places; those only the longer list
    // uses move to the other (past the longer list's new count nothing is
    // read, so they need not come back).
    const std::uint64_t usedX = x.UsedEntries();
    const std::uint64_t usedY = y.UsedEntries();
    const std::uint64_t both = usedX < usedY ? usedX : usedY;
    for (std::uint64_t i = 0; i < both; ++i) std::swap(x.m_aEntries[i], y.m_aEntries[i]);
    if (usedX > both) {
      std::memcpy(y.m_aEntries[both], x.m_aEntries[both], (usedX - both) * sizeof x.m_aEntries[0]);
    } else if (usedY > both) {
      std::memcpy(x.m_aEntries[both], y.m_aEntries[both], (usedY - both) * sizeof y.m_aEntries[0]);
    }
    std::swap(x.m_u64Count, y.m_u64Count);
  }
}

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHDETAILEXCHANGE_H
