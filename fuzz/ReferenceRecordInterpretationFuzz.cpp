// Fuzz target: the interpretation and acceptance of street-level reference
// records over hostile record texts and settings. The input is split at its
// first zero byte into a record text (Latin-1: words and codes separated by
// "|", the two lists by 0xA4) and setting bytes; then
//   - a file is written whose first lookup table holds the text, the text
//     cut after its first 0xA4, and the text with its lists swapped;
//   - a processor of a country chosen by the settings, with input terms
//     made of the record's words, interprets the records through
//     IsMatchAcceptable (ids 0 to 4: id 4 lies past the table),
//     DeriveWordResults and InterpretReferenceRecord on lists of its own
//     (equal and unequal lengths), with the alternative-name pass and the
//     weak-element repair.
// Nothing may crash or read outside its buffers: an id past the table
// raises AssertException, unequal lists give status 206.

#include <cstdint>
#include <string>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "processors/base/CountryProcessor.h"
#include "processors/search/ReferenceRecordCodes.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/ReferenceDataWriter.h"
#include "text/StringList.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

class FuzzProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;

  // The settings of the interpretation from the setting bytes.
  void Configure(const std::string& s) {
    auto byte = [&s](std::size_t i) -> std::uint8_t {
      return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0;
    };
    m_i32AlternativeNames = byte(1) % 4;
    m_i32InterpretationMode = byte(2) % 4;
    m_i32LevelMode = byte(3) % 2 == 0 ? 0 : 2;
    m_i32LevelSettingValue = byte(3) / 2 % 4;
    m_ui32SettingsFlags = static_cast<std::uint32_t>(byte(4) << 8 | byte(5));
    m_abVariantOptions[0] = byte(6);
    m_abVariantOptions[1] = byte(7);
    m_bHashMarker = byte(8) & 1;
    m_bWordPreparation = byte(8) >> 1 & 1;
    m_bSouthAfricanDelivery = byte(8) >> 2 & 1;
    m_bStreetAndBuildingRequired = byte(8) >> 3 & 1;
    m_bDeliveryRequired = byte(8) >> 4 & 1;
    m_bStreetRequired = byte(8) >> 5 & 1;
    m_bRequiredPass = byte(8) >> 6 & 1;
    m_bLevelAcceptance = byte(9);
    m_ui16RunOptions = byte(10);
    m_i32MinimumStreetScore = byte(11) * 5000;
    m_ui32DeliveryTypeCount = byte(12) % 21;
    for (std::uint32_t i = 0; i < m_ui32DeliveryTypeCount; ++i) {
      m_aui32DeliveryTypes[i] = static_cast<std::uint32_t>(byte(13 + i)) * 0x01010101u;
    }
    m_matchState.m_bTail2 = byte(34) & 1;
  }
  // One input term per word of the record, in the row of its code's
  // element (or the street row), level from the code.
  void AddInputTerms(const StringList& words, const StringList& codes) {
    const StringList::Node* c = codes.GetHead();
    for (const StringList::Node* w = words.GetHead(); w != nullptr; w = w->next) {
      std::int64_t row = kTermStreet;
      std::int64_t level = 1;
      if (c != nullptr && c->text.GetUnitLength() >= 2) {
        switch (c->text.GetUnits()[0]) {
          case u'D': row = kTermDeliveryService; break;
          case u'B': row = kTermBuilding; break;
          case u'U': row = kTermSubBuilding; break;
          case u'O': row = kTermOrganization; break;
          default: break;
        }
        const char16_t l = c->text.GetUnits()[1];
        if (l >= u'1' && l <= u'3') level = l - u'0';
      }
      if (m_inputTermRows[row].Count() < 8) {
        SearchTerm scratch(m_pAllocator, m_eCountry, row, level - 1);
        PrepareSearchTermWords(scratch, w->text);
        InputTerm& term = m_inputTermRows[row].AppendNew();
        term.m_usEntryText.AssignOrClear(scratch.m_usEntryText);
        term.m_usWorkingText.AssignOrClear(scratch.m_usWorkingText);
        term.m_usNormalizedText.AssignOrClear(scratch.m_usNormalizedText);
        term.m_i64Level = level;
        SetBit(term.m_bsCandidates, 0);
      }
      if (c != nullptr) c = c->next;
    }
  }
  void Exercise(const std::string& text) {
    StringList words(m_pAllocator);
    StringList codes(m_pAllocator);
    UniString u(m_pAllocator);
    u.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
    SplitCodedText(u, words, codes);
    AddInputTerms(words, codes);
    for (std::uint32_t id = 0; id <= 4; ++id) {
      m_ui32LookupId = id;
      try {
        IsMatchAcceptable();
      } catch (const ZBRL::Exception::AssertException&) {
      }
      try {
        DeriveWordResults();
      } catch (const ZBRL::Exception::AssertException&) {
      }
    }
    // The lists directly, twice in a row (the second finds the terms
    // filled), and with the word list against itself as codes.
    InterpretReferenceRecord(words, codes, 9);
    InterpretReferenceRecord(words, codes, 9);
    MatchAlternativeNames(words, codes, 9);
    RematchWeakRecordElements(words, codes, 9);
    InterpretReferenceRecord(codes, words, 10);
    ReassignLeadingStreetWords();
    ResetCandidateMatches(true);
  }
};

void Run(const std::string& text, const std::string& settings) {
  static const std::int32_t kCountries[] = {
      Country::kDEU, Country::kCAN, Country::kJPN, Country::kKOR, Country::kNZL, Country::kZAF,
      Country::kARE, Country::kUSA, Country::kIND, Country::kTWN, Country::kSGP, Country::kFRA,
      Country::kIRL, Country::kGBR, Country::kHKG, Country::kCHN};
  const std::uint8_t choice = settings.empty() ? 0 : static_cast<std::uint8_t>(settings[0]);
  Testing::TempFiles temp;
  Testing::ReferenceDataWriter writer;
  writer.settings.textCharset = 1;
  writer.AddLookupString(0, text);
  const std::size_t at = text.find('\xA4');
  writer.AddLookupString(0, at == std::string::npos ? text : text.substr(0, at + 1));
  writer.AddLookupString(0, at == std::string::npos
                                ? std::string()
                                : text.substr(at + 1) + "\xA4" + text.substr(0, at));
  const std::string path = writer.Write(temp, "DEU5BI.MD");

  ZBRL::HeapManager heap(256u << 20, "Fuzz");
  ZBRL::DatabaseFileRef ref(&heap);
  ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816}, false,
                           false, false, 20, "");
  Testing::ProcessorSurroundings around(&heap);
  AddressRecord& candidate = around.parse.AppendNew();
  candidate.AddStreetEntry(0x1, 0, 0);
  const std::int32_t country = kCountries[choice % (sizeof kCountries / sizeof kCountries[0])];
  const std::int32_t mode = choice / 16 % 4;
  const CountryProcessorArguments a = around.Arguments(&heap, country, mode, &file);
  FuzzProcessor p(a);
  p.Configure(settings);
  p.Exercise(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8000) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t zero = bytes.find('\0');
  const std::string text = bytes.substr(0, zero);
  const std::string settings = zero == std::string::npos ? "" : bytes.substr(zero + 1);
  Run(text, settings);
  return 0;
}
