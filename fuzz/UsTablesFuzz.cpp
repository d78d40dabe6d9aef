// Fuzz target of the US 8-bit strings and tables: ByteString operations
// with fuzzed counts and patterns, UTF-16 with lone surrogates, the keyword
// dictionaries with fuzzed keys, house-number matching with fuzzed numbers,
// pattern lists and tags, and EmbeddedTables over fuzzed stored tables
// (valid ones unpack to status 0, damaged ones give -7).
//
// Input: byte 0 selects the area, the rest is split at the first 0x00 into
// two texts A and B; counts are read from the first bytes of B.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/Hash.h"
#include "base/LzBlockCodec.h"
#include "fuzz/FuzzSupport.h"
#include "text/UniString.h"
#include "usa/ByteString.h"
#include "usa/EmbeddedTables.h"
#include "usa/HouseNumberMatch.h"
#include "usa/UsKeywordDictionaries.h"

using namespace QV;

namespace {

void CheckTerminated(const ByteString& s) {
  if (s.GetLength() > 0 && (s.GetBuffer() == nullptr || s.GetBuffer()[s.GetLength()] != '\0')) {
    __builtin_trap();
  }
  if (s.GetLength() + 1 > s.GetCapacity() && s.GetLength() > 0) __builtin_trap();
}

std::int32_t Count(const std::string& b, std::size_t i) {
  return i < b.size() ? static_cast<std::int8_t>(b[i]) : 0;
}

void StringOperations(ZBRL::Allocator* heap, const std::string& a, const std::string& b) {
  ByteString s(heap, a.data(), static_cast<std::uint32_t>(a.size()));
  ByteString p(heap, b.c_str());
  ByteString q(heap, b.size() > 1 ? b.c_str() + 1 : "");
  ByteString left(heap);
  ByteString right(heap);
  s.Find(p, static_cast<std::uint32_t>(Count(b, 0)));
  s.CountOccurrences(p);
  s.FindConcat3(p, q, p, 0);
  s.Replace(p, q);
  CheckTerminated(s);
  s.ReplaceRepeatedly(p, q);
  s.RemoveAll(q);
  s.Truncate(Count(b, 1) * 3);
  s.KeepSubstring(Count(b, 2), Count(b, 3));
  s.Append(p).AppendChar(static_cast<std::uint8_t>(Count(b, 4)));
  s.PadRight(static_cast<std::uint32_t>(Count(b, 5) & 0x7F));
  s.SplitAt(q, left, right, Count(b, 6));
  s.SplitAt(p, s, right, -1);
  s.Trim().ToUpper();
  s.KeepRight(Count(b, 7));
  s.TrimLeftAnyOf(q);
  s.DropFirstWord().KeepLastWord().SquashForCompare().RemoveVowels().FoldAccents();
  s.CountWords();
  char buffer[16];
  std::uint32_t size = static_cast<std::uint32_t>(Count(b, 8) & 15);
  p.CopyLastToBuffer(buffer, &size, Count(b, 9));
  PadWithBlanks(buffer, size, static_cast<std::uint32_t>(Count(b, 10) & 31));
  for (const ByteString* t : {&s, &p, &q, &left, &right}) CheckTerminated(*t);
  // UTF-16 from the raw bytes, lone surrogates included.
  std::vector<char16_t> units;
  for (std::size_t i = 0; i + 1 < a.size(); i += 2) {
    units.push_back(static_cast<char16_t>(static_cast<std::uint8_t>(a[i]) |
                                          (static_cast<std::uint8_t>(a[i + 1]) << 8)));
  }
  const UniString u = UniString::ConstructFromUnitsCountedWithAllocator(
      heap, units.data(), static_cast<std::uint32_t>(units.size()));
  s.AssignUniString(u);
  if (s.GetLength() > u.GetUnitLength()) __builtin_trap();
  s.AppendUniString(u);
  CheckTerminated(s);
  const UniString back = ConstructUniStringFromByteString(s);
  if (back.GetUnitLength() > s.GetLength()) __builtin_trap();
}

void Dictionaries(const std::string& a, ZBRL::Allocator* heap) {
  std::uint32_t entry = 0;
  LookupUsPlainWordClass(a.data(), a.size(), &entry);
  LookupUsSuffixedWordClass(a.data(), a.size(), &entry);
  const std::uint32_t state = FindUsStateSpelling(a.data(), a.size());
  if (state > UsStateSpellingSet.entryCount) __builtin_trap();
  FindUsStateExtra(a.data(), a.size());
  FindUsPairKey(ByteString(heap, a.c_str()), ByteString(heap, "X"));
  ByteString word(heap, a.c_str());
  word.LookupUsPlainWordClass(true, &entry);
}

void HouseNumbers(ZBRL::Allocator* heap, const std::string& a, const std::string& b) {
  ByteString number(heap, a.c_str());
  ByteString list(heap, b.c_str());
  std::uint8_t letterFollows = 0;
  const std::int32_t code = MatchHouseNumber(heap, number, list, &letterFollows);
  if (code < 0 || code > 13) __builtin_trap();
  // Tags from the number's bytes: fewer tags than patterns on purpose.
  std::vector<std::uint8_t> tags(a.begin(), a.end());
  const std::uint32_t tagCount = static_cast<std::uint32_t>(tags.size() / 4);
  NumberRangeMatchList result(heap);
  std::uint32_t status = 0;
  MatchHouseNumberList(a.empty() ? 0 : static_cast<std::uint8_t>(a[0]), tags.data(), tagCount,
                       number, list, true, &status, &result);
  for (std::int32_t i = 0; i + 1 < result.m_i32Count; ++i) {
    if (CompareNumberRangeMatches(result.Entry(i), result.Entry(i + 1)) > 0) __builtin_trap();
  }
}

void Tables(ZBRL::Allocator* heap, const std::string& a, const std::string& b) {
  // A: the table's data, packed properly; B: bytes that overwrite the stored
  // form (a damaged table) when not empty.
  std::vector<std::uint8_t> stored;
  for (std::size_t at = 0; at < a.size(); at += 4000) {
    const std::uint16_t n = static_cast<std::uint16_t>(std::min<std::size_t>(4000, a.size() - at));
    std::vector<std::uint8_t> block(n + ZBRL::kLzBlockEncodeSlack);
    std::uint16_t size = 0;
    ZBRL::LzBlockEncode(reinterpret_cast<const std::uint8_t*>(a.data()) + at, n, block.data(),
                        &size);
    stored.push_back(static_cast<std::uint8_t>(size & 0xFF));
    stored.push_back(static_cast<std::uint8_t>(size >> 8));
    stored.insert(stored.end(), block.begin(), block.begin() + size);
  }
  for (std::size_t i = 0; i < b.size() && !stored.empty(); ++i) {
    stored[static_cast<std::uint8_t>(b[i]) % stored.size()] ^= static_cast<std::uint8_t>(b[i]);
  }
  EmbeddedTableSource sources[kEmbeddedTableCount] = {};
  sources[4] = EmbeddedTableSource{
      static_cast<std::uint32_t>(stored.size()), static_cast<std::uint32_t>(a.size()),
      ZBRL::ShiftXorHash(reinterpret_cast<const std::uint8_t*>(a.data()),
                         static_cast<std::uint32_t>(a.size())),
      stored.data()};
  EmbeddedTables tables(heap, sources);
  if (tables.status != 0 && tables.status != -7) __builtin_trap();
  // The checksum keeps only the 14 bits of its mask, so a damaged table can
  // pass it now and then; an undamaged one must come back exactly.
  if (b.empty() && tables.status != 0) __builtin_trap();
  if (b.empty() && !a.empty() && std::memcmp(tables.GetTable(4), a.data(), a.size()) != 0) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t zero = rest.find('\0');
  const std::string a = rest.substr(0, zero);
  const std::string b = zero == std::string::npos ? std::string() : rest.substr(zero + 1);
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("UsTablesFuzz");
  try {
    switch (data[0] % 4) {
      case 0:
        StringOperations(&heap, a, b);
        break;
      case 1:
        Dictionaries(a, &heap);
        break;
      case 2:
        HouseNumbers(&heap, a, b);
        break;
      default:
        Tables(&heap, a, b);
        break;
    }
  } catch (const ZBRL::Exception::OutOfMemoryException&) {
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
