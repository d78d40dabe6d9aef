// CandidateSetStore: keys looked up in the word index and the postal-code
// index, and the hits made of what is found.

#include "processors/search/CandidateSetStore.h"

#include "refdata/LookupString.h"

namespace QV {

namespace {

// Builds index keys from token texts and numbers, finds their records, and turns the records into
// hits that carry the id lists of the entry. Word keys must match whole, while the prefix and
// postal-code searches shorten a key from its end until something is found. A new hit is appended
// to its list first, then filled by FillNewHit, and taken off again when that fails or the entry
// has too many ids. The number lookups use keys of the form "416#" in the postal-code index and
// read the ids directly, without the shortening.
UniString Concat(ZBRL::Allocator* allocator, const UniString& a, const char* b) {
  UniString s(allocator, a);
  s.AppendAscii(b);
  return s;
}

UniString Prefixed(ZBRL::Allocator* allocator, const char* a, const UniString& b) {
  UniString s(allocator);
  s.AppendAscii(a);
  s.Append(b);
  return s;
}

UniString Decimal(ZBRL::Allocator* allocator, std::uint64_t n) {
  char digits[24];
  int k = 0;
  // Runs at least once, so 0 gives "0". The digits come out lowest first (305 as 5, 0, 3) and are
  // appended in reverse below; 24 places hold the 20 digits of the largest 64-bit number.
  do {
    digits[k++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  UniString s(allocator);
  while (k > 0) s.AppendAsciiN(&digits[--k], 1);
  return s;
}

std::uint32_t Lookup(const DatabaseTables& tables, int index, const std::uint8_t* key,
                     std::uint64_t n) {
  // An empty key counts as not found and never reaches the index.
  if (n == 0) return 0;
  return tables.file->Index(index).Find(tables.cache, key, n);
}

// The shared loop of the prefix searches: looks up `length` bytes, then
// one fewer at a time while nothing is found.
std::uint32_t ShortenUntilFound(const DatabaseTables& tables, int index, const std::uint8_t* key,
                                std::uint64_t k, std::uint64_t length, std::uint32_t& drop,
                                std::uint32_t maxDrop, std::uint64_t& last) {
  std::uint32_t found = Lookup(tables, index, key, length);
  last = length;
  // Two bytes is the shortest key tried, so a key that starts there is not shortened.
  if (found != 0 || length == 2) return found;
  const std::uint64_t ceiling = PrefixDropCeiling(k);
  while (true) {
    ++drop;
    --length;
    found = Lookup(tables, index, key, length);
    last = length;
    // The limits are tested after the lookup, so the last try may lie one past them. With 6 bytes,
    // drop 1, maxDrop 3 and a ceiling of at least 3, the lengths 6, 5, 4 and 3 are tried, and the
    // loop ends with drop 4.
    if (found != 0 || drop > ceiling || length < 3 || drop > maxDrop) return found;
  }
}

std::uint32_t PrefixSearch(const DatabaseTables& tables, int index, const UniString& text,
                           UniString& key, std::uint32_t& drop, std::uint32_t maxDrop,
                           bool shorter) {
  std::uint8_t bytes[kKeyCharacters];
  const std::uint32_t k = ExportKeyBytes(text, kKeyCharacters, bytes);
  // The shorter search needs a third byte because it may start one byte down. Together with the
  // stop in ShortenUntilFound this keeps the length from falling below two. A text refused here
  // leaves key and drop as they were.
  if (k < (shorter ? 3u : 2u)) return 0;
  // The drop is one more than the bytes removed: 1 for the whole key, 2 for one byte less. Finding
  // "TORON" for "TORONTO" in the plain search gives 3.
  drop = shorter ? 2 : 1;
  // A word longer than a key is already shorter once cut to the key's
  // length, and that cut is the key the file holds for the name: the
  // shorter search tries it first.
  const bool cut = text.GetCharLength() > kKeyCharacters;
  std::uint64_t last = 0;
  const std::uint32_t found =
      ShortenUntilFound(tables, index, bytes, k, shorter && !cut ? k - 1 : k, drop, maxDrop, last);
  // The key receives the bytes tried last, also when nothing was found; the return value tells the
  // two cases apart.
  key.AssignLatin1(reinterpret_cast<const char*>(bytes), static_cast<std::uint32_t>(last));
  return found;
}

}  // namespace

std::uint32_t FindKeyByPrefix(const DatabaseTables& tables, int index, const UniString& text,
                              UniString& key, std::uint32_t& drop, std::uint32_t maxDrop) {
  return PrefixSearch(tables, index, text, key, drop, maxDrop, false);
}

// For a three-letter text this looks up the first two letters and nothing else.
std::uint32_t FindKeyByShorterPrefix(const DatabaseTables& tables, int index,
                                     const UniString& text, UniString& key, std::uint32_t& drop,
                                     std::uint32_t maxDrop) {
  return PrefixSearch(tables, index, text, key, drop, maxDrop, true);
}

// Does not raise the lookup counter; callers that count do so themselves.
std::uint32_t CandidateSetStore::FindKey(int index, const UniString& key) const {
  return m_tables.file->Index(index).FindText(m_tables.cache, key);
}

std::uint32_t CandidateSetStore::EntryCount(int index, std::uint32_t record) const {
  return ReadWordEntryRecord(m_tables, index, record).count;
}

// Fills a freshly appended hit. False means that the entry has more than kMaxHitIds ids: no ids
// were read, and the caller must take the hit off its list.
bool CandidateSetStore::FillNewHit(WordHit& hit, int index, std::uint32_t record,
                                   std::uint32_t drop, const UniString& key) {
  hit.info.recordNumber = record;
  hit.info.dropCount = drop;
  hit.info.keyText.AssignOrClear(key);
  hit.info.SetEntry(ReadWordEntryRecord(m_tables, index, record));
  const std::uint32_t n = hit.info.idCount;
  if (n > kMaxHitIds) return false;
  // An entry without ids is still a valid hit; it just holds no storage for them.
  if (n == 0) {
    hit.ids.ReleaseStorage();
    hit.subIds.ReleaseStorage();
    return true;
  }
  // Both lists are read with the same count, so position i of one belongs to position i of the
  // other.
  m_tables.ReadIds(hit.info.subIdOffset, n, hit.subIds);
  m_tables.ReadIds(hit.info.idOffset, n, hit.ids);
  hit.collected.Clear();
  return true;
}

// Gives the new hit, or null when the entry has too many ids. The record is not checked against
// the list here; the two callers below do that first.
WordHit* CandidateSetStore::AddWordHit(WordHitList& list, std::uint32_t record,
                                       std::uint32_t drop, const UniString& key,
                                       const ProcessorToken& token) {
  WordHit& hit = list.AppendNew();
  try {
    hit.info.TakeToken(token);
    if (FillNewHit(hit, kWordIndex, record, drop, key)) return &hit;
  } catch (...) {
    // A hit whose entry or postings cannot be read is not kept.
    list.PopLast();
    throw;
  }
  list.PopLast();
  return nullptr;
}

WordHit* CandidateSetStore::FindOrAddWordHit(WordHitList& list, std::uint32_t record,
                                             const UniString& key, const ProcessorToken& token) {
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (list[i].info.recordNumber == record) {
      // The word stands in the readings of this token too (TORONTO found
      // as a word of ST TORONTO, then as the whole name): the hit holds
      // them all, or a search under its scope sees one reading's words only.
      list[i].info.candidates.Unite(token.m_bsCandidates);
      return &list[i];
    }
  }
  // Drop 1 is the value the prefix searches give to a key that was not shortened.
  return AddWordHit(list, record, 1, key, token);
}

// Unlike FindOrAddWordHit, this leaves a hit already in the list untouched: the token's candidates
// are not united with it.
void CandidateSetStore::AddWordHitIfAbsent(WordHitList& list, std::uint32_t record,
                                           std::uint32_t drop, const UniString& key,
                                           const ProcessorToken& token) {
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (list[i].info.recordNumber == record) return;
  }
  AddWordHit(list, record, drop, key, token);
}

// The list is not searched for the record first, so two tokens that lead to the same record give
// two hits.
void CandidateSetStore::AddPostalCodeHit(std::uint32_t record, std::uint32_t drop,
                                         const UniString& key) {
  WordHit& hit = m_postalHits.AppendNew();
  hit.info.marks[kMarkPostalIndex] = 1;
  try {
    if (FillNewHit(hit, kPostalCodeIndex, record, drop, key)) return;
  } catch (...) {
    m_postalHits.PopLast();
    throw;
  }
  m_postalHits.PopLast();
}

// `found` is only ever set, never cleared, so one flag can serve a row of tries. It tells that the
// index holds the key, even if the hit was refused for too many ids.
void CandidateSetStore::TryWordKey(const UniString& key, const ProcessorToken& token,
                                   WordHitList& list, bool& found) {
  ++m_ui32LookupCount;
  const std::uint32_t record = FindKey(kWordIndex, key);
  if (record == 0) return;
  FindOrAddWordHit(list, record, key, token);
  found = true;
}

UniString CandidateSetStore::SlotKey(const ProcessorToken& token, const char* separator,
                                     const UniString& text) const {
  UniString key = Concat(m_pAllocator, Decimal(m_pAllocator, token.m_ulGroup), separator);
  key.Append(text);
  // The cut counts the number and the separator too: with group 12 and "_", 18 characters are left
  // for the text.
  key.Truncate(21);
  return key;
}

// Tries the keys bound to the token's group first, such as "12_MAIN" and with variant keys
// "12_~MAIN". The second is tried even when the first was found, so both can give hits.
void CandidateSetStore::LookupWordKeys(const UniString& text, const ProcessorToken& token,
                                       WordHitList& list, bool& found) {
  if (token.m_ulGroup != 0) {
    TryWordKey(SlotKey(token, "_", text), token, list, found);
    if (m_bVariantKeys != 0) TryWordKey(SlotKey(token, "_~", text), token, list, found);
  }
  // The keys without a group are only a fallback. A caller that comes in with `found` already set
  // gets no lookup of them at all.
  if (found) return;
  TryWordKey(UniString(m_pAllocator, text), token, list, found);
  if (m_bVariantKeys != 0) TryWordKey(Prefixed(m_pAllocator, "~", text), token, list, found);
}

// Tries the tilde forms alone, whatever m_bVariantKeys says. A token without a group goes straight
// to the plain tilde key, without a look at `found`.
void CandidateSetStore::LookupTildeKeys(const UniString& text, const ProcessorToken& token,
                                        WordHitList& list, bool& found) {
  if (token.m_ulGroup != 0) {
    TryWordKey(SlotKey(token, "_~", text), token, list, found);
    if (found) return;
  }
  TryWordKey(Prefixed(m_pAllocator, "~", text), token, list, found);
}

// One postal-code key: the text shortened from its end (after `drop`
// characters already removed) until found.
void CandidateSetStore::LookupPostalKey(const UniString& text, std::uint32_t drop, bool& found) {
  std::uint8_t bytes[kKeyCharacters];
  const std::uint64_t k = ExportKeyBytes(text, kKeyCharacters, bytes);
  // At least two bytes must remain after the drop. A shorter text still counts as one lookup. The
  // 64-bit sum keeps a large drop from wrapping.
  if (k == 0 || k < drop + 2ull) {
    ++m_ui32LookupCount;
    return;
  }
  std::uint64_t length = k - drop;
  // Counts on the same scale as the drop of the prefix searches. With 6 bytes and drop 1 the first
  // try has length 5 and i 2, the next length 4 and i 3.
  std::uint64_t i = drop + 1ull;
  const std::uint64_t ceiling = PrefixDropCeiling(k);
  std::uint32_t record = Lookup(m_tables, kPostalCodeIndex, bytes, length);
  if (record == 0 && length > 2) {
    while (true) {
      --length;
      ++i;
      record = Lookup(m_tables, kPostalCodeIndex, bytes, length);
      if (record != 0 || i > 20 || length <= 2 || i > ceiling) break;
    }
  }
  // The whole row of shortened tries counts as one lookup.
  ++m_ui32LookupCount;
  if (record == 0) return;
  UniString key(m_pAllocator);
  key.AssignLatin1(reinterpret_cast<const char*>(bytes), static_cast<std::uint32_t>(length));
  AddPostalCodeHit(record, static_cast<std::uint32_t>(i), key);
  found = true;
}

void CandidateSetStore::LookupPostalCodeTokens(ProcessorTokenList& tokens,
                                               std::uint32_t minStripLength, std::uint32_t drop) {
  // Shared by all tokens: once one of them is found, later tokens still get their direct lookup
  // but no retries without leading zeros.
  bool found = false;
  for (std::uint64_t t = 0; t < tokens.Count(); ++t) {
    // A reference into the list: zeros removed below stay removed from the token after the call.
    UniString& text = tokens[t]->m_usText;
    LookupPostalKey(text, drop, found);
    if (m_bVariantKeys != 0) LookupPostalKey(Prefixed(m_pAllocator, "~", text), drop, found);
    if (found) continue;
    // Leading zeros: retried without counting and without setting `found`.
    while (text.GetCharLength() + 1ull >= minStripLength && text.GetCharLength() > 0 &&
           text.CodePointAt(0) == '0') {
      // One zero goes per round, and each form is looked up, also after a hit. With minStripLength
      // 5, "00012" becomes "0012" and then "012", where the length test ends the loop although a
      // zero still leads.
      text.KeepRight(static_cast<std::int32_t>(text.GetCharLength() - 1));
      const std::uint32_t counted = m_ui32LookupCount;
      // A hit from a stripped form is kept, but must not set `found`, or the following tokens
      // would lose their own retries.
      bool ignored = false;
      LookupPostalKey(text, drop, ignored);
      if (m_bVariantKeys != 0) LookupPostalKey(Prefixed(m_pAllocator, "~", text), drop, ignored);
      m_ui32LookupCount = counted;
    }
  }
}

// Looks up 416 as "416#" and then, with variant keys, as "#~416". The range is left alone when
// neither key exists or the id count is 0 or above kMaxHitIds.
bool CandidateSetStore::LookupNumberRange(RangeBuffer<StoredId>& range, std::uint32_t n) const {
  const UniString number = Decimal(m_pAllocator, n);
  std::uint32_t record = FindKey(kPostalCodeIndex, Concat(m_pAllocator, number, "#"));
  if (record == 0 && m_bVariantKeys != 0) {
    record = FindKey(kPostalCodeIndex, Prefixed(m_pAllocator, "#~", number));
  }
  if (record == 0) return false;
  const WordEntryValues entry = ReadWordEntryRecord(m_tables, kPostalCodeIndex, record);
  if (entry.count < 1 || entry.count > kMaxHitIds) return false;
  m_tables.ReadIds(entry.idOffset, entry.count, range);
  return true;
}

// Sorts the ids of a number by their linked reference, one hit for each. Ids 7, 8, 9 with
// references 3, 5, 3 give a hit with 7 and 9 and another with 8.
bool CandidateSetStore::LookupNumberGroups(WordHitList& target, std::uint32_t n) {
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  const UniString number = Decimal(m_pAllocator, n);
  std::uint32_t record = FindKey(kPostalCodeIndex, Concat(m_pAllocator, number, "#"));
  if (record == 0 && m_bVariantKeys != 0) {
    record = FindKey(kPostalCodeIndex, Prefixed(m_pAllocator, "#~", number));
  }
  if (record == 0) return false;
  const WordEntryValues entry = ReadWordEntryRecord(m_tables, kPostalCodeIndex, record);
  if (entry.count < 1 || entry.count > kMaxHitIds) return false;
  RangeBuffer<StoredId> linked(m_pAllocator, 1);
  m_tables.ReadIds(entry.idOffset, entry.count, ids);
  m_tables.ReadIds(entry.subIdOffset, entry.count, linked);
  // The two lists are walked in step, so the shorter one sets the end.
  const std::uint64_t count = ids.Count() < linked.Count() ? ids.Count() : linked.Count();
  // Hits that were in the target before this call are never joined; the search for a group starts
  // after them.
  const std::uint64_t first = target.Count();
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t reference = IdValue(linked[i]);
    if (reference == 0) continue;
    WordHit* group = nullptr;
    for (std::uint64_t g = first; g < target.Count() && group == nullptr; ++g) {
      // The reference in collected[0] is what identifies a group. The record number cannot, since
      // it is the same for all groups made here.
      if (target[g].collected.Count() != 0 && target[g].collected[0] == reference) group = &target[g];
    }
    if (group == nullptr) {
      group = &target.AppendNew();
      group->info.recordNumber = record;
      group->info.keyText.AssignOrClear(Concat(m_pAllocator, number, "#"));
      group->collected.Append(&reference);
    }
    group->ids.Append(ids[i]);
    group->subIds.Append(linked[i]);
  }
  return true;
}

namespace {

// The number after "¤P" in a lookup text (two characters), or -1.
std::int64_t CodeAfterP(const UniString& text) {
  UniString marker;
  marker.AppendCodePoint(0xA4);
  marker.AppendCodePoint('P');
  const std::int32_t at = text.Find(marker, 0);
  if (at < 0) return -1;
  // A code shorter than its two characters does not count.
  if (static_cast<std::uint64_t>(at) + 4 > text.GetCharLength()) return -1;
  // The marker takes two characters, so the digits start at +2: in "X¤P32" it stands at 1 and 32
  // is read from 3. Only the first marker in the text is looked at.
  return text.ParseDigits(at + 2, 2);
}

}  // namespace

std::int64_t CandidateSetStore::CodeOfLookupId(std::uint32_t id, std::uint32_t table) const {
  const UniString text = ReadLookupString(m_pAllocator, m_tables.cache,
                                          m_tables.file->View<LookupSlot>(table),
                                          m_tables.file->View<std::uint8_t>(10), id, kCharsetLatin1);
  return CodeAfterP(text);
}

// Appends to what `out` already holds and tries only the "416#" form, without the variant key. A
// missing key leaves `out` as it is, while an entry without ids clears it.
std::uint64_t CandidateSetStore::CollectNumberIds(U32List& out, std::uint32_t n, bool filtered,
                                                  std::uint8_t& truncated,
                                                  std::uint64_t limit) const {
  const std::uint32_t record =
      FindKey(kPostalCodeIndex, Concat(m_pAllocator, Decimal(m_pAllocator, n), "#"));
  if (record == 0) return 0;
  const WordEntryValues entry = ReadWordEntryRecord(m_tables, kPostalCodeIndex, record);
  if (entry.count == 0) {
    out.Clear();
    return 0;
  }
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  m_tables.ReadIds(entry.idOffset, entry.count, ids);
  std::uint64_t appended = 0;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const std::uint32_t id = IdValue(ids[i]);
    // A number key lists postal-code entries: their texts are in the
    // postal-code lookup table.
    if (filtered) {
      const std::int64_t code = CodeOfLookupId(id, kPostalCodeLookupTable);
      // Filtering leaves out ids whose text has no code and those with code 32; they do not count
      // towards the limit.
      if (code < 0 || code == 32) continue;
    }
    AppendU32(out, id);
    ++appended;
    // At least one id has been appended here, so a limit of 0 never matches and means no limit.
    if (appended == limit) {
      // Tells that unread ids remain, not that they would have passed the filter. The flag is
      // never cleared here.
      if (i + 1 < ids.Count()) truncated = 1;
      break;
    }
  }
  return appended;
}

// Joins the codes of all ids under the key bit by bit: 3 and 32 give 35. The result 0 also stands
// for an empty or too long text and for a missing key.
std::uint32_t CandidateSetStore::OrNumberCodes(const UniString& text) const {
  if (text.IsEmpty() || text.GetCharLength() > kKeyCharacters) return 0;
  const std::uint32_t record = FindKey(kPostalCodeIndex, text);
  if (record == 0) return 0;
  const WordEntryValues entry = ReadWordEntryRecord(m_tables, kPostalCodeIndex, record);
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  m_tables.ReadIds(entry.idOffset, entry.count, ids);
  std::uint32_t result = 0;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const std::int64_t code = CodeOfLookupId(IdValue(ids[i]));
    // A missing code is -1, which would set all the bits if it were joined in.
    if (code >= 0) result |= static_cast<std::uint32_t>(code);
  }
  return result;
}

}  // namespace QV
