// ParseItemList: the tokens of one CJK run, which the element scans fill
// and the matchers, the token strategy engine and the check handlers read:
// the tokens by position (an empty token, of no class, for any position
// outside the list), a bit per token class present, and per class the
// positions of its tokens in ascending order.
//
// A main list owns, from its construction on, a second list of the same
// kind, its referenced list, reached through GetActive. Callers that carry a
// use-active flag of their own (the machine record's `reference`) call
// GetActive when it is set and use the main list otherwise; no operation of
// the list switches between the two by itself. The referenced list holds no
// list of its own: its GetActive is itself.
//
// Tokens are shared through counted handles: a class change through
// SetItemClass writes the token itself, so every holder of the handle sees
// it (another list holding it keeps its old index entry).
//
//     ParseItemList tokens(longLived, perCall);
//     tokens.Append(CjkTokenHandle::Make(perCall, TOKEN_CLASS_PC, info));
//     tokens.HasClass(TOKEN_CLASS_PC);          // true
//     tokens.IndexAt(TOKEN_CLASS_PC, 0);        // 0
//     tokens.RemoveAt(0);                       // true
//     tokens.GetActive().Count();               // the referenced list: 0
//
// Thread-safety: belongs to one processor.

#ifndef QV_CJK_MACHINE_PARSEITEMLIST_H
#define QV_CJK_MACHINE_PARSEITEMLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/CjkToken.h"
#include "cjk/framework/IntArray.h"
#include "text/UniString.h"

namespace QV {

class ParseItemList {
 public:
  static constexpr std::int32_t kClassCount = 39;

  // An empty main list and its empty referenced list. The referenced
  // list's own object lives on the default allocator (its items on
  // `perCall`), so a cleared list holds no block of either allocator.
  ParseItemList(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall);
  ~ParseItemList();
  ParseItemList(const ParseItemList&) = delete;
  ParseItemList& operator=(const ParseItemList&) = delete;

  // The allocator of the tokens and of the machine record's text.
  ZBRL::Allocator* GetAllocator() const { return m_perCall; }
  ZBRL::Allocator* GetItemAllocator() const { return m_perCall; }
  ZBRL::Allocator* GetLongLivedAllocator() const { return m_longLived; }

  // The referenced list of a main list; the list itself for a referenced
  // list.
  ParseItemList& GetActive() { return m_hReferencedList != nullptr ? *m_hReferencedList : *this; }
  const ParseItemList& GetActive() const {
    return m_hReferencedList != nullptr ? *m_hReferencedList : *this;
  }
  bool IsReferenced() const { return m_bReferenced != 0; }

  // A text of the list, empty in every new list; the list never writes it
  // (its users do).
  UniString& Text() { return m_usText; }
  const UniString& Text() const { return m_usText; }
  // The first position the checks consider on a referenced list; set by
  // the scan step, 0 after construction and Clear.
  std::int32_t GetStartPosition() const { return m_i32StartPosition; }
  void SetStartPosition(std::int32_t position) { m_i32StartPosition = position; }
  // The mark the Japanese reference readers set while they hold an
  // appended REST copy; cleared by Clear.
  bool GetMark() const { return m_bMark != 0; }
  void SetMark(bool mark) { m_bMark = mark ? 1 : 0; }

  std::int32_t Count() const { return static_cast<std::int32_t>(m_count); }
  // The token at `position`; the empty token outside the list.
  const CjkToken& TokenAt(std::int32_t position) const;
  const CjkTokenHandle& HandleAt(std::int32_t position) const;
  bool HasClass(std::int32_t tokenClass) const;
  // The positions of the class's tokens, ascending.
  std::int32_t IndexCount(std::int32_t tokenClass) const;
  std::int32_t IndexAt(std::int32_t tokenClass, std::int32_t k) const;

  // The token of the class's last (first) position; the empty token when
  // the class has none or the position lies outside the list.
  const CjkToken& LastOfClass(std::int32_t tokenClass) const;
  const CjkToken& FirstOfClass(std::int32_t tokenClass) const;

  // A counted copy of the item's handle; outside the list a new handle of
  // count 1 on a copy of the empty token (never an empty handle).
  CjkTokenHandle GetHandle(std::int32_t index) const;
  // k = 0: 0. Otherwise the first position of class k when the class has
  // tokens, else of the nearest class below k that has; 0 when none has.
  std::int32_t FirstIndexAtOrBelowClass(std::int32_t k) const;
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
  // Appends a clone of the token (the list's handle the only reference).
  void AppendCopy(const CjkToken& token);
  // Takes over the handle's use and inserts it at `position`; later items
  // move up. A position outside 0 .. Count() appends (a negative one too).
  void InsertAt(CjkTokenHandle handle, std::int32_t position);
  // Inserts a clone of the token, or a new token of the class
  // with empty texts and a fresh MatchInfo, as InsertAt does.
  void InsertCopyAt(const CjkToken& token, std::int32_t position);
  void InsertNewTokenAt(std::int32_t tokenClass, std::int32_t position);
  // Appends a copy of the token holding a copy of `text`; with a class, the
  // copy takes that class.
  void AppendWithText(const CjkToken& token, const UniString& text);
  void AppendWithClassAndText(const CjkToken& token, std::int32_t tokenClass,
                              const UniString& text);
  // The token of the item at `position` takes the class (written in the
  // shared token); nothing outside the list.
  void SetItemClass(std::int32_t position, std::int32_t tokenClass);
  // Removes the token (its use released); later tokens move down. False,
  // nothing changed, outside the list.
  bool RemoveAt(std::int32_t position);
  // Removes every token of the class (class 0: the items without a token
  // class); false when there is none.
  bool RemoveClass(std::int32_t tokenClass);
  // Empties the referenced list, then releases every token and the
  // storage; the mark and the start position become 0. The text stays.
  void Clear();

 private:
  struct ReferencedTag {};
  ParseItemList(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall, ReferencedTag);
  void Reindex();
  void Reserve(std::uint64_t n);

  ZBRL::Allocator* m_longLived;
  ZBRL::Allocator* m_perCall;
  std::uint8_t m_bReferenced = 0;
  ParseItemList* m_hReferencedList = nullptr;  // owned by a main list
  UniString m_usText;
  std::uint8_t m_bMark = 0;
  std::int32_t m_i32StartPosition = 0;
  CjkTokenHandle* m_tokens = nullptr;
  std::int32_t* m_order = nullptr;  // positions by class, then position
  std::uint64_t m_count = 0;
  std::uint64_t m_capacity = 0;
  std::uint64_t m_classBits = 0;
  std::int32_t m_first[kClassCount + 1] = {};  // class c: m_order[m_first[c] .. m_first[c+1])
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_PARSEITEMLIST_H
