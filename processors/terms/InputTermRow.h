// InputTermRow: a pointer list of input terms that owns them. A processor has
// nine rows (one per TermKind, row 7 the lookup term of the postal-code path,
// row 8 the terms of the leftover matching) and two further rows; element
// matches and search terms name an input term by (row, column).

#ifndef QV_PROCESSORS_INPUTTERMROW_H
#define QV_PROCESSORS_INPUTTERMROW_H

#include "processors/terms/InputTerm.h"
#include "processors/base/OwnedPointerList.h"

namespace QV {

using InputTermRow = OwnedPointerList<InputTerm>;

// The processor's numbered rows.
inline constexpr int kInputTermRowCount = 9;
inline constexpr int kLookupTermRow = 7;
inline constexpr int kLeftoverTermRow = 8;

}  // namespace QV

#endif  // QV_PROCESSORS_INPUTTERMROW_H
