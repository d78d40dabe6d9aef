// CandidateList: a pointer list of candidates that owns them. Append stores a
// copy of the candidate it is given, never the candidate itself; Clear
// destroys them from the last to the first. A processor holds two lists, and
// candidate i of the processor is the i-th of the first list, then of the
// second.

#ifndef QV_PROCESSORS_CANDIDATELIST_H
#define QV_PROCESSORS_CANDIDATELIST_H

#include "processors/candidates/CandidateRecord.h"
#include "processors/base/OwnedPointerList.h"

namespace QV {

using CandidateList = OwnedPointerList<CandidateRecord>;

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATELIST_H
