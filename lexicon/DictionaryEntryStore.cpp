// Reading the entry records of the word-class dictionary.

#include "lexicon/DictionaryEntryStore.h"

#include "lexicon/WordClassDictionary.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

namespace {

// Turns an entry number and a class selector into one decoded 16-byte record, then into single
// fields or pool texts. Resolve is the shared path: it checks the number, decodes the entry's own
// record and, when flag bit 7 is set, decodes a second record from a per-class table.
// ReadDictionaryEntry copies that result and its three texts into the caller's object, while the
// getters keep one field. Nothing is cached, so each getter call resolves again. The overloads
// without a store pass the built-in one.
std::uint32_t ReadBE32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
         (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// The per-class table of a selector: bits 1..24 their own, every other
// selector (0x1 among them) the table of bit 0.
std::uint32_t ClassTableBit(std::uint32_t selector) {
  // Holds only when at most one bit is set: 0x6 & 0x5 leaves 0x4, so a combined selector falls
  // through to table 0.
  if ((selector & (selector - 1)) == 0) {
    // Starts at 1 because bit 0 is already the fallback. Selector 0x8 gives 3; a single bit above
    // 24 matches nothing and also gives 0.
    for (std::uint32_t k = 1; k < kDictionaryClassCount; ++k) {
      if (selector == (1u << k)) return k;
    }
  }
  return 0;
}

// Resolves entry n for `selector` into `out`; false when there is no entry.
// `redirected` tells whether a per-class table was read.
bool Resolve(const DictionaryEntryStore& s, std::int32_t n, std::uint32_t selector,
             bool minusOneIsNone, DecodedDictionaryRecord& out, bool& redirected) {
  redirected = false;
  if (n == 0 || (minusOneIsNone && n == -1)) return false;
  // The signed view refuses a selector with bit 31 set as well as zero.
  if (static_cast<std::int32_t>(selector) < 1) return false;
  if (n < 1 || static_cast<std::uint32_t>(n) > s.entryCount || s.records == nullptr) return false;
  DecodeDictionaryRecord(out, static_cast<std::uint32_t>(n), s.records);
  // A direct record answers for every selector; the requested class is not compared with anything
  // here.
  if ((out.flags & 0x80) == 0) return true;
  redirected = true;
  // The slot must be saved before the next line clears the record that holds it.
  const std::uint32_t slot = out.textOffset;
  out = DecodedDictionaryRecord{};
  // A slot outside the tables still counts as found, so callers see zero fields but a rank code of
  // 38, not 0.
  if (slot < 1 || slot > s.slotCount || s.classTables == nullptr) return true;  // all-zero record
  const std::uint32_t bit = ClassTableBit(selector);
  // The highest bit's table comes first. With 100 slots, bit 3 starts at (24 - 3) x 100 x 16 =
  // 33600 bytes. The 64-bit factor keeps the product from wrapping.
  const std::uint8_t* table =
      s.classTables + std::uint64_t{kDictionaryClassCount - 1 - bit} * s.slotCount *
                          kDictionaryRecordSize;
  // Bit 7 is not tested again, so a redirect is followed one level only.
  DecodeDictionaryRecord(out, slot, table);
  return true;
}

// Assigns the pool text at (offset - 1 + position, length), or the empty
// text when the range leaves the pool.
void AssignPoolText(const DictionaryEntryStore& s, UniString& target, std::uint32_t offset,
                    std::uint8_t position, std::uint8_t length) {
  // Offset 101 with position 4 gives start 105, which is pool index 104. The sum is 64-bit, so a
  // large offset cannot wrap past the range test.
  const std::uint64_t start = std::uint64_t{offset} + position;  // 1-based
  // The zero-offset test has to come before the subtraction, as start may be 0 there and start - 1
  // would wrap.
  if (length == 0 || offset == 0 || start - 1 + length > s.poolSize) {
    target.AssignFromBytes(nullptr, 0, kCharsetUtf8);
    return;
  }
  target.AssignFromBytes(reinterpret_cast<const char*>(s.pool + start - 1), length,
                         kCharsetUtf8);
}

}  // namespace

DictionaryEntry::DictionaryEntry(ZBRL::Allocator* allocator)
    : m_usWord(allocator), m_usShortForm(allocator), m_usLongForm(allocator) {}

DictionaryEntry::~DictionaryEntry() = default;  // the strings free their buffers

// Does no range check: the caller must pass a number from 1 up to the table's size, as Resolve
// does before both of its calls.
bool DecodeDictionaryRecord(DecodedDictionaryRecord& out, std::uint32_t number,
                            const std::uint8_t* const& table) {
  const std::uint8_t* r = table + std::uint64_t{number - 1} * kDictionaryRecordSize;
  out.flags = r[0];
  out.textOffset = ReadBE32(r + 1);
  out.wordLength = r[5];
  out.shortPosition = r[6];
  out.shortLength = r[7];
  out.longPosition = r[8];
  out.longLength = r[9];
  out.value = ReadBE32(r + 10);
  out.attribute1 = r[14];
  out.attribute2 = r[15];
  return true;
}

// Flags 0x25 hold rank 5 and give 48; the kind bits and bit 7 are masked off.
std::uint8_t DictionaryRecordCode(std::uint8_t flags) {
  return static_cast<std::uint8_t>(38 + 2 * (flags & 0x1F));
}

std::uint8_t DictionaryRecordKind(std::uint8_t flags) {
  switch (flags & 0x60) {
    case 0x60: return 3;
    case 0x20: return 1;
    case 0x40: return 2;
    default: return 0;
  }
}

int ReadDictionaryEntry(const DictionaryEntryStore& s, DictionaryEntry& entry, std::int32_t n,
                        const std::uint32_t& selector) {
  DecodedDictionaryRecord r{};
  bool redirected = false;
  // Resolving into a local record first is what leaves the caller's entry untouched on failure.
  if (!Resolve(s, n, selector, false, r, redirected)) return kDictionaryEntryNone;
  entry.m_ui8Redirect = redirected ? 128 : 0;
  // After a redirect, r holds the class's own record, so this code and all later fields belong to
  // the selected class.
  entry.m_ui8Code = DictionaryRecordCode(r.flags);
  entry.m_ui8Kind = DictionaryRecordKind(r.flags);
  entry.m_ui32Value = r.value;
  entry.m_ui8Attribute1 = r.attribute1;
  entry.m_ui8Attribute2 = r.attribute2;
  // Lengths are copied as stored, even where AssignPoolText then yields an empty text because the
  // range leaves the pool.
  entry.m_i32WordLength = r.wordLength;
  entry.m_i32ShortFormLength = r.shortLength;
  entry.m_i32LongFormLength = r.longLength;
  AssignPoolText(s, entry.m_usWord, r.textOffset, 0, r.wordLength);
  AssignPoolText(s, entry.m_usShortForm, r.textOffset, r.shortPosition, r.shortLength);
  AssignPoolText(s, entry.m_usLongForm, r.textOffset, r.longPosition, r.longLength);
  return 0;
}

int ReadDictionaryEntry(DictionaryEntry& entry, std::int32_t n, const std::uint32_t& selector) {
  return ReadDictionaryEntry(BuiltInDictionaryEntryStore(), entry, n, selector);
}

std::uint8_t GetDictionaryEntryCode(const DictionaryEntryStore& s, std::int32_t n,
                                    const std::uint32_t& selector) {
  DecodedDictionaryRecord r{};
  bool redirected = false;
  // A result of 0 can only mean no entry, since the lowest real code is 38.
  return Resolve(s, n, selector, false, r, redirected) ? DictionaryRecordCode(r.flags) : 0;
}

std::uint8_t GetDictionaryEntryAttribute1(const DictionaryEntryStore& s, std::int32_t n,
                                          const std::uint32_t& selector) {
  DecodedDictionaryRecord r{};
  bool redirected = false;
  // Here 0 is ambiguous: it may be the stored attribute or a missing entry.
  return Resolve(s, n, selector, false, r, redirected) ? r.attribute1 : 0;
}

std::uint8_t GetDictionaryEntryAttribute2(const DictionaryEntryStore& s, std::int32_t n,
                                          const std::uint32_t& selector) {
  DecodedDictionaryRecord r{};
  bool redirected = false;
  return Resolve(s, n, selector, true, r, redirected) ? r.attribute2 : 0;
}

std::uint32_t GetDictionaryEntryValue(const DictionaryEntryStore& s, std::int32_t n,
                                      const std::uint32_t& selector) {
  DecodedDictionaryRecord r{};
  bool redirected = false;
  return Resolve(s, n, selector, true, r, redirected) ? r.value : 0;
}

std::uint32_t GetDictionaryEntryValueUnguarded(const DictionaryEntryStore& s, std::int32_t n,
                                               const std::uint32_t& selector) {
  DecodedDictionaryRecord r{};
  bool redirected = false;
  return Resolve(s, n, selector, false, r, redirected) ? r.value : 0;
}

bool HasDictionaryEntryValue(const DictionaryEntryStore& s, std::int32_t n,
                             const std::uint32_t& selector) {
  // An entry whose stored value is 0 answers false, just like a missing one.
  return GetDictionaryEntryValue(s, n, selector) != 0;
}

std::uint8_t GetDictionaryEntryCode(std::int32_t n, const std::uint32_t& selector) {
  return GetDictionaryEntryCode(BuiltInDictionaryEntryStore(), n, selector);
}
std::uint8_t GetDictionaryEntryAttribute1(std::int32_t n, const std::uint32_t& selector) {
  return GetDictionaryEntryAttribute1(BuiltInDictionaryEntryStore(), n, selector);
}
std::uint8_t GetDictionaryEntryAttribute2(std::int32_t n, const std::uint32_t& selector) {
  return GetDictionaryEntryAttribute2(BuiltInDictionaryEntryStore(), n, selector);
}
std::uint32_t GetDictionaryEntryValue(std::int32_t n, const std::uint32_t& selector) {
  return GetDictionaryEntryValue(BuiltInDictionaryEntryStore(), n, selector);
}
std::uint32_t GetDictionaryEntryValueUnguarded(std::int32_t n, const std::uint32_t& selector) {
  return GetDictionaryEntryValueUnguarded(BuiltInDictionaryEntryStore(), n, selector);
}
bool HasDictionaryEntryValue(std::int32_t n, const std::uint32_t& selector) {
  return HasDictionaryEntryValue(BuiltInDictionaryEntryStore(), n, selector);
}

std::uint8_t LookupDictionaryEntryCode(UniString& word, std::int32_t country,
                                       const std::uint32_t& selector) {
  std::uint32_t entry = 0;
  // The entry number stays 0 unless the lookup sets it, so the test below relies on that instead
  // of a return value.
  LookupWordClass(word, country, true, entry);
  // The selector is tested after the lookup, so the word may already have been changed when 0 is
  // returned.
  if (entry == 0 || static_cast<std::int32_t>(selector) < 1) return 0;
  return GetDictionaryEntryCode(static_cast<std::int32_t>(entry), selector);
}

}  // namespace QV
