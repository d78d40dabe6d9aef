// The built-in LanguageList texts of the countries' address databases: the
// languages of a country's data by number ("1;NLD|2;FRA|3;DEU" for BEL),
// used until a database header supplies its own list.
//
// Thread-safety: constant data.

#ifndef QV_REFDATA_DATABASELANGUAGELISTS_H
#define QV_REFDATA_DATABASELANGUAGELISTS_H

#include <cstdint>

namespace QV {

// The list of a CountryIndex; "" for countries without one.
const char* BuiltInLanguageList(std::int32_t country);

}  // namespace QV

#endif  // QV_REFDATA_DATABASELANGUAGELISTS_H
