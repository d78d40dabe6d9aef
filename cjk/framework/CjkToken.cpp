// CJK tokens and their counted handles.

#include "cjk/framework/CjkToken.h"

#include <memory>
#include <new>

namespace QV {
namespace {

// Each constructor gets its allocator through here, directly or by delegation, so m_allocator
// holds the default one when the caller passes null.
ZBRL::Allocator* OrDefault(ZBRL::Allocator* a) {
  return a != nullptr ? a : ZBRL::GetDefaultAllocator();
}

void TrimIf(UniString& s, bool trim) {
  if (trim) s.TrimIfSpaced();
}

}  // namespace

CjkToken::CjkToken(ZBRL::Allocator* allocator, std::int32_t tokenClass, const MatchInfo& info)
    : m_allocator(OrDefault(allocator)),
      m_class(tokenClass),
      m_text(m_allocator),
      m_secondText(m_allocator),
      m_info(info) {}

// The array is shared, not duplicated: Share adds a use that this copy's destructor gives back.
CjkToken::CjkToken(ZBRL::Allocator* allocator, const CjkToken& s)
    : m_allocator(OrDefault(allocator)),
      m_class(s.m_class),
      m_assigned(s.m_assigned),
      m_spare(s.m_spare),
      m_mark(s.m_mark),
      m_split(s.m_split),
      m_chome(0),
      m_text(m_allocator, s.m_text),
      m_secondText(m_allocator, s.m_secondText),
      m_array(s.m_array.Share()),
      m_fourth(s.m_fourth),
      m_info(s.m_info) {}

// The delegated constructor clears the chome flag, so it is put back afterwards.
CjkToken::CjkToken(const CjkToken& s) : CjkToken(s.m_allocator, s) { m_chome = s.m_chome; }

// Only the class differs from the source; the assigned class and the flags, chome included, come
// along.
CjkToken CjkToken::CopyWithClass(const CjkToken& source, std::int32_t tokenClass) {
  CjkToken copy(source);
  copy.m_class = tokenClass;
  return copy;
}

CjkToken::~CjkToken() { m_array.Release(); }

// The token keeps its own allocator; only the contents are taken over.
CjkToken& CjkToken::Assign(const CjkToken& s) {
  if (&s == this) return *this;
  m_class = s.m_class;
  m_assigned = s.m_assigned;
  m_spare = s.m_spare;
  m_mark = s.m_mark;
  m_split = s.m_split;
  m_chome = s.m_chome;
  m_text.AssignOrClear(s.m_text);
  m_secondText.AssignOrClear(s.m_secondText);
  // When both tokens already hold the same array, each has its own counted use and nothing needs
  // to change. Otherwise the old use is dropped before the new one is taken.
  if (s.m_array.array != m_array.array || s.m_array.count != m_array.count) {
    m_array.Release();
    m_array = s.m_array.Share();
  }
  m_fourth = s.m_fourth;
  m_info = s.m_info;
  return *this;
}

// The clone's texts are built on this token's allocator, whichever allocator supplied `storage`.
void* CjkToken::CloneInto(void* storage) const {
  if (storage != nullptr) new (storage) CjkToken(m_allocator, *this);
  return storage;
}

bool CjkToken::SetAssignedClass(std::int32_t tokenClass) {
  if (!HasClass()) return false;
  m_assigned = tokenClass;
  return true;
}

MatchInfo& CjkToken::SyncMatchLength() {
  Sync();
  return m_info;
}

// No use is added here, so the caller must hand over one it owns and not release it again. The old
// use goes first, so a handle to the same array needs a use of its own.
void CjkToken::SetSharedArray(SharedWordArrayHandle handle) {
  m_array.Release();
  m_array = handle;
}

// For a text of 5 characters, -1 gives 0, 3 stays 3 and 9 gives 5.
std::int32_t CjkToken::Clamp(std::int32_t n) const {
  const auto length = static_cast<std::int32_t>(m_text.GetCharLength());
  return n < 0 ? 0 : n > length ? length : n;
}

bool CjkToken::SetText(const UniString& text) {
  if (!HasClass()) return false;
  if (&text != &m_text) m_text.AssignOrClear(text);
  return true;
}

// Trimming touches only the moved piece, while the cut still counts all k characters, so what is
// trimmed off ends up in neither token.
bool CjkToken::MoveHeadTo(CjkToken& other, std::int32_t n, bool trim) {
  if (!HasClass() || !other.HasClass()) return false;
  const std::int32_t k = Clamp(n);
  UniString head = UniString::ConstructLeft(m_text, k);
  TrimIf(head, trim);
  if (k == 0) head = UniString(m_allocator);
  if (!head.IsEmpty()) other.m_text.Append(head);
  m_text.KeepRight(static_cast<std::int32_t>(m_text.GetCharLength()) - k);
  Sync();
  other.Sync();
  return true;
}

bool CjkToken::MoveTailTo(CjkToken& other, std::int32_t n, bool trim) {
  if (!HasClass() || !other.HasClass()) return false;
  const std::int32_t k = Clamp(n);
  const auto length = static_cast<std::int32_t>(m_text.GetCharLength());
  // The tail is copied out before the text is cut. With 5 characters and n = 2 it is the last 3;
  // with n = 9, k is 5 and the tail is empty.
  UniString tail = UniString::ConstructRight(m_text, length - k);
  if (k == length) tail = UniString(m_allocator);
  TrimIf(tail, trim);
  if (!tail.IsEmpty()) other.m_text.Append(tail);
  if (k == 0) {
    m_text.AssignOrClear(UniString(m_allocator));
  } else {
    m_text.Truncate(k);
  }
  Sync();
  other.Sync();
  return true;
}

// With "ABCDE", n = 2 and "XY" in `other`, `other` becomes "ABXY" and this text "CDE".
bool CjkToken::MoveLeadingToFront(CjkToken& other, std::int32_t n, bool trim) {
  if (!HasClass() || !other.HasClass()) return false;
  const std::int32_t k = Clamp(n);
  UniString head = k == 0 ? UniString(m_allocator) : UniString::ConstructLeft(m_text, k);
  TrimIf(head, trim);
  if (!head.IsEmpty()) other.m_text.PrependN(head, -1);
  m_text.KeepRight(static_cast<std::int32_t>(m_text.GetCharLength()) - k);
  Sync();
  other.Sync();
  return true;
}

bool CjkToken::SplitHead(std::int32_t n, UniString& out) {
  if (!HasClass()) return false;
  const std::int32_t k = Clamp(n);
  out.AssignOrClear(k == 0 ? UniString(m_allocator) : UniString::ConstructLeft(m_text, k));
  m_text.KeepRight(static_cast<std::int32_t>(m_text.GetCharLength()) - k);
  Sync();
  return true;
}

// A negative n moves the whole text into `out`; an n at or past the end leaves `out` empty and the
// text as it was.
bool CjkToken::SplitTail(std::int32_t n, UniString& out) {
  if (!HasClass()) return false;
  const std::int32_t k = Clamp(n);
  const auto length = static_cast<std::int32_t>(m_text.GetCharLength());
  out.AssignOrClear(k == length ? UniString(m_allocator)
                                : UniString::ConstructRight(m_text, length - k));
  if (k == 0) {
    m_text.AssignOrClear(UniString(m_allocator));
  } else {
    m_text.Truncate(k);
  }
  Sync();
  return true;
}

bool CjkToken::CopySubText(std::int32_t start, std::int32_t n, UniString& out) const {
  if (!HasClass()) return false;
  // Only the start is clamped here; a count running past the end is left to ConstructSubstring.
  // From "ABCDE", start 4 and n = 3 give "E".
  const std::int32_t from = Clamp(start);
  const std::int32_t count = n < 0 ? 0 : n;
  out.AssignOrClear(count == 0 ? UniString(m_allocator)
                               : UniString::ConstructSubstring(m_text, from, count));
  return true;
}

bool CjkToken::MoveAllTo(CjkToken& other) { return MoveAllToTrimmed(other, false); }

bool CjkToken::MoveAllToTrimmed(CjkToken& other, bool trim) {
  if (!HasClass() || !other.HasClass()) return false;
  // Trims this token's own text in place, which is harmless to the result because the text is
  // emptied below.
  TrimIf(m_text, trim);
  if (!m_text.IsEmpty()) other.m_text.Append(m_text);
  m_text.Release();
  Sync();
  other.Sync();
  return true;
}

bool CjkToken::TruncateText(std::int32_t n) {
  if (!HasClass()) return false;
  // Unlike the other cuts, n is not clamped: for 5 characters 0 to 4 are accepted and 5 is
  // refused. The sign is tested first because a negative n would turn into a huge unsigned value.
  if (n < 0 || static_cast<std::uint32_t>(n) >= m_text.GetCharLength()) return false;
  m_text.Truncate(n);
  Sync();
  return true;
}

// ---- CjkTokenHandle ----

namespace {

// Allocates the count, then the token's storage, then lets `build` construct in it; a failure at
// either later step frees what was taken before and rethrows. The handle keeps `allocator` and
// `size` for the final Free, so `allocator` must not be null.
template <class Build>
CjkTokenHandle MakeHandle(ZBRL::Allocator* allocator, std::uint64_t size, Build build) {
  auto* count = static_cast<std::int32_t*>(ZBRL::Allocate(allocator, sizeof(std::int32_t)));
  void* storage;
  CjkToken* token;
  try {
    storage = ZBRL::Allocate(allocator, size);
  } catch (...) {
    allocator->Free(count, sizeof(std::int32_t));
    throw;
  }
  try {
    token = build(storage);
  } catch (...) {
    allocator->Free(storage, size);
    allocator->Free(count, sizeof(std::int32_t));
    throw;
  }
  *count = 1;
  return CjkTokenHandle{allocator, token, size, count};
}

}  // namespace

CjkTokenHandle CjkTokenHandle::Make(ZBRL::Allocator* allocator, std::int32_t tokenClass,
                                    const MatchInfo& info) {
  return MakeHandle(allocator, sizeof(CjkToken), [&](void* storage) {
    return new (storage) CjkToken(allocator, tokenClass, info);
  });
}

CjkTokenHandle CjkTokenHandle::MakeFrom(ZBRL::Allocator* allocator, const CjkToken& token) {
  // GetSize and CloneInto are virtual, so a derived token is copied whole, provided it overrides
  // both. The cast from void* needs the CjkToken base to sit at the start of the object.
  return MakeHandle(allocator, token.GetSize(), [&](void* storage) {
    return static_cast<CjkToken*>(token.CloneInto(storage));
  });
}

void CjkTokenHandle::Release() {
  // The handle is emptied before anything is destroyed, so releasing it a second time does
  // nothing. A plain copy of a handle adds no use; only Share does.
  const CjkTokenHandle held = *this;
  *this = CjkTokenHandle();
  if (held.count == nullptr) return;
  if (--*held.count > 0) return;
  if (held.token != nullptr) {
    // The destructor is virtual, so a derived token is destroyed in full, and its shared array use
    // released, before the storage goes back with the size it was allocated with.
    std::destroy_at(held.token);
    held.allocator->Free(held.token, held.tokenSize);
  }
  held.allocator->Free(held.count, sizeof(std::int32_t));
}

}  // namespace QV
