// The free-form step: a complete-address text that the general parser does
// not read goes to the hint parser, whose candidates become the parse
// candidates of the country processor.

#include <memory>
#include <new>

#include "api/AddressObject.h"
#include "base/Exceptions.h"
#include "api/PlacedParser.h"
#include "hints/HintContext.h"
#include "hints/HintParser.h"
#include "parse/GeneralParser.h"
#include "refdata/AddressDatabaseFile.h"
#include "text/constants/CountryIndex.h"

namespace QV {
std::int32_t AddressObject::RunFreeformHintParser(ZBRL::Allocator* scratch,
                                                  const AddressDatabaseFile* database,
                                                  ContextCache* cache) {
  if (database == nullptr || database->GetStatus() != 0 ||
      m_inputRecord.GetAddressCompleteCount() == 0) {
    throw ZBRL::Exception::AssertException("false");
  }
  const std::int32_t result = m_inputRecord.HasElementsBesideCompleteAddress() ? 400 : 0;
  ZBRL::Allocator* allocator = scratch != nullptr ? scratch : ZBRL::GetDefaultAllocator();
  std::int32_t country = m_country;
  // The parser lives on the processing context's allocator and goes
  // however the step ends.
  const PlacedParser placed = MakePlacedParser(allocator);
  GeneralParser& parser = *placed;
  parser.SetCountryIndex(country);
  parser.LoadCountryRuleLists(country);
  ParseRunSettings settings;
  settings.modeUsed = m_parameters.Result.ModeUsed;
  settings.optimizationLevel = m_parameters.Process.OptimizationLevel;
  settings.formatType = m_parameters.Input.FormatType;
  parser.AttachRequest(settings, country);
  parser.SetFormatDelimiter(m_parameters.Input.FormatDelimiter);
  parser.GetTokenizer().ApplyDelimiterKind(m_parameters.Input.FormatDelimiter);

  HintContext context(allocator, database, cache, &parser, country, &m_parameters);
  HintParser hints(allocator, parser, context, country, m_inputRecord);
  hints.Run();
  const std::uint64_t first = m_parseCandidates.Count();
  hints.EmitResults(m_parseCandidates);
  // Every candidate carries the input's record-level key data.
  for (std::uint64_t i = first; i < m_parseCandidates.Count(); ++i) {
    m_parseCandidates[i].keyEntries.Assign(m_inputRecord.keyEntries);
  }
  return result;
}

CjkProcessor* AddressObject::FreeformCjkBlock(std::int32_t country) {
  if (country != Country::kJPN && country != Country::kCHN && country != Country::kHKG &&
      country != Country::kMAC) {
    return nullptr;
  }
  for (CjkProcessor& block : m_cjkMachines) {
    if (block.country == country) return &block;
  }
  return nullptr;
}

}  // namespace QV
