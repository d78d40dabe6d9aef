// KeyedTable and KeyedTableHolder: the hash tables of a CJK machine (event
// names, command names, command ids, the global event set).
//
// A table has 2^k primary slots (0..mask) and a cellar above them of half
// as many slots; each slot points at an entry of its own allocation. A key
// goes to slot hash & mask; a key whose slot is taken is chained into the
// next free cellar slot. The stored full hash is compared before the keys.
// Entries are never removed one by one.
//
// The holder makes the table on the first MakeRoom and grows it (twice the
// expected entries, every entry moved) when the cellar is used up. Callers
// call MakeRoom before every insertion; an insertion without room is
// refused (AssertException) instead of writing past the slot array.
// Lookups (Contains, Find) never insert.
//
//     KeyedTableHolder<EventNameKeys, std::int32_t> events(allocator, allocator, 6);
//     events.MakeRoom();
//     events.Table()->Insert(name, 3);
//     const std::int32_t* id = events.Table()->Find(name);
//
// Thread-safety: none; a machine's tables are written while it is built and
// read afterwards by the thread that holds its address object.

#ifndef QV_CJK_MACHINE_KEYEDTABLE_H
#define QV_CJK_MACHINE_KEYEDTABLE_H

#include <cstdint>
#include <memory>
#include <new>

#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "text/UniString.h"

namespace QV {

// The hash of a name: code points from the last to the first, h = (h << 4)
// + c, the top four bits folded in at bit 5, 28 bits kept. "AB" gives 1121.
std::uint32_t NameHash(const UniString& name);
// Thomas Wang's 32-bit integer mix.
std::uint32_t IntegerHash(std::uint32_t key);

// Key traits: names (UniString, compared by units) and ids (int).
struct NameKeys {
  using Key = UniString;
  static std::uint32_t Hash(const UniString& key) { return NameHash(key); }
  static bool Equal(const UniString& a, const UniString& b);
  static void Assign(UniString& stored, const UniString& key) { stored.AssignOrClear(key); }
};
struct IdKeys {
  using Key = std::int32_t;
  static std::uint32_t Hash(std::int32_t key) {
    return IntegerHash(static_cast<std::uint32_t>(key));
  }
  static bool Equal(std::int32_t a, std::int32_t b) { return a == b; }
  static void Assign(std::int32_t& stored, std::int32_t key) { stored = key; }
};

template <class Keys, class Value>
class KeyedTable {
 public:
  using Key = typename Keys::Key;
  struct Entry {
    Key key{};
    Value value{};
    std::uint8_t used = 0;
    std::uint32_t hash = 0;
    std::uint32_t next = 0;  // 0 ends the chain
  };

  KeyedTable(ZBRL::Allocator* allocator, std::uint64_t initialExpected)
      : m_allocator(allocator), m_initialExpected(initialExpected) {}
  KeyedTable(const KeyedTable&) = delete;
  KeyedTable& operator=(const KeyedTable&) = delete;
  // Frees every entry and the slot array.
  ~KeyedTable() { FreeAll(); }

  // An empty slot array for `expected` entries: m = n + n/2, the mask every
  // bit up to m's highest, a cellar of half the primary slots.
  void SizeFor(std::uint64_t expected) {
    std::uint64_t m = expected + expected / 2;
    m |= m >> 1;
    m |= m >> 2;
    m |= m >> 4;
    m |= m >> 8;
    m |= m >> 16;
    if (m > 0x3FFFFFFFu) throw ZBRL::Exception::AssertException("table size");
    const std::uint32_t mask = static_cast<std::uint32_t>(m);
    const std::uint64_t slots = (static_cast<std::uint64_t>(mask) + 1) * 3 / 2;
    auto** array = static_cast<Entry**>(ZBRL::Allocate(m_allocator, slots * sizeof(Entry*)));
    for (std::uint64_t i = 0; i < slots; ++i) array[i] = nullptr;
    FreeAll();
    m_slots = array;
    m_mask = mask;
    m_slotCount = slots;
    m_nextCellar = mask + 1;
  }

  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  // The value of `key`, or null when it is absent; never inserts.
  const Value* Find(const Key& key) const {
    const Entry* e = Lookup(key, Keys::Hash(key));
    return e != nullptr ? &e->value : nullptr;
  }

  // The value of `key`, inserting `absent` first when the key is missing.
  Value& FindOrInsert(const Key& key, const Value& absent) { return Insert(key, absent); }

  // The stored value of `key` (unchanged when present), else inserts it.
  Value& Insert(const Key& key, const Value& value) {
    const std::uint32_t h = Keys::Hash(key);
    return InsertAt(key, value, h, h & m_mask);
  }

  Value& InsertAt(const Key& key, const Value& value, std::uint32_t h, std::uint32_t slot) {
    if (m_slots == nullptr || slot >= m_slotCount) {
      throw ZBRL::Exception::AssertException("room in the table");
    }
    Entry* e = m_slots[slot];
    std::uint32_t target = slot;
    Entry* last = nullptr;
    if (e != nullptr && e->used) {
      for (;;) {
        if (e->used && e->hash == h && Keys::Equal(e->key, key)) return e->value;
        if (e->next == 0) break;
        e = m_slots[e->next];
      }
      if (m_nextCellar >= m_slotCount) {
        throw ZBRL::Exception::AssertException("room in the cellar");
      }
      last = e;
      target = m_nextCellar;
    }
    Entry* made = NewEntry(target);
    Keys::Assign(made->key, key);
    made->value = value;
    made->hash = h;
    made->used = 1;
    if (last != nullptr) {
      last->next = target;
      ++m_nextCellar;
    }
    ++m_entryCount;
    return made->value;
  }

  // Whether one more key surely fits (without growth).
  bool HasRoom() const { return m_entryCount < m_slotCount && m_nextCellar < m_slotCount; }

  // Moves every entry of `from` into this freshly sized table, in slot
  // order of `from`; `from` keeps its slot array but no entry. False, and
  // nothing changed in either table, when this table's cellar cannot take
  // every collision.
  bool TakeEntriesOf(KeyedTable& from) {
    // A dry run first: count the collisions in this table's slots.
    std::uint64_t collisions = 0;
    for (std::uint64_t i = 0; i < from.m_slotCount; ++i) {
      Entry* e = from.m_slots[i];
      if (e == nullptr || !e->used) continue;
      Entry*& home = m_slots[e->hash & m_mask];
      if (home == nullptr) {
        home = e;
      } else {
        ++collisions;
      }
    }
    for (std::uint64_t i = 0; i <= m_mask; ++i) m_slots[i] = nullptr;
    if (collisions > m_slotCount - m_nextCellar) return false;
    for (std::uint64_t i = 0; i < from.m_slotCount; ++i) {
      Entry* e = from.m_slots[i];
      from.m_slots[i] = nullptr;
      if (e == nullptr) continue;
      if (!e->used) {
        from.DeleteEntry(e);
        continue;
      }
      e->next = 0;
      const std::uint32_t slot = e->hash & m_mask;
      if (m_slots[slot] == nullptr) {
        m_slots[slot] = e;
      } else {
        Entry* last = m_slots[slot];
        while (last->next != 0) last = m_slots[last->next];
        last->next = m_nextCellar;
        m_slots[m_nextCellar++] = e;
      }
      ++m_entryCount;
    }
    from.m_entryCount = 0;
    return true;
  }

  std::uint32_t GetMask() const { return m_mask; }
  std::uint64_t GetSlotCount() const { return m_slotCount; }
  std::uint32_t GetNextCellar() const { return m_nextCellar; }
  std::uint64_t GetEntryCount() const { return m_entryCount; }
  std::uint64_t GetInitialExpected() const { return m_initialExpected; }
  const Entry* SlotAt(std::uint64_t i) const { return i < m_slotCount ? m_slots[i] : nullptr; }

 private:
  const Entry* Lookup(const Key& key, std::uint32_t h) const {
    if (m_slots == nullptr) return nullptr;
    const Entry* e = m_slots[h & m_mask];
    while (e != nullptr && e->used) {
      if (e->hash == h && Keys::Equal(e->key, key)) return e;
      if (e->next == 0) return nullptr;
      e = m_slots[e->next];
    }
    return nullptr;
  }

  Entry* NewEntry(std::uint32_t slot) {
    void* storage = ZBRL::Allocate(m_allocator, sizeof(Entry));
    Entry* made = new (storage) Entry();
    if (m_slots[slot] != nullptr) DeleteEntry(m_slots[slot]);  // a free entry
    m_slots[slot] = made;
    return made;
  }

  void DeleteEntry(Entry* e) {
    std::destroy_at(e);
    m_allocator->Free(e, sizeof(Entry));
  }

  void FreeAll() {
    if (m_slots == nullptr) return;
    for (std::uint64_t i = 0; i < m_slotCount; ++i) {
      if (m_slots[i] != nullptr) DeleteEntry(m_slots[i]);
      m_slots[i] = nullptr;
    }
    m_entryCount = 0;
    m_allocator->Free(m_slots, m_slotCount * sizeof(Entry*));
    m_slots = nullptr;
    m_slotCount = 0;
  }

  ZBRL::Allocator* m_allocator;
  Entry** m_slots = nullptr;
  std::uint32_t m_mask = 0;
  std::uint32_t m_nextCellar = 0;
  std::uint64_t m_slotCount = 0;
  std::uint64_t m_entryCount = 0;
  std::uint64_t m_initialExpected;
};

template <class Keys, class Value>
class KeyedTableHolder {
 public:
  using Table = KeyedTable<Keys, Value>;

  KeyedTableHolder(ZBRL::Allocator* entries, ZBRL::Allocator* headers, std::uint64_t exponent)
      : m_entryAllocator(entries),
        m_headerAllocator(headers),
        m_sizeExponent(exponent),
        m_initialExponent(exponent) {}
  KeyedTableHolder(const KeyedTableHolder&) = delete;
  KeyedTableHolder& operator=(const KeyedTableHolder&) = delete;
  ~KeyedTableHolder() { Reset(); }

  // Room for one more entry: makes the table (2^initial exponent expected
  // entries) or grows it when the cellar is used up. On a failure the
  // holder keeps what it had (no table, or the old table with every entry).
  void MakeRoom() {
    if (m_table == nullptr) {
      m_table = MakeTable(std::uint64_t{1} << m_initialExponent);
      m_sizeExponent = m_initialExponent;
      return;
    }
    if (m_table->HasRoom()) return;
    for (std::uint64_t exponent = m_sizeExponent + 1; exponent < 30; ++exponent) {
      Table* grown = MakeTable(std::uint64_t{1} << exponent);
      if (grown->TakeEntriesOf(*m_table)) {
        DeleteTable(m_table);
        m_table = grown;
        m_sizeExponent = exponent;
        return;
      }
      DeleteTable(grown);  // holds no entry: the dry run placed none
    }
    throw ZBRL::Exception::AssertException("table growth");
  }

  // Frees every entry, the slot array and the header; the holder is then
  // empty (a second Destroy or Reset does nothing).
  void Destroy() { Reset(); }
  void Reset() {
    if (m_table == nullptr) return;
    Table* table = m_table;
    m_table = nullptr;
    DeleteTable(table);
  }

  Table* GetTable() const { return m_table; }
  std::uint64_t GetSizeExponent() const { return m_sizeExponent; }

 private:
  Table* MakeTable(std::uint64_t expected) {
    void* storage = ZBRL::Allocate(m_headerAllocator, sizeof(Table));
    Table* table = new (storage) Table(m_entryAllocator, std::uint64_t{1} << m_initialExponent);
    try {
      table->SizeFor(expected);
    } catch (...) {
      DeleteTable(table);
      throw;
    }
    return table;
  }
  void DeleteTable(Table* table) {
    std::destroy_at(table);
    m_headerAllocator->Free(table, sizeof(Table));
  }
  ZBRL::Allocator* m_entryAllocator;
  ZBRL::Allocator* m_headerAllocator;
  Table* m_table = nullptr;
  std::uint64_t m_sizeExponent;
  std::uint64_t m_initialExponent;
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_KEYEDTABLE_H
