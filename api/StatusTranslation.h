// TranslateStatus: the API status of a country processor's internal result.
//
// The processors report internal results (0 and the 100s for success, the
// 150s-300s and small negatives for failures); hosts see only API statuses.
// Every value has a fixed translation; a value the table does not know is an
// internal error (-10002), never success.
//
// Thread-safety: a pure function.

#ifndef QV_API_STATUSTRANSLATION_H
#define QV_API_STATUSTRANSLATION_H

#include <cstdint>

namespace QV {

std::int32_t TranslateStatus(std::int32_t internalResult);

// The API status of a database that cannot serve: 1501 for a damaged file
// (state 7), 1503 for an unsupported version (6), 1500 for every other state.
std::int32_t StatusOfDatabaseState(std::int32_t state);

}  // namespace QV

#endif  // QV_API_STATUSTRANSLATION_H
