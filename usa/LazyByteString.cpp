// LazyByteString: the field operations and the two shared empty strings.
#include "usa/LazyByteString.h"

#include <new>

#include "text/UniString.h"

namespace QV {

// Implements a text field that packs either an allocator address or a ByteString address into one
// word, told apart by bit 0. Reads go through Get, which substitutes a shared empty string; writes
// reach the ByteString through Materialise, directly or by way of WriteValue, which avoids an
// allocation for empty values. The writers return the field itself, so calls can be chained.
const ByteString& EmptyByteStringArgument() {
  // Built on first use (no order between source files to rely on); it holds
  // no buffer, so its destruction at exit frees nothing.
  static const ByteString empty(nullptr);
  return empty;
}

const ByteString& SharedEmptyByteString() {
  static const ByteString empty(nullptr);
  return empty;
}

// Overwrites the word without freeing anything, so it must not be called on a set field.
void LazyByteString::Init(ZBRL::Allocator* allocator) {
  if (allocator == nullptr) allocator = ZBRL::GetDefaultAllocator();
  // The tag relies on allocator and ByteString addresses being even.
  m_word = reinterpret_cast<std::uintptr_t>(allocator) | 1u;
}

ZBRL::Allocator* LazyByteString::GetAllocator() const {
  if (IsSet()) return Own()->GetAllocator();
  return reinterpret_cast<ZBRL::Allocator*>(m_word & ~static_cast<std::uintptr_t>(1));
}

void LazyByteString::Destroy() noexcept {
  if (!IsSet()) return;
  ByteString* own = Own();
  // Fetched before the destructor runs, because a set field keeps its allocator only inside the
  // ByteString.
  ZBRL::Allocator* allocator = own->GetAllocator();
  own->~ByteString();
  allocator->Free(own, sizeof(ByteString));
  // The same allocator goes back into the word, so the field can be written or destroyed again.
  Init(allocator);
}

const ByteString& LazyByteString::Get() const {
  return IsSet() ? *Own() : SharedEmptyByteString();
}

ByteString& LazyByteString::Materialise() {
  if (IsSet()) return *Own();
  ZBRL::Allocator* allocator = GetAllocator();
  // Allocate throws before the field changes.
  void* block = ZBRL::Allocate(allocator, sizeof(ByteString));
  ByteString* own = new (block) ByteString(allocator);
  // Stored last, once the ByteString is constructed; from here IsSet answers true.
  m_word = reinterpret_cast<std::uintptr_t>(own);
  return *own;
}

LazyByteString& LazyByteString::WriteValue(bool empty, const WriteFunction& write) {
  if (empty) {
    // An empty value empties a set field; an unset one stays unset.
    if (IsSet()) Own()->Clear();
  } else {
    write(Materialise());
  }
  return *this;
}

LazyByteString& LazyByteString::Set(const ByteString& source) {
  return WriteValue(source.GetLength() == 0, [&](ByteString& own) { own.Assign(source); });
}

LazyByteString& LazyByteString::SetFromLazy(const LazyByteString& source) {
  // An unset source reads as the shared empty string, so it empties this field like any empty
  // text.
  return Set(source.Get());
}

LazyByteString& LazyByteString::SetCString(const char* text) {
  return WriteValue(text[0] == '\0', [&](ByteString& own) { own.AssignCString(text); });
}

LazyByteString& LazyByteString::SetFromUniString(const UniString& source) {
  return WriteValue(source.GetUnitLength() == 0,
                    [&](ByteString& own) { own.AssignUniString(source); });
}

LazyByteString& LazyByteString::AppendUniString(const UniString& source) {
  // Returns before Materialise, unlike Append, so an unset field stays unset.
  if (source.GetUnitLength() == 0) return *this;
  Materialise().AppendUniString(source);
  return *this;
}

LazyByteString& LazyByteString::Trim() {
  if (IsSet() && Own()->GetLength() > 0) Own()->Trim();
  return *this;
}

LazyByteString& LazyByteString::KeepRight(std::int32_t n) {
  if (IsSet() && Own()->GetLength() > 0) Own()->KeepRight(n);
  return *this;
}

LazyByteString& LazyByteString::AppendBlank() {
  Materialise().AppendChar(' ');
  return *this;
}

LazyByteString& LazyByteString::Append(const ByteString& text) {
  Materialise().Append(text);
  return *this;
}

LazyByteString& LazyByteString::AppendLazy(const LazyByteString& other) {
  // Materialised before other is examined, so the field becomes set even when nothing is appended.
  ByteString& target = Materialise();
  if (other.IsSet()) target.Append(other.Get());
  return *this;
}

LazyByteString& LazyByteString::SetSeparator() {
  // Replaces earlier text rather than adding to it.
  Materialise().AssignCString("|");
  return *this;
}

}  // namespace QV
