// FreeformPreparation: the alternative candidate engine that prepares
// candidates for Indian addresses from free-form input.
//
// Stand-in: Run reports 252 (no candidates), so the process driver hands the
// address over to the parse step; the per-result completions do nothing. The
// alternative engine replaces this file, keeping Construct, Run and the
// completions.
//
// Thread-safety: an engine object belongs to one request.

#ifndef QV_ALTENGINE_FREEFORMPREPARATION_H
#define QV_ALTENGINE_FREEFORMPREPARATION_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "base/Allocator.h"
#include "model/AddressRecord.h"

namespace QV {

class FreeformPreparation {
 public:
  // Result 252: no candidate was prepared.
  static constexpr std::int32_t kNoCandidates = 252;

  FreeformPreparation(ZBRL::Allocator* allocator, const ProcessSettings& process,
                      const ResultSettings& result, const AddressRecord& input,
                      AddressRecordList& parseCandidates, AddressRecordList& results,
                      std::uint32_t candidateLimit);
  // The internal result; sets `overflow` when more candidates existed than
  // were returned.
  std::int32_t Run(bool& overflow);
  // The four per-result completions of result `index` (the engine's own
  // texts of a result the parse step wrote).
  void CompleteResult(std::uint64_t index, std::int32_t pass);
};

}  // namespace QV

#endif  // QV_ALTENGINE_FREEFORMPREPARATION_H
