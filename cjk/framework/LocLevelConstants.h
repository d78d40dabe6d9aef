// The location-level keyword texts "1_", "2_", "3_" read by the reference
// look-ups of romanised input. Built during static initialisation on the
// default allocator; never written.

#ifndef QV_CJK_FRAMEWORK_LOCLEVELCONSTANTS_H
#define QV_CJK_FRAMEWORK_LOCLEVELCONSTANTS_H

#include "text/UniString.h"

namespace QV {

extern const UniString g_kusLocLevel1;
extern const UniString g_kusLocLevel2;
extern const UniString g_kusLocLevel3;

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_LOCLEVELCONSTANTS_H
