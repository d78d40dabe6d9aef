// What the US result writers take from the layers above usa/: the country
// name of the USA in a language, the native name of a state, and the Result
// settings.
//
// Thread-safety: read-only tables; any thread.

#ifndef QV_API_USRESULTNAMES_H
#define QV_API_USRESULTNAMES_H

#include "QV_XMLParser/Parameters.h"
#include "lexicon/CountryNameTables.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "usa/CassResultWriter.h"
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

// The Result settings the US result writers read, with the two lookups.
inline UsResultSettings UsResultSettingsOf(const Parameters& p) {
  UsResultSettings settings;
  settings.formatType = p.Result.FormatType;
  settings.formatWithCountry = p.Result.FormatWithCountry;
  settings.countryType = p.Result.CountryType;
  settings.countryOfOrigin = p.Result.CountryOfOriginISO3;
  settings.globalCasing = p.Result.GlobalCasing;
  settings.countryName = &UsaCountryName;
  settings.provinceName = &UsStateName;
  return settings;
}

}  // namespace QV

#endif  // QV_API_USRESULTNAMES_H
