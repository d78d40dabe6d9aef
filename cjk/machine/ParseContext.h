// ParseContext: the part of a CJK processor that holds the check handlers
// of all six countries (and the romanised one) with the processor's
// country, for the check commands.
//
// DispatchCheckCommand is the handler of the check commands (31, 32, 37-78
// but 33, 81): with the record's multi-line flag 0 it runs the check
// handler of the country, with 1 the romanised handler, after binding the
// handler to the work-item list and the record's tokens; it answers 1 when
// the handler's check holds, 0 when it fails, and 0 without running a
// handler for a country outside the six or any other flag value.
// DispatchCheck is the token strategy engine's form: the same choice, false
// where no handler runs.
//
//     ParseContext context(longLived, perCall, 110);
//     record.commandId = 38;                 // CHECK_PC_CMD
//     DispatchCheckCommand(context, record); // CheckHandlerJPN
//
// Thread-safety: belongs to one processor.

#ifndef QV_CJK_MACHINE_PARSECONTEXT_H
#define QV_CJK_MACHINE_PARSECONTEXT_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/checks/CheckHandlerCHN.h"
#include "cjk/checks/CheckHandlerHKG.h"
#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/CheckHandlerKOR.h"
#include "cjk/checks/CheckHandlerMAC.h"
#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/CheckHandlerTWN.h"
#include "cjk/checks/CheckHandlers.h"

namespace QV {

class WorkItemList;
struct MachineRecord;

class ParseContext {
 public:
  // The seven handlers in their order (the Japanese and the romanised one
  // also get `perCall`); a handler that fails to build destroys the ones
  // before it.
  ParseContext(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall, std::int32_t country);
  virtual ~ParseContext() = default;
  ParseContext(const ParseContext&) = delete;
  ParseContext& operator=(const ParseContext&) = delete;

  std::int32_t GetCountry() const { return m_country; }
  void SetWorkItemList(WorkItemList* items) { m_workItems = items; }
  WorkItemList* GetWorkItemList() const { return m_workItems; }

  // The country's own handler; null for a country outside the six.
  CheckHandler* CountryHandler();
  CheckHandler& Romanised() { return m_romanised; }
  // Clears the state of the country's handlers (Japan: also the romanised
  // one).
  void ResetCountryHandlers();

  bool DispatchCheck(MachineRecord& record);

 private:
  CheckHandlerJPN m_jpn;
  CheckHandlerRomanised m_romanised;
  CheckHandlerCHN m_chn;
  CheckHandlerHKG m_hkg;
  CheckHandlerMAC m_mac;
  CheckHandlerTWN m_twn;
  CheckHandlerKOR m_kor;
  std::int32_t m_country;
  WorkItemList* m_workItems = nullptr;
};

std::int32_t DispatchCheckCommand(ParseContext& context, MachineRecord& record);

}  // namespace QV

#endif  // QV_CJK_MACHINE_PARSECONTEXT_H
