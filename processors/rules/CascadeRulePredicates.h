// The preference predicates of the candidate cascade: each answers whether
// candidate X is to be preferred over candidate Y in one respect. X is the
// first argument; the comparison codes read are X's unless Y is named. They
// change nothing, except where a comment says so.

#ifndef QV_PROCESSORS_CASCADERULEPREDICATES_H
#define QV_PROCESSORS_CASCADERULEPREDICATES_H

#include <cstdint>

#include "base/Allocator.h"
#include "processors/ranking/CandidateComparison.h"
#include "processors/candidates/CandidateRecord.h"

namespace QV {

// True when a word made only of digits occurs in both texts.
bool SharesNumberWord(ZBRL::Allocator* allocator, const UniString& text1, const UniString& text2);

namespace cascade {

using Cmp = CandidateComparison;

bool PrefersReferenceText(const Cmp& x, const Cmp& y);
bool PrefersUpperLocalityTerm(const Cmp& x, const Cmp& y);
bool PrefersStreetRow(const Cmp& x, const Cmp& y);
bool PrefersKilometreStreet(const Cmp& x, const Cmp& y);
bool PrefersExactOrganization(const Cmp& x, const Cmp& y);
bool PrefersFrenchOrganization(const Cmp& x, const Cmp& y);
bool PrefersDroppedOrganization(const Cmp& x, const Cmp& y);
bool PrefersExactStreet(const Cmp& x, const Cmp& y);
// Austria and Spain: may lower y's total and street score to 10 below x's.
bool PrefersStreetReference(const Cmp& x, const Cmp& y, bool smallRun);
bool PrefersHouseNumber(const Cmp& x, const Cmp& y);
bool PrefersRangeResult(const Cmp& x, const Cmp& y);
bool PrefersNumberedPostal(const Cmp& x, const Cmp& y, bool postalNumberSwitch);
bool PrefersFrenchRoadNumber(const Cmp& x, const Cmp& y);
bool PrefersDeliveryTerm(const Cmp& x, const Cmp& y);
bool PrefersStreetTermNumber(const Cmp& x, const Cmp& y);
bool PrefersRomanNumeralWord(const Cmp& x, const Cmp& y);
bool PrefersJapaneseBlock(const Cmp& x, const Cmp& y);
bool PrefersPostalWithoutReference(const Cmp& x, const Cmp& y);
bool PrefersUnitSpelling(const Cmp& x, const Cmp& y);
bool PrefersRangeKind(const Cmp& x, const Cmp& y);
bool PrefersLowerResults(const Cmp& x, const Cmp& y);
bool PrefersExactResult5(const Cmp& x, const Cmp& y);
bool PrefersExactResult4(const Cmp& x, const Cmp& y);
bool PrefersAustralianUnit(const Cmp& x, const Cmp& y);
bool PrefersMissingResult4(const Cmp& x, const Cmp& y);
bool PrefersPlainRecord(const CandidateRecord& rx, const CandidateRecord& ry);
bool PrefersLocalityOverflow(const Cmp& x, const Cmp& y);
bool PrefersFullResult(const Cmp& x, const Cmp& y);
bool PrefersExactResult2Only(const Cmp& x, const Cmp& y);
bool PrefersBuildingScore(const Cmp& x, const Cmp& y);
bool PrefersHouseNumberOverBuilding(const Cmp& x, const Cmp& y);
// May set x's organisation counter to 1.
bool PrefersReferencePostal(const Cmp& x, const Cmp& y);
bool PrefersLocalityScore(const Cmp& x, const Cmp& y, bool row8);
bool PrefersRecordFlags(const Cmp& x, const Cmp& y, const CandidateRecord& rx,
                        const CandidateRecord& ry, std::uint64_t firstListCount);
bool PrefersRecordOrigin(const Cmp& x, const Cmp& y, const CandidateRecord& rx,
                         const CandidateRecord& ry);
bool PrefersColombianRegion(const Cmp& x, const Cmp& y, const CandidateRecord& rx,
                            const CandidateRecord& ry);
bool PrefersThaiRoad(const Cmp& x, const Cmp& y);
bool PrefersCanadianRoute(const Cmp& x, const Cmp& y);
bool PrefersNumberQuality(const Cmp& x, const Cmp& y);
bool PrefersLaneStreet(const Cmp& x, const Cmp& y);
bool PrefersBuildingTextLength(const Cmp& x, const Cmp& y);
bool PrefersLevel2Unmatched(const Cmp& x, const Cmp& y);
bool PrefersLocalityOnly(const Cmp& x, const Cmp& y);
bool PrefersUnmatchedSlot(const Cmp& x, const Cmp& y, std::uint64_t level, int slot);
bool PrefersResult0Text(const Cmp& x, const Cmp& y);
bool PrefersBuildingOrigin(const Cmp& x, const Cmp& y, std::uint64_t level, int slot);
bool PrefersPartedStreet(const CandidateRecord& rx, const CandidateRecord& ry);
bool PrefersRangeUnmatched(const Cmp& x, const Cmp& y, int k);
bool PrefersHouseRange(const Cmp& x, const Cmp& y);
bool PrefersLocalityLevel2(const Cmp& x, const Cmp& y);
// Korea and Hong Kong: may set x's building-seen counter.
bool IsBuildingBetter(const Cmp& x, const Cmp& y, std::uint64_t level, std::int32_t mode);
// The British building-against-postal and unit-word rules have no test of
// their own yet: they never prefer a side.
bool PrefersPostalBuilding(const Cmp& x, const Cmp& y);
bool PrefersUnitLastWord(const Cmp& x, const Cmp& y);

}  // namespace cascade
}  // namespace QV

#endif  // QV_PROCESSORS_CASCADERULEPREDICATES_H
