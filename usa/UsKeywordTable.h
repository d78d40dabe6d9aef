// UsKeywordTable: the 737 keyword ParseStrings of the US line parser, built
// at load and read by fixed index.
//
// The pool of fixed words of the US path: street types with abbreviations
// and misspellings, unit and floor designators, box, delivery and route
// phrases, directionals, Spanish street words, place-name parts, Roman
// numerals and a few markers. The indices are an interface: callers and the
// keyword sets (usa/UsKeywordSets.h) name entries by index, so no entry may
// move, including those nobody reads. Entry 213 is the empty text and doubles
// as the shared empty ParseString. No text reaches 50 characters, so the
// table owns no heap block.
//
// The program's one instance is built at load, fourth of the global constant
// objects, and destroyed at exit (api/GlobalConstantsInitializer.h); reach it
// through usa/UsGlobalConstants.h.
//
// Thread-safety: built and destroyed by one thread; in between read-only.

#ifndef QV_USA_USKEYWORDTABLE_H
#define QV_USA_USKEYWORDTABLE_H

#include <cstddef>
#include <cstdint>

#include "base/Allocator.h"
#include "text/constants/GlobalConstantStorage.h"
#include "usa/ParseString.h"

namespace QV {

class UsKeywordTable {
 public:
  static constexpr std::size_t kCount = 737;
  // The empty text; returned by routines that have no text to give.
  static constexpr std::uint16_t kEmpty = 213;

  // The literal of entry `index` (< kCount).
  static const char* Literal(std::size_t index);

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
