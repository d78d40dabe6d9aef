// The CASS set-up of the engine: when USA CERTIFIED is opened, the US data
// views are attached to the engine's EmbeddedTables (EmbeddedTables::
// AttachUsViews) from the database directory; its cells are the set-up's
// results, and its answer (every counted view usable) the engine's CASS
// flag.
//
// Thread-safety: installed and run while the engine initialises.

#ifndef QV_API_CASSSETUP_H
#define QV_API_CASSSETUP_H

#include "base/Allocator.h"
#include "refdata/EngineDatabaseState.h"

namespace QV {

class EmbeddedTables;

// Installs the set-up into `state`; `tables` and `allocator` (the views'
// allocator) must outlive the database opening.
void InstallCassSetUp(EngineDatabaseState& state, EmbeddedTables* tables,
                      ZBRL::Allocator* allocator);

}  // namespace QV

#endif  // QV_API_CASSSETUP_H
