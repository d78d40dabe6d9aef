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

// The lists must stay the last member: everything before them is exchanged
// as one block.
static_assert(offsetof(MatchFlags, m_awmWordMatches) + sizeof(MatchFlags::m_awmWordMatches) ==
              sizeof(MatchFlags));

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
    std::uint64_t used = x.m_u64Count > y.m_u64Count ? x.m_u64Count : y.m_u64Count;
    if (used > WordMatchList::kCapacity) used = WordMatchList::kCapacity;
    for (std::uint64_t i = 0; i < used; ++i) std::swap(x.m_aEntries[i], y.m_aEntries[i]);
    std::swap(x.m_u64Count, y.m_u64Count);
  }
}

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHDETAILEXCHANGE_H
