// The parse step of the process driver.

#include <cstring>

#include "api/AddressObject.h"

namespace QV {

std::int32_t AddressObject::ParseInput(AddressRecordList& target, bool,
                                       const DatabaseManager*) {
  // Stand-in: the general parser (the parser frame) replaces this: one copy
  // of the input record, kind 1, element input status of "0"s with the
  // country digits of the input, process status "S4".
  AddressRecord& r = target.AppendNew();
  r.Assign(m_inputRecord);
  r.secondWord = 1;
  std::memset(r.elementInputStatus, '0', 20);
  std::memcpy(r.elementInputStatus + 18, m_inputRecord.elementInputStatus + 18, 2);
  r.elementInputStatus[20] = '\0';
  std::memcpy(r.shortStatus, "S4", 3);
  return 0;
}

}  // namespace QV
