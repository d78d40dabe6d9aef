// The static null pattern.

#include "cjk/framework/NullTokenPattern.h"

namespace QV::ZBRL {

constinit EmptyTokenPattern NullTokenPattern;

}  // namespace QV::ZBRL
