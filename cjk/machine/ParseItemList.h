// ParseItemList: the tokens of one CJK run, which the element scans fill
// and the matchers, the token strategy engine and the check handlers read:
// the tokens by position (an empty token, of no class, for any position
// outside the list), a bit per token class present, and per class the
// positions of its tokens in ascending order.
//
// Stand-in: the Chinese, Hong Kong, Macanese and Korean check handlers
// replace this with their parse-item list (referred-to lists, the list's
// own text and scan start); the token list the machine reads, the class
// walks and the appends with texts are here.
//
//     ParseItemList tokens(longLived, perCall);
//     tokens.Append(CjkTokenHandle::Make(perCall, TOKEN_CLASS_PC, info));
//     tokens.HasClass(TOKEN_CLASS_PC);          // true
//     tokens.IndexAt(TOKEN_CLASS_PC, 0);        // 0
//     tokens.RemoveAt(0);
//
// Thread-safety: belongs to one processor.

#ifndef QV_CJK_MACHINE_PARSEITEMLIST_H
#define QV_CJK_MACHINE_PARSEITEMLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/CjkToken.h"
#include "cjk/framework/IntArray.h"

namespace QV {

class ParseItemList {
 public:
  static constexpr std::int32_t kClassCount = 39;

  ParseItemList(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall)
      : m_longLived(longLived), m_perCall(perCall) {}
  ~ParseItemList() { Clear(); }
  ParseItemList(const ParseItemList&) = delete;
  ParseItemList& operator=(const ParseItemList&) = delete;

  // The allocator of the tokens and of the machine record's text.
  ZBRL::Allocator* GetAllocator() const { return m_perCall; }
  ZBRL::Allocator* GetLongLivedAllocator() const { return m_longLived; }

  // The list the scans and matchers work on (no referred-to list yet).
  ParseItemList& GetActive() { return *this; }

  std::int32_t Count() const { return static_cast<std::int32_t>(m_count); }
  // The token at `position`; the empty token outside the list.
  const CjkToken& TokenAt(std::int32_t position) const;
  const CjkTokenHandle& HandleAt(std::int32_t position) const;
  bool HasClass(std::int32_t tokenClass) const;
  // The positions of the class's tokens, ascending.
  std::int32_t IndexCount(std::int32_t tokenClass) const;
  std::int32_t IndexAt(std::int32_t tokenClass, std::int32_t k) const;

  // A counted copy of the item's handle; outside the list a new handle of
  // count 1 on a copy of the empty token (never an empty handle).
  CjkTokenHandle GetItemHandle(std::int32_t index) const;
  // The first position of the class greater than `after`; -1 when none.
  std::int32_t NextIndexOfClass(std::int32_t tokenClass, std::int32_t after) const;
  // The next token of the class after the last position in `taken` (after
  // 0 when `taken` is empty, so item 0 is never taken first), its position
  // pushed onto `taken`; the empty token, `taken` unchanged, when none.
  const CjkToken& TakeNextOfClass(std::int32_t tokenClass, ZBRL::IntArray& taken) const;
  // Removes the last token of the class; nothing when there is none.
  void RemoveLastOfClass(std::int32_t tokenClass);

  // Takes over the handle's use.
  void Append(CjkTokenHandle handle);
  // Appends a copy of the token holding a copy of `text`; with a class, the
  // copy takes that class.
  void AppendWithText(const CjkToken& token, const UniString& text);
  void AppendWithClassAndText(const CjkToken& token, std::int32_t tokenClass,
                              const UniString& text);
  // The item at `position` becomes a copy of its token of another class;
  // nothing outside the list.
  void SetItemClass(std::int32_t position, std::int32_t tokenClass);
  // Removes the token (its use released); later tokens move down.
  void RemoveAt(std::int32_t position);
  // Releases every token and the storage.
  void Clear();

 private:
  void Reindex();
  void Reserve(std::uint64_t n);

  ZBRL::Allocator* m_longLived;
  ZBRL::Allocator* m_perCall;
  CjkTokenHandle* m_tokens = nullptr;
  std::int32_t* m_order = nullptr;  // positions by class, then position
  std::uint64_t m_count = 0;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_classBits = 0;
  std::int32_t m_first[kClassCount + 1] = {};  // class c: m_order[m_first[c] .. m_first[c+1])
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_PARSEITEMLIST_H
