// Text helpers the input loaders share: the blank separator and joining
// texts with a separator.
//
//     UniString blank;
//     MakeBlankString(blank);                      // " "
//     AppendWithSeparator(line, blank, piece);     // "RUE" + "DE LA PAIX"
//
// Thread-safety: plain functions on the caller's strings.
#ifndef QV_PARSE_INPUTLOADERTEXT_H
#define QV_PARSE_INPUTLOADERTEXT_H

#include "text/UniString.h"

namespace QV {

// Appends `separator` when `target` and `separator` are both not empty,
// then `text` when it is not empty. An empty text after a non-empty target
// still gets the separator: callers joining optional pieces test the piece.
void AppendWithSeparator(UniString& target, const UniString& separator, const UniString& text);

// `target` becomes a copy of the constant one-space string.
void MakeBlankString(UniString& target);

// Appends `piece` to `target` after one blank when both hold text; an
// empty piece changes nothing.
void JoinWithBlank(UniString& target, const UniString& piece);

}  // namespace QV

#endif  // QV_PARSE_INPUTLOADERTEXT_H
