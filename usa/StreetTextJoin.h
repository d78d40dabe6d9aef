// StreetTextJoin: rebuilding the whole street text of a US address line from
// its four street parts (the body of UsAddressParts::JoinStreet).
//
// The non-empty parts come out in order, separated by single blanks, with
// blanks inside a part (and at the start of a part that follows a non-empty
// one) kept:
//
//     JoinStreetText(whole, part1, part2, part3, part4);
//     // "123", "N", "MAIN ST", "APT 4" → "123 N MAIN ST APT 4"
//
// The whole text is set (materialised) afterwards even when every part is
// empty. Failure: OutOfMemoryException when the text cannot be materialised
// or grown; the text is then left as far as it had been built.
//
// Thread-safety: none; the fields belong to one request.

#ifndef QV_USA_STREETTEXTJOIN_H
#define QV_USA_STREETTEXTJOIN_H

#include "usa/LazyByteString.h"

namespace QV {

void JoinStreetText(LazyByteString& whole, const LazyByteString& part1,
                    const LazyByteString& part2, const LazyByteString& part3,
                    const LazyByteString& part4);

}  // namespace QV

#endif  // QV_USA_STREETTEXTJOIN_H
