// CjkToken: one piece of an address line that a grammar matched and
// labelled with a token class, with the match attributes the grammar
// recorded (MatchInfo), its text and the flags the check handlers set; and
// CjkTokenHandle, the counted handle through which tokens are shared.
//
// A token of class 0 (TOKEN_CLASS_NONE) is inert: every text operation and
// SetAssignedClass refuse it (false), as do the operations on two tokens
// when the other one has no class. Text positions count characters (a
// surrogate pair is one); they are clamped to the text, so no operation
// reads outside it. After a text changes, the MatchInfo length of the
// changed token is its new character length.
//
//     CjkToken token(allocator, TOKEN_CLASS_STREET, info);
//     token.SetText(text);                       // "ABCDE"
//     token.MoveTailTo(other, 2, false);         // "AB"; other + "CDE"
//     CjkTokenHandle h = CjkTokenHandle::MakeFrom(allocator, token);
//
// Copies share the token's integer array (counted); a copy made for a
// handle does not carry the chome flag.
//
// Thread-safety: counts are plain integers; one thread at a time.

#ifndef QV_CJK_FRAMEWORK_CJKTOKEN_H
#define QV_CJK_FRAMEWORK_CJKTOKEN_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/MatchInfo.h"
#include "cjk/framework/SharedWordArrayHandle.h"
#include "text/UniString.h"

namespace QV {

class CjkToken {
 public:
  // A token of `tokenClass` with a copy of `info`, on `allocator` (the
  // default allocator when null); texts empty, flags 0, no shared array.
  CjkToken(ZBRL::Allocator* allocator, std::int32_t tokenClass, const MatchInfo& info);
  CjkToken(std::int32_t tokenClass, const MatchInfo& info)
      : CjkToken(nullptr, tokenClass, info) {}
  // A copy on `allocator` without the chome flag (the copy a handle makes).
  CjkToken(ZBRL::Allocator* allocator, const CjkToken& source);
  // A copy on the source's allocator, the chome flag carried.
  CjkToken(const CjkToken& source);
  // A copy with its class replaced.
  static CjkToken CopyWithClass(const CjkToken& source, std::int32_t tokenClass);
  CjkToken& operator=(const CjkToken& source) { return Assign(source); }
  CjkToken& Assign(const CjkToken& source);
  virtual ~CjkToken();

  virtual std::uint64_t GetSize() const { return sizeof(CjkToken); }
  // A copy (without the chome flag) in `storage`; the storage.
  virtual void* CloneInto(void* storage) const;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  std::int32_t GetTokenClass() const { return m_class; }
  bool HasClass() const { return m_class != 0; }
  bool IsClass(std::int32_t tokenClass) const { return m_class == tokenClass; }
  // Writes the class field; only the list that indexes the token does this
  // (ParseItemList::SetItemClass), so its class index stays true.
  void SetTokenClass(std::int32_t tokenClass) { m_class = tokenClass; }
  // Refused (false) without a class.
  bool SetAssignedClass(std::int32_t tokenClass);
  std::int32_t GetAssignedClass() const { return m_assigned; }
  bool IsMarked() const { return m_mark != 0; }
  void SetMarked(bool flag) { m_mark = flag ? 1 : 0; }
  bool IsSplit() const { return m_split != 0; }
  void SetSplit(bool flag) { m_split = flag ? 1 : 0; }
  bool IsChomeSeen() const { return m_chome != 0; }
  void SetChomeSeen(bool flag) { m_chome = flag ? 1 : 0; }
  std::uint8_t GetFourthFlag() const { return m_fourth; }
  const MatchInfo& GetMatchInfo() const { return m_info; }
  MatchInfo& GetMatchInfo() { return m_info; }
  MatchInfo& SyncMatchLength();
  const UniString& GetText() const { return m_text; }
  // The second text: what a check keeps beside the text (the text before a
  // re-cut, a reading); empty unless a check set it.
  const UniString& GetSecondText() const { return m_secondText; }
  void SetSecondText(const UniString& text) { m_secondText.Assign(text); }
  const SharedWordArrayHandle& GetSharedArray() const { return m_array; }
  // Takes over `handle`'s use of an array (the token's own is released).
  void SetSharedArray(SharedWordArrayHandle handle);

  // The text becomes a copy of `text` (the MatchInfo is left alone).
  bool SetText(const UniString& text);
  // The first n characters (trimmed when `trim`) go to the end of other's
  // text; this text keeps the rest.
  bool MoveHeadTo(CjkToken& other, std::int32_t n, bool trim);
  // The characters from n on (trimmed when `trim`) go to the end of other's
  // text; this text keeps the first n.
  bool MoveTailTo(CjkToken& other, std::int32_t n, bool trim);
  // The first n characters (trimmed when `trim`) go in front of other's
  // text; this text keeps the rest.
  bool MoveLeadingToFront(CjkToken& other, std::int32_t n, bool trim);
  // `out` takes the first n characters; the text keeps the rest.
  bool SplitHead(std::int32_t n, UniString& out);
  // `out` takes the characters from n on; the text keeps the first n.
  bool SplitTail(std::int32_t n, UniString& out);
  // `out` takes n characters from `start` (negative start 0, n cut at the
  // end); the text is unchanged and the MatchInfo left alone.
  bool CopySubText(std::int32_t start, std::int32_t n, UniString& out) const;
  // The whole text goes to the end of other's; this text is emptied.
  bool MoveAllTo(CjkToken& other);
  bool MoveAllToTrimmed(CjkToken& other, bool trim);
  // Keeps the first n characters when 0 <= n < length; false otherwise.
  bool TruncateText(std::int32_t n);

 private:
  // n clamped to 0 .. the text's character length.
  std::int32_t Clamp(std::int32_t n) const;
  void Sync() { m_info.length = static_cast<std::int32_t>(m_text.GetCharLength()); }

  ZBRL::Allocator* m_allocator;
  std::int32_t m_class;
  std::int32_t m_assigned = 0;
  std::int32_t m_spare = 0;
  std::uint8_t m_mark = 0;
  std::uint8_t m_split = 0;
  std::uint8_t m_chome = 0;
  UniString m_text;
  UniString m_secondText;
  SharedWordArrayHandle m_array;
  std::uint8_t m_fourth = 0;
  MatchInfo m_info;
};

struct CjkTokenHandle {
  ZBRL::Allocator* allocator = nullptr;
  CjkToken* token = nullptr;
  std::uint64_t tokenSize = 0;
  std::int32_t* count = nullptr;

  // A handle of count 1 of a new token on `allocator`; throws
  // OutOfMemoryException, freeing what it took.
  static CjkTokenHandle Make(ZBRL::Allocator* allocator, std::int32_t tokenClass,
                             const MatchInfo& info);
  // A handle of count 1 of a clone of `token` (CloneInto) on `allocator`.
  static CjkTokenHandle MakeFrom(ZBRL::Allocator* allocator, const CjkToken& token);

  std::int32_t GetCount() const { return count != nullptr ? *count : 0; }
  CjkTokenHandle Share() const {
    if (count != nullptr) ++*count;
    return *this;
  }
  // Drops this handle's use and empties it; the last use destroys and frees
  // the token and the count.
  void Release();
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_CJKTOKEN_H
