// NullTokenPattern: the static EmptyTokenPattern that pattern tables hand out
// for positions without a pattern, instead of a null pointer. Its class count
// is 0, its class at any position 0, its setters do nothing and its flag
// address points at two static zero bytes.
//
// It is constant-initialised (it exists before any code of the library runs)
// and lives until exit.
//
// Thread-safety: never written; any thread may use it.

#ifndef QV_CJK_FRAMEWORK_NULLTOKENPATTERN_H
#define QV_CJK_FRAMEWORK_NULLTOKENPATTERN_H

#include "cjk/framework/TokenPattern.h"

namespace QV::ZBRL {

extern EmptyTokenPattern NullTokenPattern;

}  // namespace QV::ZBRL

#endif  // QV_CJK_FRAMEWORK_NULLTOKENPATTERN_H
