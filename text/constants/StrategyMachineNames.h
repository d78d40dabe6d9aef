// StrategyMachineNames: the 77 state, event and command names of the CJK
// strategy state machine, as constant UniStrings.
//
// Member k holds name k of text/constants/StrategyMachineNameTable.h: the state names
// 0-33 ("Start" ... "Evaluation Scan Token"), the event names 34-44
// ("StartEvent" ... "NextLineEvent") and the command names 45-76 ("Scan Line
// Command" ... "Evaluate Scan Token Command"). The state machine registers
// its events and commands under these names, looks events up by them and
// creates a strategy's states under them; the command blocks 45-59 and 64-73
// are registered as runs of consecutive commands, so their order matters.
//
//     const StrategyMachineNames& names = GlobalConstants::MachineNames();
//     const UniString& reset = names[kStrategyEventNameFirst + 1];  // "ResetEvent"
//
// The program's one instance is built at load, last of the global constant
// objects (api/GlobalConstantsInitializer.h); reach it through
// text/constants/GlobalConstants.h. The type itself may be built in other storage.
//
// Thread-safety: built and destroyed by one thread; in between read-only.

#ifndef QV_TEXT_STRATEGYMACHINENAMES_H
#define QV_TEXT_STRATEGYMACHINENAMES_H

#include <cstddef>

#include "base/Allocator.h"
#include "text/constants/GlobalConstantStorage.h"
#include "text/constants/StrategyMachineNameTable.h"
#include "text/UniString.h"

namespace QV {

class StrategyMachineNames {
 public:
  static constexpr std::size_t kCount = kStrategyMachineNameCount;

  // Stores the allocator (the default allocator when null; the program's
  // instance always uses it), then builds members 0 to 76 in order, each
  // from its ISO-8859-1 literal. Names longer than 23 characters take a heap
  // block. A refused allocation throws OutOfMemoryException after the
  // members built before the failing one have been released, the last
  // first; the object is then unbuilt.
  void Construct(ZBRL::Allocator* allocator = nullptr);

  // Releases members 76 down to 0.
  void Destroy() noexcept;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  // Member k (below kCount).
  const UniString& operator[](std::size_t k) const { return m_names[k]; }

 private:
  ZBRL::Allocator* m_allocator;
  GlobalConstantStorage<UniString, kCount> m_names;
};

}  // namespace QV

#endif  // QV_TEXT_STRATEGYMACHINENAMES_H
