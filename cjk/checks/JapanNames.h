// s_akusJapanNames: the names under which an address may give Japan as its
// country, ending with an empty entry. The country check accepts a token
// whose text equals one entry exactly (case and width count).
//
// Stand-in: the Japanese normaliser's table set replaces this with its own
// list of the same entries; the check then reads that one instance.
//
// Thread-safety: built at load time, read-only afterwards.

#ifndef QV_CJK_CHECKS_JAPANNAMES_H
#define QV_CJK_CHECKS_JAPANNAMES_H

#include "text/UniString.h"

namespace QV::JapanNames {

// 27 names, then the empty entry.
extern const UniString s_akusJapanNames[28];

// Whether the text equals one of the names, unit by unit.
bool IsNameOfJapan(const UniString& text);

}  // namespace QV::JapanNames

#endif  // QV_CJK_CHECKS_JAPANNAMES_H
