// UsStringConstants: the constant ByteStrings of the US line parser and the
// CASS code, built at load.
//
// Stand-in: a shell holding the entries whose literals are known so far
// (0 "\r", 1 "\n", 2 "\r\n", 3 " ", 29 "|"); the entries between them are
// built empty. The 8-bit string subsystem replaces it with the full list.
//
// The program's one instance is built at load, third of the global constant
// objects, and destroyed at exit (api/GlobalConstantsInitializer.h); reach it
// through usa/UsGlobalConstants.h.
//
// Thread-safety: built and destroyed by one thread; in between read-only.

#ifndef QV_USA_USSTRINGCONSTANTS_H
#define QV_USA_USSTRINGCONSTANTS_H

#include <cstddef>

#include "base/Allocator.h"
#include "text/constants/GlobalConstantStorage.h"
#include "usa/ByteString.h"

namespace QV {

class UsStringConstants {
 public:
  static constexpr std::size_t kCount = 30;

  // UsStringConstants::Construct: builds every entry in order from its
  // literal on `allocator` (the default allocator when null). A refused
  // allocation throws OutOfMemoryException after the entries already built
  // have been destroyed, the last first; the object is then unbuilt.
  void Construct(ZBRL::Allocator* allocator = nullptr);
  // UsStringConstants::Destroy: destroys every entry, the last first.
  void Destroy() noexcept;

  const ByteString& operator[](std::size_t index) const { return m_entries[index]; }

 private:
  GlobalConstantStorage<ByteString, kCount> m_entries;
};

}  // namespace QV

#endif  // QV_USA_USSTRINGCONSTANTS_H
