// The memo of named-rule outcomes: hash, chained table and growth.

#include "cjk/framework/RuleMemo.h"

#include <new>

#include "base/Exceptions.h"
#include "cjk/framework/MatchOutcome.h"

namespace QV {

namespace {

// Largest exponent a table may be sized for: 2^29 entries give 2^30 buckets
// and 1.5 * 2^30 slots, which the 32-bit slot indexes still address.
constexpr std::uint64_t kMaxExponent = 29;

}  // namespace

// Mixes both keys in unsigned arithmetic, where wrapping is well defined, so a negative position
// hashes too. The result is stored in the entry and used again by Adopt, so equal keys must give
// equal hashes for as long as a memo holds entries.
std::uint32_t RuleMemoHash(std::uint32_t ruleId, std::int32_t position) {
  std::uint32_t a = ruleId;
  std::uint32_t b = static_cast<std::uint32_t>(position);
  std::uint32_t c = 0x9E3779B9u;
  a -= b; a -= c; a ^= c >> 13;
  b -= c; b -= a; b ^= a << 8;
  c -= a; c -= b; c ^= b >> 13;
  a -= b; a -= c; a ^= c >> 12;
  b -= c; b -= a; b ^= a << 16;
  c -= a; c -= b; c ^= b >> 5;
  a -= b; a -= c; a ^= c >> 3;
  b -= c; b -= a; b ^= a << 10;
  c -= a; c -= b; c ^= b >> 15;
  // Folds high bits into low ones, because the table picks a bucket from the low bits alone.
  c = (c ^ 61u) ^ (c >> 16);
  c = c * 9u;
  c ^= c >> 4;
  c = c * 0x27D4EB2Du;
  c ^= c >> 15;
  return c;
}

// Hands out raw storage that the caller must fill. Chunks kept by Recycle are used again from
// m_first on before a new one is allocated.
RuleMemoEntry* RuleMemoEntryPool::Take() {
  if (m_current == nullptr || m_used == kChunkEntries) {
    Chunk* next = m_current != nullptr ? m_current->next : m_first;
    if (next == nullptr) {
      next = static_cast<Chunk*>(ZBRL::Allocate(m_allocator, sizeof(Chunk)));
      next->next = nullptr;
      (m_current != nullptr ? m_current->next : m_first) = next;
    }
    m_current = next;
    m_used = 0;
  }
  return &m_current->entries[m_used++];
}

// Keeps the chunks but lets Take overwrite their entries, so no table may still point at them.
void RuleMemoEntryPool::Recycle() {
  m_current = nullptr;
  m_used = 0;
}

void RuleMemoEntryPool::Release() {
  while (m_first != nullptr) {
    Chunk* next = m_first->next;
    m_allocator->Free(m_first, sizeof(Chunk));
    m_first = next;
  }
  // Clears m_current, which would otherwise point into a freed chunk.
  Recycle();
}

// Slots up to m_mask are buckets, the rest take collisions. For n = 4, s starts as 6 and becomes
// the mask 7, giving 8 buckets and 12 slots, with overflow in slots 8 to 11.
RuleMemoTable::RuleMemoTable(ZBRL::Allocator* allocator, std::uint64_t n, RuleMemoEntryPool* pool)
    : m_allocator(allocator), m_pool(pool) {
  if (n > (std::uint64_t{1} << kMaxExponent)) {
    throw ZBRL::Exception::OutOfMemoryException(allocator->GetName(), n);
  }
  std::uint32_t s = static_cast<std::uint32_t>(n + n / 2);
  // Copies the highest set bit into every lower position, so the mask is all ones and `hash &
  // m_mask` can reach each bucket.
  s |= s >> 1;
  s |= s >> 2;
  s |= s >> 4;
  s |= s >> 8;
  s |= s >> 16;
  m_mask = s;
  const std::uint64_t buckets = std::uint64_t{m_mask} + 1;
  m_slotCount = buckets + buckets / 2;
  m_slots = static_cast<RuleMemoEntry**>(
      ZBRL::Allocate(allocator, m_slotCount * sizeof(RuleMemoEntry*)));
  try {
    m_filled = static_cast<std::uint32_t*>(
        ZBRL::Allocate(allocator, m_slotCount * sizeof(std::uint32_t)));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the first array is freed here.
    allocator->Free(m_slots, m_slotCount * sizeof(RuleMemoEntry*));
    throw;
  }
  for (std::uint64_t i = 0; i < m_slotCount; ++i) m_slots[i] = nullptr;
  m_nextOverflow = m_mask + 1;
}

RuleMemoTable::~RuleMemoTable() {
  if (m_slots == nullptr) return;
  MakeEmpty();
  m_allocator->Free(m_filled, m_slotCount * sizeof(std::uint32_t));
  m_allocator->Free(m_slots, m_slotCount * sizeof(RuleMemoEntry*));
}

// Costs time by the slots filled, not by the table size, since m_filled lists their indexes.
void RuleMemoTable::MakeEmpty() {
  // Only filled slots can hold an entry; a slot emptied by a move to a
  // larger table is null here.
  for (std::uint64_t k = 0; k < m_filledCount; ++k) {
    RuleMemoEntry*& e = m_slots[m_filled[k]];
    // Pooled entries lie inside a chunk and cannot be freed singly; the pool gives back whole
    // chunks.
    if (e != nullptr && m_pool == nullptr) m_allocator->Free(e, sizeof(RuleMemoEntry));
    e = nullptr;
  }
  m_filledCount = 0;
  m_entryCount = 0;
  m_nextOverflow = m_mask + 1;
}

const RuleMemoEntry* RuleMemoTable::Find(std::uint32_t ruleId, std::int32_t position) const {
  return Lookup(ruleId, position);
}

RuleMemoEntry* RuleMemoTable::Lookup(std::uint32_t ruleId, std::int32_t position) const {
  const std::uint32_t hash = RuleMemoHash(ruleId, position);
  std::uint32_t slot = hash & m_mask;
  while (true) {
    RuleMemoEntry* e = m_slots[slot];
    if (e == nullptr || !e->inUse) return nullptr;
    if (e->hash == hash && e->ruleId == ruleId && e->position == position) return e;
    // 0 can mark the end of a chain because slot 0 is a bucket and overflow indexes start at
    // m_mask + 1.
    if (e->next == 0) return nullptr;
    slot = e->next;
  }
}

RuleMemoValue RuleMemoTable::FindOrInsert(std::uint32_t ruleId, std::int32_t position,
                                          RuleMemoValue value) {
  const std::uint32_t hash = RuleMemoHash(ruleId, position);
  return Insert(ruleId, position, value, hash, hash & m_mask);
}

// The first value recorded for a key stays: a second insert with another value changes nothing and
// returns the first.
RuleMemoValue RuleMemoTable::Insert(std::uint32_t ruleId, std::int32_t position,
                                    RuleMemoValue value, std::uint32_t hash,
                                    std::uint32_t bucket) {
  if (bucket > m_mask) throw ZBRL::Exception::AssertException("bucket <= mask");
  auto make = [&] {
    RuleMemoEntry* e = NewEntry();
    *e = RuleMemoEntry{ruleId, position, value, true, hash, 0, nullptr};
    return e;
  };
  RuleMemoEntry* e = m_slots[bucket];
  if (e == nullptr || !e->inUse) {
    RuleMemoEntry* made = make();
    // A slot holding an entry not in use is already listed in m_filled; noting it again could
    // overrun that array, which has one place per slot.
    if (e != nullptr) {
      if (m_pool == nullptr) m_allocator->Free(e, sizeof(RuleMemoEntry));
    } else {
      NoteFilled(bucket);
    }
    m_slots[bucket] = made;
    ++m_entryCount;
    return value;
  }
  while (true) {
    if (e->hash == hash && e->ruleId == ruleId && e->position == position) return e->value;
    // Leaves `e` on the last entry of the chain, where the new one is linked below.
    if (e->next == 0) break;
    e = m_slots[e->next];
  }
  if (m_nextOverflow >= m_slotCount) {
    throw ZBRL::Exception::AssertException("next overflow slot < slot count");
  }
  m_slots[m_nextOverflow] = make();
  NoteFilled(m_nextOverflow);
  e->next = m_nextOverflow++;
  ++m_entryCount;
  return value;
}

RuleMemoEntry* RuleMemoTable::NewEntry() {
  if (m_pool != nullptr) return m_pool->Take();
  return static_cast<RuleMemoEntry*>(ZBRL::Allocate(m_allocator, sizeof(RuleMemoEntry)));
}

// Places an existing entry by its stored hash without copying it. The old `next` is an index into
// another table, so it is reset first; Grow therefore walks slots, not chains. False means that
// the overflow slots are used up.
bool RuleMemoTable::Adopt(RuleMemoEntry* entry) {
  entry->next = 0;
  const std::uint32_t bucket = entry->hash & m_mask;
  RuleMemoEntry* e = m_slots[bucket];
  if (e == nullptr) {
    m_slots[bucket] = entry;
    NoteFilled(bucket);
    ++m_entryCount;
    return true;
  }
  if (m_nextOverflow >= m_slotCount) return false;
  while (e->next != 0) e = m_slots[e->next];
  m_slots[m_nextOverflow] = entry;
  NoteFilled(m_nextOverflow);
  e->next = m_nextOverflow++;
  ++m_entryCount;
  return true;
}

RuleMemo::RuleMemo(ZBRL::Allocator* allocator, std::uint64_t initialExponent)
    : m_allocator(allocator),
      m_tableAllocator(allocator),
      m_pool(allocator),
      m_growthExponent(initialExponent),
      m_initialExponent(initialExponent) {}

RuleMemoTable* RuleMemo::NewTable(ZBRL::Allocator* allocator, std::uint64_t exponent) {
  // Tested before the shift below, which is undefined for exponents of 64 and more.
  if (exponent > kMaxExponent) {
    throw ZBRL::Exception::OutOfMemoryException(allocator->GetName(), exponent);
  }
  void* storage = ZBRL::Allocate(allocator, sizeof(RuleMemoTable));
  try {
    return new (storage) RuleMemoTable(allocator, std::uint64_t{1} << exponent, &m_pool);
  } catch (...) {
    allocator->Free(storage, sizeof(RuleMemoTable));
    throw;
  }
}

void RuleMemo::DeleteTable(RuleMemoTable* table) {
  // Read first, since the table's members are gone once its destructor has run.
  ZBRL::Allocator* allocator = table->m_allocator;
  table->~RuleMemoTable();
  allocator->Free(table, sizeof(RuleMemoTable));
}

// Makes the first table on demand and moves to a larger one once the overflow slots run out. With
// exponent 0 there are 2 buckets and 1 overflow slot: after one collision the next Record moves to
// exponent 1, with 4 buckets and 6 slots.
void RuleMemo::Grow() {
  if (m_table == nullptr) {
    m_table = NewTable(m_tableAllocator, m_initialExponent);
    return;
  }
  if (m_table->m_entryCount < m_table->m_slotCount &&
      m_table->m_nextOverflow < m_table->m_slotCount) {
    return;
  }
  // Move every entry in slot order. Should the new table's overflow slots
  // not take every colliding entry, the next larger table is tried: no entry
  // is ever lost.
  std::uint64_t exponent = m_growthExponent + 1;
  while (true) {
    RuleMemoTable* grown = NewTable(m_allocator, exponent);
    bool placed = true;
    for (std::uint64_t i = 0; i < m_table->m_slotCount && placed; ++i) {
      RuleMemoEntry* e = m_table->m_slots[i];
      if (e != nullptr) placed = grown->Adopt(e);
    }
    if (placed) {
      // The entries now belong to `grown`, so the old table must not find them when it is
      // destroyed.
      for (std::uint64_t i = 0; i < m_table->m_slotCount; ++i) m_table->m_slots[i] = nullptr;
      DeleteTable(m_table);
      m_table = grown;
      m_growthExponent = exponent;
      return;
    }
    // The entries still belong to the old table: empty the new one's slots
    // before it is given back.
    for (std::uint64_t i = 0; i < grown->m_slotCount; ++i) grown->m_slots[i] = nullptr;
    DeleteTable(grown);
    ++exponent;
  }
}

RuleMemo::~RuleMemo() { Clear(); }

void RuleMemo::DestroyOutcomes() {
  while (m_outcomes != nullptr) {
    // Read before Destroy, after which the outcome can no longer be used.
    MatchOutcome* next = m_outcomes->next;
    MatchOutcome::Destroy(m_outcomes);
    m_outcomes = next;
  }
}

// Outcomes go first, then the table, and the pool last, because the table's slots point into its
// chunks. The exponent is reset to match the table that Grow will make next.
void RuleMemo::Clear() {
  DestroyOutcomes();
  if (m_table != nullptr) DeleteTable(m_table);
  m_table = nullptr;
  m_pool.Release();
  m_growthExponent = m_initialExponent;
}

// Keeps the table and chunks for reuse only if the table never grew; a grown one is given back, so
// later use starts small again.
void RuleMemo::Empty() {
  if (m_table == nullptr || m_growthExponent != m_initialExponent) {
    Clear();
    return;
  }
  DestroyOutcomes();
  m_table->MakeEmpty();
  // Must follow MakeEmpty: the slots have to be null before the pool hands the same entries out
  // again.
  m_pool.Recycle();
}

const RuleMemoEntry* RuleMemo::Find(std::uint32_t ruleId, std::int32_t position) const {
  return m_table != nullptr ? m_table->Find(ruleId, position) : nullptr;
}

// May return an earlier value instead of `value`. Growth moves only pointers, so an entry got from
// Find stays at its address until Clear or Empty.
RuleMemoValue RuleMemo::Record(std::uint32_t ruleId, std::int32_t position,
                               RuleMemoValue value) {
  Grow();
  return m_table->FindOrInsert(ruleId, position, value);
}

// Takes over `outcome` in every case: it joins the m_outcomes list, or is destroyed when the key
// is not recorded or already has a replay. The entry only points at it; the list owns it.
bool RuleMemo::AttachOutcome(std::uint32_t ruleId, std::int32_t position,
                             MatchOutcome* outcome) {
  if (outcome == nullptr) return false;
  RuleMemoEntry* entry = m_table != nullptr ? m_table->Lookup(ruleId, position) : nullptr;
  if (entry == nullptr || entry->replay != nullptr) {
    MatchOutcome::Destroy(outcome);
    return false;
  }
  outcome->next = m_outcomes;
  m_outcomes = outcome;
  entry->replay = outcome;
  return true;
}

// Created at the first call; exponent 0 makes its first table the smallest, with 3 slots.
RuleMemo& GetSharedRuleMemo() {
  static RuleMemo memo(ZBRL::GetDefaultAllocator(), 0);
  return memo;
}

}  // namespace QV
