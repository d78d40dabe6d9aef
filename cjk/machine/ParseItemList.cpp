// The token list of a CJK run.

#include "cjk/machine/ParseItemList.h"

#include <cstring>
#include <new>

namespace QV {
namespace {

// Keeps tokens as an array of counted handles together with an index derived from it: m_order
// holds the positions grouped by class, m_first where each group begins, and m_classBits which
// classes occur. Each operation that changes the array, or a class through the list, ends in
// Reindex, because the class queries read only the index. Reads outside the list give one shared
// empty token instead of null. The list owns one use of each handle it holds, taken over on
// insertion and given back on removal.
const CjkToken& EmptyToken() {
  static const CjkToken token(0, MatchInfo());
  return token;
}

const CjkTokenHandle kEmptyHandle{};

// Guards both the shift into the 64-bit m_classBits and the m_first lookup: only classes 0 to 38
// may reach them.
bool ValidClass(std::int32_t c) { return c >= 0 && c < ParseItemList::kClassCount; }

}  // namespace

ParseItemList::ParseItemList(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall, ReferencedTag)
    : m_longLived(longLived), m_perCall(perCall), m_bReferenced(1), m_usText(perCall) {}

ParseItemList::ParseItemList(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall)
    : m_longLived(longLived), m_perCall(perCall), m_usText(perCall) {
  ZBRL::Allocator* own = ZBRL::GetDefaultAllocator();
  void* storage = ZBRL::Allocate(own, sizeof(ParseItemList));
  // The tag picks the constructor that leaves m_hReferencedList null; the untagged one would build
  // lists without end.
  m_hReferencedList = new (storage) ParseItemList(longLived, perCall, ReferencedTag{});
}

ParseItemList::~ParseItemList() {
  // Runs while the referenced list still exists, since Clear empties that one as well.
  Clear();
  if (m_hReferencedList != nullptr) {
    m_hReferencedList->~ParseItemList();
    ZBRL::GetDefaultAllocator()->Free(m_hReferencedList, sizeof(ParseItemList));
    m_hReferencedList = nullptr;
  }
}

const CjkToken& ParseItemList::TokenAt(std::int32_t position) const {
  if (position < 0 || static_cast<std::uint64_t>(position) >= m_count) return EmptyToken();
  const CjkToken* token = m_tokens[position].token;
  return token != nullptr ? *token : EmptyToken();
}

const CjkTokenHandle& ParseItemList::HandleAt(std::int32_t position) const {
  if (position < 0 || static_cast<std::uint64_t>(position) >= m_count) return kEmptyHandle;
  return m_tokens[position];
}

bool ParseItemList::HasClass(std::int32_t c) const {
  return ValidClass(c) && (m_classBits >> c & 1u) != 0;
}

std::int32_t ParseItemList::IndexCount(std::int32_t c) const {
  return ValidClass(c) ? m_first[c + 1] - m_first[c] : 0;
}

const CjkToken& ParseItemList::LastOfClass(std::int32_t c) const {
  if (!HasClass(c)) return EmptyToken();
  const std::int32_t n = IndexCount(c);
  return n > 0 ? TokenAt(IndexAt(c, n - 1)) : EmptyToken();
}

const CjkToken& ParseItemList::FirstOfClass(std::int32_t c) const {
  if (!HasClass(c) || IndexCount(c) == 0) return EmptyToken();
  return TokenAt(IndexAt(c, 0));
}

std::int32_t ParseItemList::IndexAt(std::int32_t c, std::int32_t k) const {
  if (k < 0 || k >= IndexCount(c)) return -1;
  return m_order[m_first[c] + k];
}

CjkTokenHandle ParseItemList::GetHandle(std::int32_t index) const {
  if (index >= 0 && static_cast<std::uint64_t>(index) < m_count && m_tokens[index].token != nullptr) {
    return m_tokens[index].Share();
  }
  return CjkTokenHandle::MakeFrom(m_perCall, EmptyToken());
}

std::int32_t ParseItemList::FirstIndexAtOrBelowClass(std::int32_t k) const {
  // A k of 39 or more gives 0 too, the same answer as when nothing is found, so a result of 0 does
  // not prove that position 0 holds a token of a wanted class.
  if (k <= 0 || k >= kClassCount) return 0;
  if (HasClass(k)) return IndexCount(k) > 0 ? IndexAt(k, 0) : -1;
  for (std::int32_t c = k - 1; c >= 0; --c) {
    if (HasClass(c) && IndexCount(c) > 0 && IndexAt(c, 0) >= 0) return IndexAt(c, 0);
  }
  return 0;
}

std::int32_t ParseItemList::NextIndexOfClass(std::int32_t c, std::int32_t after) const {
  if (!HasClass(c)) return -1;
  for (std::int32_t k = 0; k < IndexCount(c); ++k) {
    const std::int32_t p = IndexAt(c, k);
    // Positions of a class ascend, so the first one past the limit is also the nearest.
    if (p > after) return p;
  }
  return -1;
}

const CjkToken& ParseItemList::TakeNextOfClass(std::int32_t c, ZBRL::IntArray& taken) const {
  if (!HasClass(c)) return EmptyToken();
  // With the class at positions 0, 2 and 5, an empty list of taken positions yields 2, the next
  // call 5, and a third the empty token.
  const std::int32_t last = taken.Count() == 0 ? 0 : taken[taken.Count() - 1];
  const std::int32_t next = NextIndexOfClass(c, last);
  if (next < 0) return EmptyToken();
  taken.Append(&next);
  return TokenAt(next);
}

void ParseItemList::RemoveLastOfClass(std::int32_t c) {
  if (!HasClass(c)) return;
  for (std::int32_t i = Count() - 1; i >= 0; --i) {
    if (TokenAt(i).GetTokenClass() == c) {
      RemoveAt(i);
      return;
    }
  }
}

void ParseItemList::Reserve(std::uint64_t n) {
  if (n <= m_capacity) return;
  // A request for 5 gives room for 6, one for 8 gives 10 and one for 100 gives 125, so appending
  // one by one does not reallocate each time.
  const std::uint64_t capacity = n <= 7 ? n + 1 : n * 5 / 4;
  auto* tokens = static_cast<CjkTokenHandle*>(
      ZBRL::Allocate(m_perCall, capacity * sizeof(CjkTokenHandle)));
  std::int32_t* order;
  try {
    order = static_cast<std::int32_t*>(ZBRL::Allocate(m_perCall, capacity * sizeof(std::int32_t)));
  } catch (...) {
    // The members are not touched until both blocks exist, so a failure here leaves the list as it
    // was.
    m_perCall->Free(tokens, capacity * sizeof(CjkTokenHandle));
    throw;
  }
  // The handles move as raw bytes and their counts stay the same, so the old block is freed
  // without releasing them. The contents of m_order are not carried over; the caller must run
  // Reindex before the index is read again.
  if (m_count != 0) std::memcpy(tokens, m_tokens, m_count * sizeof(CjkTokenHandle));
  if (m_tokens != nullptr) {
    m_perCall->Free(m_tokens, m_capacity * sizeof(CjkTokenHandle));
    m_perCall->Free(m_order, m_capacity * sizeof(std::int32_t));
  }
  m_tokens = tokens;
  m_order = order;
  m_capacity = capacity;
}

void ParseItemList::Append(CjkTokenHandle handle) {
  try {
    Reserve(m_count + 1);
  } catch (...) {
    // The handle's use already belongs to this call, so it has to be given back when there is no
    // room to store it.
    handle.Release();
    throw;
  }
  m_tokens[m_count++] = handle;
  Reindex();
}

void ParseItemList::AppendCopy(const CjkToken& token) {
  Append(CjkTokenHandle::MakeFrom(m_perCall, token));
}

void ParseItemList::InsertAt(CjkTokenHandle handle, std::int32_t position) {
  try {
    Reserve(m_count + 1);
  } catch (...) {
    handle.Release();
    throw;
  }
  const std::uint64_t p = position < 0 || static_cast<std::uint64_t>(position) > m_count
                              ? m_count
                              : static_cast<std::uint64_t>(position);
  if (p < m_count) {
    // The handle left behind in slot p is only a duplicate of the one now at p + 1, so it is
    // overwritten without a release.
    std::memmove(m_tokens + p + 1, m_tokens + p, (m_count - p) * sizeof(CjkTokenHandle));
  }
  m_tokens[p] = handle;
  ++m_count;
  Reindex();
}

void ParseItemList::InsertCopyAt(const CjkToken& token, std::int32_t position) {
  InsertAt(CjkTokenHandle::MakeFrom(m_perCall, token), position);
}

void ParseItemList::InsertNewTokenAt(std::int32_t tokenClass, std::int32_t position) {
  InsertAt(CjkTokenHandle::Make(m_perCall, tokenClass, MatchInfo()), position);
}

void ParseItemList::AppendWithText(const CjkToken& token, const UniString& text) {
  AppendWithClassAndText(token, token.GetTokenClass(), text);
}

void ParseItemList::AppendWithClassAndText(const CjkToken& token, std::int32_t tokenClass,
                                           const UniString& text) {
  CjkToken copy = CjkToken::CopyWithClass(token, tokenClass);
  // Changes a local copy, so neither the source token nor other holders of it see the new text or
  // class.
  copy.SetText(text);
  Append(CjkTokenHandle::MakeFrom(m_perCall, copy));
}

void ParseItemList::SetItemClass(std::int32_t position, std::int32_t tokenClass) {
  if (position < 0 || static_cast<std::uint64_t>(position) >= m_count) return;
  CjkToken* token = m_tokens[position].token;
  if (token == nullptr || token->GetTokenClass() == tokenClass) return;
  token->SetTokenClass(tokenClass);
  Reindex();
}

bool ParseItemList::RemoveClass(std::int32_t tokenClass) {
  // A class outside 0 to 38 has no bit in the index, so for such a value the tokens themselves
  // have to be searched.
  if (m_count == 0 || (ValidClass(tokenClass) && !HasClass(tokenClass))) return false;
  bool removed = false;
  // Goes from the end because RemoveAt moves later items down; going forward would skip the item
  // after each removed one.
  for (std::int32_t i = Count() - 1; i >= 0; --i) {
    // RemoveAt stands left of the || so that it still runs once removed is true.
    if (TokenAt(i).GetTokenClass() == tokenClass) removed = RemoveAt(i) || removed;
  }
  return removed;
}

bool ParseItemList::RemoveAt(std::int32_t position) {
  if (position < 0 || static_cast<std::uint64_t>(position) >= m_count) return false;
  m_tokens[position].Release();
  const std::uint64_t p = static_cast<std::uint64_t>(position);
  if (p + 1 < m_count) {
    std::memmove(m_tokens + p, m_tokens + p + 1, (m_count - p - 1) * sizeof(CjkTokenHandle));
  }
  --m_count;
  Reindex();
  return true;
}

void ParseItemList::Clear() {
  if (m_hReferencedList != nullptr) m_hReferencedList->Clear();
  m_bMark = 0;
  m_i32StartPosition = 0;
  for (std::uint64_t i = 0; i < m_count; ++i) m_tokens[i].Release();
  if (m_tokens != nullptr) {
    m_perCall->Free(m_tokens, m_capacity * sizeof(CjkTokenHandle));
    m_perCall->Free(m_order, m_capacity * sizeof(std::int32_t));
  }
  m_tokens = nullptr;
  m_order = nullptr;
  m_count = 0;
  m_capacity = 0;
  // With no items this only zeroes the class bits and m_first, and does not touch m_order, which
  // is null by now.
  Reindex();
}

// Counting sort of the positions by class: the index lists stay ascending.
void ParseItemList::Reindex() {
  std::int32_t counts[kClassCount] = {};
  m_classBits = 0;
  for (std::uint64_t i = 0; i < m_count; ++i) {
    const std::int32_t c = TokenAt(static_cast<std::int32_t>(i)).GetTokenClass();
    // A token with a class out of range stays reachable by position but appears in no class list.
    if (!ValidClass(c)) continue;
    ++counts[c];
    m_classBits |= std::uint64_t{1} << c;
  }
  m_first[0] = 0;
  // Running sums give the group borders. Classes 5, 2, 5 at positions 0 to 2 make m_first[2] 0,
  // m_first[3] to m_first[5] 1 and m_first[6] 3; m_order becomes 1, 0, 2, so IndexAt(5, 1) reads
  // m_order[2] and gives 2.
  for (std::int32_t c = 0; c < kClassCount; ++c) m_first[c + 1] = m_first[c] + counts[c];
  std::int32_t next[kClassCount];
  // The write cursors are a copy, as advancing m_first itself would destroy the borders.
  std::memcpy(next, m_first, sizeof next);
  for (std::uint64_t i = 0; i < m_count; ++i) {
    const std::int32_t c = TokenAt(static_cast<std::int32_t>(i)).GetTokenClass();
    if (ValidClass(c)) m_order[next[c]++] = static_cast<std::int32_t>(i);
  }
}

}  // namespace QV
