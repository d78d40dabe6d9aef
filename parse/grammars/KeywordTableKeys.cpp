/*
 * Turns a name into its keyword-table key: folding converts, upper-cases and strips the text, then
 * finishing shortens it and appends the country code, in that order because the length limit
 * applies to the folded text.
 */
#include "parse/grammars/KeywordTableKeys.h"

#include <string>
#include <string_view>

#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::uint32_t kKeyTextLimit = 57;
constexpr std::uint32_t kKeyTextKept = 55;

// Also true for an empty text, as the loop never runs; folding relies on this to restore a name
// that the filter removed completely.
bool IsWhiteOnly(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if ((CharClassOf(text.GetUnits()[i]) & CC_SPACE) == 0) return false;
  }
  return true;
}

}  // namespace

bool IsBlankText(const UniString& text) {
  return text.IsEmpty() || text.GetClassFlags() == CharClassOf(0x20);
}

UniString FoldKeywordKeyText(UniString& text, std::int32_t conversionCountry) {
  text.ApplyConversionPass(0, conversionCountry);
  if ((text.GetClassFlags() & CC_LOWER) != 0) text.ToUpper();
  UniString converted(text.GetAllocator(), text);
  text.ApplyFilterPass(0);
  if ((text.GetClassFlags() & CC_SPACE) != 0) text.RemoveCodePoint(' ');
  if (IsWhiteOnly(text)) text.Assign(converted);
  return converted;
}

void FinishKeywordKey(UniString& text, std::int32_t country) {
  // Taken before the cut, because the number appended is what was removed: a text of 60 characters
  // keeps 55, gains "5" and then a three-letter code, 59 in all.
  const std::uint32_t length = text.GetCharLength();
  if (length > kKeyTextLimit) {
    text.TruncateTo(kKeyTextKept);
    text.AppendAscii(std::to_string(length - kKeyTextKept).c_str());
  }
  const std::string_view code = CountryAlpha3Code(country);
  text.AppendAsciiN(code.data(), static_cast<std::int32_t>(code.size()));
}

UniString BuildKeywordKey(const UniString& text, std::int32_t conversionCountry,
                          std::int32_t country) {
  UniString key(text.GetAllocator(), text);
  FoldKeywordKeyText(key, conversionCountry);
  FinishKeywordKey(key, country);
  return key;
}

}  // namespace QV
