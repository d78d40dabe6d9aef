// MatchContext: the cursor of one parse of one text by the grammar rules: the
// text, the current position (a character index; a surrogate pair is one
// character), the failure flag of the parse contract and the memo of named
// rule outcomes for the text.
//
// The context does not own the text or the memo. The memo's owner clears it
// before a new text is parsed.
//
// Thread-safety: none; a context belongs to one scan at a time.

#ifndef QV_CJK_FRAMEWORK_MATCHCONTEXT_H
#define QV_CJK_FRAMEWORK_MATCHCONTEXT_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class RuleMemo;
class UniString;

class MatchContext {
 public:
  // A context at position 0 over `text` with `memo` (neither owned).
  MatchContext(ZBRL::Allocator* allocator, const UniString* text, RuleMemo* memo)
      : m_allocator(allocator), m_text(text), m_memo(memo) {}

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const UniString* GetText() const { return m_text; }
  RuleMemo* GetMemo() const { return m_memo; }

  std::int32_t GetPosition() const { return m_position; }
  void SetPosition(std::int32_t position) { m_position = position; }
  bool IsFailed() const { return m_failed; }
  void SetFailed(bool failed) { m_failed = failed; }

 private:
  ZBRL::Allocator* m_allocator;
  const UniString* m_text;
  RuleMemo* m_memo;
  std::int32_t m_position = 0;
  bool m_failed = false;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_MATCHCONTEXT_H
