/*
 * Compares the end of a word with the ordinal suffixes of a country, and a segment with the
 * country's short unit marker. IsNumberWithOrdinalSuffix counts the leading digits and passes that
 * count to IsOrdinalSuffixAt as the start of the suffix; IsOrdinalSuffixWord adds the lone full
 * stop. Positions come in as characters and are turned into unit offsets before the comparison,
 * which runs on views of the word.
 */
#include "parse/grammars/OrdinalSuffixWords.h"

#include <span>
#include <string_view>

#include "parse/grammars/StreetKeywordPredicates.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {

namespace {

using WordList = std::span<const std::u16string_view>;

// The suffixes of a country in the order they are tried.
WordList OrdinalSuffixList(std::int32_t country) {
  // The arrays are static because the function returns a span over them, which must outlive the
  // call.
  static constexpr std::u16string_view kArgentina[] = {u"BIS", u"QUATER", u"TER", u"ER"};
  static constexpr std::u16string_view kBelgium[] = {u"E"};
  static constexpr std::u16string_view kBrazil[] = {u"O.", u"O", u"\u00BA", u"\u00B0"};
  static constexpr std::u16string_view kGerman[] = {u"TE", u"TER"};
  static constexpr std::u16string_view kSpain[] = {u"BIS",    u"QUATER", u"TER",
                                                   u"\u00BA", u"\u00AA", u"\u00B0"};
  static constexpr std::u16string_view kFrance[] = {u"EME"};
  static constexpr std::u16string_view kMexico[] = {u"DO", u"ER", u"O", u"PRIMER", u"TERCER"};
  static constexpr std::u16string_view kPortugal[] = {u"O.", u"O", u"\u00BA", u"\u00B0"};
  static constexpr std::u16string_view kDefault[] = {u"ST", u"ND", u"RD",
                                                     u"TH", u"\u00BA", u"\u00AA"};
  auto list = [](const auto& a) { return WordList(a); };
  switch (country) {
    case Country::kARG: return list(kArgentina);
    case Country::kBEL: return list(kBelgium);
    case Country::kBRA: return list(kBrazil);
    case Country::kDEU: case Country::kAUT: case Country::kCHE: return list(kGerman);
    case Country::kESP: return list(kSpain);
    case Country::kFRA: return list(kFrance);
    case Country::kMEX: return list(kMexico);
    case Country::kPRT: return list(kPortugal);
    default: return list(kDefault);
  }
}

std::u16string_view UnitMarkerWord(std::int32_t country) {
  switch (country) {
    case Country::kAUT: case Country::kCHE: return u"Z";
    case Country::kHKG: return u"F";
    case Country::kPOL: return u"M";
    case Country::kALB: return u"P";
    case Country::kAUS: return u"VLLA";
    // An empty view means the country has no marker. The caller has to test for it, or an empty
    // match text would compare equal.
    default: return {};
  }
}

// The unit offset of character `from` (every list word is of 16-bit
// characters, so a surrogate pair before it only shifts the offset).
bool UnitOffsetOf(const UniString& word, std::uint32_t from, std::size_t& offset) {
  // A position equal to the length is allowed and leaves an empty rest, which matches no suffix. A
  // larger one must be refused, since substr throws when the offset lies beyond the end.
  if (from > word.GetCharLength()) return false;
  offset = word.HasSurrogates() ? word.UnitOffsetOf(static_cast<std::int32_t>(from)) : from;
  return true;
}

}  // namespace

bool IsOrdinalSuffixAt(const UniString& word, std::int32_t country, std::uint32_t from) {
  std::size_t offset = 0;
  if (!UnitOffsetOf(word, from, offset)) return false;
  const std::u16string_view rest = UnitView(word).substr(offset);
  for (std::u16string_view suffix : OrdinalSuffixList(country)) {
    // A suffix that fits only in part does not end the search: for DEU, "TER" begins with "TE" but
    // has an R left over, so the loop goes on to "TER".
    if (rest.substr(0, suffix.size()) != suffix) continue;
    if (rest.size() == suffix.size()) return true;
    if (rest.size() == suffix.size() + 1 && rest.back() == u'.') return true;
  }
  return false;
}

bool IsOrdinalSuffixWord(const UniString& word, std::int32_t country, std::uint32_t from) {
  // The lone full stop is tested against the whole word, whatever `from` is.
  return word.EqualsAscii(".") || IsOrdinalSuffixAt(word, country, from);
}

bool IsNumberWithOrdinalSuffix(const UniString& word, std::int32_t country) {
  std::uint32_t digits = 0;
  for (char16_t u : UnitView(word)) {
    // Stopping at a surrogate keeps one unit equal to one character, so the count can serve as a
    // character position. "21ST" gives 2, and the suffix test starts at "ST".
    if (u >= 0xD800 && u <= 0xDFFF) break;
    if ((CharClassOf(u) & CC_DIGIT) == 0) break;
    ++digits;
  }
  // Refuses a word without leading digits and one that is all digits, which has no room for a
  // suffix.
  if (digits == 0 || digits == word.GetUnitLength()) return false;
  return IsOrdinalSuffixAt(word, country, digits);
}

bool IsUnitMarkerToken(const TextSegment& s, const ParseWorkspace* settings,
                       GeneralParser* parser) {
  if (IsHouseNumberMarkerToken(s, settings, parser)) return true;
  const std::u16string_view marker = UnitMarkerWord(s.GetCountryIndex());
  return !marker.empty() && UnitView(s.GetMatchText()) == marker;
}

}  // namespace QV
