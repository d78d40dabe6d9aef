// The UniString helpers of the address record: releasing a text's heap
// buffer and trimming a text only when it holds white space.

#include "text/UniString.h"

namespace QV {

// The private ReleaseToInline already gives the block back and empties the
// text; on a string that never left its inline buffer that only rewrites the
// empty record it already holds.
void UniString::Release() { ReleaseToInline(); }

// TrimSimple itself chooses TrimFull when the text holds wide white space and
// does nothing without CC_SPACE.
UniString& UniString::TrimIfSpaced() {
  TrimSimple();
  return *this;
}

}  // namespace QV
