// ReferenceSettings: what a country processor takes from the header of its
// country's reference data when it is built: the token scheme and version,
// the match options, key lengths, option and extra bytes, element options,
// reference kinds and flags, and the language and word lists, with the
// countries' defaults applied.
//
//     ReferenceHeaderValues header = ...;        // from the reference file
//     ReferenceSettings settings(allocator);
//     settings.Read(header, Country::kDEU, &keyBuilder);
//     if (settings.m_ui16ElementOptions & 0x1) ...
//
// Reference data without a header gives all settings 0 (the processor keeps
// the constructed values and does not call Read).
//
// Thread-safety: read once per processor, then only read.

#ifndef QV_PROCESSORS_REFERENCESETTINGS_H
#define QV_PROCESSORS_REFERENCESETTINGS_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/StringList.h"

namespace QV {

class KeyBuilder;

// The header values the settings are read from, in the order they lie in
// the header record. The texts are zero-terminated within their arrays.
struct ReferenceHeaderValues {
  std::uint16_t referenceVersion = 0;
  std::uint16_t tokenScheme = 0;
  std::uint8_t optionByte1 = 0;
  std::uint8_t shortestPostalCode = 0;
  std::uint16_t matchOptionFlags = 0;
  std::uint16_t candidateRules = 0;
  std::uint8_t minKeyLength = 0;
  std::uint8_t maxKeyLength = 0;
  std::uint8_t optionByte5 = 0;
  const char* languageList = "";  // single-byte characters
  const char* wordList = "";      // UTF-8
  std::uint8_t longestPostalCode = 0;
  std::uint8_t extraBytes[8] = {};
  std::uint8_t textCharsetChoice = 0;
  std::uint8_t referenceQuality = 0;
  std::uint8_t optionByte6 = 0;
  std::uint8_t extraByte9 = 0;
  std::uint32_t extraValue = 0;
  std::uint16_t elementOptions = 0;
  std::uint16_t referenceKindFlags = 0;
  std::uint16_t kindFlags2 = 0;
  std::uint32_t referenceFlags = 0;
  std::uint32_t kindValue = 0;
  std::uint8_t elementOptionByte = 0;
};

class ReferenceSettings {
 public:
  explicit ReferenceSettings(ZBRL::Allocator* allocator)
      : m_lookupWordsB(allocator), m_lookupWordsA(allocator) {}
  ReferenceSettings(const ReferenceSettings&) = delete;
  ReferenceSettings& operator=(const ReferenceSettings&) = delete;

  // Copies the header into the settings with the countries' defaults and
  // hands the token scheme to `keyBuilder` (when not null). Builds the two
  // word lists on the settings' allocator.
  void Read(const ReferenceHeaderValues& header, std::int32_t country, KeyBuilder* keyBuilder);

  // Rebuilds m_ui32ReferenceKinds from the reference-kind flags.
  void FillReferenceKinds(std::int32_t country);
  // The 32-bit match options derived from the 16-bit match-option flags
  // (after the country additions): the flags' bits, the upper half clear.
  static std::uint32_t DeriveMatchOptions(std::uint16_t flags) { return flags; }

  // The settings of the matching part, in their order.
  std::uint16_t m_ui16CandidateRules = 0;
  std::uint16_t m_ui16MatchOptionFlags = 0;
  std::uint32_t m_ui32MatchOptions = 0;
  // Setting bytes 1 to 6 at indexes 0 to 5.
  std::uint8_t m_aui8SettingBytes[6] = {};
  std::uint16_t m_ui16ReferenceVersion = 0;
  std::uint16_t m_ui16TokenScheme = 0;
  std::uint32_t m_ui32ReferenceFlags = 0;
  std::uint16_t m_ui16ElementOptions = 0;
  std::uint8_t m_ui8ElementOptionByte = 0;
  // The country's shortest and longest postal code, in characters (0: no
  // length known).
  std::uint8_t m_ui8MinPostalCodeLength = 0;
  std::uint8_t m_ui8PostalCodeLength = 0;

  // The settings of the processor.
  std::int32_t m_i32TextCharset = 0;
  StringList m_lookupWordsB;  // the language list
  StringList m_lookupWordsA;  // the word list
  std::uint8_t m_bRepeatedLanguage = 0;
  // Extra bytes 1 to 9 at indexes 0 to 8.
  std::uint8_t m_aui8ExtraBytes[9] = {};
  std::uint32_t m_ui32ExtraValue = 0;
  std::uint32_t m_ui32ReferenceKinds = 0;
  std::uint16_t m_ui16ReferenceKindFlags = 0;
  std::uint16_t m_ui16KindFlags2 = 0;
  std::uint32_t m_ui32KindValue = 0;
  std::uint64_t m_u64EngLanguageNumber = 0;
  std::uint64_t m_u64LanguageCount = 0;
  // Cleared when the word list is read.
  std::uint8_t m_bScriptCountryResult = 0;

 private:
  void ReadLanguageList(const char* list);
};

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCESETTINGS_H
