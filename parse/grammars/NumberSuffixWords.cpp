// Stand-in: the least the word units need of the keyword recognisers' number
// suffix test, with the sample words known so far; the keyword recogniser
// subsystem replaces it with the full per-country lists.
#include "parse/grammars/NumberSuffixWords.h"

#include <string_view>

#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::u16string_view kDefaultWords[] = {u"ST", u"ND", u"RD", u"TH"};
constexpr std::u16string_view kFrenchWords[] = {u"EME"};
constexpr std::u16string_view kSpanishWords[] = {u"BIS", u"TER", u"QUATER"};

template <std::size_t N>
bool InList(std::u16string_view word, const std::u16string_view (&list)[N]) {
  for (std::u16string_view w : list) {
    if (w == word) return true;
  }
  return false;
}

}  // namespace

bool IsNumberSuffixWord(const UniString& text, std::int32_t country, std::int32_t start) {
  if (start < 0 || static_cast<std::uint32_t>(start) > text.GetUnitLength()) return false;
  std::u16string_view word(text.GetUnits() + start, text.GetUnitLength() - start);
  if (word == u".") return true;
  if (!word.empty() && word.back() == u'.') word.remove_suffix(1);
  if (word.empty()) return false;
  switch (country) {
    case Country::kFRA:
      return InList(word, kFrenchWords);
    case Country::kESP:
      return InList(word, kSpanishWords);
    default:
      return InList(word, kDefaultWords);
  }
}

}  // namespace QV
