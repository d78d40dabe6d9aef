// AcceptPostBoxRun: the delivery-service check shared by the handlers that
// take a post-box line only as DEL_SERVICE, POBOX_DESC and POBOX_NO next to
// each other on the record's line with a descriptor of full match weight
// (3): the first DEL_SERVICE and POBOX_NO tokens and the last descriptor
// then get their assigned classes and the record's event becomes
// `successEvent`. A descriptor of lower weight moves the position to its
// start; without the run nothing moves. Either failure leaves TOKEN_ERROR.
//
// Thread-safety: as the check handlers.
#pragma once

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

struct MachineRecord;

bool AcceptPostBoxRun(MachineRecord& record, ZBRL::Allocator* allocator,
                      std::int32_t successEvent);

}  // namespace QV
