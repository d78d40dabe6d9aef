// Small text rules shared by the candidate operations' source files.

#ifndef QV_PROCESSORS_CANDIDATERECORDINTERNALS_H
#define QV_PROCESSORS_CANDIDATERECORDINTERNALS_H

#include <cstdint>

#include "model/ElementItemList.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV {
namespace candidate_detail {

// A list has text when some item has a non-empty text.
inline bool HasText(const ElementItemList& list) { return !list.IsEmpty(); }

// Trims white space at both ends when the text holds any: the full set when
// it holds white space other than U+0020, blanks alone otherwise.
inline void TrimWhiteSpace(UniString& text) {
  const std::uint32_t flags = text.GetClassFlags();
  if ((flags & CC_SPACE) == 0) return;
  if ((flags & CC_WIDE_SPACE) != 0) {
    text.TrimFull();
  } else {
    text.TrimSimple();
  }
}

// Appends the joined text of `list` with a blank between (nothing for a
// list without text).
inline void AppendListText(UniString& out, const ElementItemList& list) {
  out.AppendWithSeparator(list.JoinText(), u' ');
}

inline bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace candidate_detail
}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATERECORDINTERNALS_H
