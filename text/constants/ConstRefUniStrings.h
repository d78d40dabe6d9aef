// QV_ConstRefUniStrings: the program-wide constant UTF-16 strings.
//
// 610 UniString slots in the fixed order of text/constants/ConstStringTable.h: line
// breaks, spaces and punctuation in single, doubled and spaced forms, capital
// letters and runs of zeros, address keywords of Latin-script, Japanese,
// Chinese, Indian and Thai addresses, CJK punctuation with the HTML
// references that stand for it, dash-like characters, and two word lists,
// ausCHOME_WORDS and ausBANCHI_WORDS, that end with an empty entry instead of
// carrying a count. Readers compare with, search for, split at and append the
// members by reference; nothing changes a member once the object is built.
//
//     const QV_ConstRefUniStrings& cs = GlobalConstants::Strings();
//     if (word.Find(cs[ConstStringPos::usGO_KANJI], 0) >= 0) ...
//     for (const UniString* w = cs.ausCHOME_WORDS(); !w->IsEmpty(); ++w) ...
//
// The program's one instance is built at load, first of the global constant
// objects, and destroyed at exit, last (api/GlobalConstantsInitializer.h);
// reach it through text/constants/GlobalConstants.h. The type itself may be built in
// other storage (tests do).
//
// Every slot holds its allocator, its text, a unit length equal to its
// character length and the class flags of its characters. Values of up to 23
// units live in the string's inline buffer; slots 269 and 276 (24 units) and
// 272 (56 units) own heap blocks.
//
// Thread-safety: built and destroyed by one thread; in between read-only and
// read by every thread without a lock.

#ifndef QV_TEXT_CONSTREFUNISTRINGS_H
#define QV_TEXT_CONSTREFUNISTRINGS_H

#include <cstddef>

#include "base/Allocator.h"
#include "text/constants/ConstStringTable.h"
#include "text/constants/GlobalConstantStorage.h"
#include "text/UniString.h"

namespace QV {

class QV_ConstRefUniStrings {
 public:
  static constexpr std::size_t kCount = kConstStringCount;

  // Builds the 610 slots in position order into this unbuilt object, then
  // fills the two word lists (see ConstStringTable.h for how each slot gets
  // its value). Every string is built on `allocator`, the default allocator
  // when null (the program's instance always uses the default allocator).
  // A refused allocation throws OutOfMemoryException after the slots already
  // built have been destroyed, the last first; the object is then unbuilt.
  void Construct(ZBRL::Allocator* allocator = nullptr);

  // Releases the 610 slots from 609 down to 0; a slot gives back its heap
  // block, if it has one, to its allocator.
  void Destroy() noexcept;

  // The slot at `position` (below kCount).
  const UniString& operator[](ConstStringPos::Position position) const {
    return m_slots[position];
  }
  const UniString& At(std::size_t position) const { return m_slots[position]; }

  // The word lists, walked from the first entry to the first empty one.
  const UniString* ausCHOME_WORDS() const {
    return m_slots.Data() + ConstStringPos::ausCHOME_WORDS;
  }
  const UniString* ausBANCHI_WORDS() const {
    return m_slots.Data() + ConstStringPos::ausBANCHI_WORDS;
  }

 private:
  GlobalConstantStorage<UniString, kCount> m_slots;
};

}  // namespace QV

#endif  // QV_TEXT_CONSTREFUNISTRINGS_H
