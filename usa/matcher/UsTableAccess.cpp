// UsTableAccess: typed reads of the US reference tables, the record readers
// and keyed lookups, and the sorted-id-list helpers.
#include "usa/matcher/UsTableAccess.h"

#include <cstdio>
#include <cstring>

#include "base/Exceptions.h"
#include "base/Sort.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace UsTableView {

namespace {

// Serves typed reads of the reference tables. The range readers check a byte range and then either
// hand out a pointer into the view's memory or copy the bytes into the caller's storage; a word
// range must be a multiple of four bytes, or this check throws. The record readers fetch a 1-based
// record and decode its big-endian fields, whose counts and offsets lead to the id lists. Key
// lookups give 0 for an empty key or an unusable database. Ids stay big-endian in the lists, so
// comparisons go through IdValue.
void CheckWordCount(std::uint64_t n) {
  if ((n & 3) != 0) throw ZBRL::Exception::AssertException("(kstNumElements & 3) == 0");
}

// Indexes count from the start of the table and the memory from the view's first index, so the
// start is taken off. Callers check the range and the presence of the memory beforehand.
const std::uint8_t* InMemory(const ByteView& view, std::uint64_t index) {
  return view.GetInMemory() + (index - view.GetStartIndex());
}

// Copies n checked bytes at `index` into `target`.
void CopyOut(ContextCache* cache, const ByteView& view, std::uint64_t index, std::uint64_t n,
             std::uint8_t* target) {
  view.GetRange(cache, index, n, target);
}

// The word list's storage for `words` words: the inline room for one, else
// the array, its count raised when smaller.
StoredId* WordTarget(UsWordList& out, std::uint64_t words) {
  out.WordCount = words;
  if (words < 2) return out.InlineRoom;
  // The count is raised but not lowered, so after a shorter read the array may still hold old
  // entries at its end; WordCount is the length to go by.
  if (out.Words.Count() < words) {
    if (out.Words.Capacity() < words) out.Words.Reserve(words);
    out.Words.SetCount(words);
  }
  return out.Words.Items();
}

// Unlike the word version, this sets the array's count to exactly the size asked for. The pointer
// is good until the list is filled again.
std::uint8_t* ByteTarget(UsByteList& out, std::uint64_t count) {
  out.ByteCount = count;
  if (count < 2) return out.InlineRoom;
  if (out.Bytes.Capacity() < count) out.Bytes.Reserve(count);
  out.Bytes.SetCount(count);
  return out.Bytes.Items();
}

}  // namespace

// The result may point into the table's memory or at buffer, so callers must read through the
// returned pointer. The buffer needs room for n bytes in either case, because a view without
// memory, or a misaligned address with align4, is copied into it.
const std::uint8_t* ReadBytes(ContextCache* cache, const ByteView& view, std::uint64_t index,
                              std::uint64_t n, std::uint8_t* buffer, bool align4) {
  if (n == 0) return buffer;
  view.CheckRange(index, n);
  if (view.GetInMemory() != nullptr) {
    const std::uint8_t* p = InMemory(view, index);
    if (!align4 || reinterpret_cast<std::uintptr_t>(p) % 4 == 0) return p;
    std::memcpy(buffer, p, n);
    return buffer;
  }
  CopyOut(cache, view, index, n, buffer);
  return buffer;
}

// n is in bytes: 12 bytes are 3 ids. With n = 0 the list is left as it was, so a reused list keeps
// its former contents.
void ReadWordRange(ContextCache* cache, const ByteView& view, std::uint64_t index,
                   std::uint64_t n, UsWordList& out) {
  if (n == 0) return;
  CheckWordCount(n);
  view.CheckRange(index, n);
  // The ids are copied even when the view is in memory, which gives the caller a list it may
  // reorder; the sort in ReadRecordIdList relies on this.
  StoredId* target = WordTarget(out, n / 4);
  out.First = target;
  CopyOut(cache, view, index, n, reinterpret_cast<std::uint8_t*>(target));
}

void ReadWordRangeInPlace(ContextCache* cache, const ByteView& view, std::uint64_t index,
                          std::uint64_t n, UsWordList& out) {
  if (n == 0) return;
  CheckWordCount(n);
  view.CheckRange(index, n);
  if (view.GetInMemory() != nullptr) {
    const std::uint8_t* p = InMemory(view, index);
    // Reading through a StoredId pointer needs four-byte alignment, so a misaligned range falls
    // through to the copying reader. Ids handed out in place belong to the view and must not be
    // written.
    if (reinterpret_cast<std::uintptr_t>(p) % 4 == 0) {
      out.WordCount = n / 4;
      out.First = reinterpret_cast<const StoredId*>(p);
      return;
    }
  }
  ReadWordRange(cache, view, index, n, out);
}

void ReadTextRange(ContextCache* cache, const ByteView& view, std::uint64_t index,
                   std::uint64_t n, UsByteList& out, bool terminate) {
  if (n == 0) return;
  view.CheckRange(index, n);
  // Room for the closing zero is asked for here and taken out of the counts below: 5 bytes ask for
  // 6, report 5 and leave a zero at index 5. With a terminator even one byte asks for 2, so the
  // inline room is not used.
  std::uint8_t* target = ByteTarget(out, n + (terminate ? 1 : 0));
  out.First = target;
  CopyOut(cache, view, index, n, target);
  if (terminate) {
    out.ByteCount = n;
    if (out.Bytes.Count() > n) out.Bytes.SetCount(n);
    target[n] = 0;
  }
}

// Points at the view's own bytes when they are in memory. There is no closing zero on either path,
// so callers must go by ByteCount.
void ReadByteRange(ContextCache* cache, const ByteView& view, std::uint64_t index,
                   std::uint64_t n, UsByteList& out) {
  if (n == 0) return;
  view.CheckRange(index, n);
  if (view.GetInMemory() != nullptr) {
    out.ByteCount = n;
    out.First = InMemory(view, index);
    return;
  }
  ReadTextRange(cache, view, index, n, out, false);
}

}  // namespace UsTableView

namespace {

// The bytes of 1-based record `number` of a byte table of `size`-byte
// records; record 0 reads as zeros.
template <std::size_t N>
void ReadRecord(const UsTableAccess& t, int table, std::uint32_t number, std::uint8_t (&out)[N]) {
  std::memset(out, 0, N);
  if (number == 0) return;
  // Record 3 of a table with 16-byte records starts at byte 32. The product is formed in 64 bits,
  // so a high record number does not wrap.
  const std::uint8_t* p = UsTableView::ReadBytes(
      t.m_pCache, t.Table(table), std::uint64_t{number - 1} * N, N, out, false);
  // ReadBytes was given out as its buffer, so a copy is due just when it returned the table's
  // memory instead.
  if (p != out) std::memcpy(out, p, N);
}

std::uint32_t Word(const std::uint8_t* p) { return LoadU32BE(p); }

int SortByBigEndianValue(void* a, void* b) { return CompareBigEndianU32(a, b); }

}  // namespace

bool UsTableAccess::IsUsable() const {
  return m_pDatabase != nullptr && m_pDatabase->IsHeaderRead() && m_pDatabase->GetStatus() == 0;
}

std::uint32_t UsTableAccess::DataVersion() const {
  return IsUsable() ? m_pDatabase->Header().formatVersion : 0;
}

// The low 24 bits of the first word are the id count: 0x02000005 gives 5, and the top byte can
// still be read from firstWord. Record 0 gives zeros, yet count is 1 all the same.
void UsTableAccess::ReadZipRecord(UsZipRecord& out, std::uint32_t number) const {
  std::uint8_t b[UsTableRoles::kZipRecordBytes];
  ReadRecord(*this, UsTableRoles::kZipRecords, number, b);
  out.firstWord = Word(b);
  out.count = 1;
  out.idCount = out.firstWord & 0xFFFFFF;
  out.secondListOffset = Word(b + 4);
  out.idListOffset = Word(b + 8);
  out.fourthWord = Word(b + 12);
}

// Takes its records from the same table as ReadCityRecord, but decodes just the id count and the
// list offset.
void UsTableAccess::ReadAliasGroupRecord(UsAliasGroupRecord& out, std::uint32_t number) const {
  std::uint8_t b[UsTableRoles::kAliasGroupBytes];
  ReadRecord(*this, UsTableRoles::kCityRecords, number, b);
  out.idCount = Word(b) & 0xFFFFFF;
  out.idListOffset = Word(b + 4);
}

// The record is seven 16-bit values, and the 32-bit fields are joined from pairs with the high
// half first: 1 and 2 give 65538.
void UsTableAccess::ReadStreetKeyRecord(UsStreetKeyRecord& out, std::uint32_t number) const {
  std::uint8_t b[UsTableRoles::kStreetKeyRecordBytes];
  ReadRecord(*this, UsTableRoles::kStreetKeyRecords, number, b);
  std::uint32_t f[7];
  for (int i = 0; i < 7; ++i) f[i] = LoadU16BE(b + 2 * i);
  out.zero = 0;
  out.idCount = f[0];
  out.count = 1;
  out.idListOffset = f[1] * 65536 + f[2];
  out.second = f[3] * 65536 + f[4];
  out.secondListOffset = f[5] * 65536 + f[6];
}

void UsTableAccess::ReadCityRecord(UsCityRecord& out, std::uint32_t number) const {
  std::uint8_t b[UsTableRoles::kCityRecordBytes];
  ReadRecord(*this, UsTableRoles::kCityRecords, number, b);
  // The kind is the top byte of the word whose low 24 bits hold the id count, hence the mask on
  // the next line.
  out.kind = b[0];
  out.idCount = Word(b) & 0xFFFFFF;
  out.idListOffset = Word(b + 4);
  out.bitmapOffset = Word(b + 8);
}

StreetRecord UsTableAccess::ReadStreetRecord(std::uint32_t id) const {
  StreetRecord r;
  // Id 0 stands for no record and returns a default one without a read.
  if (id == 0) return r;
  UsTable35Record v;
  m_pDatabase->ReadTable35(m_pCache, id, &v);
  r.namesOffset = v.v[0];
  r.namesLength = v.v[1];
  r.nameCount = v.v[2];
  // Three pairs of offset and length fill words 3 to 8; for i = 2 they are words 7 and 8.
  for (int i = 0; i < 3; ++i) {
    r.listOffset[i] = v.v[3 + 2 * i];
    r.listBytes[i] = v.v[4 + 2 * i];
  }
  r.listOffset[3] = v.v[9];
  r.listOffset[4] = v.v[10];
  // The last two lists have no stored length. They take four bytes per name, so 3 names make 12
  // bytes.
  r.listBytes[3] = r.listBytes[4] = 4 * r.nameCount;
  r.further = v.v[11];
  return r;
}

void UsTableAccess::ReadRecordIdList(std::uint32_t extraWords, std::uint32_t idCount,
                                     std::uint32_t offset, UsWordList& out, bool sort) const {
  // extraWords is one more than the words it adds, with 0 for none: 5 ids and extraWords 3 read 5
  // + 2 = 7 words, or 28 bytes.
  const std::uint32_t e = extraWords != 0 ? extraWords - 1 : 0;
  if (extraWords == 0 && idCount == 0) return;
  const std::uint64_t words = std::uint64_t{idCount} + e;
  UsTableView::ReadWordRange(m_pCache, Table(UsTableRoles::kDataTable), offset, words * 4, out);
  if (e > 0 && sort && out.WordCount > 1) {
    ZBRL::QuickSort(const_cast<StoredId*>(out.First), out.WordCount, sizeof(StoredId),
                    &SortByBigEndianValue);
    out.WordCount = idCount;
  }
}

// The id picks a slot whose characters lie in a shared table. CheckCandidateUnitList holds the id
// to the range from 1 to SlotCount before it calls.
ByteString UsTableAccess::ReadText(int slotTable, std::uint32_t id) const {
  const UniString text = ReadLookupString(
      m_pAllocator, m_pCache, m_pDatabase->View<LookupSlot>(slotTable),
      Table(UsTableRoles::kLookupCharacters), id, m_pDatabase->GetTextEncoding());
  ByteString out(m_pAllocator);
  out.AssignUniString(text);
  return out;
}

std::uint64_t UsTableAccess::SlotCount(int slotTable) const {
  return m_pDatabase->Table(slotTable).count;
}

std::uint32_t UsTableAccess::FindText(int index, const ByteString& key) const {
  if (key.GetLength() == 0) return 0;
  return FindBytes(index, key.GetBuffer(), key.GetLength());
}

std::uint32_t UsTableAccess::FindBytes(int index, const char* key, std::uint32_t length) const {
  if (!IsUsable() || key == nullptr || length == 0) return 0;
  // The indexes hash the Latin-1 bytes as they stand, up to a zero byte.
  const char* zero = static_cast<const char*>(std::memchr(key, 0, length));
  const std::size_t n = zero != nullptr ? static_cast<std::size_t>(zero - key) : length;
  // A key that starts with a zero byte counts as empty.
  if (n == 0) return 0;
  return m_pDatabase->Index(index).Find(m_pCache, reinterpret_cast<const std::uint8_t*>(key), n);
}

namespace {

// Builds the key from the number, "_", the text without its blanks and a closing "#": 5 and "OAK
// HILL" give "5_OAKHILL#". A zero number or a text of nothing but blanks gives 0.
std::uint32_t FindNumberedKey(const UsTableAccess& t, int index, const ByteString& text,
                              std::uint32_t number) {
  if (text.GetLength() == 0 || number == 0) return 0;
  ByteString body(text);
  body.RemoveChar(' ');
  char key[40];
  int length = std::snprintf(key, sizeof key, "%u_", number);
  // Number, "_" and text are cut to 26 characters together, so 12345 leaves 20 for the text. A
  // 32-bit number and its "_" take at most 11, and the finished key of up to 27 bytes fits the 40.
  const int room = 26 - length;
  if (room <= 0 || body.GetLength() == 0) return 0;
  const std::uint32_t take = body.GetLength() < static_cast<std::uint32_t>(room)
                                 ? body.GetLength()
                                 : static_cast<std::uint32_t>(room);
  std::memcpy(key + length, body.GetBuffer(), take);
  length += static_cast<int>(take);
  key[length++] = '#';
  return t.FindText(index, ByteString(t.m_pAllocator, key, static_cast<std::uint32_t>(length)));
}

}  // namespace

std::uint32_t UsTableAccess::FindZipKey(const ByteString& text, std::uint32_t number) const {
  return FindNumberedKey(*this, UsTableRoles::kZipIndex, text, number);
}

std::uint32_t UsTableAccess::FindStreetKey(const ByteString& text, std::uint32_t number) const {
  return FindNumberedKey(*this, UsTableRoles::kStreetKeyIndex, text, number);
}

// The memcpy lets ids lie at unaligned addresses. Comparing twice avoids a difference, which would
// wrap for values far apart.
int CompareBigEndianU32(const void* a, const void* b) {
  std::uint32_t x, y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  const std::uint32_t u = IdValue(x), v = IdValue(y);
  return u < v ? -1 : u > v ? 1 : 0;
}

// Binary search in the entries from first up to but not including end, which must ascend by value.
// The result counts from first and not from the start of the list: with first = 2, a hit at index
// 5 returns 3.
std::int64_t FindBigEndianId(std::uint32_t value, const StoredId* list, std::int64_t first,
                             std::int64_t end) {
  if (end <= first) return -1;
  // The positions are signed so that high can fall below 0 when the value is smaller than the
  // first id, which ends the loop.
  std::int64_t low = first, high = end - 1;
  while (low <= high) {
    const std::int64_t middle = low + (high - low) / 2;
    const std::uint32_t probe = IdValue(list[middle]);
    if (probe == value) return middle - first;
    if (probe < value) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return -1;
}

// Both lists must ascend by value. The shorter is walked and the longer searched, which keeps the
// number of searches low. The target receives decoded values, ascending and without duplicates.
void IntersectIdLists(ZBRL::GrowableBuffer<std::uint32_t>& target, const StoredId* a,
                      std::uint64_t countA, const StoredId* b, std::uint64_t countB) {
  target.Clear();
  if (countA == 0 || countB == 0) return;
  const bool aShorter = countA <= countB;
  const StoredId* walk = aShorter ? a : b;
  const StoredId* other = aShorter ? b : a;
  const std::uint64_t walkCount = aShorter ? countA : countB;
  const std::int64_t otherCount = static_cast<std::int64_t>(aShorter ? countB : countA);
  std::int64_t from = 0;
  for (std::uint64_t i = 0; i < walkCount; ++i) {
    const std::uint32_t value = IdValue(walk[i]);
    // Equal neighbours count once; otherwise an id repeated in both lists would be added twice.
    if (i > 0 && value == IdValue(walk[i - 1])) continue;
    const std::int64_t at = FindBigEndianId(value, other, from, otherCount);
    if (at < 0) continue;
    // The hit is counted from the old start, so from lands just past it: from 2 and at 3 give 6.
    // Later values are larger and cannot lie before that point.
    from += at + 1;
    // Room for 50 is made at the first hit, so lists without a common id reserve nothing here.
    if (target.Count() == 0 && target.Capacity() < 50) target.Reserve(50);
    target.Append(&value);
  }
}

}  // namespace QV
