// RecordFilePair::LookupRange: the add-on and delivery-point range of a
// matched candidate in the record-file pair, and the range letter and
// number stored with it.
//
// Record file 2 ("USA5C125.MD") holds the key index (its first keyed
// index), the 16-byte key entries (table 16: id count at bytes 4-7, byte
// offset of the first id at 8-11) and the id table (table 11). Record file
// 1 ("USA5C124.MD") holds the range texts as lookup strings (slots in
// table 13, characters in table 10). A range text is AAAABBBBCCDDLNNNN:
// lowest and highest add-on, lowest and highest delivery point, range
// letter, range number.

#include <cstdint>
#include <string_view>

#include "usa/CassCheckTables.h"
#include "usa/LazyByteString.h"
#include "usa/checks/CheckDecimal.h"
#include "usa/checks/RecordFileReads.h"

namespace QV {

namespace {

constexpr int kEntryTable = 16;
constexpr int kSlotTable = 13;

// Footnotes for which a key without entry still takes the default range.
bool TakesDefaultWithoutKey(const ByteString& footnote) {
  const std::string_view text(footnote.GetLength() != 0 ? footnote.GetBuffer() : "",
                              footnote.GetLength());
  for (const char* code : {"F1", "U1", "G1", "BB", "CC", "N1"}) {
    if (text == code) return true;
  }
  return false;
}

void WriteDefaultRange(LazyByteString& letter, LazyByteString& number) {
  letter.SetCString("D");
  number.SetCString("0000");
}

// Characters [start, start + count) of the text; shorter or empty past its end.
ByteString Piece(ZBRL::Allocator* allocator, const ByteString& text, std::uint32_t start,
                 std::uint32_t count) {
  ByteString piece(allocator);
  if (start < text.GetLength()) piece.AssignSubstring(text, start, count);
  return piece;
}

bool InRange(std::int64_t low, std::int64_t value, std::int64_t high) {
  return low <= value && value <= high;
}

}  // namespace

bool RecordFilePair::LookupRange(ZBRL::Allocator* allocator, ContextCache* cache,
                                 const ByteString& zip, const ByteString& addOn,
                                 const ByteString& deliveryPoint, const ByteString& route,
                                 const ByteString& footnote, LazyByteString& rangeLetter,
                                 LazyByteString& rangeNumber) const {
  // ZIP, route and add-on, less the add-on's last digit: the add-ons of a
  // ten-block share one entry.
  ByteString key(allocator, zip);
  key.Append(route);
  key.Append(addOn);
  if (key.GetLength() != 0) key.Truncate(static_cast<std::int32_t>(key.GetLength()) - 1);
  const std::uint32_t entry = FindRecordEntry(*m_pSecond, cache, 0, key);
  if (entry == 0) {
    if (!TakesDefaultWithoutKey(footnote)) return false;
    WriteDefaultRange(rangeLetter, rangeNumber);
    return true;
  }
  const RecordIds ids = ReadRecordIds(*m_pSecond, cache, kEntryTable, entry);
  const std::int64_t addOnValue = CheckDecimal(addOn);
  const std::int64_t pointValue = CheckDecimal(deliveryPoint);
  // Every id is read through the id table's bounds check, so a damaged
  // count ends at the table's end with an AssertException.
  for (std::uint64_t i = 0; i < ids.count; ++i) {
    const ByteString text =
        ReadRecordText(allocator, *m_pFirst, cache, kSlotTable,
                       RecordIdAt(*m_pSecond, cache, ids, i), m_pFirst->GetTextEncoding());
    if (!InRange(CheckDecimal(Piece(allocator, text, 0, 4)), addOnValue,
                 CheckDecimal(Piece(allocator, text, 4, 4))) ||
        !InRange(CheckDecimal(Piece(allocator, text, 8, 2)), pointValue,
                 CheckDecimal(Piece(allocator, text, 10, 2)))) {
      continue;
    }
    rangeLetter.Set(Piece(allocator, text, 12, 1));
    rangeNumber.Set(Piece(allocator, text, 13, 4));
    return true;
  }
  WriteDefaultRange(rangeLetter, rangeNumber);
  return true;
}

}  // namespace QV
