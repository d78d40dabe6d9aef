// EnrichmentModule: one supplementary enrichment of one process call.
//
// A module adds official codes of one country (or, for CAMEO, a
// classification of any country) to every result record: for each result
// it builds byte keys from the result's formatted elements (LookupKey.h),
// finds them in the country's supplementary table (HashedLookup), chooses
// among the alternatives of the value found (ValueSelection.h), stores the
// fields as an EnrichmentRecord of the module's kind and writes a status
// tag: its three-letter code and "0" (nothing stored), "1" (stored), "I"
// (CAMEO: not looked up), "C" or "N" (written by the set-up for a damaged
// or a missing table).
//
//     TableAccess access{allocator, table, cache};
//     EnrichmentModule module(FindModuleRow("EDE"), allocator, access, context, identified);
//     for (i ...) module.Lookup(results[i], input, results[i]);
//
// Lookup returns 10 when the table belongs to another country, else 0. A
// result none of whose state flags 0x4 (written by a processor) or 0x8
// (address-code lookup) is set is not looked up. Inconsistent tables raise
// the views' AssertException, which leaves the module.
//
// Thread-safety: a module lives on the set-up's stack for one process call
// under the address object's mutex; the table is shared read-only.

#ifndef QV_ENRICH_ENRICHMENTMODULE_H
#define QV_ENRICH_ENRICHMENTMODULE_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "base/Allocator.h"
#include "enrich/LookupKey.h"
#include "enrich/ValueSelection.h"
#include "format/ResultFormatContext.h"
#include "model/AddressRecord.h"
#include "model/ResultStatusTexts.h"
#include "refdata/ContextCache.h"
#include "refdata/GeoDatabaseFile.h"

namespace QV {

// The table a module reads: the allocator of decoded values, the country's
// table and the processing context's block cache.
struct TableAccess {
  ZBRL::Allocator* allocator = nullptr;
  const GeoDatabaseFile* table = nullptr;
  ContextCache* cache = nullptr;
};

class EnrichmentModule;
using ModuleLookup = std::int32_t (EnrichmentModule::*)(AddressRecord& result,
                                                        const AddressRecord& input,
                                                        const AddressRecord& keySource);

// One row of the module table: code, country (0: any), switch, status text,
// kind word of its EnrichmentRecord, lookup.
struct EnrichmentModuleRow {
  const char* code;  // "EDE"
  std::int32_t country;
  std::int32_t ProcessSettings::*flag;
  ResultText status;
  std::uint32_t kind;
  ModuleLookup lookup;
};

// The supplementary modules in the order the set-up tries them: GB, US, RS,
// JP, BR, DE, ZA, CH, AT, BE, RU, KR, IT, ES, CZ, PL, FR.
const EnrichmentModuleRow* SupplementaryModuleRows(std::uint32_t* count);
// The CAMEO row (country 0).
const EnrichmentModuleRow& CameoModuleRow();
// The row of `code` ("EDE"), or null.
const EnrichmentModuleRow* FindModuleRow(const char* code);

// The status tag of `code` with `suffix` ("EDE" '1' -> "EDE1").
void WriteStatusTag(AddressRecord& record, ResultText text, const char* code, char suffix);

class EnrichmentModule {
 public:
  // Header and charset from the table (whose header is loaded); the key-part
  // sizes at their defaults. `cameoMode`: the driver's internal mode 3
  // (CAMEO looks up results of an I status too).
  EnrichmentModule(const EnrichmentModuleRow& row, ZBRL::Allocator* allocator,
                   const TableAccess& access, ResultFormatContext& context,
                   std::int32_t identifiedCountry, std::int32_t country,
                   bool cameoMode = false);
  EnrichmentModule(const EnrichmentModule&) = delete;
  EnrichmentModule& operator=(const EnrichmentModule&) = delete;

  // The module's lookup for one result.
  std::int32_t Lookup(AddressRecord& result, const AddressRecord& input,
                      const AddressRecord& keySource) {
    return (this->*m_row.lookup)(result, input, keySource);
  }

  // ---- Lookups (ModuleLookupSequences.cpp, SupplementaryLookups.cpp,
  // SupplementaryGbUsLookups.cpp)
  std::int32_t LookupEDE(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEZA(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEES(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEKR(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupECH(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupECO(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupERS(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEJP(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEAT(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEIT(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEFR(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEPL(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEBE(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEBR(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupERU(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupECZ(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEGB(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);
  std::int32_t LookupEUS(AddressRecord& result, const AddressRecord& input, const AddressRecord& key);

  // ---- Shared steps (EnrichmentModule.cpp)
  enum class Opening { kRun, kOtherCountry, kNotLookedUp };
  // The common opening: the current record; the tag ending in 0 when
  // `tagFirst`; the table's country; the result's state flags (0x4, 0x8;
  // `mask`); the context reset for the country and the key source attached.
  Opening Open(AddressRecord& result, const AddressRecord& input,
               const AddressRecord& keySource, bool tagFirst, std::uint32_t mask = 0xC);
  // The module's tag with `suffix` into the current result.
  void SetTag(char suffix);
  // The record number of `key` in descriptor k, 0 when the key has no
  // searchable bytes or is not found.
  std::uint32_t Find(int descriptor, const LookupKey& key) const;
  // The decoded value of record `id` of descriptor k's record array.
  UniString ReadValue(int descriptor, std::uint32_t id) const;
  // The value of `key` in index k; false (value untouched) when the key is
  // not searchable or not found.
  bool FindValue(int descriptor, const LookupKey& key, UniString& value) const;
  // False, with the tag ending in 0, for a blank or empty `chosen`; true
  // otherwise (the caller stores it and writes the tag ending in 1).
  bool Chosen(View16 chosen);
  // Writes `text` into `slot` of the current result's record of the
  // module's kind (found, else appended); a slot the kind lacks is not
  // written.
  void StoreSlot(std::uint64_t slot, const UniString& text);
  void StoreSlot(std::uint64_t slot, View16 text);

  // ---- Keys over the attached result
  // The street key (also the standard key) of the header's street list.
  void BuildStreetKey(LookupKey& key, const UniString& postalCode, const UniString& locality,
                      const UniString& street, const UniString& streetSum);
  // The locality key of the header's locality list.
  void BuildLocalityKey(LookupKey& key, const UniString& first, const UniString& locality);
  // The standard key: postal code, level-1 locality, level-1 street.
  void BuildHashKey(LookupKey& key);
  // The street key over the localities of levels 1 and 2.
  void BuildLevelsStreetKey(LookupKey& key);

  // ---- Element texts of the attached result
  UniString PostalCode() const { return m_context.GetPostalCodeKeyText(); }
  UniString Locality(std::uint32_t level) const {
    return m_context.GetLocalityKeyTextAtLevel(level);
  }
  // Level 1 followed by level 2.
  UniString Localities12() const;
  UniString Street(std::uint32_t level) const {
    return m_context.GetStreetKeyTextAtLevel(level, false);
  }
  UniString HouseNumberDigits() const { return m_context.GetHouseNumberDigits(); }
  UniString HouseNumber() const { return m_context.GetHouseNumberKeyText(); }

  const GeoFileHeader& Header() const { return *m_header; }
  KeyPartSizes& Sizes() { return m_sizes; }
  CharsetCode ValueCharset() const { return m_charset; }
  AddressRecord* Record() const { return m_record; }
  const EnrichmentModuleRow& Row() const { return m_row; }

 private:
  // CAMEO (ModuleLookupSequences.cpp).
  void StoreCAMEO(const UniString& value);
  // Britain and the USA (SupplementaryGbUsLookups.cpp).
  void BuildEGBKey(LookupKey& key);
  void StoreEGBValue(const UniString& value, int subTable);
  void FinishEGBStatus();
  void StoreUSChosenData(View16 value, View16 subject);
  UniString LookupDescription(const char* prefix, int language, View16 code) const;

  const EnrichmentModuleRow& m_row;
  ZBRL::Allocator* m_allocator;
  CharsetCode m_charset = 4;
  TableAccess m_access;
  ResultFormatContext& m_context;
  AddressRecord* m_record = nullptr;
  const AddressRecord* m_keySource = nullptr;
  std::int32_t m_identifiedCountry;
  std::int32_t m_country;
  const GeoFileHeader* m_header = nullptr;
  bool m_cameoMode;
  KeyPartSizes m_sizes;
};

// What a lookup returns when the opening ends it: 10 for a table of
// another country, else 0.
inline std::int32_t OpeningValue(EnrichmentModule::Opening o) {
  return o == EnrichmentModule::Opening::kOtherCountry ? 10 : 0;
}

// A found value counts only when it is neither empty nor made only of
// U+0020 spaces.
bool IsFoundValue(const UniString& value);

}  // namespace QV

#endif  // QV_ENRICH_ENRICHMENTMODULE_H
