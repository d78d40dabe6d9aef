#include "parse/grammars/finishing/CheckTexts.h"

#include <cstring>

#include "text/CharClass.h"
#include "words/UnitView.h"

namespace QV {

UniString UpperCopy(const UniString& text) {
  UniString copy(text);
  copy.ToUpper();
  return copy;
}

UniString TrimmedCopy(const UniString& text) {
  UniString copy(text);
  copy.TrimIfSpaced();
  return copy;
}

UniString TrimmedUpperCopy(const UniString& text) {
  UniString copy(text);
  copy.TrimIfSpaced();
  copy.ToUpper();
  return copy;
}

bool IsEmptyOrBlank(const UniString& text) {
  return text.IsEmpty() || text.GetClassFlags() == CharClassOf(u' ');
}

bool HasLetter(const UniString& text) {
  return (text.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0;
}

bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

bool IsDigitsOnly(const UniString& text) {
  if (!HasDigit(text)) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if ((CharClassOf(text.GetUnits()[i]) & CC_DIGIT) == 0) return false;
  }
  return true;
}

bool SameUnits(const UniString& a, const UniString& b) { return UnitView(a) == UnitView(b); }

UniString RangeText(const TokenRange& range) { return range.GetText(0); }

void AppendJoined(UniString& text, const char* separator, const UniString& part) {
  text.AppendAsciiN(separator, static_cast<std::int32_t>(std::strlen(separator)));
  text.Append(part);
}

}  // namespace QV
