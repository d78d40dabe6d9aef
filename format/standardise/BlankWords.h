// Cutting a value into words at single blanks and joining them again, as the
// formatter's word passes do: two blanks in a row give an empty word; an
// empty text gives no words.
#pragma once

#include <vector>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// True for the empty text and a text of U+0020 blanks only.
bool IsEmptyOrBlanks(const UniString& text);

std::vector<UniString> SplitAtBlanks(ZBRL::Allocator* allocator, const UniString& text);
// The number of words SplitAtBlanks gives, without making them.
std::size_t CountBlankWords(const UniString& text);
// words[first] to words[first + count - 1] joined with single blanks.
UniString JoinWithBlanks(ZBRL::Allocator* allocator, const std::vector<UniString>& words,
                         std::size_t first, std::size_t count);

}  // namespace QV
