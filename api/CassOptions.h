// The option bytes of the request's CASS processor, from the Parameters of
// the address object.
//
//     SetCassOptionBytes(processor, parameters);
//
// Bytes that a setting leaves (OFFICIAL aliases, POSTAL_ADMIN priority) keep
// the values the processor was constructed with.

#ifndef QV_API_CASSOPTIONS_H
#define QV_API_CASSOPTIONS_H

#include "QV_XMLParser/Parameters.h"
#include "usa/CassProcessor.h"

namespace QV {

void SetCassOptionBytes(CassProcessor& processor, const Parameters& parameters);

}  // namespace QV

#endif  // QV_API_CASSOPTIONS_H
