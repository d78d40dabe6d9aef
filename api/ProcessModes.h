// The codes of the Mode values and of the other settings the process driver
// decides on (positions in their name tables).

#ifndef QV_API_PROCESSMODES_H
#define QV_API_PROCESSMODES_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"

namespace QV {

// The lookup is evaluated at compile time, so reordering a name table moves its codes with it and
// nothing is searched at run time. A code has meaning only within its own table: codes from two
// different lists can be the same number, so compare each one only with the setting its list
// belongs to.
inline constexpr std::int32_t kModeFastCompletion =
    ValueCode(NameValue(kModeNamesList, "FASTCOMPLETION"));
inline constexpr std::int32_t kModeInteractive = ValueCode(NameValue(kModeNamesList, "INTERACTIVE"));
inline constexpr std::int32_t kModeCountryRecognition =
    ValueCode(NameValue(kModeNamesList, "COUNTRYRECOGNITION"));
inline constexpr std::int32_t kModeAddressCodeLookup =
    ValueCode(NameValue(kModeNamesList, "ADDRESSCODELOOKUP"));
inline constexpr std::int32_t kModeParse = ValueCode(NameValue(kModeNamesList, "PARSE"));

// Taken from kFormatAddressCompleteNamesList, so these are not comparable with the mode codes
// above.
inline constexpr std::int32_t kFormatAddressCompleteSingleLine =
    ValueCode(NameValue(kFormatAddressCompleteNamesList, "SINGLE_LINE"));
inline constexpr std::int32_t kFormatAddressCompleteLines =
    ValueCode(NameValue(kFormatAddressCompleteNamesList, "FORMATTED_ADDRESS_LINE"));

inline constexpr std::int32_t kOptimizationWide =
    ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));

inline constexpr std::int32_t kScriptDatabase = ValueCode(NameValue(kPreferredScriptNamesList, "DATABASE"));
inline constexpr std::int32_t kScriptLatin = ValueCode(NameValue(kPreferredScriptNamesList, "LATIN"));
inline constexpr std::int32_t kScriptPostalAdminAlt =
    ValueCode(NameValue(kPreferredScriptNamesList, "POSTAL_ADMIN_ALT"));
inline constexpr std::int32_t kScriptPostalAdminPref =
    ValueCode(NameValue(kPreferredScriptNamesList, "POSTAL_ADMIN_PREF"));
inline constexpr std::int32_t kLanguageEnglish =
    ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));
// A script code, although it follows the language code: it comes from kPreferredScriptNamesList,
// like the four that start at kScriptDatabase.
inline constexpr std::int32_t kScriptPreserveInput =
    ValueCode(NameValue(kPreferredScriptNamesList, "PRESERVE_INPUT"));

}  // namespace QV

#endif  // QV_API_PROCESSMODES_H
