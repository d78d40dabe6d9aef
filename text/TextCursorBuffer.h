// TextCursorBuffer: a growable buffer of UTF-16 units with four cursors into
// it (position, limit, mark A, mark B). A writer reserves room after its
// position and then stores units; the cursors are kept as unit offsets from
// the start, so they stay valid when the storage moves.
//
// Owned by one thread.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"

namespace QV {

class TextCursorBuffer {
 public:
  // Empty storage from `allocator`, grown by the growth rule of `growthMode`.
  explicit TextCursorBuffer(ZBRL::Allocator* allocator, std::int32_t growthMode = 1)
      : m_units(allocator, growthMode) {}

  TextCursorBuffer(const TextCursorBuffer&) = delete;
  TextCursorBuffer& operator=(const TextCursorBuffer&) = delete;

  // Moves the position forward by n units: 0. When the new position would
  // reach or pass the end of the units in use, 201 and the position stays.
  int Advance(std::uint64_t n);

  // The first unit; *byteSize receives the size in bytes of the units in use.
  const char16_t* GetData(std::uint64_t* byteSize) const;

  // True when position, limit, mark B and mark A all lie before the end of
  // the units in use.
  bool CursorsValid() const;

  // Makes n units in use when fewer are (the storage grows when its capacity
  // is below n); the cursors keep their offsets. Returns mark A.
  char16_t* Grow(std::uint64_t n);

  // Makes room for n units from unit offset `at`: the units in use become at
  // least at + n (growing as Grow does). An offset or count whose sum does
  // not fit in 64 bits throws OutOfMemoryException.
  void EnsureRoomAt(std::uint64_t at, std::uint64_t n);

  char16_t* Begin() { return m_units.Items(); }
  std::uint64_t Count() const { return m_units.Count(); }

  // Cursor offsets in units from the start. Setting one does not check it:
  // CursorsValid tells whether all lie inside the units in use.
  std::uint64_t Position() const { return m_position; }
  std::uint64_t Limit() const { return m_limit; }
  std::uint64_t MarkA() const { return m_markA; }
  std::uint64_t MarkB() const { return m_markB; }
  void SetPosition(std::uint64_t offset) { m_position = offset; }
  void SetLimit(std::uint64_t offset) { m_limit = offset; }
  void SetMarkA(std::uint64_t offset) { m_markA = offset; }
  void SetMarkB(std::uint64_t offset) { m_markB = offset; }

 private:
  ZBRL::GrowableBuffer<char16_t> m_units;
  std::uint64_t m_position = 0;
  std::uint64_t m_limit = 0;
  std::uint64_t m_markA = 0;
  std::uint64_t m_markB = 0;
};

}  // namespace QV
