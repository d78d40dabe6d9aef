// The token look-ups the Hong Kong checks share: the start position of the
// active list and the first or last token of a class at or after it, by
// the list's class index; and HeldTokens, which keeps tokens alive while a
// step removes items from the list.
//
// Every look-up answers the list's empty token (no class) when nothing
// fits, so the checks can give it a class or move the position to it
// without a test: both do nothing for a token without a class.
//
// Thread-safety: one check, one thread.

#ifndef QV_CJK_CHECKS_HONGKONGTOKENS_H
#define QV_CJK_CHECKS_HONGKONGTOKENS_H

#include <cstdint>

#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/framework/CjkToken.h"
#include "cjk/machine/ParseItemList.h"

namespace QV::HongKongTokens {

// A referenced list's start position; 0 for a main list.
inline std::int32_t StartOf(const ParseItemList& list) {
  return list.IsReferenced() ? list.GetStartPosition() : 0;
}

// The item index of the class index entry k when it names an item of the
// list; -1 otherwise.
inline std::int32_t EntryIndex(const ParseItemList& list, std::int32_t c, std::int32_t k) {
  if (!list.HasClass(c) || k < 0 || k >= list.IndexCount(c)) return -1;
  const std::int32_t i = list.IndexAt(c, k);
  return i >= 0 && i < list.Count() ? i : -1;
}

// The item index of the last token of the class when it is at least s; -1
// otherwise.
inline std::int32_t LastIndexFrom(const ParseItemList& list, std::int32_t c, std::int32_t s) {
  const std::int32_t i = EntryIndex(list, c, list.IndexCount(c) - 1);
  return i >= s ? i : -1;
}

// The item index of the first token of the class at or after s; -1 when
// none.
inline std::int32_t FirstIndexFrom(const ParseItemList& list, std::int32_t c, std::int32_t s) {
  for (std::int32_t k = 0; k < list.IndexCount(c); ++k) {
    const std::int32_t i = EntryIndex(list, c, k);
    if (i >= s && i >= 0) return i;
  }
  return -1;
}

// The token of an item index, writable (tokens are shared objects the
// checks give classes to); the empty token for -1.
inline CjkToken& TokenOf(const ParseItemList& list, std::int32_t index) {
  return const_cast<CjkToken&>(list.TokenAt(index));
}

inline CjkToken& LastFrom(const ParseItemList& list, std::int32_t c, std::int32_t s) {
  return TokenOf(list, LastIndexFrom(list, c, s));
}
inline CjkToken& FirstFrom(const ParseItemList& list, std::int32_t c, std::int32_t s) {
  return TokenOf(list, FirstIndexFrom(list, c, s));
}

// The same text (UTF-16 units); false unless both tokens have a class.
inline bool SameTokenText(const CjkToken& a, const CjkToken& b) {
  return a.HasClass() && b.HasClass() && CheckText::SameText(a.GetText(), b.GetText());
}

// Holds a use of each token it is given that the list holds, so that the
// token outlives its removal from the list; released at destruction.
class HeldTokens {
 public:
  static constexpr int kMax = 8;
  explicit HeldTokens(const ParseItemList& list) : m_list(list) {}
  HeldTokens(const HeldTokens&) = delete;
  HeldTokens& operator=(const HeldTokens&) = delete;
  ~HeldTokens() {
    for (int i = 0; i < m_count; ++i) m_handles[i].Release();
  }
  void Hold(const CjkToken& token) {
    if (!token.HasClass() || m_count == kMax) return;
    for (std::int32_t i = 0; i < m_list.Count(); ++i) {
      if (m_list.HandleAt(i).token == &token) {
        m_handles[m_count++] = m_list.GetHandle(i);
        return;
      }
    }
  }

 private:
  const ParseItemList& m_list;
  CjkTokenHandle m_handles[kMax];
  int m_count = 0;
};

}  // namespace QV::HongKongTokens

#endif  // QV_CJK_CHECKS_HONGKONGTOKENS_H
