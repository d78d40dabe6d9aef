// UsLookupContext: the pair that the US line parser hands to its word
// helpers: the request's allocator and the table handle, a pointer to the
// place that holds the engine's EmbeddedTables pointer.
//
// Stand-in: the least the word layer needs (the pair and Init); the US line
// parser owns the type and gives it the rest of its use.
//
// A helper reads the tables only through the handle and only while their
// status is not negative:
//
//     const EmbeddedTables* tables = UsTablesOf(context.tables);
//
// Thread-safety: a context belongs to one request.

#ifndef QV_USA_USLOOKUPCONTEXT_H
#define QV_USA_USLOOKUPCONTEXT_H

#include "base/Allocator.h"
#include "usa/EmbeddedTables.h"

namespace QV {

// Where the engine keeps its EmbeddedTables pointer.
using UsTableHandle = const EmbeddedTables* const*;

struct UsLookupContext {
  ZBRL::Allocator* allocator;
  UsTableHandle tables;

  void Init(ZBRL::Allocator* requestAllocator, UsTableHandle tableHandle) {
    allocator = requestAllocator;
    tables = tableHandle;
  }
};

// The tables behind a handle when they are usable (status not negative),
// else null; a null handle or pointer gives null.
inline const EmbeddedTables* UsTablesOf(UsTableHandle handle) {
  if (handle == nullptr || *handle == nullptr || (*handle)->status < 0) return nullptr;
  return *handle;
}

}  // namespace QV

#endif  // QV_USA_USLOOKUPCONTEXT_H
