// ElementScoreTables: the fixed score tables of the element matching, by
// score-table row (1 in FASTCOMPLETION, else 0) and element column:
//
//   column 0 street (level index 0), 1 delivery service, 2 building,
//   3 sub-building, 4 organization, 5 locality (level index 0), 6 province,
//   7 postal code, 8 kind 8, 9 locality (level index 1 or more),
//   10 street (level index 1 or more).
//
// `ElementScoreLimits` has the nine kinds only. Constant data, shared by
// every processor and thread.

#ifndef QV_PROCESSORS_ELEMENTSCORETABLES_H
#define QV_PROCESSORS_ELEMENTSCORETABLES_H

#include <cstdint>

namespace QV {

inline constexpr int kElementColumns = 11;
inline constexpr int kElementKinds = 9;

// Below the threshold of its column a match is not linked.
inline constexpr std::int32_t ElementScoreThresholds[2][kElementColumns] = {
    {650000, 650000, 550000, 650000, 650000, 700000, 750000, 700000, 640000, 640000, 650000},
    {800000, 900000, 900000, 900000, 900000, 900000, 900000, 900000, 900000, 900000, 500000},
};

// In FASTCOMPLETION a positive score below the floor of its column is
// raised to it.
inline constexpr std::int32_t ElementScoreFloors[kElementColumns] = {
    350000, 550000, 550000, 550000, 350000, 350000, 350000, 550000, 550000, 550000, 500000};

// The base of the acceptance bounds, and the bound under which locality,
// province and postal-code matches are demoted.
inline constexpr std::int32_t ElementScoreLimits[2][kElementKinds] = {
    {750000, 700000, 700000, 700000, 700000, 610000, 610000, 410000, 0},
    {350000, 350000, 350000, 350000, 350000, 350000, 0, 350000, 0},
};

}  // namespace QV

#endif  // QV_PROCESSORS_ELEMENTSCORETABLES_H
