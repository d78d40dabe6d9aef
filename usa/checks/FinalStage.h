// The two halves of the CASS final stage (CassMatcher::ChooseFinalCandidate)
// and what the first hands to the second.
//
// Thread-safety: as the matcher's; one request.

#ifndef QV_USA_CHECKS_FINALSTAGE_H
#define QV_USA_CHECKS_FINALSTAGE_H

#include <cstdint>

namespace QV {

class CassMatcher;
struct CassProcessor;

struct FinalScoring {
  // A candidate with a perfect street score was scored.
  bool PerfectStreetSeen = false;
  // No candidate was passed over as withdrawn.
  bool AllKept = true;
};

// Finishes the pending street-key searches, then gives every candidate of
// the matcher a match score (10000 at best) and a rank score (about ten
// million for a plain match), and records what it finds of ZIP code and
// city in the request's status digits. False when there is no candidate.
bool ScoreFinalCandidates(CassMatcher& m, CassProcessor& p, bool flag, FinalScoring& out);

}  // namespace QV

#endif  // QV_USA_CHECKS_FINALSTAGE_H
