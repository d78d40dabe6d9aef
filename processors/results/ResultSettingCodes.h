// The value codes of settings the processor reads: the preferred descriptor
// form and the preferred result language of the value writers, and the
// matching scope and the widest optimization level of the search.

#ifndef QV_PROCESSORS_RESULTSETTINGCODES_H
#define QV_PROCESSORS_RESULTSETTINGCODES_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"

namespace QV {

inline constexpr std::int32_t kPreferredDescriptorDatabase =
    ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "DATABASE"));
inline constexpr std::int32_t kPreferredDescriptorShort = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "SHORT"));
inline constexpr std::int32_t kPreferredDescriptorPreserve =
    ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "PRESERVE_INPUT"));
inline constexpr std::int32_t kPreferredDescriptorLong = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "LONG"));
inline constexpr std::int32_t kPreferredLanguageAlternative3 =
    ValueCode(NameValue(kPreferredLanguageNamesList, "ALTERNATIVE_3"));
inline constexpr std::int32_t kOptimizationLevelWide =
    ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
inline constexpr std::int32_t kScopeLocalityLevel =
    ValueCode(NameValue(kMatchingScopeNamesList, "LOCALITY_LEVEL"));

}  // namespace QV

#endif  // QV_PROCESSORS_RESULTSETTINGCODES_H
