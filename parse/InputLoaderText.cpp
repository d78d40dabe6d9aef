/*
 * Joins text pieces onto a caller's string in place, taking the blank from the shared constants.
 */
#include "parse/InputLoaderText.h"

#include "text/constants/GlobalConstants.h"

namespace QV {

void AppendWithSeparator(UniString& target, const UniString& separator, const UniString& text) {
  if (!target.IsEmpty() && !separator.IsEmpty()) target.Append(separator);
  if (!text.IsEmpty()) target.Append(text);
}

void MakeBlankString(UniString& target) {
  target = UniString(ConstString(ConstStringPos::usSPACE));
}

void JoinWithBlank(UniString& target, const UniString& piece) {
  // Without this return, "RUE" joined with an empty piece would end in a stray blank.
  if (piece.IsEmpty()) return;
  AppendWithSeparator(target, ConstString(ConstStringPos::usSPACE), piece);
}

}  // namespace QV
