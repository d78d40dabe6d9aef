// WordFullForms: the full forms of a dictionary word of a class.
//
// Stand-in: the full-form lookup that the US line parser's word
// standardisation provides (FindWordFullForms); it replaces this file.
//
// The word is upper-cased and looked up in the two word dictionaries (the
// word "MSC" excepted); when its classes meet `mask` and its lexicon record
// has full forms, they are written, split at "#", into the outputs in order.
// Otherwise, for the unit class 0x2, a unit word's long form from the unit
// pairs goes to the first output. Outputs are written only on success (null
// ones are skipped).
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_WORDFULLFORMS_H
#define QV_USA_WORDFULLFORMS_H

#include <cstdint>

#include "usa/ParseString.h"
#include "usa/UsLookupContext.h"

namespace QV {

bool FindWordFullForms(ZBRL::Allocator* allocator, const ParseString& word, std::uint32_t mask,
                       ParseString* first, ParseString* second, ParseString* third,
                       ParseString* fourth, UsTableHandle tables);

}  // namespace QV

#endif  // QV_USA_WORDFULLFORMS_H
