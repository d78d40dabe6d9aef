// UsGlobalConstants: how code reaches the program-wide constant objects of
// the US path: the ByteString constants and the keyword table.
//
// They are built when the library is loaded and destroyed when it is
// unloaded, by the library's one load-time initialiser
// (api/GlobalConstantsInitializer.h), in its fixed order; in between they
// are constants that every thread reads without a lock:
//
//     const ByteString& crlf = GlobalConstants::UsStrings()[2];   // "\r\n"
//
// The objects may be read only once loading has finished.

#ifndef QV_USA_USGLOBALCONSTANTS_H
#define QV_USA_USGLOBALCONSTANTS_H

#include "usa/UsKeywordTable.h"
#include "usa/UsStringConstants.h"

namespace QV::GlobalConstants {

extern const UsStringConstants* const UsStringConstantsObject;
extern const UsKeywordTable* const UsKeywordTableObject;

inline const UsStringConstants& UsStrings() { return *UsStringConstantsObject; }
inline const UsKeywordTable& UsKeywords() { return *UsKeywordTableObject; }

// The program's zero-filled storage of the two objects; only the load-time
// initialiser builds and destroys the objects in it.
namespace Storage {
UsStringConstants& UsStrings();
UsKeywordTable& UsKeywords();
}  // namespace Storage

}  // namespace QV::GlobalConstants

#endif  // QV_USA_USGLOBALCONSTANTS_H
