// The location-level keyword texts.

#include "cjk/framework/LocLevelConstants.h"

namespace QV {

// Defines three constant two-unit texts, each built from a literal with its length passed as 2.
const UniString g_kusLocLevel1 = UniString::ConstructFromUnitsCounted(u"1_", 2);
const UniString g_kusLocLevel2 = UniString::ConstructFromUnitsCounted(u"2_", 2);
const UniString g_kusLocLevel3 = UniString::ConstructFromUnitsCounted(u"3_", 2);

}  // namespace QV
