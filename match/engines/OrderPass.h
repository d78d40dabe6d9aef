// The order pass of the comparisons (member of TokenListComparer).
#pragma once

#include <cstdint>

#include "match/compare/FormListAccess.h"
#include "match/compare/TokenListComparer.h"

namespace QV {

// Adds to m_ui32OrderInversions without resetting it, whereas the same-class flag starts afresh on
// each call. With countScoredParts the class 8 counters are rebuilt from all scored records,
// whatever their word class.
template <typename List>
void TokenListComparer::CountOrderInversions(const List& first, std::uint32_t count,
                                             bool countScoredParts) {
  const int kOther = PairClassIndex(8);
  if (countScoredParts) {
    m_aui32PairsByClass[kOther] = 0;
    m_aui32ExactPairsByClass[kOther] = 0;
  }
  m_bInvertedSameClass = 0;
  std::int64_t last = -1;
  for (std::uint32_t i = 0; i < count; ++i) {
    const TokenPair& pair = m_aPairs[i];
    if (pair.i32Score <= 0) continue;
    if (pair.i32Partner != -1 && pair.i32Partner < last) {
      ++m_ui32OrderInversions;
      // The class is compared with the record directly before, while last comes from the latest
      // scored pair with a partner; the two differ when an unscored record lies between.
      if (i > 0 && m_aPairs[i - 1].i32Partner != -1 &&
          TokenAt(first, i - 1, static_cast<std::uint32_t>(m_aPairs[i - 1].i32Alt)).m_i32WordClass ==
              TokenAt(first, i, static_cast<std::uint32_t>(pair.i32Alt)).m_i32WordClass) {
        m_bInvertedSameClass = 1;
      }
    }
    if (pair.i32Partner != -1) last = pair.i32Partner;
    if (countScoredParts) {
      ++m_aui32PairsByClass[kOther];
      if (pair.i32Score == 1000000) ++m_aui32ExactPairsByClass[kOther];
    }
  }
}

}  // namespace QV
