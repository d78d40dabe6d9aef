// BigramSimilarity: how alike two 8-bit texts are, 0 to 1,000,000, from the
// pairs of neighbouring characters of the shorter text found in a position
// index of the longer one. Each text is framed by a virtual space at both
// ends, so first and last letters count as pairs of their own and the order
// of whole words does not matter (PARK AVENUE and AVENUE PARK score
// 1,000,000).
//
// Texts are read only within their lengths; one longer than 100 characters
// is cut to 100, which counts as `truncated` (100,000 off most scores; a
// score of 100,000 or less is never lowered). On equal lengths the second
// text is the indexed one, so the order of the arguments can matter.
//
// A pure function: no allocation, no state; any thread may call it.

#ifndef QV_MATCH_PHONETIC_BIGRAMSIMILARITY_H
#define QV_MATCH_PHONETIC_BIGRAMSIMILARITY_H

#include <cstdint>

namespace QV {

std::uint32_t BigramSimilarity(const std::uint8_t* first, const std::uint8_t* second,
                               std::uint32_t firstLength, std::uint32_t secondLength,
                               bool truncated);

}  // namespace QV

#endif  // QV_MATCH_PHONETIC_BIGRAMSIMILARITY_H
