// The CJK branch of the parse step: addresses of Japan, and of China,
// Taiwan, Korea, Hong Kong and Macau whose text holds the country's script,
// go through the country's CJK block into one result record.

#include <cstring>

#include "api/AddressObject.h"
#include "api/ProcessModes.h"
#include "cjk/checks/LookupTextMatcher.h"
#include "lexicon/CountryNameTables.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/DatabaseManager.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

UniString CjkCountryName(ZBRL::Allocator* allocator, std::int32_t country,
                         std::int32_t language) {
  return GetCountryName(allocator, country, static_cast<CountryNameLanguage>(language));
}

// The tables of the Japanese reference file that the CJK checks read: the
// lookup texts of the street records (table 14) and of the area records
// (table 13) over the shared character table (10).
LookupTextTables JapaneseLookupTables(ZBRL::Allocator* allocator,
                                      const AddressDatabaseFile& file) {
  return LookupTextTables{DatabaseTables{allocator, &file, nullptr}, file.View<LookupSlot>(14),
                          file.View<LookupSlot>(13), file.View<std::uint8_t>(10),
                          file.GetTextEncoding()};
}

}  // namespace

void AddressObject::RunCjkBlock(CjkProcessor& block, const DatabaseManager* manager) {
  const AddressDatabaseFile* reference =
      (block.country == Country::kJPN && manager != nullptr)
          ? manager->GetAddressDatabase(Country::kJPN, DatabaseTypeOfMode())
          : nullptr;
  if (reference != nullptr && reference->GetStatus() == 0) {
    const LookupTextTables tables = JapaneseLookupTables(m_allocator, *reference);
    CjkProcessor::Run(block, 0, &tables);
  } else {
    CjkProcessor::Run(block, 0, nullptr);
  }
}

CjkResultSettings AddressObject::CjkSettings() const {
  CjkResultSettings settings;
  settings.formatWithCountry = m_parameters.Result.FormatWithCountry;
  settings.countryType = m_parameters.Result.CountryType;
  settings.globalCasing = m_parameters.Result.GlobalCasing;
  settings.countryName = &CjkCountryName;
  return settings;
}

bool AddressObject::ParseCjkInput(AddressRecordList& target, std::int32_t& status,
                                  const DatabaseManager* manager) {
  CjkProcessor* block = nullptr;
  for (CjkProcessor& b : m_cjkMachines) {
    if (b.country == m_country && b.machine != nullptr) block = &b;
  }
  if (block == nullptr) return false;
  const Parameters& p = m_parameters;
  if (m_country == Country::kJPN) {
    CjkProcessor::LoadInput(*block, m_inputRecord);
  } else if (!CjkProcessor::LoadAndTest(*block, m_inputRecord)) {
    return false;  // no text in the country's script: the general parser
  }
  block->active = 1;
  CjkProcessor::SetNotParseMode(*block, p.Process.Mode != kModeParse ? 1 : 0);
  CjkProcessor::SetPreferredScriptFlag(
      *block,
      p.Result.PreferredScript == kScriptDatabase || p.Result.PreferredScript == kScriptPostalAdminAlt
          ? 1
          : 0);
  // Outside PARSE mode a Japanese address is checked against the country's
  // reference file of the mode.
  RunCjkBlock(*block, p.Process.Mode != kModeParse ? manager : nullptr);
  const std::uint64_t first = target.Count();
  target.AppendNew();
  ZBRL::Allocator* allocator = ZBRL::GetDefaultAllocator();
  CjkProcessor::WriteResults(*block, allocator, m_inputRecord, target, CjkSettings());
  char digits[21];
  CjkProcessor::WriteElementInputStatus(0, digits);
  AddressRecord& r = target[first];
  std::memcpy(r.elementInputStatus, digits, 18);
  std::memcpy(r.elementInputStatus + 18, m_inputRecord.elementInputStatus + 18, 2);
  r.elementInputStatus[20] = '\0';
  for (std::uint64_t i = first; i < target.Count(); ++i) target[i].secondWord = 1;
  std::memcpy(m_processStatus, target.Count() == 1 ? "S4" : "S3", 3);
  std::memcpy(m_countOverflow, "NO", 3);
  status = 0;
  return true;
}

}  // namespace QV
