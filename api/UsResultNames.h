// The name lookups that the US result writers take from the layers above
// usa/: the country name of the USA in a language and the native name of a
// state.
//
// Thread-safety: read-only tables; any thread.

#ifndef QV_API_USRESULTNAMES_H
#define QV_API_USRESULTNAMES_H

#include "lexicon/CountryNameTables.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "words/ProvinceRecognition.h"

namespace QV {

inline UniString UsaCountryName(ZBRL::Allocator* allocator, std::int32_t language) {
  return GetCountryName(allocator, Country::kUSA, static_cast<CountryNameLanguage>(language));
}

inline UniString UsStateName(ZBRL::Allocator* allocator, const UniString& state) {
  UniString name(allocator);
  GetProvinceNativeName(name, allocator, state, Country::kUSA, true);
  return name;
}

}  // namespace QV

#endif  // QV_API_USRESULTNAMES_H
