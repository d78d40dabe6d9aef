// ArrayView: the packed-value reader.

#include "refdata/ArrayView.h"

#include <limits>

namespace QV {

// Multiplies the value number by the width to get a byte position, checks that the whole value
// lies in the view, and decodes it big-endian from memory or through ReadDatabaseBlock.
std::uint32_t ReadValue(ContextCache* cache, const ByteView& view, std::uint64_t index,
                        std::uint32_t width) {
  const std::uint64_t start = view.GetStartIndex();
  const std::uint64_t w = width == 0 ? 1 : width;
  // Without this test index * w could wrap to a small position that passes the checks below.
  if (index > std::numeric_limits<std::uint64_t>::max() / w) {
    throw ZBRL::Exception::AssertException("kstIndex - m_kstStartIndex < m_kstArraySize");
  }
  const std::uint64_t p = index * w;
  if (p < start) throw ZBRL::Exception::AssertException("kstIndex >= m_kstStartIndex");
  // With 10 bytes from start 0, width 4 and index 2 give d = 8 and fail, as 2 bytes remain.
  const std::uint64_t d = p - start;
  // The whole value lies inside the table.
  if (d >= view.GetNumberOfElements() || view.GetNumberOfElements() - d < w) {
    throw ZBRL::Exception::AssertException("kstIndex - m_kstStartIndex < m_kstArraySize");
  }
  // Comes before the read because local holds only 4 bytes.
  if (width != 1 && width != 2 && width != 4) throw ZBRL::Exception::AssertException("false");
  const std::uint8_t* bytes;
  std::uint8_t local[4];
  if (view.GetInMemory() != nullptr) {
    bytes = view.GetInMemory() + d;
  } else {
    bytes = ReadDatabaseBlock(view.GetFile(), cache, view.GetBaseOffset() + d, local, width);
  }
  if (width == 1) return bytes[0];
  if (width == 2) return LoadU16BE(bytes);
  return LoadU32BE(bytes);
}

}  // namespace QV
