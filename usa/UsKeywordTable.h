// UsKeywordTable: the 737 keyword ParseStrings of the US line parser, built
// at load and read by fixed index.
//
// Stand-in: a shell with the table's construction and destruction, whose
// 737 entries are all built empty; the 8-bit string subsystem replaces it
// with the table's literals.
//
// The program's one instance is built at load, fourth of the global constant
// objects, and destroyed at exit (api/GlobalConstantsInitializer.h); reach it
// through usa/UsGlobalConstants.h.
//
// Thread-safety: built and destroyed by one thread; in between read-only.

#ifndef QV_USA_USKEYWORDTABLE_H
#define QV_USA_USKEYWORDTABLE_H

#include <cstddef>

#include "base/Allocator.h"
#include "text/constants/GlobalConstantStorage.h"
#include "usa/ParseString.h"

namespace QV {

class UsKeywordTable {
 public:
  static constexpr std::size_t kCount = 737;

  // UsKeywordTable::Construct: builds entries 0 to 736 in order from their
  // literals on `allocator` (the default allocator when null). A refused
  // allocation throws OutOfMemoryException after the entries already built
  // have been destroyed, the last first; the object is then unbuilt.
  void Construct(ZBRL::Allocator* allocator = nullptr);
  // UsKeywordTable::Destroy: destroys entries 736 down to 0.
  void Destroy() noexcept;

  const ParseString& operator[](std::size_t index) const { return m_entries[index]; }

 private:
  GlobalConstantStorage<ParseString, kCount> m_entries;
};

}  // namespace QV

#endif  // QV_USA_USKEYWORDTABLE_H
