// SearchTermList: the processor's pointer list of search terms, owning them;
// growth mode 1, on the processor's "Matching lib" region.

#ifndef QV_PROCESSORS_SEARCHTERMLIST_H
#define QV_PROCESSORS_SEARCHTERMLIST_H

#include "processors/base/OwnedPointerList.h"
#include "processors/terms/SearchTerm.h"

namespace QV {

using SearchTermList = OwnedPointerList<SearchTerm>;

}  // namespace QV

#endif  // QV_PROCESSORS_SEARCHTERMLIST_H
