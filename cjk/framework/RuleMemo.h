// RuleMemo: what named rules did at which positions of one text, so that a
// named rule that failed at a position fails there again at once, and one
// that succeeded there may take its recorded outcome (MatchOutcome) instead
// of parsing again.
//
// Entries are keyed by (rule id, position) and hashed with RuleMemoHash into a
// chained table whose buckets and overflow entries share one slot array.
// Grow() is called before every insertion: it makes the first table and moves
// the entries into a larger one before the slots run out. An existing
// entry's outcome is never overwritten. An entry may be given one
// MatchOutcome (AttachOutcome), which the memo owns from then on.
//
// The owner clears the memo before it parses a new text, so that entries
// never outlive the text whose positions they name. Empty() does the same
// but keeps a table still at its first size, its slots emptied: a scan state
// empties its memo for every text it scans, and making and zeroing a new
// slot array each time cost more than the scans' own lookups.
//
//     RuleMemo memo(allocator, 10);          // first table for 1,024 entries
//     memo.Grow();
//     memo.Insert(ruleId, position, {false, position});
//     const RuleMemoEntry* e = memo.Find(ruleId, position);
//
// Thread-safety: none; a memo belongs to one scan state.

#ifndef QV_CJK_FRAMEWORK_RULEMEMO_H
#define QV_CJK_FRAMEWORK_RULEMEMO_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class MatchOutcome;

// The hash of a memo key: Bob Jenkins' 96-bit mix of (rule id, position,
// 0x9E3779B9), then Thomas Wang's 32-bit integer hash of the third word.
std::uint32_t RuleMemoHash(std::uint32_t ruleId, std::int32_t position);

struct RuleMemoValue {
  bool outcome = false;             // true when the rule succeeded there
  std::int32_t recordedPosition = 0;  // the position when it was recorded
};

struct RuleMemoEntry {
  std::uint32_t ruleId;
  std::int32_t position;
  RuleMemoValue value;
  bool inUse;
  std::uint32_t hash;
  std::uint32_t next;  // slot of the next entry of the chain; 0 ends it
  const MatchOutcome* replay = nullptr;  // a success to take over, owned by the memo
};

// Storage for the entries of a memo, in chunks that stay from one text to
// the next: a scan records some hundreds of entries per address, and a heap
// block each cost more than the lookups. Entries are only ever given back
// all at once.
class RuleMemoEntryPool {
 public:
  explicit RuleMemoEntryPool(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  RuleMemoEntryPool(const RuleMemoEntryPool&) = delete;
  RuleMemoEntryPool& operator=(const RuleMemoEntryPool&) = delete;
  ~RuleMemoEntryPool() { Release(); }

  // Storage for one entry, unset.
  RuleMemoEntry* Take();
  // Every entry taken is free again; the chunks stay.
  void Recycle();
  // Frees every chunk.
  void Release();

 private:
  static constexpr std::uint32_t kChunkEntries = 64;
  struct Chunk {
    Chunk* next;
    RuleMemoEntry entries[kChunkEntries];
  };

  ZBRL::Allocator* m_allocator;
  Chunk* m_first = nullptr;
  Chunk* m_current = nullptr;  // the chunk entries are taken from; null: none yet
  std::uint32_t m_used = 0;    // entries taken from m_current
};

class RuleMemoTable {
 public:
  // A table sized for n entries: the bucket count is the power of two
  // covering n + n/2, with half as many overflow slots after the buckets.
  // `n` is at most 2^29. Entries come from `pool` when one is given (which
  // then owns them and must outlive the table), else one block each from
  // `allocator`.
  RuleMemoTable(ZBRL::Allocator* allocator, std::uint64_t n, RuleMemoEntryPool* pool = nullptr);
  RuleMemoTable(const RuleMemoTable&) = delete;
  RuleMemoTable& operator=(const RuleMemoTable&) = delete;
  // Frees every entry and the slot array.
  ~RuleMemoTable();

  // The entry with the key, or null.
  const RuleMemoEntry* Find(std::uint32_t ruleId, std::int32_t position) const;
  // The value of the entry with the key; `value` is inserted when there is
  // none. The caller has made room (RuleMemo::Grow).
  RuleMemoValue FindOrInsert(std::uint32_t ruleId, std::int32_t position, RuleMemoValue value);
  // Inserts the key with `value` into bucket `bucket` unless it is there;
  // returns the value the entry holds. Throws AssertException when no
  // overflow slot is left (Grow prevents it).
  RuleMemoValue Insert(std::uint32_t ruleId, std::int32_t position, RuleMemoValue value,
                       std::uint32_t hash, std::uint32_t bucket);

  std::uint32_t GetMask() const { return m_mask; }
  std::uint64_t GetSlotCount() const { return m_slotCount; }
  std::uint64_t GetEntryCount() const { return m_entryCount; }
  std::uint32_t GetNextOverflowSlot() const { return m_nextOverflow; }

 private:
  friend class RuleMemo;

  // The entry with the key, or null, for the memo to change.
  RuleMemoEntry* Lookup(std::uint32_t ruleId, std::int32_t position) const;
  // Places an entry taken from another table (stored hash, new mask): into
  // its bucket when free, else after the bucket's chain in the next overflow
  // slot. False when no overflow slot is left.
  bool Adopt(RuleMemoEntry* entry);

  // Frees every entry (a pool's are left to the pool) and empties the
  // filled slots: the table is as new.
  void MakeEmpty();
  RuleMemoEntry* NewEntry();
  // Records that `slot` holds an entry from now on (each slot once).
  void NoteFilled(std::uint32_t slot) { m_filled[m_filledCount++] = slot; }

  ZBRL::Allocator* m_allocator;
  RuleMemoEntryPool* m_pool;
  RuleMemoEntry** m_slots = nullptr;
  // The slots that were given an entry, in that order: freeing walks these
  // instead of every slot (a scan fills a few dozen of some thousands).
  std::uint32_t* m_filled = nullptr;
  std::uint64_t m_filledCount = 0;
  std::uint32_t m_mask = 0;
  std::uint32_t m_nextOverflow = 0;
  std::uint64_t m_slotCount = 0;
  std::uint64_t m_entryCount = 0;
};

class RuleMemo {
 public:
  // Empty memo; the first table is sized for 2^initialExponent entries and
  // each larger one for 2^(growth exponent + 1). Both allocators are
  // `allocator`.
  RuleMemo(ZBRL::Allocator* allocator, std::uint64_t initialExponent);
  RuleMemo(const RuleMemo&) = delete;
  RuleMemo& operator=(const RuleMemo&) = delete;
  ~RuleMemo();

  // Makes the first table, or moves every entry into a larger one when the
  // slots are used up; otherwise does nothing.
  void Grow();
  // Frees every entry, every outcome and the table; the growth exponent
  // returns to the initial exponent.
  void Clear();
  // As Clear, but a table of the first size is kept with no entry; a
  // larger one is freed. Finds and records then behave as after Clear.
  void Empty();

  // The entry with the key, or null (also when there is no table).
  const RuleMemoEntry* Find(std::uint32_t ruleId, std::int32_t position) const;
  // Grows, then inserts the key unless it is there; returns the held value.
  RuleMemoValue Record(std::uint32_t ruleId, std::int32_t position, RuleMemoValue value);
  // Gives the entry with the key `outcome` unless it has one; the memo owns
  // `outcome` in every case (destroyed here when it is not attached). False
  // when it was not attached (no such entry, or one with an outcome).
  bool AttachOutcome(std::uint32_t ruleId, std::int32_t position, MatchOutcome* outcome);
  // Entries recorded since the last Clear.
  std::uint64_t GetEntryCount() const {
    return m_table != nullptr ? m_table->GetEntryCount() : 0;
  }

  const RuleMemoTable* GetTable() const { return m_table; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  std::uint64_t GetGrowthExponent() const { return m_growthExponent; }

 private:
  RuleMemoTable* NewTable(ZBRL::Allocator* allocator, std::uint64_t exponent);
  void DeleteTable(RuleMemoTable* table);
  void DestroyOutcomes();

  ZBRL::Allocator* m_allocator;
  ZBRL::Allocator* m_tableAllocator;
  RuleMemoEntryPool m_pool;
  RuleMemoTable* m_table = nullptr;
  MatchOutcome* m_outcomes = nullptr;  // every attached outcome, newest first
  std::uint64_t m_growthExponent;
  std::uint64_t m_initialExponent;
};

// The memo of default-constructed match contexts (exponents 0).
RuleMemo& GetSharedRuleMemo();

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_RULEMEMO_H
