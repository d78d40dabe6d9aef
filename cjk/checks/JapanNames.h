// The names under which an address may give Japan as its country: the list
// of the Japanese normaliser's table set (s_akusJapanNames, 27 names and an
// empty end mark). The country check accepts a token whose text equals one
// entry exactly (case and width count).
//
// Thread-safety: the table set is read-only after load.

#ifndef QV_CJK_CHECKS_JAPANNAMES_H
#define QV_CJK_CHECKS_JAPANNAMES_H

#include "text/UniString.h"

namespace QV::JapanNames {

// Whether the text equals one of the names, unit by unit.
bool IsNameOfJapan(const UniString& text);

}  // namespace QV::JapanNames

#endif  // QV_CJK_CHECKS_JAPANNAMES_H
