// Hashed reference tables and supplementary values.

#include "refdata/HashedLookup.h"

#include "base/Exceptions.h"
#include "base/GrowableBuffer.h"
#include "refdata/ArrayView.h"

namespace QV {

namespace {

// Looks up keys in hashed tables and reads the values their records point to. A key gives a record
// number, with 0 for not found; that number picks a 12-byte record in the descriptor's own table,
// whose length and offset locate the bytes in the shared value area. The header's charset byte
// decides how those bytes are decoded.
constexpr int kValueAreaTable = 21;
constexpr int kFirstRecordTable = 23;
constexpr int kDescriptorWithoutValues = 1;

}  // namespace

std::uint32_t HashedLookup(const KeyIndex& descriptor, ContextCache* cache,
                           const std::uint8_t* key, std::uint64_t n) {
  if (n == 0 || key == nullptr) return 0;
  return descriptor.Find(cache, key, n);
}

CharsetCode SupplementaryValueCharset(const GeoFileHeader& header) {
  return header.valueCharset == 0 ? 4 : 9;
}

// No range check here: ReadSupplementaryValue tests the descriptor before it asks for the table.
// Descriptor 2 gives table 25.
int SupplementaryRecordTable(int descriptor) { return kFirstRecordTable + descriptor; }

UniString ReadSupplementaryValue(const GeoDatabaseFile& file, ContextCache* cache,
                                 int descriptor, std::uint32_t record,
                                 ZBRL::Allocator* allocator) {
  // Descriptor 1 is refused because its table 24 holds 8-byte records, which the 12-byte view
  // below would misread.
  if (descriptor < 0 || descriptor >= GeoDatabaseFile::kIndexCount ||
      descriptor == kDescriptorWithoutValues) {
    throw ZBRL::Exception::AssertException("false");
  }
  const RecordBytes<12> r = file.View<RecordBytes<12>>(SupplementaryRecordTable(descriptor))
                                .GetElement(cache, record);
  const std::uint32_t length = r.U32(4);
  const std::uint32_t offset = r.U32(8);
  const CharsetCode charset = SupplementaryValueCharset(file.Header());
  // An empty value returns before its offset is looked at.
  if (length == 0) return UniString::ConstructFromCountedText(allocator, "", 0, charset);

  const ArrayView<std::uint8_t> values = file.View<std::uint8_t>(kValueAreaTable);
  // Only the first byte is tested here: in an area of 100 bytes starting at 0, offset 99 passes
  // and 100 fails. Whether the whole length fits is a separate check.
  if (offset - values.GetStartIndex() >= values.GetNumberOfElements() ||
      offset < values.GetStartIndex()) {
    throw ZBRL::Exception::AssertException("kstIndex - m_kstStartIndex < m_kstArraySize");
  }
  if (length <= kShortValueBytes) {
    std::uint8_t buffer[kShortValueBytes];
    values.GetRange(cache, offset, length, buffer);
    return UniString::ConstructFromCountedText(allocator, reinterpret_cast<const char*>(buffer),
                                               length, charset);
  }
  // Checked before the buffer is taken, so that a damaged length asks for
  // no memory.
  values.CheckRange(offset, length);
  ZBRL::GrowableBuffer<std::uint8_t> buffer(allocator, 0);
  buffer.ReserveExactly(length);
  // Written straight into the reserved storage without setting the buffer's count, so `length` is
  // passed on separately.
  values.GetRange(cache, offset, length, buffer.Items());
  return UniString::ConstructFromCountedText(allocator, reinterpret_cast<const char*>(buffer.Items()),
                                             length, charset);
}

}  // namespace QV
