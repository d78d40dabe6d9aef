// Stand-in: the least the parser's span attributes need of the keyword
// recognisers' word tests (split, trim, prefix rewrite, one keyword table
// look-up); the keyword recogniser subsystem replaces them.
#include "parse/grammars/KeywordWordTests.h"

#include <string>
#include <string_view>

#include "lexicon/KeywordTables.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool OnlySpaces(const UniString& text) {
  return text.IsEmpty() || text.GetClassFlags() == CharClassOf(0x20);
}

// Each cut character becomes a space before runs are collapsed, so "A-B, C" turns into "A B  C"
// and then "A B C".
void SplitAtPunctuation(UniString& text) {
  std::u16string units(text.GetUnits(), text.GetUnitLength());
  for (char16_t& u : units) {
    if (std::u16string_view(u"/-,()").find(u) != std::u16string_view::npos) u = u' ';
  }
  text.AssignUnits(units.data(), static_cast<std::uint32_t>(units.size()));
  text.CollapseRuns(u' ');
  text.TrimIfSpaced();
}

bool InTable(UniString& text, std::int32_t table, std::int32_t country) {
  // Without this check an empty text would be looked up as the bare country code.
  if (text.IsEmpty()) return false;
  const std::string_view code = CountryAlpha3Code(country);
  // The code is added to the caller's own text, which therefore keeps it after the call, whatever
  // the answer.
  text.AppendAsciiN(code.data(), static_cast<std::int32_t>(code.size()));
  return LookupKeywordTableLong(text, table, true) != 0;
}

void ReplacePrefix(UniString& text, const char* prefix, const char* replacement) {
  UniString p = UniString::ConstructFromText(prefix, kCharsetLatin1);
  if (text.Find(p, 0) != 0) return;
  // The tail is copied out before the text is overwritten. Only a match at position 0 gets here,
  // so "COLONIA ROMA" with an empty replacement becomes "ROMA".
  UniString rest = UniString::ConstructSubstring(text, static_cast<std::int32_t>(p.GetCharLength()),
                                                 -1);
  text.AssignLatin1(replacement, static_cast<std::uint32_t>(std::char_traits<char>::length(
                                     replacement)));
  text.Append(rest);
}

}  // namespace

bool SplitOnPunctuation(UniString& text, std::int32_t country) {
  if (OnlySpaces(text)) return false;
  SplitAtPunctuation(text);
  return InTable(text, 4, country);
}

bool TestKeywordTable5(UniString& text, std::int32_t country) {
  if (OnlySpaces(text)) return false;
  text.TrimIfSpaced();
  SplitAtPunctuation(text);
  return InTable(text, 5, country);
}

bool NormalizeDistrictPrefix(UniString& text, std::int32_t country) {
  if (OnlySpaces(text)) return false;
  // The replacements run one after the other, so "COLONIA COL. ROMA" loses both prefixes, while
  // "COL. COLONIA ROMA" loses only the first and is looked up as "COLONIA ROMA" plus the code.
  if (country == Country::kMEX) {
    ReplacePrefix(text, "COLONIA ", "");
    ReplacePrefix(text, "COL. ", "");
  } else if (country == Country::kTUR) {
    ReplacePrefix(text, "MAH. ", "");
  }
  return InTable(text, 6, country);
}

}  // namespace QV
