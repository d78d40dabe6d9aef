/*
 * Growth raises the count of units in use and leaves the cursors alone; the cursor checks compare
 * offsets with that count.
 */
#include "text/TextCursorBuffer.h"

#include <limits>

#include "base/Exceptions.h"

namespace QV {

int TextCursorBuffer::Advance(std::uint64_t n) {
  const std::uint64_t count = m_units.Count();
  // Subtracting cannot wrap after the first test, while m_position + n could: with 10 units and
  // position 7, n = 2 passes, n = 3 gives 201.
  if (m_position >= count || n >= count - m_position) return 201;
  m_position += n;
  return 0;
}

const char16_t* TextCursorBuffer::GetData(std::uint64_t* byteSize) const {
  if (byteSize != nullptr) *byteSize = m_units.Count() * sizeof(char16_t);
  return m_units.Items();
}

bool TextCursorBuffer::CursorsValid() const {
  const std::uint64_t count = m_units.Count();
  return m_position < count && m_limit < count && m_markB < count && m_markA < count;
}

char16_t* TextCursorBuffer::Grow(std::uint64_t n) {
  if (m_units.Count() < n) {
    m_units.Reserve(n);
    m_units.SetCount(n);
  }
  // Items is read after Reserve, which may move the storage.
  return m_units.Items() + m_markA;
}

void TextCursorBuffer::EnsureRoomAt(std::uint64_t at, std::uint64_t n) {
  // A wrapped at + n would look small, and Grow would add nothing.
  if (n > std::numeric_limits<std::uint64_t>::max() - at)
    throw ZBRL::Exception::OutOfMemoryException(m_units.GetAllocator()->GetName(),
                                                std::numeric_limits<std::uint64_t>::max());
  Grow(at + n);
}

}  // namespace QV
