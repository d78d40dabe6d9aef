// U32HashTable: a chained hash table with unsigned 32-bit keys.
//
// Layout: an array of entry pointers made of a power-of-two home area (slots
// 0 .. mask) followed by a cellar of half that size (slots mask + 1 .. slot
// count - 1). Every entry is allocated by itself and holds its key, value,
// used flag, mixed hash and the slot index of the next entry of its chain.
// A chain starts in its home slot (hash AND mask) and continues only through
// cellar slots, so slot index 0 never continues a chain and marks its end.
// Keys are unique; there is no removal of single keys.
//
//     U32HashTable<std::uint64_t> table(allocator);
//     table.Reserve(64);                       // 128 home + 64 cellar slots
//     std::uint32_t h = MixKey(key);
//     table.Insert(key, position, h, h & table.GetMask());
//     const std::uint64_t* found = table.Find(key);
//
// A request of 2^g gives 2^(g+1) home slots and 2^g cellar slots. When an
// insert finds the cellar full it rebuilds the table with twice the home
// slots (again, until every entry has its place): entries are re-linked, not
// copied, so value addresses handed out stay valid. No operation writes past
// the slot array.
//
// Thread-safety: none; the table is used by one thread at a time under its
// owner's lock.

#ifndef QV_ZBRL_BASE_U32HASHTABLE_H
#define QV_ZBRL_BASE_U32HASHTABLE_H

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "base/Allocator.h"
#include "base/Exceptions.h"

namespace QV::ZBRL {

// The integer mix stored with every entry (Wang's 32-bit multiplicative hash).
// A bijection on 32-bit values: equal mixes mean equal keys.
constexpr std::uint32_t MixKey(std::uint32_t key) {
  std::uint32_t h = key ^ 61u ^ (key >> 16);
  h = h * 9u;
  h = h ^ (h >> 4);
  h = h * 0x27D4EB2Du;
  h = h ^ (h >> 15);
  return h;
}

template <class V>
class U32HashTable {
 public:
  struct Entry {
    std::uint32_t key;
    V value;
    std::uint8_t used;   // 1 in every stored entry
    std::uint32_t hash;  // MixKey(key)
    std::uint32_t next;  // slot of the next entry of the chain; 0 ends it
  };

  // A table without storage; Reserve sets it up. Slot array and entries come
  // from `allocator` (not null).
  explicit U32HashTable(Allocator* allocator) : m_allocator(allocator) {}

  // Frees every entry and the slot array.
  ~U32HashTable() { ReleaseStorage(); }

  U32HashTable(const U32HashTable&) = delete;
  U32HashTable& operator=(const U32HashTable&) = delete;

  // Allocates a table record from `recordAllocator` and constructs it there
  // on `tableAllocator` with the given initial size (recorded, not used).
  static U32HashTable* Create(Allocator* recordAllocator, Allocator* tableAllocator,
                              std::uint64_t initialSize) {
    void* storage = Allocate(recordAllocator, sizeof(U32HashTable));
    U32HashTable* table = new (storage) U32HashTable(tableAllocator);
    table->m_initialSize = initialSize;
    return table;
  }

  // Frees every entry, the slot array and the record (through
  // `recordAllocator`, the allocator the record came from). Null is ignored.
  static void Destroy(U32HashTable* table, Allocator* recordAllocator) {
    if (table == nullptr) return;
    table->~U32HashTable();
    recordAllocator->Free(table, sizeof(U32HashTable));
  }

  // Sets up empty storage for a size request a: r = a + a/2, mask = the next
  // power of two above r, minus 1; slot count = (mask + 1) * 3 / 2; the
  // cellar cursor at mask + 1. Only on a table without storage (otherwise
  // AssertException). A request needing more than 2^31 home slots throws
  // OutOfMemoryException naming the allocator.
  void Reserve(std::uint64_t request) {
    if (m_slots != nullptr) throw Exception::AssertException("m_slots == nullptr");
    const Geometry g = GeometryFor(request);
    SetSlots(AllocateSlots(g.slotCount), g);
  }

  // Stores key -> value unless the key is present, and returns the address of
  // the stored value (an existing key keeps its value). `hash` is the mix of
  // the key and `homeSlot` = hash AND mask. The table must have storage and
  // `homeSlot` must not exceed the mask (otherwise AssertException). When the
  // key's chain needs a cellar slot and the cellar is full, the table is
  // rebuilt larger first.
  V* Insert(std::uint32_t key, const V& value, std::uint32_t hash, std::uint32_t homeSlot) {
    if (m_slots == nullptr) throw Exception::AssertException("m_slots != nullptr");
    if (homeSlot > m_mask) throw Exception::AssertException("homeSlot <= m_mask");
    if (Entry* e = FindInChain(key, hash, homeSlot)) return &e->value;
    MakeRoomFor(hash);
    Entry* fresh = NewEntry(key, value, hash);
    PlaceAbsent(fresh);
    ++m_entryCount;
    return &fresh->value;
  }

  // Address of the key's value, or null when the key is absent.
  V* Find(std::uint32_t key) {
    return const_cast<V*>(static_cast<const U32HashTable*>(this)->Find(key));
  }
  const V* Find(std::uint32_t key) const {
    if (m_slots == nullptr) return nullptr;
    const std::uint32_t h = MixKey(key);
    const Entry* e = FindInChain(key, h, h & m_mask);
    return e != nullptr ? &e->value : nullptr;
  }

  // Address of the key's value, inserting the value V{} (0) when the key is
  // absent. A table without storage is first reserved for its initial size
  // (1 when none was recorded). Grows like Insert when the cellar is full.
  V* FindOrInsert(std::uint32_t key) {
    if (m_slots == nullptr) Reserve(m_initialSize != 0 ? m_initialSize : 1);
    const std::uint32_t h = MixKey(key);
    return Insert(key, V{}, h, h & m_mask);
  }

  // Makes this table a copy of the table whose slot array is `sourceSlots`
  // (`sourceSlotCount` slots): frees this table's entries; keeps the slot
  // array when it has the source's slot count (zeroed, cursor at mask + 1),
  // otherwise replaces it by storage reserved for the request
  // `sourceSlotCount`; then inserts a new entry (key, value, fresh mix) for
  // each source entry in slot order, skipping keys already copied. Returns
  // true. `sourceSlots` must not be this table's own array.
  bool CopyFrom(Entry* const* sourceSlots, std::uint64_t sourceSlotCount) {
    if (sourceSlots == nullptr && sourceSlotCount != 0) {
      throw Exception::AssertException("sourceSlots != nullptr || sourceSlotCount == 0");
    }
    if (sourceSlots != nullptr && sourceSlots == m_slots) {
      throw Exception::AssertException("sourceSlots != m_slots");
    }
    if (m_slots != nullptr && m_slotCount == sourceSlotCount) {
      Clear();
    } else {
      // Take the new array before anything is given up, so that a refused
      // allocation leaves the table as it was.
      const Geometry g = GeometryFor(sourceSlotCount);
      Entry** fresh = AllocateSlots(g.slotCount);
      ReleaseStorage();
      SetSlots(fresh, g);
    }
    for (std::uint64_t i = 0; i < sourceSlotCount; ++i) {
      const Entry* s = sourceSlots[i];
      if (s == nullptr) continue;
      const std::uint32_t h = MixKey(s->key);
      Insert(s->key, s->value, h, h & m_mask);  // a key met again keeps its first value
    }
    return true;
  }

  // Frees every entry, zeroes the slots (the slot count stays), sets the
  // entry count to 0 and the cellar cursor back to mask + 1.
  void Clear() {
    if (m_slots == nullptr) return;
    for (std::uint64_t i = 0; i < m_slotCount; ++i) {
      if (m_slots[i] != nullptr) FreeEntry(m_slots[i]);
      m_slots[i] = nullptr;
    }
    m_entryCount = 0;
    m_cellarCursor = m_mask + 1;
  }

  // Moves every entry object of `old` into this table, which must be empty:
  // old slots are walked from 0 up, each entry goes to its new home slot or,
  // when that is taken, to the cellar cursor at the end of that chain, with
  // its hash rewritten, used flag 1 and next 0. A table without storage is
  // reserved for its initial size first, and one whose cellar could not take
  // every collision is re-reserved larger before anything moves, so that a
  // refused allocation leaves both tables as they were. Afterwards `old`
  // keeps its slot array but no entry (its slots are zeroed).
  void MoveEntriesFrom(U32HashTable& old) {
    if (&old == this) throw Exception::AssertException("&old != this");
    if (m_entryCount != 0) throw Exception::AssertException("m_entryCount == 0");
    if (m_slots == nullptr) Reserve(m_initialSize != 0 ? m_initialSize : 1);
    std::uint64_t request = GetRequest();
    while (!Fits(old.m_slots, old.m_slotCount, m_slots, m_mask, m_slotCount)) {
      request = request == 0 ? 1 : request * 2;
      const Geometry g = GeometryFor(request);
      Entry** fresh = AllocateSlots(g.slotCount);
      m_allocator->Free(m_slots, m_slotCount * sizeof(Entry*));
      SetSlots(fresh, g);
    }
    for (std::uint64_t i = 0; i < old.m_slotCount; ++i) {
      Entry* e = old.m_slots[i];
      if (e == nullptr) continue;
      e->hash = MixKey(e->key);
      e->used = 1;
      e->next = 0;
      PlaceAbsent(e);
      old.m_slots[i] = nullptr;
      ++m_entryCount;
    }
    old.m_entryCount = 0;
    old.m_cellarCursor = old.m_mask + 1;
  }

  Allocator* GetAllocator() const { return m_allocator; }
  Entry* const* GetSlots() const { return m_slots; }
  std::uint32_t GetMask() const { return m_mask; }
  std::uint32_t GetCellarCursor() const { return m_cellarCursor; }
  std::uint64_t GetSlotCount() const { return m_slotCount; }
  std::uint64_t GetEntryCount() const { return m_entryCount; }
  std::uint64_t GetInitialSize() const { return m_initialSize; }
  void SetInitialSize(std::uint64_t size) { m_initialSize = size; }

  // The size request the present geometry answers: (mask + 1) / 2; 0 without
  // storage.
  std::uint64_t GetRequest() const {
    return m_slots == nullptr ? 0 : (static_cast<std::uint64_t>(m_mask) + 1) / 2;
  }

 private:
  struct Geometry {
    std::uint32_t mask;
    std::uint64_t slotCount;
  };

  // Largest home area: cellar indices must stay representable in 32 bits.
  static constexpr std::uint64_t kMaxHomeSlots = std::uint64_t{1} << 31;

  Geometry GeometryFor(std::uint64_t request) const {
    const std::uint64_t half = request / 2;
    if (request >= kMaxHomeSlots || request + half >= kMaxHomeSlots) {
      throw Exception::OutOfMemoryException(m_allocator->GetName(),
                                            std::numeric_limits<std::uint64_t>::max());
    }
    std::uint64_t r = request + half;
    std::uint64_t m = r;
    for (int shift = 1; shift <= 31; ++shift) m |= r >> shift;
    Geometry g;
    g.mask = static_cast<std::uint32_t>(m);
    const std::uint64_t home = m + 1;
    g.slotCount = home + home / 2;
    return g;
  }

  // Takes `slots` (empty, of the geometry g) as the table's storage, the
  // cellar cursor at its first cellar slot.
  void SetSlots(Entry** slots, const Geometry& g) {
    m_slots = slots;
    m_mask = g.mask;
    m_slotCount = g.slotCount;
    m_cellarCursor = g.mask + 1;
  }

  // The stored entry of `key` on the chain that starts at `homeSlot`, or
  // null.
  Entry* FindInChain(std::uint32_t key, std::uint32_t hash, std::uint32_t homeSlot) const {
    Entry* e = m_slots[homeSlot];
    if (e == nullptr || !e->used) return nullptr;
    for (;;) {
      if (e->used && e->hash == hash && e->key == key) return e;
      if (e->next == 0) return nullptr;
      e = m_slots[e->next];
    }
  }

  Entry** AllocateSlots(std::uint64_t slotCount) {
    void* p = Allocate(m_allocator, slotCount * sizeof(Entry*));
    std::memset(p, 0, slotCount * sizeof(Entry*));
    return static_cast<Entry**>(p);
  }

  Entry* NewEntry(std::uint32_t key, const V& value, std::uint32_t hash) {
    void* p = Allocate(m_allocator, sizeof(Entry));
    return new (p) Entry{key, value, 1, hash, 0};
  }

  void FreeEntry(Entry* e) {
    e->~Entry();
    m_allocator->Free(e, sizeof(Entry));
  }

  void ReleaseStorage() {
    if (m_slots == nullptr) return;
    for (std::uint64_t i = 0; i < m_slotCount; ++i) {
      if (m_slots[i] != nullptr) FreeEntry(m_slots[i]);
    }
    m_allocator->Free(m_slots, m_slotCount * sizeof(Entry*));
    m_slots = nullptr;
    m_mask = 0;
    m_slotCount = 0;
    m_cellarCursor = 0;
    m_entryCount = 0;
  }

  // True when an entry of mix `hash` can be linked without growing: its
  // home slot is free, or a cellar slot is left.
  bool HasRoomFor(std::uint32_t hash) const {
    const Entry* head = m_slots[hash & m_mask];
    return head == nullptr || !head->used || m_cellarCursor < m_slotCount;
  }

  // Grows the table until an entry of mix `hash` can be linked.
  void MakeRoomFor(std::uint32_t hash) {
    while (!HasRoomFor(hash)) Grow();
  }

  // Links `e` (key absent, hash set, next 0) into its chain: the home slot
  // when free (an unused entry left there is freed), else the cellar cursor
  // at the end of the chain. The caller has made room (MakeRoomFor).
  void PlaceAbsent(Entry* e) {
    const std::uint32_t home = e->hash & m_mask;
    Entry* head = m_slots[home];
    if (head == nullptr || !head->used) {
      if (head != nullptr) FreeEntry(head);
      m_slots[home] = e;
      return;
    }
    if (m_cellarCursor >= m_slotCount) {
      throw Exception::AssertException("m_cellarCursor < m_slotCount");
    }
    while (head->next != 0) head = m_slots[head->next];
    m_slots[m_cellarCursor] = e;
    head->next = m_cellarCursor;
    ++m_cellarCursor;
  }

  // Whether the entries of `slots` can all be placed in an array of the
  // given mask and slot count: the entries landing on an already taken home
  // slot must not outnumber the cellar. `scratch` is a zeroed array of that
  // geometry; it is used to mark the taken home slots and zeroed again. The
  // entries are only read.
  static bool Fits(Entry* const* slots, std::uint64_t count, Entry** scratch,
                   std::uint32_t mask, std::uint64_t slotCount) {
    const std::uint64_t cellar = slotCount - (static_cast<std::uint64_t>(mask) + 1);
    std::uint64_t collisions = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
      if (slots[i] == nullptr) continue;
      const std::uint32_t home = MixKey(slots[i]->key) & mask;
      if (scratch[home] != nullptr) {
        ++collisions;
      } else {
        scratch[home] = slots[i];
      }
    }
    std::memset(scratch, 0, slotCount * sizeof(Entry*));
    return collisions <= cellar;
  }

  // Rebuilds the table with twice the home slots (more when the entries
  // would not fit), re-linking every entry. Nothing is changed until the new
  // array is in hand, so a refused allocation leaves the table as it was.
  void Grow() {
    std::uint64_t request = static_cast<std::uint64_t>(m_mask) + 1;
    Geometry g = GeometryFor(request);
    Entry** fresh = AllocateSlots(g.slotCount);
    while (!Fits(m_slots, m_slotCount, fresh, g.mask, g.slotCount)) {
      m_allocator->Free(fresh, g.slotCount * sizeof(Entry*));
      request *= 2;
      g = GeometryFor(request);
      fresh = AllocateSlots(g.slotCount);
    }
    Entry** oldSlots = m_slots;
    const std::uint64_t oldCount = m_slotCount;
    SetSlots(fresh, g);
    for (std::uint64_t i = 0; i < oldCount; ++i) {
      Entry* e = oldSlots[i];
      if (e == nullptr) continue;
      e->hash = MixKey(e->key);
      e->used = 1;
      e->next = 0;
      PlaceAbsent(e);
    }
    m_allocator->Free(oldSlots, oldCount * sizeof(Entry*));
  }

  Allocator* m_allocator;
  Entry** m_slots = nullptr;
  std::uint32_t m_mask = 0;
  std::uint32_t m_cellarCursor = 0;
  std::uint64_t m_slotCount = 0;
  std::uint64_t m_entryCount = 0;
  std::uint64_t m_initialSize = 0;
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_U32HASHTABLE_H
