// DedicatedProcessorAUS: the path from a key text to reference rows (key
// index, key entry, row ids, row texts) and the parsers of the row texts.

#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"
#include "refdata/DatabaseFileBase.h"
#include "refdata/LookupString.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// Tables of an Australian reference file: the characters, the row ids, the
// slot tables of key indexes 0-2, and their key-entry arrays.
constexpr int kPostcodeIndex = 1;
constexpr int kCharacterTable = 10;
constexpr int kRowIdTable = 11;
constexpr int kFirstSlotTable = 13;
constexpr int kFirstKeyEntryTable = 16;
constexpr std::uint32_t kStoredZero = 0xFFFFFFFCu;

// Takes the next field off the row into `field` (an empty field empties it).
void TakeField(UniString& row, UniString& field) {
  field.AssignOrClear(UniString::TakeHeadAt(';', row));
}

void SkipFields(UniString& row, int n) {
  for (int i = 0; i < n; ++i) UniString::TakeHeadAt(';', row);
}

bool IsAllDigitText(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    if (cp < '0' || cp > '9') return false;
  }
  return true;
}

}  // namespace

void DedicatedProcessorAUS::ReadKeyEntry(ContextCache* cache,
                                         const ArrayView<RecordBytes<16>>& array,
                                         std::uint64_t index, std::uint32_t (&words)[4]) {
  const RecordBytes<16> entry = array.GetElement(cache, index);
  for (int i = 0; i < 4; ++i) words[i] = entry.U32(static_cast<std::size_t>(4 * i));
  for (int i = 2; i < 4; ++i) {
    if (words[i] == kStoredZero) words[i] = 0;
  }
}

std::uint32_t DedicatedProcessorAUS::FindKeyHit(const ProcessorRequest& tables, int k,
                                                const UniString& key) const {
  if (key.IsEmpty() || tables.database == nullptr) return 0;
  return tables.database->Index(k).FindText(tables.cache, key);
}

bool DedicatedProcessorAUS::ReadKeyedRowIds(const ProcessorRequest& tables, int k,
                                            std::uint32_t hit, RangeBuffer<StoredId>& ids) const {
  const DatabaseFileBase& file = *tables.database;
  std::uint32_t words[4];
  ReadKeyEntry(tables.cache, file.View<RecordBytes<16>>(kFirstKeyEntryTable + k), hit, words);
  if (words[1] == 0) return false;
  file.View<StoredId>(kRowIdTable).GetRange(tables.cache, words[2] / 4, words[1], ids);
  return true;
}

UniString DedicatedProcessorAUS::ReadRowText(const ProcessorRequest& tables, int k,
                                             std::uint32_t id, CharsetCode charset) const {
  const DatabaseFileBase& file = *tables.database;
  return ReadLookupString(m_pAllocator, tables.cache,
                          file.View<LookupSlot>(kFirstSlotTable + k),
                          file.View<std::uint8_t>(kCharacterTable), id, charset);
}

bool DedicatedProcessorAUS::ParseLocalityRow(UniString& row) {
  AusResultFields& r = m_pWork->m_Result;
  UniString* fields[] = {&r.m_usOutState,         &r.m_usOutPostcode,      &r.m_usOutLocality,
                         &r.m_usLookupText5,      &r.m_usLookupText3,      &r.m_usLocalityAliasFound,
                         &r.m_usLookupText4,      &r.m_usLocalityAliasFound2};
  for (UniString* f : fields) TakeField(row, *f);
  SkipFields(row, 7);  // 9 to 15
  TakeField(row, r.m_usDpid);
  SkipFields(row, 5);  // 17 to 21
  return IsAllDigitText(r.m_usOutPostcode) && !r.m_usOutState.IsEmpty() &&
         !r.m_usOutLocality.IsEmpty();
}

bool DedicatedProcessorAUS::ParsePostcodeRow(UniString& row) {
  AusResultFields& r = m_pWork->m_Result;
  TakeField(row, r.m_usOutState);
  TakeField(row, r.m_usOutPostcode);
  TakeField(row, r.m_usOutLocality);
  SkipFields(row, 1);
  TakeField(row, r.m_usLookupText3);
  TakeField(row, r.m_usLocalityAliasFound);
  return IsAllDigitText(r.m_usOutPostcode) && !r.m_usOutState.IsEmpty() &&
         !r.m_usOutLocality.IsEmpty();
}

bool DedicatedProcessorAUS::ParseStreetAliasRow(UniString& row, UniString& field9,
                                                UniString& name, UniString& type,
                                                UniString& suffix) const {
  SkipFields(row, 8);
  TakeField(row, field9);
  SkipFields(row, 3);  // 10 to 12
  TakeField(row, name);
  TakeField(row, type);
  TakeField(row, suffix);
  SkipFields(row, 6);  // 16 to 21
  return true;
}

bool DedicatedProcessorAUS::ParseRowStreetName(UniString& row, UniString& name) const {
  SkipFields(row, 1);
  TakeField(row, name);
  return true;
}

void DedicatedProcessorAUS::ResolveLocalityKey(UniString& localityKey) const {
  if (m_pMainTables->database == nullptr) return;
  const UniString& postcode = m_pWork->m_fldMatch.m_usPostcode;
  std::uint32_t hit = 0;
  for (std::uint32_t type : {18u, 19u}) {
    hit = FindKeyHit(*m_pMainTables, 0, BuildLookupKey(type, postcode, false, 0));
    if (hit != 0) break;
  }
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  // Several rows leave the key as parsed.
  if (hit == 0 || !ReadKeyedRowIds(*m_pMainTables, 0, hit, ids) || ids.Count() != 1) return;
  UniString text = ReadRowText(*m_pMainTables, 0, IdValue(ids[0]),
                               m_pMainTables->database->GetTextEncoding());
  // The third field: twice the text after the first ';', then the text
  // before the first ';'.
  for (int i = 0; i < 2; ++i) {
    const std::int32_t at = text.FindChar(';', 0);
    if (at >= 0) text.KeepRange(at + 1, -1);
  }
  const std::int32_t at = text.FindChar(';', 0);
  if (at >= 0) text.Truncate(at);
  localityKey.AssignOrClear(text);
}

UniString DedicatedProcessorAUS::SingleLocalityPostcode() const {
  const AusAddressFields& m = m_pWork->m_fldMatch;
  UniString single(m_pAllocator);
  if (m_pMainTables->database == nullptr || m.m_usState.IsEmpty() || m.m_usLocality.IsEmpty()) {
    return single;
  }
  // Key type 10: the state, the delivery class and the locality, which
  // lists the locality's rows under every postcode of the class.
  UniString key = BuildLookupKey(10, single, false, 0);
  // A delivery address is looked up as a street named by its delivery type,
  // so that key names the street class; its postcode is one of the
  // delivery's class (a locality's box postcode, not its streets').
  const AusAddressFields& in = m_pWork->m_fldInput;
  if (in.m_abPresent[1] != 0 && in.m_abPresent[0] == 0 && !m.m_usStreetName.IsEmpty()) {
    const std::int32_t at =
        static_cast<std::int32_t>(m.m_usState.GetUnitLength() < 3 ? m.m_usState.GetUnitLength() : 3);
    UniString delivery(m_pAllocator);
    delivery.AssignSubstring(key, 0, at);
    delivery.Append(DeliveryClassCode(m.m_usPostalDeliveryType, true));
    UniString rest(m_pAllocator);
    rest.AssignSubstring(key, at + 1, -1);
    delivery.Append(rest);
    key.Assign(delivery);
  }
  const std::uint32_t hit = FindKeyHit(*m_pMainTables, 0, key);
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  if (hit == 0 || !ReadKeyedRowIds(*m_pMainTables, 0, hit, ids)) return single;
  const CharsetCode charset = m_pMainTables->database->GetTextEncoding();
  UniString state(m_pAllocator), postcode(m_pAllocator);
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    UniString row = ReadRowText(*m_pMainTables, 0, IdValue(ids[i]), charset);
    TakeField(row, state);
    TakeField(row, postcode);
    if (!IsSameText(state, m.m_usState) || !IsAllDigitText(postcode)) continue;
    if (single.IsEmpty()) {
      single.Assign(postcode);
    } else if (!IsSameText(single, postcode)) {
      return UniString(m_pAllocator);
    }
  }
  return single;
}

bool DedicatedProcessorAUS::SinglePostcodeLocality(UniString& locality, UniString& state) const {
  const AusAddressFields& m = m_pWork->m_fldMatch;
  if (m_pMainTables->database == nullptr || !IsAllDigitText(m.m_usPostcode)) return false;
  const std::uint32_t hit =
      FindKeyHit(*m_pMainTables, kPostcodeIndex, BuildLookupKey(27, m.m_usPostcode, false, 0));
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  if (hit == 0 || !ReadKeyedRowIds(*m_pMainTables, kPostcodeIndex, hit, ids)) return false;
  const CharsetCode charset = m_pMainTables->database->GetTextEncoding();
  UniString oneLocality(m_pAllocator), oneState(m_pAllocator);
  UniString rowState(m_pAllocator), rowPostcode(m_pAllocator), rowLocality(m_pAllocator);
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    UniString row = ReadRowText(*m_pMainTables, kPostcodeIndex, IdValue(ids[i]), charset);
    TakeField(row, rowState);
    TakeField(row, rowPostcode);
    TakeField(row, rowLocality);
    if (!IsSameText(rowPostcode, m.m_usPostcode) || rowState.IsEmpty() || rowLocality.IsEmpty()) {
      continue;
    }
    if (oneLocality.IsEmpty()) {
      oneLocality.Assign(rowLocality);
      oneState.Assign(rowState);
    } else if (!IsSameText(oneLocality, rowLocality) || !IsSameText(oneState, rowState)) {
      return false;
    }
  }
  if (oneLocality.IsEmpty()) return false;
  locality.Assign(oneLocality);
  state.Assign(oneState);
  return true;
}

}  // namespace QV
