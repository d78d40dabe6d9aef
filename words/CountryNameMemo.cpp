#include "words/CountryNameMemo.h"

#include <pthread.h>

#include <cstring>
#include <vector>

namespace QV {
namespace {

// Beyond this many answers a memo stops taking new ones (normal parses stay
// far below); the look-ups then simply run again.
constexpr std::size_t kMostEntries = 4096;
// Texts longer than this are not remembered (the look-up reads at most the
// first 29 key characters, but the key holds the whole text).
constexpr std::uint32_t kLongestText = 256;
// Slots of a new memo; the table doubles to stay at most half full.
constexpr std::size_t kInitialSlots = 256;

struct Entry {
  std::uint64_t hash;
  std::uint32_t textStart;  // in the unit store
  std::uint32_t textLength;
  std::uint32_t secondLength;  // the second text follows the first
  bool withSecond;
  bool shorten;
  std::int64_t knownBlanks;
  int result;
  CountryNameMatch match;
};

struct Memo {
  bool installed = false;
  std::vector<char16_t> units;
  std::vector<Entry> entries;
  std::vector<std::uint32_t> slots;  // entry index + 1, 0 free; size a power of two

  // Frees the slots in use (not the whole table) and the entries.
  void Clear() {
    const std::size_t mask = slots.size() - 1;
    for (const Entry& e : entries) {
      for (std::size_t i = e.hash & mask;; i = (i + 1) & mask) {
        if (slots[i] == 0) break;
        slots[i] = 0;
      }
    }
    units.clear();
    entries.clear();
  }
};

// The thread's memo, made on first use and given back when the thread ends.
// (A pthread key rather than thread_local: the library keeps no TLS
// segment, whose layout the profilers we use cannot read.)
pthread_key_t MemoKey() {
  static const pthread_key_t key = [] {
    pthread_key_t k;
    pthread_key_create(&k, [](void* memo) { delete static_cast<Memo*>(memo); });
    return k;
  }();
  return key;
}

Memo* ThreadMemo() {
  auto* memo = static_cast<Memo*>(pthread_getspecific(MemoKey()));
  if (memo == nullptr) {
    memo = new Memo;
    pthread_setspecific(MemoKey(), memo);
  }
  return memo;
}

// The installed memo of the thread, or null.
Memo* InstalledMemo() {
  auto* memo = static_cast<Memo*>(pthread_getspecific(MemoKey()));
  return memo != nullptr && memo->installed ? memo : nullptr;
}

std::uint64_t HashUnits(std::uint64_t h, const char16_t* p, std::uint32_t n) {
  for (std::uint32_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 0x100000001B3ull;
  }
  return h;
}

std::uint64_t HashOf(const CountryNameMemoKey& key) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  h = HashUnits(h, key.text->GetUnits(), key.text->GetUnitLength());
  h ^= 0xFFFF;
  h *= 0x100000001B3ull;
  if (key.second != nullptr) {
    h = HashUnits(h, key.second->GetUnits(), key.second->GetUnitLength());
  }
  h ^= (key.second != nullptr ? 2u : 0u) | (key.shorten ? 1u : 0u);
  h *= 0x100000001B3ull;
  h ^= static_cast<std::uint64_t>(key.knownBlanks);
  h *= 0x100000001B3ull;
  return h;
}

bool Usable(const CountryNameMemoKey& key) {
  return key.text->GetUnitLength() <= kLongestText &&
         (key.second == nullptr || key.second->GetUnitLength() <= kLongestText);
}

bool SameKey(const Memo& m, const Entry& e, std::uint64_t hash, const CountryNameMemoKey& key) {
  if (e.hash != hash || e.shorten != key.shorten || e.knownBlanks != key.knownBlanks ||
      e.withSecond != (key.second != nullptr) || e.textLength != key.text->GetUnitLength()) {
    return false;
  }
  const char16_t* stored = m.units.data() + e.textStart;
  if (std::memcmp(stored, key.text->GetUnits(), 2 * std::size_t{e.textLength}) != 0) return false;
  if (key.second == nullptr) return true;
  return e.secondLength == key.second->GetUnitLength() &&
         std::memcmp(stored + e.textLength, key.second->GetUnits(),
                     2 * std::size_t{e.secondLength}) == 0;
}

// The slot of `key`: its entry's slot, or the free slot where it belongs.
std::uint32_t& SlotOf(Memo& m, std::uint64_t hash, const CountryNameMemoKey& key) {
  const std::size_t mask = m.slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    std::uint32_t& slot = m.slots[i];
    if (slot == 0 || SameKey(m, m.entries[slot - 1], hash, key)) return slot;
  }
}

// Doubles the slot table and places every entry again.
void Grow(Memo& m) {
  std::vector<std::uint32_t> slots(2 * m.slots.size(), 0u);
  const std::size_t mask = slots.size() - 1;
  for (std::size_t k = 0; k < m.entries.size(); ++k) {
    std::size_t i = m.entries[k].hash & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = static_cast<std::uint32_t>(k + 1);
  }
  m.slots.swap(slots);
}

}  // namespace

CountryNameMemoScope::CountryNameMemoScope() : m_installed(false) {
  Memo* memo = ThreadMemo();
  if (memo->installed) return;
  memo->Clear();
  if (memo->slots.empty()) memo->slots.assign(kInitialSlots, 0u);
  memo->installed = true;
  m_installed = true;
}

CountryNameMemoScope::~CountryNameMemoScope() {
  if (!m_installed) return;
  Memo* memo = InstalledMemo();
  memo->Clear();
  memo->installed = false;
}

bool FindCountryNameMemo(const CountryNameMemoKey& key, int& result, CountryNameMatch& match) {
  Memo* installed = InstalledMemo();
  if (installed == nullptr || !Usable(key)) return false;
  Memo& m = *installed;
  const std::uint64_t hash = HashOf(key);
  const std::uint32_t slot = SlotOf(m, hash, key);
  if (slot == 0) return false;
  result = m.entries[slot - 1].result;
  match = m.entries[slot - 1].match;
  return true;
}

void AddCountryNameMemo(const CountryNameMemoKey& key, int result,
                        const CountryNameMatch& match) {
  Memo* installed = InstalledMemo();
  if (installed == nullptr || !Usable(key) || installed->entries.size() >= kMostEntries) return;
  Memo& m = *installed;
  const std::uint64_t hash = HashOf(key);
  if (2 * (m.entries.size() + 1) > m.slots.size()) Grow(m);
  std::uint32_t& slot = SlotOf(m, hash, key);
  if (slot != 0) return;
  Entry e{};
  e.hash = hash;
  e.textStart = static_cast<std::uint32_t>(m.units.size());
  e.textLength = key.text->GetUnitLength();
  e.withSecond = key.second != nullptr;
  e.secondLength = e.withSecond ? key.second->GetUnitLength() : 0;
  e.shorten = key.shorten;
  e.knownBlanks = key.knownBlanks;
  e.result = result;
  e.match = match;
  m.units.insert(m.units.end(), key.text->GetUnits(), key.text->GetUnits() + e.textLength);
  if (e.withSecond) {
    m.units.insert(m.units.end(), key.second->GetUnits(),
                   key.second->GetUnits() + e.secondLength);
  }
  m.entries.push_back(e);
  slot = static_cast<std::uint32_t>(m.entries.size());
}

}  // namespace QV
