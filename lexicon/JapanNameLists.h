// JapanNameLists: the two constant word lists that name Japan, as
// UniStrings, each closed by an empty end marker.
//
//   names   21 names of Japan in several languages and spellings, its
//           country codes and its name in Kanji written as character
//           references ("JPN", "JAPAN", ..., "&#26085;&#26412;")
//   places  19 shorter names of Japan and the names of major Japanese
//           cities ("JPN", ..., "TOKYO", "OSAKA", ..., "KIOTO")
//
// The program's one instance is built at load, last of the global constant
// objects, by the one load-time initialiser (api/GlobalConstantsInitializer.h),
// and read through JapanNames() and JapanPlaces() of
// lexicon/CountryWordRecords.h. The type itself may be built in other storage:
//
//     JapanNameLists lists{};                 // zero-filled, unbuilt
//     lists.Construct(&allocator);
//     for (const UniString* w = lists.Names(); !w->IsEmpty(); ++w) ...
//     lists.Destroy();
//
// Thread-safety: built and destroyed by one thread; in between read-only.

#ifndef QV_LEXICON_JAPANNAMELISTS_H
#define QV_LEXICON_JAPANNAMELISTS_H

#include <cstddef>

#include "base/Allocator.h"
#include "text/UniString.h"
#include "text/constants/GlobalConstantStorage.h"

namespace QV {

class JapanNameLists {
 public:
  static constexpr std::size_t kNameCount = 21;
  static constexpr std::size_t kPlaceCount = 19;

  // Builds the names in table order from their ISO-8859-1 texts, then their
  // end marker, then the places the same way, on the allocator (the default
  // allocator when null). A refused allocation throws OutOfMemoryException
  // after everything built before it has been released, the last first; the
  // object is then unbuilt.
  void Construct(ZBRL::Allocator* allocator = nullptr);
  // Releases the places first, then the names, each from its end marker back
  // to its first entry.
  void Destroy() noexcept;

  const UniString* Names() const { return m_names.Data(); }
  const UniString* Places() const { return m_places.Data(); }

 private:
  GlobalConstantStorage<UniString, kNameCount + 1> m_names;
  GlobalConstantStorage<UniString, kPlaceCount + 1> m_places;
};

// The program's storage of the one instance: zero-filled static storage that
// no constructor or destructor of its own touches. Only the load-time
// initialiser builds and destroys the object in it.
JapanNameLists& ProgramJapanNameLists();

}  // namespace QV

#endif  // QV_LEXICON_JAPANNAMELISTS_H
