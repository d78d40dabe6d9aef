// Steps shared by the leaf rules: failing at a position and taking a match.

#ifndef QV_CJK_FRAMEWORK_LEAFSUPPORT_H
#define QV_CJK_FRAMEWORK_LEAFSUPPORT_H

#include <cstdint>

#include "cjk/framework/MatchContext.h"
#include "text/UniString.h"

namespace QV {

inline std::int32_t InputLength(const MatchContext& context) {
  return static_cast<std::int32_t>(context.GetText()->GetCharLength());
}

// A-Z, a-z and their full-width forms.
inline bool IsLatinLetter(std::uint32_t cp) {
  return (cp >= 0x41 && cp <= 0x5A) || (cp >= 0x61 && cp <= 0x7A) ||
         (cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A);
}

// Sets the position to q and the failure flag; returns false.
inline bool FailAt(MatchContext& context, std::int32_t q) {
  context.SetPosition(q);
  context.SetFailed(true);
  return false;
}

// The success steps of a leaf: start `start` (a start already set stays),
// `items` more items (no item step for 0), `length` more matched characters,
// `text` appended, position and match end `newPosition`.
inline bool TakeText(MatchContext& context, std::int32_t start, std::int32_t items,
                     std::int32_t length, const UniString& text, std::int32_t newPosition) {
  context.NoteMatchStart(start);
  if (items != 0) context.AddMatchedItems(items);
  context.AddMatchedLength(length);
  context.AppendMatchedText(text);
  context.SetPosition(newPosition);
  context.SetMatchEnd(newPosition);
  return true;
}

// As TakeText with the `count` characters of the input from `from`.
inline bool TakeMatch(MatchContext& context, std::int32_t start, std::int32_t items,
                      std::int32_t length, std::int32_t from, std::int32_t count,
                      std::int32_t newPosition) {
  return TakeText(context, start, items, length,
                  UniString::ConstructSubstring(*context.GetText(), from, count), newPosition);
}

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_LEAFSUPPORT_H
