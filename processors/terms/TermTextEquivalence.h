// TermTextEquivalence: whether two term texts name the same thing once
// commas are dropped and the lane words "LANE " and "LN " and one further
// leading word of the caller's ("UNIT " for a British unit) are treated
// alike.
//
//     IsTermTextEquivalent(Text("UNIT 5"), Text("5"), "UNIT ")    // true
//     IsTermTextEquivalent(Text("LN 4"), Text("LANE 4"), "")      // true
//
// Thread-safety: a pure function.

#ifndef QV_PROCESSORS_TERMS_TERMTEXTEQUIVALENCE_H
#define QV_PROCESSORS_TERMS_TERMTEXTEQUIVALENCE_H

#include "text/UniString.h"

namespace QV {

// True when `a` and `b` are equal after every ',' is removed and a leading
// "LANE ", "LN " or `prefix` (ASCII, may be empty) is taken off each. Two
// texts empty after that are not equivalent.
bool IsTermTextEquivalent(const UniString& a, const UniString& b, const char* prefix);

}  // namespace QV

#endif  // QV_PROCESSORS_TERMS_TERMTEXTEQUIVALENCE_H
