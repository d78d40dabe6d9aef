/*
 * Finds the longest listed street word at the start of a Thai text. The text is romanised once,
 * then growing prefixes of it are compared with a constant table, whose matching row supplies the
 * kind and the length.
 */
#include "parse/grammars/street/ThaiStreetWords.h"

#include <string_view>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kThaiRomanisationPass = 38;

struct ThaiWord {
  std::u16string_view romanised;
  std::int32_t kind;
  std::int32_t length;
};

// The romanised forms as the Thai pass writes them (U+00AF, U+00B8, U+00DE
// mark vowels and tones).
constexpr ThaiWord kThaiStreetWords[] = {
    {u"t\u00AFh", 1, 1},
    {u"t\u00AFhnn", 1, 3},
    {u"t\u00AFh.", 1, 2},
    {u"sxy", 2, 3},
    {u"phlet", 1, 4},
    {u"ephls\u00AF", 1, 4},
    {u"trxk", 1, 4},
    {u"tha\u00AFngphies\u00B8\u00AFs\u00DE\u00AF", 1, 8},
    {u"tha\u00AFngykrada\u00B8b", 1, 10},
    {u"tha\u00AFngh\u00AFlwng", 1, 7},
    {u"tha\u00AFngh\u00AFlwngchnbth", 1, 11},
};

bool Equals(const UniString& text, std::u16string_view word) {
  if (text.GetUnitLength() != word.size()) return false;
  return std::u16string_view(text.GetUnits(), text.GetUnitLength()) == word;
}

}  // namespace

bool MatchesStaticWordListAfterConversion(const UniString& text, std::int32_t country,
                                          std::int32_t& kind, std::int32_t& length) {
  if (country != Country::kTHA || text.IsEmpty()) return false;
  UniString romanised(text);
  romanised.ApplyConversionPass(kThaiRomanisationPass, Country::kTHA);
  bool found = false;
  const std::uint32_t n = romanised.GetCharLength();
  for (std::uint32_t i = 1; i <= n; ++i) {
    const UniString prefix = UniString::ConstructLeft(romanised, static_cast<std::int32_t>(i));
    for (const ThaiWord& w : kThaiStreetWords) {
      if (!Equals(prefix, w.romanised)) continue;
      kind = w.kind;
      length = w.length;
      found = true;
    }
  }
  return found;
}

}  // namespace QV
