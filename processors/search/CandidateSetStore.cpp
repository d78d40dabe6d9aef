// CandidateSetStore: the records, their lists, the seen-id sets and the
// store's life cycle.

#include "processors/search/CandidateSetStore.h"

namespace QV {

namespace {

constexpr std::uint64_t kCandidateBits = 128;
constexpr std::uint64_t kFilterReserve = 10;

// Turns the stored "no list" value into 0, so readers of WordEntryValues see 0 for an absent list.
std::uint32_t ListOffset(std::uint32_t stored) { return stored == kNoListOffset ? 0 : stored; }

}  // namespace

// A record is four 32-bit values at bytes 0, 4, 8 and 12; the index selects the table, counted
// from 16.
WordEntryValues ReadWordEntryRecord(const DatabaseTables& tables, int index, std::uint32_t record) {
  const RecordBytes<16> b =
      tables.file->View<RecordBytes<16>>(16 + index).GetElement(tables.cache, record);
  return WordEntryValues{b.U32(0), b.U32(4), ListOffset(b.U32(8)), ListOffset(b.U32(12))};
}

// Writes one byte per character and no terminator, so out must have room for maxChars bytes. Code
// points up to 0xFF keep their value and others become '_': "Łó" gives '_' and 0xF3.
std::uint32_t ExportKeyBytes(const UniString& text, std::uint32_t maxChars, std::uint8_t* out) {
  const std::uint32_t n = text.GetCharLength() < maxChars ? text.GetCharLength() : maxChars;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    out[i] = cp <= 0xFF ? static_cast<std::uint8_t>(cp) : static_cast<std::uint8_t>('_');
  }
  return n;
}

// --- Lists -------------------------------------------------------------

std::int64_t FindU32(const U32List& list, std::uint32_t value) {
  const std::uint32_t* v = list.Items();
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (v[i] == value) return static_cast<std::int64_t>(i);
  }
  return -1;
}

void AppendU32(U32List& list, std::uint32_t value) { list.Append(&value); }

void AppendDistinct(U32List& list, std::uint32_t value, std::uint64_t limit) {
  // A full list drops further values silently, so callers cannot tell a dropped value from a
  // duplicate.
  if (list.Count() >= limit || FindU32(list, value) >= 0) return;
  AppendU32(list, value);
}

// --- HitInfo, WordHit, CandidateSet ------------------------------------

HitInfo::HitInfo(ZBRL::Allocator* allocator)
    : keyText(allocator), tokenText(allocator), candidates(allocator, kCandidateBits, kCandidateBits, 1) {}

// Resets the key and entry part only. The token's text, slot, source index, flags and candidate
// bits survive, as do the marks.
void HitInfo::Clear() {
  keyText.Truncate(0);
  recordNumber = 0;
  dropCount = 0;
  SetEntry(WordEntryValues{});
}

void HitInfo::TakeToken(const ProcessorToken& token) {
  tokenText.AssignOrClear(token.m_usText);
  sourceIndex = static_cast<std::int64_t>(token.m_ulSourceIndex);
  slot = static_cast<std::int64_t>(token.m_ulGroup);
  tokenFlags[0] = token.m_bWholeTextKey;
  tokenFlags[1] = token.m_bMarked;
  candidates.Assign(token.m_bsCandidates);
}

void HitInfo::SetEntry(const WordEntryValues& entry) {
  entryValue = entry.value;
  idCount = entry.count;
  idOffset = entry.idOffset;
  subIdOffset = entry.subIdOffset;
}

WordHit::WordHit(ZBRL::Allocator* allocator)
    : ids(allocator, 1), subIds(allocator, 1), collected(allocator, 1), info(allocator) {}

// Compares ids and sub ids position by position, so equal content in another order is no
// duplicate. Collected ids and the hit info do not matter.
bool WordHit::IsDuplicateOf(const WordHit& other) const {
  if (ids.Count() != other.ids.Count() || subIds.Count() != other.subIds.Count()) return false;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    if (ids[i] != other.ids[i]) return false;
  }
  for (std::uint64_t i = 0; i < subIds.Count(); ++i) {
    if (subIds[i] != other.subIds[i]) return false;
  }
  return true;
}

// Needs ascending ids. If the value occurs more than once, the position returned may be any of
// them, not necessarily the first.
std::int64_t WordHit::FindId(std::uint32_t value) const {
  std::uint64_t low = 0;
  std::uint64_t high = ids.Count();
  while (low < high) {
    const std::uint64_t middle = low + (high - low) / 2;
    const std::uint32_t v = Id(middle);
    if (v == value) return static_cast<std::int64_t>(middle);
    if (v < value) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return -1;
}

CandidateSet::CandidateSet(ZBRL::Allocator* allocator)
    : ids(allocator, 1), subIds(allocator, 1), distinctSubIds(allocator, 1), info(allocator) {}

// The slot, key text and candidate bits in info are kept; only the entry values and the four marks
// are reset with the lists.
void CandidateSet::Clear() {
  ids.Clear();
  subIds.Clear();
  distinctSubIds.Clear();
  info.SetEntry(WordEntryValues{});
  for (int i = 0; i < 4; ++i) info.marks[i] = 0;
}

bool CandidateSet::IsDuplicateOf(const CandidateSet& other) const {
  if (ids.Count() != other.ids.Count()) return false;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    // Sub ids are read by the index of the ids without a length check of their own; this relies on
    // Append growing both lists together.
    if (ids.Items()[i] != other.ids.Items()[i] || subIds.Items()[i] != other.subIds.Items()[i]) {
      return false;
    }
  }
  return true;
}

void CandidateSet::Append(std::uint32_t id, std::uint32_t subId) {
  AppendU32(ids, id);
  AppendU32(subIds, subId);
}

// A merge of two ascending lists: a lower value can be skipped because the other list has already
// moved past it. Ids 3, 5, 5, 9 against 5, 9 give 5, 9, each b entry being used once. Sub ids come
// from a, the slot from b.
void CandidateSet::IntersectHitIds(const WordHit& a, const WordHit& b) {
  std::uint64_t i = 0;
  std::uint64_t j = 0;
  while (i < a.ids.Count() && j < b.ids.Count()) {
    const std::uint32_t x = a.Id(i);
    const std::uint32_t y = b.Id(j);
    if (x < y) {
      ++i;
    } else if (y < x) {
      ++j;
    } else {
      Append(x, a.SubId(i));
      ++i;
      ++j;
    }
  }
  info.slot = b.info.slot;
}

// Each collected id of a is looked up in b, so only b must be ascending. The result follows the
// order of a's collected list, and the sub ids come from b, unlike in IntersectHitIds.
void CandidateSet::IntersectCollectedIds(const WordHit& a, const WordHit& b) {
  for (std::uint64_t i = 0; i < a.collected.Count(); ++i) {
    const std::uint32_t u = a.collected.Items()[i];
    const std::int64_t m = b.FindId(u);
    if (m >= 0) Append(u, b.SubId(static_cast<std::uint64_t>(m)));
  }
}

// Adds to what out already holds; a caller wanting only this intersection has to pass an empty
// list.
void IntersectCollectedIdsOnly(U32List& out, const WordHit& a, const WordHit& b) {
  for (std::uint64_t i = 0; i < a.collected.Count(); ++i) {
    const std::uint32_t u = a.collected.Items()[i];
    if (b.FindId(u) >= 0) AppendU32(out, u);
  }
}

// --- The store ----------------------------------------------------------

CandidateSetStore::CandidateSetStore(ZBRL::Allocator* allocator, const DatabaseTables& tables)
    : m_pAllocator(allocator),
      m_tables(tables),
      m_postalHits(allocator, 1),
      m_firstHits(allocator, 1),
      m_secondHits(allocator, 1),
      m_postalFirstSets(allocator, 1),
      m_firstSecondSets(allocator, 1),
      m_postalSecondSets(allocator, 1),
      m_secondPairSets(allocator, 1),
      m_fullMatch(allocator),
      m_triple(allocator),
      m_filterIds(allocator, 1),
      m_seenBits{{allocator, 1}, {allocator, 1}, {allocator, 1}, {allocator, 1}, {allocator, 1}},
      m_seenOverflow{{allocator, 1}, {allocator, 1}, {allocator, 1}, {allocator, 1}, {allocator, 1}} {
  // Space for the filter ids and for the bits and overflow of every seen-id set is reserved once,
  // up front.
  m_filterIds.ReserveExactly(kFilterReserve);
  for (int s = 0; s < kSeenSets; ++s) {
    m_seenBits[s].ReserveExactly(kSeenBitWords);
    m_seenOverflow[s].ReserveExactly(kMaxListedIds);
  }
}

void CandidateSetStore::Reset() {
  m_postalHits.Clear();
  m_firstHits.Clear();
  m_secondHits.Clear();
  m_postalFirstSets.Clear();
  m_firstSecondSets.Clear();
  m_postalSecondSets.Clear();
  m_secondPairSets.Clear();
  m_fullMatch.Clear();
  m_triple.Clear();
  m_bTripleEnabled = 0;
  m_bXKeyFound = 0;
  m_filterIds.Clear();
  // Emptying the bit lists is enough to forget all seen ids, because MarkSeen treats words beyond
  // the count as unset and zeroes them when it grows the list.
  for (int s = 0; s < kSeenSets; ++s) {
    m_seenBits[s].Clear();
    m_seenOverflow[s].Clear();
  }
}

// Returns 1 for an id new to the set and 0 for one seen before. Ids below kSeenBitLimit use one
// bit each; larger ones go to a searched list, which keeps the bit words bounded.
std::uint32_t CandidateSetStore::MarkSeen(int set, std::uint32_t id) {
  if (id >= kSeenBitLimit) {
    U32List& overflow = m_seenOverflow[set];
    if (FindU32(overflow, id) >= 0) return 0;
    // A full list reports every further large id as new, every time.
    if (overflow.Count() >= kMaxListedIds) return 1;
    AppendU32(overflow, id);
    return 1;
  }
  U32List& bits = m_seenBits[set];
  // Id 70 falls in word 2, bit 6.
  const std::uint64_t w = id / 32;
  const std::uint32_t b = 1u << (id % 32);
  if (bits.Count() <= w) {
    const std::uint64_t old = bits.Count();
    bits.Reserve(w + 1);
    bits.SetCount(w + 1);
    // The words just added hold no defined bits yet; without zeroing them, ids never marked could
    // be reported as seen.
    for (std::uint64_t i = old; i <= w; ++i) bits.Items()[i] = 0;
  }
  if ((bits.Items()[w] & b) != 0) return 0;
  bits.Items()[w] |= b;
  return 1;
}

}  // namespace QV
