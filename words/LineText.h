// LineText: the growable 8-bit working text of the line splitter.
//
// Texts of up to 127 bytes stay in a buffer inside the object; longer ones
// move to a block of the given allocator. The text is always followed by a
// NUL byte (C string), and the front can be dropped without moving bytes.
//
//     LineText w(allocator);
//     w.Assign("12 HIGH ST");
//     w.Prepend("NEW ");          // "NEW 12 HIGH ST"
//     std::string_view v = w.View();
//
// A refused allocation throws OutOfMemoryException; the text is unchanged.
// Thread-safety: one owner, one thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Allocator.h"

namespace QV {

class LineText {
 public:
  explicit LineText(ZBRL::Allocator* allocator);
  ~LineText();
  LineText(const LineText&) = delete;
  LineText& operator=(const LineText&) = delete;

  std::string_view View() const { return {m_text, m_length}; }
  const char* CStr() const { return m_text; }
  std::uint32_t Length() const { return m_length; }
  bool IsEmpty() const { return m_length == 0; }

  void Clear();
  void Assign(std::string_view bytes);
  void Append(std::string_view bytes);
  void Prepend(std::string_view bytes);
  // Appends a blank first when the text is not empty.
  void AppendWord(std::string_view word);
  // An emptied buffer of at least n + 1 bytes for a writer that fills the
  // text itself and ends it with a NUL byte; SetLengthFromNul then takes the
  // bytes before the first NUL (at most n) as the text.
  char* PrepareForWrite(std::uint64_t n);
  void SetLengthFromNul(std::uint64_t n);
  void DropFront(std::uint32_t n);
  void DropBack(std::uint32_t n);

 private:
  // Room for `n` bytes of text (and the NUL) from the start of the buffer.
  void Reserve(std::uint64_t n);

  static constexpr std::uint32_t kInline = 128;
  ZBRL::Allocator* m_allocator;
  char* m_buffer;
  std::uint32_t m_capacity;
  char* m_text;
  std::uint32_t m_length = 0;
  char m_inline[kInline];
};

}  // namespace QV
