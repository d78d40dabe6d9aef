// The reference settings of a country processor and their country defaults.

#include "processors/search/ReferenceSettings.h"

#include "processors/terms/KeyBuilder.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

void ReferenceSettings::Read(const ReferenceHeaderValues& header, std::int32_t country,
                             KeyBuilder* keyBuilder) {
  m_ui16ReferenceVersion = header.referenceVersion;
  m_ui16TokenScheme = header.tokenScheme;
  if (keyBuilder != nullptr) keyBuilder->SetScheme(header.tokenScheme);

  m_ui16CandidateRules = header.candidateRules;
  m_ui16MatchOptionFlags = header.matchOptionFlags;
  if (country == Country::kHKG || country == Country::kSGP) m_ui16MatchOptionFlags |= 0x01C0;
  if (country == Country::kFRA) m_ui16MatchOptionFlags |= 0x0001;
  m_ui32MatchOptions = DeriveMatchOptions(m_ui16MatchOptionFlags);

  m_ui8MinPostalCodeLength = header.shortestPostalCode;
  m_ui8PostalCodeLength = header.longestPostalCode;

  m_aui8SettingBytes[0] = header.optionByte1;
  if (m_aui8SettingBytes[0] == 0 && country == Country::kGBR) m_aui8SettingBytes[0] = 4;
  m_aui8SettingBytes[1] = header.minKeyLength;
  m_aui8SettingBytes[2] = header.maxKeyLength;
  m_aui8SettingBytes[3] = header.referenceQuality;
  m_aui8SettingBytes[4] = country == Country::kJPN ? 0 : header.optionByte5;
  m_aui8SettingBytes[5] = header.optionByte6 != 0 ? 1 : 0;

  m_i32TextCharset = header.textCharsetChoice != 0 ? 9 : 4;

  for (int i = 0; i < 8; ++i) m_aui8ExtraBytes[i] = header.extraBytes[i];
  if (m_aui8ExtraBytes[0] == 0 &&
      (country == Country::kGBR || country == Country::kIRL || country == Country::kUSA)) {
    m_aui8ExtraBytes[0] = 2;
  }
  m_aui8ExtraBytes[8] = header.extraByte9;
  m_ui32ExtraValue = header.extraValue;

  m_ui16ElementOptions = header.elementOptions;
  m_ui16ReferenceKindFlags = header.referenceKindFlags;
  m_ui16KindFlags2 = header.kindFlags2;
  m_ui32ReferenceFlags = header.referenceFlags;
  m_ui32KindValue = header.kindValue;
  if (country == Country::kHKG) m_ui16ElementOptions |= 0x00C0;
  if (country == Country::kJPN) m_ui32ReferenceFlags |= 0x2;
  m_ui8ElementOptionByte = header.elementOptionByte != 0 ? 1 : 0;
  if (country != Country::kHKG && m_ui16ElementOptions == 0) {
    const bool wide = country == Country::kSGP || country == Country::kCAN ||
                      country == Country::kAUS || country == Country::kNZL;
    m_ui16ElementOptions = wide ? 0x00CF : 0x000F;
  }
  if (m_ui32ReferenceFlags == 0) m_ui32ReferenceFlags = 0x30000;

  FillReferenceKinds(country);
  ReadLanguageList(header.languageList != nullptr ? header.languageList : "");

  m_bScriptCountryResult = 0;
  const char* words = header.wordList != nullptr ? header.wordList : "";
  const UniString wordText = UniString::ConstructFromTextWithAllocator(
      m_lookupWordsA.GetAllocator(), words, kCharsetUtf8);
  m_lookupWordsA.Split(wordText, UniString::ConstructFromUnitsCounted(u"|", 1));
}

void ReferenceSettings::FillReferenceKinds(std::int32_t country) {
  static constexpr std::uint16_t kFlags[7] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x40, 0x80};
  m_ui32ReferenceKinds = 0;
  for (int bit = 0; bit < 7; ++bit) {
    if (bit == 0 && country == Country::kHKG) continue;
    if ((m_ui16ReferenceKindFlags & kFlags[bit]) != 0) m_ui32ReferenceKinds |= 1u << bit;
  }
}

void ReferenceSettings::ReadLanguageList(const char* list) {
  m_u64LanguageCount = 0;
  const UniString text = UniString::ConstructFromTextWithAllocator(
      m_lookupWordsB.GetAllocator(), list, kCharsetLatin1);
  m_u64LanguageCount = m_lookupWordsB.Split(text, UniString::ConstructFromUnitsCounted(u"|", 1));
  m_u64EngLanguageNumber = 0;
  m_bRepeatedLanguage = 0;
  if (text.IsEmpty()) return;
  UniString first(m_lookupWordsB.GetAllocator());
  for (StringList::Node* node = m_lookupWordsB.GetHead(); node != nullptr; node = node->next) {
    const UniString code = UniString::ConstructRight(node->text, 3);
    if (!code.IsEmpty()) {
      if (first.IsEmpty()) {
        first = code;
      } else if (SameUnits(code, first)) {
        m_bRepeatedLanguage = 1;
      }
    }
    if (code.EqualsAscii("ENG")) {
      m_u64EngLanguageNumber =
          static_cast<std::uint64_t>(node->text.FirstCodePoint()) - std::uint64_t{'0'};
      if (m_u64EngLanguageNumber > 3) --m_u64LanguageCount;
      break;
    }
  }
}

}  // namespace QV
