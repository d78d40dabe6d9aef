// The lookup key of one word of a street's word list: the word with its
// joined street-type suffix cut off (on request), at most 20 characters, in
// the lexicon's form, or empty when the lexicon gives it a class the caller
// excludes. A house-number-like word is glued to a neighbouring word:
// HAUPTSTRASSE 12 keys 12 as HAUPT12, 12 KIRCHWEG as 12KIRCH.
//
// Edits the caller's list and key: one thread per list.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

// Sets `key` for `word`, the word at the cursor of `words`. `classMask`
// selects the word classes whose words key as empty. A numeric word (its
// first character a digit, a Roman numeral U+2160-U+217F or a full-width
// digit) takes the next word when there is a non-empty one, moving the
// cursor to it; otherwise the previous word less its last three characters.
// The neighbour used is treated in place as a key is.
void BuildStreetWordKey(ZBRL::Allocator* allocator, UniString& key, const UniString& word,
                        StringList& words, std::int32_t country, bool stripSuffixes,
                        std::uint32_t classMask);

}  // namespace QV
