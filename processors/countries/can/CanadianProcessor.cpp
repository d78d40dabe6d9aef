// The Canadian processor's construction and the slot overrides that reach
// its hooks. Each override only forwards: the hook's body carries its own
// name in the files beside this one.

#include "processors/countries/can/CountryProcessorCAN.h"

#include "refdata/AddressDatabaseFile.h"

namespace QV {

CountryProcessorCAN::CountryProcessorCAN(const CountryProcessorArguments& arguments)
    : CountryProcessor(arguments) {
  // The option flag needs the header of the country's reference file; a
  // file whose header was not read (or no file) leaves it false.
  if (HasReferenceTables() && m_referenceFile->IsHeaderRead()) {
    m_bReferenceHeaderFlag = m_referenceFile->Header().referenceOptionByte != 0 ? 1 : 0;
  }
  m_bUnitNumberAdjusted = 0;
  m_bHashPrefixDropped = 0;
  m_bSplitSearchTermWords = 1;
  m_i32MergeValue = 1;
}

CountryProcessorCAN::~CountryProcessorCAN() = default;

// ---- Slot overrides ----------------------------------------------------------

bool CountryProcessorCAN::ProvinceWordPattern(TermBase& term, UniString& shortForm, bool pad) {
  return BuildProvincePattern(term, shortForm, pad);
}

void CountryProcessorCAN::StreetDescriptorWords(UniString& pattern, UniString& key,
                                                const UniString& word, std::int64_t kind,
                                                bool /*padWordCounts*/,
                                                bool /*noInitialAbbreviation*/,
                                                bool /*keywordsOnly*/) {
  UniString copy(m_pAllocator, word);
  BuildDescriptorPattern(pattern, key, copy, kind);
}

void CountryProcessorCAN::StreetDirectionalWords(UniString& pattern, UniString& key,
                                                 UniString& word, std::int64_t kind,
                                                 bool /*pad*/) {
  BuildDirectionalPattern(pattern, key, word, kind);
}

void CountryProcessorCAN::AdjustTermKeys(const InputTerm& term) { AddStreetTermTokens(term); }

bool CountryProcessorCAN::UseCertifiedPath() { return TryPresetResult(); }

}  // namespace QV
