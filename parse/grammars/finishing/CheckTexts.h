// CheckTexts: the small text tests and edits the candidate checks share.
// Each works on the text it is given or returns a new string; none keeps
// state. One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_CHECKTEXTS_H
#define QV_PARSE_GRAMMARS_FINISHING_CHECKTEXTS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "parse/TokenRange.h"
#include "text/UniString.h"

namespace QV {

// A copy, upper-cased (when it holds lower-case letters).
UniString UpperCopy(const UniString& text);
// A copy, trimmed (when it holds white space).
UniString TrimmedCopy(const UniString& text);
// A copy, trimmed, then upper-cased.
UniString TrimmedUpperCopy(const UniString& text);
bool HasLetter(const UniString& text);
bool HasDigit(const UniString& text);
// Not empty, and every character a digit of the class table (one above
// U+FFFF is none).
bool IsDigitsOnly(const UniString& text);
// The same units.
bool SameUnits(const UniString& a, const UniString& b);
// The token text of a range (no hint flags).
UniString RangeText(const TokenRange& range);
// The words of the text between blanks (runs of blanks separate once; no
// empty word).
std::vector<UniString> SplitWords(const UniString& text);
// The words [first, last) joined with one blank.
UniString JoinWords(const std::vector<UniString>& words, std::size_t first, std::size_t last);
// `text` := `text` + separator + `part`.
void AppendJoined(UniString& text, const char* separator, const UniString& part);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_CHECKTEXTS_H
