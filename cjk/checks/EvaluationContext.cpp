// The evaluation context and the token helpers of the evaluation bodies.

#include "cjk/checks/EvaluationContext.h"

#include "cjk/checks/CheckHandlers.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {

// Sets up the state an evaluation body runs on and gives the text, token and index tests such
// bodies use. The constructor picks the token list once and hands the same pointer to the match
// state, then narrows the state to the record's line.
EvaluationContext::EvaluationContext(ZBRL::Allocator* allocator, MachineRecord& record)
    : allocator(allocator),
      item(&record),
      tokens(CheckHandler::TokensOf(record)),
      state(tokens, allocator) {
  state.wantedGroup = record.lineIndex;
}

bool IsDashMark(std::uint32_t cp) {
  return cp == 0x2D || cp == 0xAD || (cp >= 0x2010 && cp <= 0x2015) || cp == 0x2043 ||
         cp == 0x2212 || cp == 0xFF0D || cp == 0xFF70 || cp == 0x30FC;
}

bool IsCjkWhiteSpace(std::uint32_t cp) {
  return cp == 0x20 || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

bool KeepsLeadingMark(const UniString& text, bool space) {
  const std::uint32_t n = text.GetCharLength();
  if (n == 0) return false;
  const std::uint32_t c = text.CodePointAt(0);
  const bool no = c == 0x306E || c == 0x30CE;  // の ノ
  // A blank counts as leading only when the caller asks for it, and then only before 丁目 or 丁.
  const bool leading = IsDashMark(c) || no || (space && IsCjkWhiteSpace(c));
  if (n >= 3 && leading && text.CodePointAt(1) == 0x4E01 && text.CodePointAt(2) == 0x76EE) {
    return true;  // 丁目
  }
  if (n >= 2 && leading && text.CodePointAt(1) == 0x4E01) return true;  // 丁
  // A lone の or blank is dropped, whereas a lone dash stays.
  if (n == 1) return IsDashMark(c);
  return no;
}

bool TextEqualsCodePoint(const char16_t* units, std::uint32_t charCount, std::uint32_t cp) {
  if (units == nullptr || charCount != 1) return false;
  const bool pair = units[0] >= 0xD800 && units[0] <= 0xDBFF;
  if (cp <= 0xFFFF) return !pair && units[0] == cp;
  if (!pair) return false;
  // U+20BB7 gives v = 0x10BB7, so the units must be 0xD842 and 0xDFB7.
  const std::uint32_t v = cp - 0x10000;
  return units[0] == 0xD800 + (v >> 10) && units[1] == 0xDC00 + (v & 0x3FF);
}

bool IsItemOfClass(const ParseItemList& list, std::int32_t index, std::int32_t tokenClass) {
  return list.HasClass(tokenClass) && list.TokenAt(index).IsClass(tokenClass);
}

void JoinTexts(UniString& out, const ParseItemList& list, const ZBRL::IntArray& indices) {
  // Truncating first means the previous content of out never leaks into the result, even when no
  // index qualifies.
  out.Truncate(0);
  for (std::uint64_t k = 0; k < indices.Count(); ++k) {
    const CjkToken& t = list.TokenAt(indices[k]);
    if (!t.HasClass() || t.GetMatchInfo().GetLength() == 0 || t.GetText().GetCharLength() == 0) {
      continue;
    }
    out.Append(t.GetText());
  }
}

void InsertSplitIndex(ZBRL::IntArray& array, std::int32_t v, bool shift) {
  // Stays at the old count when v is absent, which after the append is the last slot, so neither
  // loop below moves anything.
  std::uint64_t p = array.Count();
  for (std::uint64_t i = 0; i < array.Count(); ++i) {
    if (array[i] == v) {
      p = i;
      break;
    }
  }
  array.Append(&v);  // grows the array; the entries from p move up below
  // Runs from the end down so that no entry is overwritten before it is copied: [2,5,7] with 5
  // becomes [2,5,5,7], and the shift then makes it [2,5,6,8].
  for (std::uint64_t i = array.Count() - 1; i > p; --i) array[i] = array[i - 1];
  array[p] = v;
  if (shift) {
    for (std::uint64_t i = p + 1; i < array.Count(); ++i) ++array[i];
  }
}

}  // namespace QV
