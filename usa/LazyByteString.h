// LazyByteString: the one-word text field of the US and CASS records.
//
// A field costs no allocation until the first non-empty value is written
// into it. Unset, its word holds the address of the allocator it will use,
// with bit 0 set, and it reads as SharedEmptyByteString(); set, it holds the
// address of its own ByteString, allocated from that allocator. A field
// never goes back to unset: emptying a set field keeps its ByteString (and
// buffer) until the field is destroyed. Copying copies the text into the
// destination's own ByteString; fields are never shared.
//
//     LazyByteString city(allocator);          // unset, reads as ""
//     city.SetCString("SPRINGFIELD");          // allocates its ByteString
//     city.Set(other);                         // reuses it
//     if (city.Get().GetLength() > 0) ...
//
// Writes of other ByteString operations go through Materialise() first;
// operations that only read or shorten are applied to a set field only.
//
// Failure: a refused block for the ByteString throws OutOfMemoryException
// before the field changes (it stays unset); a refused text buffer throws
// from ByteString with the field set and empty.
//
// Thread-safety: none; a field belongs to one request. The two shared empty
// strings are read-only and may be read by every thread.

#ifndef QV_USA_LAZYBYTESTRING_H
#define QV_USA_LAZYBYTESTRING_H

#include <cstdint>
#include <functional>

#include "base/Allocator.h"
#include "usa/ByteString.h"

namespace QV {

class UniString;

// The empty ByteString that every unset field reads as (on the default
// allocator, no buffer). Never written.
const ByteString& SharedEmptyByteString();
// The empty ByteString that keyed lookups pass as their empty second text.
const ByteString& EmptyByteStringArgument();

class LazyByteString {
 public:
  // LazyByteString::Init: unset on `allocator` (the default allocator when
  // null).
  explicit LazyByteString(ZBRL::Allocator* allocator) { Init(allocator); }
  // LazyByteString::Destroy.
  ~LazyByteString() { Destroy(); }

  LazyByteString(const LazyByteString&) = delete;
  LazyByteString& operator=(const LazyByteString&) = delete;

  void Init(ZBRL::Allocator* allocator);
  // Frees the field's ByteString (its heap buffer, then its block) and leaves
  // the field unset; nothing for an unset field.
  void Destroy() noexcept;

  bool IsSet() const { return (m_word & 1u) == 0; }
  // The allocator the field allocates from.
  ZBRL::Allocator* GetAllocator() const;
  // The field's ByteString when set, else SharedEmptyByteString().
  const ByteString& Get() const;
  // The field's own ByteString, allocated (empty) first when unset.
  ByteString& Materialise();

  // An empty source empties a set field and leaves an unset one unset;
  // otherwise the text is copied into the field's own ByteString.
  LazyByteString& Set(const ByteString& source);
  LazyByteString& SetFromLazy(const LazyByteString& source);
  // `text` must not be null.
  LazyByteString& SetCString(const char* text);
  // The UTF-16 text converted to 8 bits (units above 255 become blanks).
  LazyByteString& SetFromUniString(const UniString& source);
  // Appends such a text; an empty source changes nothing.
  LazyByteString& AppendUniString(const UniString& source);
  // The writers of the finishing steps: each materialises the field first,
  // also when what it adds is empty, so the field is set afterwards. A
  // refused allocation leaves the field unset.
  LazyByteString& AppendBlank();
  LazyByteString& Append(const ByteString& text);
  // An unset other field adds nothing.
  LazyByteString& AppendLazy(const LazyByteString& other);
  // The component separator "|".
  LazyByteString& SetSeparator();
  // ByteString::Trim and ByteString::KeepRight on a non-empty field only.
  LazyByteString& Trim();
  LazyByteString& KeepRight(std::int32_t n);

 private:
  using WriteFunction = std::function<void(ByteString&)>;
  // An empty value clears a set field; otherwise `write` runs on the
  // materialised ByteString.
  LazyByteString& WriteValue(bool empty, const WriteFunction& write);
  ByteString* Own() const { return reinterpret_cast<ByteString*>(m_word); }

  std::uintptr_t m_word;
};

static_assert(sizeof(LazyByteString) == sizeof(void*));

}  // namespace QV

#endif  // QV_USA_LAZYBYTESTRING_H
