// How a street entry of a candidate carries its house number: none, one, or
// several numbers in part sub-entries of their own.

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordInternals.h"

namespace QV {

std::uint32_t CandidateRecord::ClassifyStreetNumbering(std::uint64_t i) const {
  if (i >= GetStreetCount()) return 0;
  const std::uint64_t parts = GetStreetPartCount(i);
  if (parts > 1) return 2;
  if (parts == 1) return 1;
  return candidate_detail::HasText(streetEntries[i].List(7)) ? 1 : 0;
}

}  // namespace QV
