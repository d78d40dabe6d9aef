// The candidate's destructor; the record's memory goes back to the list that
// allocated it.

#include "processors/CandidateRecord.h"

namespace QV {

CandidateRecord::~CandidateRecord() = default;

}  // namespace QV
