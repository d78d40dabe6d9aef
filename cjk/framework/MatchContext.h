// MatchContext: the cursor of one parse of one text by the grammar rules.
//
// It holds the text and the current position (a character index; a surrogate
// pair is one character), the failure flag of the parse contract, the text
// matched since the last token boundary, the class of the token being built
// and its match attributes (MatchInfo), and the tokens produced so far.
// Neither the text nor the memo is owned.
//
// Combinators take snapshots before a branch and restore them when it
// fails. A full snapshot (the copy constructor, Assign) shares the produced
// tokens, so a token stored after it is released again by the restore; the
// combinators' own snapshots (Saved) keep only the token count, since a
// branch only appends tokens, and only the length of the matched text for
// as long as the text after them is only appended to: the context copies
// the text into every live Saved it would otherwise change under.
//
// Token output: an AssignResult rule calls AssignTokenClass, which stores the
// pending text as a token of the current class and starts a new token:
//
//     context.AssignTokenClass(10, false);   // a token of class 10 begins
//     ... leaves append "ABC" ...
//     context.AssignTokenClass(14, false);   // stores "ABC" as class 10
//
// Nothing is stored while the failure flag is set.
//
// Thread-safety: none; a context belongs to one parse on one thread.
// Contexts made by the default constructor share a static memo and text and
// must not be used on two threads at once.

#ifndef QV_CJK_FRAMEWORK_MATCHCONTEXT_H
#define QV_CJK_FRAMEWORK_MATCHCONTEXT_H

#include <cstdint>
#include <optional>

#include "base/Allocator.h"
#include "cjk/framework/MatchInfo.h"
#include "cjk/framework/SharedWordArrayHandle.h"
#include "cjk/framework/TokenEntryList.h"
#include "text/UniString.h"

namespace QV {

class RuleMemo;

// The empty text of default-constructed contexts.
const UniString& GetSharedEmptyText();

class MatchContext {
 public:
  // A context at position 0 over `text` with `memo` (neither owned).
  MatchContext(ZBRL::Allocator* allocator, const UniString* text, RuleMemo* memo);
  // Over the shared empty text with the shared memo, on `allocator` (the
  // default allocator when null).
  explicit MatchContext(ZBRL::Allocator* allocator = nullptr);
  // A snapshot of `other` on `allocator`.
  MatchContext(ZBRL::Allocator* allocator, const MatchContext& other);
  MatchContext(const MatchContext&) = delete;
  MatchContext& operator=(const MatchContext&) = delete;
  ~MatchContext() { m_sharedArray.Release(); }

  // The plain part of a context's state, one record that a snapshot copies
  // whole: position, mark, token class and stored length, the flags, the
  // spare values and the saved-context list. The match attributes are a
  // record of their own beside it (two copies of under 64 bytes each are
  // the cheap case of the sanitizers' copy check, one of about 100 is not).
  struct CursorState {
    void* savedContexts = nullptr;
    std::int32_t tokenClass = 0;
    std::int32_t position = 0;
    std::int32_t mark = 0;
    std::int32_t storedLength = 0;
    bool failed = false;
    bool stored = false;
    bool spareFlag1 = false;
    bool spareFlag2 = true;
    std::int32_t spareValue1 = -1;
    std::int32_t spareValue2 = -1;
  };

  // The state of a context before a branch: everything but its tokens, of
  // which only the count. Saved objects of one context are made and
  // destroyed in nested order (locals of the combinators' Parse); each
  // registers with the context, which keeps its matched text good.
  class Saved {
   public:
    explicit Saved(MatchContext& context);
    ~Saved();
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;
    // Takes the context's state as it is now.
    void Take();
    // Gives the context this state back and drops the tokens appended since.
    void RestoreInto() const;

   private:
    friend class MatchContext;
    void Fill();
    // The matched text's part of Fill.
    void TakeText();

    MatchContext& m_context;
    Saved* m_outer;
    // The matched text: its length while it is the start of the context's
    // text, a copy of it (m_copied) from the first change of those units.
    std::uint32_t m_units = 0;
    std::uint32_t m_chars = 0;
    bool m_copied = false;
    std::optional<UniString> m_copy;  // made at the first copy
    CursorState m_state;
    MatchInfo m_info;
    SharedWordArrayHandle m_sharedArray;
    std::uint64_t m_tokens = 0;
  };

  // Restores this context from a snapshot; text, memo and allocator stay.
  void Assign(const MatchContext& other);
  // As Assign, the tokens left alone.
  void AssignState(const MatchContext& other);
  // Keeps the first n tokens. Rules only ever append tokens, so a context
  // holds at least the tokens it held when a snapshot of it was taken; a
  // count above the tokens held throws AssertException.
  void KeepTokens(std::uint64_t n);
  // Starts a new parse at `position`: matched text, class, stored length,
  // flags, match attributes and tokens cleared; mark and shared array kept.
  void Reset(std::int32_t position);

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const UniString* GetText() const { return m_text; }
  // The unit offset and the code point of character `p` of the text, as
  // UniString::UnitOffsetOf and UniString::CodePointAt answer them. In a text
  // with surrogates those walk the units from the start; the context keeps
  // the last character it found and counts on or back from there, as the
  // rules of a scan ask for characters near the last. Const but not free of
  // state: like every use of a context, one thread at a time; Reset forgets
  // the kept character.
  std::uint32_t UnitOffsetOf(std::int32_t p) const;
  std::uint32_t CodePointAt(std::int32_t p) const;
  RuleMemo* GetMemo() const { return m_memo; }
  void* GetSavedContexts() const { return m_state.savedContexts; }
  void SetSavedContexts(void* list) { m_state.savedContexts = list; }

  std::int32_t GetPosition() const { return m_state.position; }
  void SetPosition(std::int32_t position) { m_state.position = position; }
  void SetMark() { m_state.mark = m_state.position; }
  void GoToMark() { m_state.position = m_state.mark; }
  std::int32_t GetMark() const { return m_state.mark; }
  bool HasFailed() const { return m_state.failed; }
  void SetFailed(bool failed) { m_state.failed = failed; }
  void ClearFailed() { m_state.failed = false; }

  // Replaces the shared array by a copy of `handle`.
  void SetSharedArray(const SharedWordArrayHandle& handle);
  // A copy with a use of its own, which the caller releases.
  SharedWordArrayHandle GetSharedArray() const { return m_sharedArray.Share(); }

  void AppendMatchedText(const UniString& text);
  const UniString& GetMatchedText() const { return m_matched; }
  UniString CopyMatchedText() const { return m_matched; }
  void ClearMatchedText() {
    KeepSavedTexts(0);
    m_matched.TruncateTo(0);
  }
  // Keeps the first n characters of the matched text.
  void TruncateMatchedText(std::uint32_t n);
  void TrimMatchedText() {
    KeepSavedTexts(0);
    m_matched.TrimTrailing();
  }

  MatchInfo& GetMatchInfo() { return m_info; }
  const MatchInfo& GetMatchInfo() const { return m_info; }
  void NoteMatchStart(std::int32_t p) { m_info.SetStartIfUnset(p); }
  void CountMatchedItem() { m_info.SetItemCount(m_info.itemCount + 1); }
  void AddMatchedItems(std::int32_t n) { m_info.SetItemCount(m_info.itemCount + n); }
  void AddMatchedLength(std::int32_t n) { m_info.matchedLength += n; }
  void SetMatchEnd(std::int32_t p) { m_info.end = p; }

  // Stores the matched text as a token of the current class, once.
  void StoreToken();
  // Closes the token being built and starts one of `tokenClass`.
  void AssignTokenClass(std::int32_t tokenClass, bool force);
  // Stores the pending text and returns the produced tokens.
  TokenEntryList& TakeTokens() {
    StoreToken();
    return m_entries;
  }
  const TokenEntryList& GetTokenList() const { return m_entries; }
  std::int32_t GetTokenClass() const { return m_state.tokenClass; }
  std::int32_t GetStoredLength() const { return m_state.storedLength; }
  bool HasOutput() const { return !m_matched.IsEmpty() || m_state.stored; }

  std::int32_t GetSpareValue1() const { return m_state.spareValue1; }
  void SetSpareValue1(std::int32_t v) { m_state.spareValue1 = v; }
  std::int32_t GetSpareValue2() const { return m_state.spareValue2; }
  void SetSpareValue2(std::int32_t v) { m_state.spareValue2 = v; }
  bool GetSpareFlag1() const { return m_state.spareFlag1; }
  void SetSpareFlag1(bool v) { m_state.spareFlag1 = v; }
  bool GetSpareFlag2() const { return m_state.spareFlag2; }
  void SetSpareFlag2(bool v) { m_state.spareFlag2 = v; }

 private:
  // Records and reproduces the state a named rule's parse leaves.
  friend class MatchOutcome;

  // Before the matched text changes other than by appending, with only its
  // first `kept` units sure to stay: every live Saved whose text is longer
  // gets its copy.
  void KeepSavedTexts(std::uint32_t kept) {
    if (m_innermostSaved != nullptr && m_matched.GetUnitLength() > kept) CopySavedTexts(kept);
  }
  void CopySavedTexts(std::uint32_t kept);

  ZBRL::Allocator* m_allocator;
  const UniString* m_text;
  RuleMemo* m_memo;
  UniString m_matched;
  CursorState m_state;
  MatchInfo m_info;
  TokenEntryList m_entries;
  SharedWordArrayHandle m_sharedArray;
  // The innermost live Saved of this context (none for a new context).
  Saved* m_innermostSaved = nullptr;
  // The last character above 0 that UnitOffsetOf found in a text with
  // surrogates and its unit offset (0 and 0: none yet).
  mutable std::int32_t m_knownChar = 0;
  mutable std::uint32_t m_knownUnit = 0;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_MATCHCONTEXT_H
