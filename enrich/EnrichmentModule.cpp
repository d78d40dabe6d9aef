// EnrichmentModule: construction, the common opening, table reads, stores.

#include "enrich/EnrichmentModule.h"

#include <cstring>

#include "enrich/ValueText.h"
#include "refdata/HashedLookup.h"

namespace QV {

bool IsFoundValue(const UniString& value) {
  return !value.IsEmpty() && !ValueText::IsBlank(ValueText::ViewOf(value));
}

void WriteStatusTag(AddressRecord& record, ResultText text, const char* code, char suffix) {
  char tag[5] = {code[0], code[1], code[2], suffix, '\0'};
  record.resultTexts[text].AssignLatin1(tag, 4);
}

EnrichmentModule::EnrichmentModule(const EnrichmentModuleRow& row, ZBRL::Allocator* allocator,
                                   const TableAccess& access, ResultFormatContext& context,
                                   std::int32_t identifiedCountry, std::int32_t country,
                                   bool cameoMode)
    : m_row(row),
      m_allocator(allocator),
      m_access(access),
      m_context(context),
      m_identifiedCountry(identifiedCountry),
      m_country(country),
      m_cameoMode(cameoMode) {
  m_header = &access.table->Header();
  m_charset = SupplementaryValueCharset(*m_header);
}

EnrichmentModule::Opening EnrichmentModule::Open(AddressRecord& result,
                                                 const AddressRecord& input,
                                                 const AddressRecord& keySource, bool tagFirst,
                                                 std::uint32_t mask) {
  m_record = &result;
  m_keySource = &keySource;
  if (tagFirst) SetTag('0');
  if (m_country != m_header->countryIndex) return Opening::kOtherCountry;
  if ((m_context.RecordFlagsOf(result) & mask) == 0) return Opening::kNotLookedUp;
  m_context.ResetForCountry(m_country, m_country, "00000000000000000000");
  m_context.PrepareForOutput(keySource, input);
  return Opening::kRun;
}

void EnrichmentModule::SetTag(char suffix) {
  WriteStatusTag(*m_record, m_row.status, m_row.code, suffix);
}

std::uint32_t EnrichmentModule::Find(int descriptor, const LookupKey& key) const {
  if (!key.Searchable()) return 0;
  return HashedLookup(m_access.table->Index(descriptor), m_access.cache, key.Bytes(),
                      key.KeyLength());
}

UniString EnrichmentModule::ReadValue(int descriptor, std::uint32_t id) const {
  return ReadSupplementaryValue(*m_access.table, m_access.cache, descriptor, id,
                                m_access.allocator);
}

bool EnrichmentModule::FindValue(int descriptor, const LookupKey& key, UniString& value) const {
  const std::uint32_t id = Find(descriptor, key);
  if (id == 0) return false;
  value = ReadValue(descriptor, id);
  return true;
}

bool EnrichmentModule::Chosen(View16 chosen) {
  if (!ValueText::IsBlank(chosen)) return true;
  SetTag('0');
  return false;
}

void EnrichmentModule::StoreSlot(std::uint64_t slot, const UniString& text) {
  std::uint64_t index = m_record->FindEnrichmentOfKind(m_row.kind);
  if (index == AddressRecord::kNotFound) index = m_record->AddEnrichment(m_row.kind);
  if (slot >= m_record->enrichments[index].SlotCount()) return;
  ElementItem item(m_allocator);
  item.value.Assign(text);
  m_record->SetEnrichmentValueAt(index, slot, item);
}

void EnrichmentModule::StoreSlot(std::uint64_t slot, View16 text) {
  StoreSlot(slot, ValueText::Make(m_allocator, text));
}

UniString EnrichmentModule::Localities12() const {
  UniString text = Locality(1);
  text.Append(Locality(2));
  return text;
}

void EnrichmentModule::BuildStreetKey(LookupKey& key, const UniString& postalCode,
                                      const UniString& locality, const UniString& street,
                                      const UniString& streetSum) {
  m_sizes.ReadStreetList(m_header->sizeLists[0]);
  QV::BuildStreetKey(key, m_sizes, postalCode, locality, street, streetSum);
}

void EnrichmentModule::BuildLocalityKey(LookupKey& key, const UniString& first,
                                        const UniString& locality) {
  m_sizes.ReadLocalityList(m_header->sizeLists[1]);
  QV::BuildLocalityKey(key, m_sizes, first, locality);
}

void EnrichmentModule::BuildHashKey(LookupKey& key) {
  const UniString street = Street(1);
  BuildStreetKey(key, PostalCode(), Locality(1), street, street);
}

void EnrichmentModule::BuildLevelsStreetKey(LookupKey& key) {
  const UniString street = Street(1);
  BuildStreetKey(key, PostalCode(), Localities12(), street, street);
}

}  // namespace QV
