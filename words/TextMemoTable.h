// TextMemoTable: answers remembered under a key of UTF-16 units and a small
// tag, for the memos that spare a parse asking the same question of the same
// text again and again. Each answer may carry a text of its own (the
// "payload", e.g. a rewritten word). Keys and payloads are held by copy, so
// no entry points at a caller's text.
//
// Bounded: keys or payloads longer than `longestKey` units are not taken
// (the question is then simply asked again), and a table that would pass
// `mostEntries` answers or `mostUnits` stored units forgets all it holds and
// starts again. Clear() forgets every answer but keeps the storage, so a
// table allocates nothing once it has grown.
//
//     TextMemoTable<bool> memo(4096, 65536, 256);
//     if (const auto* hit = memo.Find(units, n, tag)) return hit->value;
//     memo.Add(units, n, tag, answer, nullptr, 0);
//
// The memos built on it belong to an address object (lexicon/CallMemos.h).
//
// Thread-safety: a table is used by one thread at a time.
#ifndef QV_WORDS_TEXTMEMOTABLE_H
#define QV_WORDS_TEXTMEMOTABLE_H

#include <cstdint>
#include <cstring>
#include <vector>

namespace QV {

template <typename Value>
class TextMemoTable {
 public:
  struct Entry {
    std::uint64_t hash;
    std::uint64_t tag;
    std::uint32_t keyStart;  // in the unit store; the payload follows the key
    std::uint32_t keyLength;
    std::uint32_t payloadLength;
    Value value;
  };

  TextMemoTable(std::size_t mostEntries, std::size_t mostUnits, std::uint32_t longestKey)
      : m_mostEntries(mostEntries), m_mostUnits(mostUnits), m_longestKey(longestKey) {}
  TextMemoTable(const TextMemoTable&) = delete;
  TextMemoTable& operator=(const TextMemoTable&) = delete;

  // The entry of (key, tag), or null.
  const Entry* Find(const char16_t* key, std::uint32_t length, std::uint64_t tag) const {
    if (length > m_longestKey || m_slots.empty()) return nullptr;
    const std::uint64_t hash = HashOf(key, length, tag);
    const std::uint32_t slot = m_slots[SlotIndex(hash, key, length, tag)];
    return slot == 0 ? nullptr : &m_entries[slot - 1];
  }

  // The payload units of an entry Find returned (valid until the next Add
  // or Clear).
  const char16_t* Payload(const Entry& e) const {
    return m_units.data() + e.keyStart + e.keyLength;
  }

  // Remembers an answer unless the key or payload is too long or the key
  // is already there; a full table is emptied first.
  void Add(const char16_t* key, std::uint32_t length, std::uint64_t tag, const Value& value,
           const char16_t* payload, std::uint32_t payloadLength) {
    if (length > m_longestKey || payloadLength > m_longestKey) return;
    if (m_entries.size() >= m_mostEntries ||
        m_units.size() + length + payloadLength > m_mostUnits) {
      Clear();
    }
    if (m_slots.empty()) m_slots.assign(kInitialSlots, 0u);
    if (2 * (m_entries.size() + 1) > m_slots.size()) Grow();
    const std::uint64_t hash = HashOf(key, length, tag);
    std::uint32_t& slot = m_slots[SlotIndex(hash, key, length, tag)];
    if (slot != 0) return;
    Entry e{hash, tag, static_cast<std::uint32_t>(m_units.size()), length, payloadLength, value};
    m_units.insert(m_units.end(), key, key + length);
    if (payloadLength > 0) m_units.insert(m_units.end(), payload, payload + payloadLength);
    m_entries.push_back(e);
    slot = static_cast<std::uint32_t>(m_entries.size());
  }

  // Forgets every answer; the storage stays.
  void Clear() {
    if (!m_slots.empty()) {
      const std::size_t mask = m_slots.size() - 1;
      for (const Entry& e : m_entries) {
        for (std::size_t i = e.hash & mask; m_slots[i] != 0; i = (i + 1) & mask) m_slots[i] = 0;
      }
    }
    m_units.clear();
    m_entries.clear();
  }

  std::size_t GetCount() const { return m_entries.size(); }

 private:
  static constexpr std::size_t kInitialSlots = 256;  // a power of two

  // Four units a step (a memo is asked on every window of a line, so the
  // hash is most of the cost of an answer found), then a final mix so that
  // the low bits that pick the slot depend on every unit.
  static std::uint64_t HashOf(const char16_t* key, std::uint32_t length, std::uint64_t tag) {
    std::uint64_t h = (0xCBF29CE484222325ull ^ tag) * 0x9E3779B97F4A7C15ull ^ length;
    std::uint32_t i = 0;
    for (; i + 4 <= length; i += 4) {
      std::uint64_t w;
      std::memcpy(&w, key + i, sizeof w);
      h = (h ^ w) * 0x9E3779B97F4A7C15ull;
      h ^= h >> 29;
    }
    for (; i < length; ++i) h = (h ^ key[i]) * 0x100000001B3ull;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h;
  }

  // The slot that holds (key, tag), or the free slot where it belongs.
  std::size_t SlotIndex(std::uint64_t hash, const char16_t* key, std::uint32_t length,
                        std::uint64_t tag) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const std::uint32_t slot = m_slots[i];
      if (slot == 0) return i;
      const Entry& e = m_entries[slot - 1];
      if (e.hash == hash && e.tag == tag && e.keyLength == length &&
          (length == 0 ||
           std::memcmp(m_units.data() + e.keyStart, key, sizeof(char16_t) * length) == 0)) {
        return i;
      }
    }
  }

  // Doubles the slot table and places every entry again.
  void Grow() {
    std::vector<std::uint32_t> slots(2 * m_slots.size(), 0u);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t k = 0; k < m_entries.size(); ++k) {
      std::size_t i = m_entries[k].hash & mask;
      while (slots[i] != 0) i = (i + 1) & mask;
      slots[i] = static_cast<std::uint32_t>(k + 1);
    }
    m_slots.swap(slots);
  }

  std::size_t m_mostEntries;
  std::size_t m_mostUnits;
  std::uint32_t m_longestKey;
  std::vector<char16_t> m_units;
  std::vector<Entry> m_entries;
  std::vector<std::uint32_t> m_slots;  // entry index + 1, 0 free
};

}  // namespace QV

#endif  // QV_WORDS_TEXTMEMOTABLE_H
