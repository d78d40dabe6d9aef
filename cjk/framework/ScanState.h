// ScanState: the scan state of one CJK machine as the scanners see it: the
// current position and line, the lines the line grammar found (each with a
// bit array of its case transitions), the memo of the named rules and the
// list of saved match contexts that every run hands to its match context,
// and the parse items the scanners produced.
//
// The scanner set (cjk/strategies/ScannerSet.h) keeps this as the record of
// its scanners and runs the scan commands over it.
// The scanner set also pushes lines of its own (PushLine) before a scan of
// one text by one command (ScannerSet::ScanText).
//
//     ScanState state(ruleAllocator, contextAllocator);
//     state.BeginText();                     // memo and saved contexts empty
//     lineGrammar.Run(state, text);          // lines
//     state.position = 0;
//     postalCodes.Run(state, text);          // parse items
//
// Thread-safety: none; belongs to one machine.

#ifndef QV_CJK_FRAMEWORK_SCANSTATE_H
#define QV_CJK_FRAMEWORK_SCANSTATE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "cjk/framework/CjkToken.h"
#include "cjk/framework/MatchInfo.h"
#include "cjk/framework/RuleMemo.h"
#include "cjk/framework/SharedWordArrayHandle.h"
#include "cjk/framework/TokenEntryList.h"
#include "text/UniString.h"

namespace QV {

// One line the line grammar found: its token, its text (upper-cased when it
// held small letters) and the bits of its case transitions.
struct ScanLine {
  CjkTokenHandle token;
  UniString text;
  SharedWordArrayHandle words;
};

// One element found: its class, its text and the match attributes of its
// token; `classless` when the grammar stored it without a class and the
// scanner's default class was given.
struct ParseItem {
  std::int32_t tokenClass;
  UniString text;
  MatchInfo info;
  bool classless = false;
};

class ScanState {
 public:
  // Memo with initial and growth exponent 10 on `ruleAllocator`; lines and
  // items on `contextAllocator`.
  ScanState(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator);
  ~ScanState();
  ScanState(const ScanState&) = delete;
  ScanState& operator=(const ScanState&) = delete;

  // Before every scan: empties the memo and the saved contexts.
  void BeginText();
  // Forgets lines and parse items; position and line index back to 0.
  void Reset();

  // Files the tokens of a run. A token of class TOKEN_CLASS_NONE becomes a
  // parse item of `tokenClass`; a TOKEN_CLASS_LINE token a line; any other
  // token a parse item of its own class. When a line arrived, every line
  // holding both small and capital ASCII letters gets the bit of each
  // position where a capital follows a small letter (the small letter at 1
  // or later, the capital not last), and lines holding small letters are
  // upper-cased.
  void StoreTokens(const TokenEntryList& tokens, std::int32_t tokenClass);

  // Appends a line holding a new token of class TOKEN_CLASS_LINE and a copy
  // of `text`, as the line grammar's lines are.
  void PushLine(const UniString& text);
  // The case-transition bits of every line, and lines holding small
  // letters upper-cased (what StoreTokens does when a line arrives).
  void MarkCaseBoundaries();

  // Whether the line exists and holds a token.
  bool HasLine(std::int32_t line) const;
  // A counted copy of the line's bit array; an empty handle on the context
  // allocator for a line that does not exist.
  SharedWordArrayHandle GetLineArray(std::int32_t line) const;

  std::uint64_t LineCount() const { return m_lines.Count(); }
  const ScanLine& Line(std::uint64_t i) const { return *m_lines[i]; }
  std::uint64_t ItemCount() const { return m_items.Count(); }
  const ParseItem& Item(std::uint64_t i) const { return *m_items[i]; }

  RuleMemo& Memo() { return m_memo; }
  // The saved match contexts, handed to every match context as they are.
  void* SavedContexts() { return &m_savedContexts; }
  ZBRL::Allocator* GetContextAllocator() const { return m_contextAllocator; }

  std::int32_t position = 0;
  std::int32_t lineIndex = 0;

 private:
  void ClearLines();
  void ClearItems();

  ZBRL::Allocator* m_contextAllocator;
  RuleMemo m_memo;
  ZBRL::PointerList<void*> m_savedContexts;
  ZBRL::PointerList<ScanLine*> m_lines;
  ZBRL::PointerList<ParseItem*> m_items;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_SCANSTATE_H
