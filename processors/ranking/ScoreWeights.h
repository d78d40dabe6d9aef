// ScoreWeights: how one candidate's match state is rated with a single score
// from 0 to 1,000,000, shared between three parts: the postal code (the
// postal-code match), the area (localities, provinces and the third single
// match) and the delivery point (streets, delivery services, buildings,
// sub-buildings and organisations, the first levels blended with the scores
// of their number slots).
//
//     ScoreWeights weights;                       // all zero
//     weights.Distribute(state, present, country, checked, emphasis, options, false);
//     std::int32_t score = weights.Score(state, country);
//
// Distribute chooses the percentages of the three parts from the elements
// and levels the input covers (`presentTerms`), from the reference data's
// checked and emphasised elements and from option bits; Score collects the
// weights of the element matches, computes the weighted score, may mark the
// state (m_i32Mark = 2) and caps the result at 1,000,000. The weighted sums
// are formed in 64 bits, so any weights a state can hold give the score the
// formulas define; every division truncates toward zero.
//
// Thread-safety: a record belongs to one call.

#ifndef QV_PROCESSORS_SCOREWEIGHTS_H
#define QV_PROCESSORS_SCOREWEIGHTS_H

#include <cstdint>

#include "processors/matching/MatchState.h"

namespace QV {

struct ScoreWeights {
  std::int64_t postalWeight = 0;
  std::int64_t areaWeight = 0;
  std::int64_t deliveryWeight = 0;
  std::int32_t postalShare = 0;
  std::int32_t areaShare = 0;
  std::int32_t deliveryShare = 0;
  std::int32_t postalShareAlone = 0;
  std::int32_t areaShareAlone = 0;

  // Fills the five shares. `presentTerms`: 0x1 organisation, 0x2 building,
  // 0x4 street level 1, 0x8 a street term linked on the reference side,
  // 0x10 delivery service level 1, 0x20 postal code, 0x40/0x200/0x400
  // locality levels 1-3, 0x80/0x1000/0x8000 province levels 1-3, 0x100
  // sub-building, 0x2000 street level 2, 0x4000 delivery service level 2.
  // `checked` and `emphasis`: 0x1 locality, 0x2 province, 0x4 postal code
  // (checked only), 0x10 delivery service, 0x40 street, 0x100 building,
  // 0x200 sub-building, 0x400 organisation, 0x1000 street level 2 (emphasis
  // only). `options`: bits 1, 2 and 4.
  void Distribute(const MatchState& state, std::uint32_t presentTerms, std::int32_t country,
                  std::uint32_t checked, std::uint32_t emphasis, std::uint32_t options,
                  bool areaFromRows);

  // CollectWeights, Compute, the marking of the state; at most 1,000,000.
  std::int32_t Score(MatchState& state, std::int32_t country);

  // Fills the three weights; drops the first row's province weight when
  // nothing in the input supports it.
  void CollectWeights(MatchState& state, std::int32_t country);

  // The uncapped score.
  std::int64_t Compute(const MatchState& state, std::int32_t country) const;
};

}  // namespace QV

#endif  // QV_PROCESSORS_SCOREWEIGHTS_H
