// The variant pattern rules, by country, kind and position.

#include "words/VariantPatternBuilder.h"

#include <cstring>

#include "refdata/NumberWordTables.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"
#include "words/VariantPatternRows.h"
#include "words/VariantPatternTables.h"

namespace QV {

using VariantPatternRows::FindRow;

namespace {

// Rules that pair the English tables use their first 20 rows.
constexpr std::size_t kPairedNumberRows = 20;

std::u16string Widen(const char* ascii) {
  std::u16string out;
  for (const char* p = ascii; *p != '\0'; ++p) out += static_cast<char16_t>(*p);
  return out;
}

bool Equals(std::u16string_view word, const char* ascii) {
  if (word.size() != std::strlen(ascii)) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != static_cast<unsigned char>(ascii[i])) return false;
  }
  return true;
}

bool Contains(std::u16string_view text, const char* ascii) {
  return text.find(Widen(ascii)) != std::u16string_view::npos;
}

bool StartsWith(std::u16string_view s, std::u16string_view start) {
  return s.size() >= start.size() && s.substr(0, start.size()) == start;
}

bool EndsWith(std::u16string_view s, std::u16string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool HasCharAboveLatin1(std::u16string_view s) {
  for (char16_t c : s) {
    if (c > 0xFF) return true;
  }
  return false;
}

// full + ["?"] + "^" + ["?"] + short + "^".
std::u16string FullAndShort(std::u16string_view full, std::u16string_view shortForm,
                            bool weakFull = false, bool weakShort = false) {
  std::u16string out(full);
  if (weakFull) out += u'?';
  out += u'^';
  if (weakShort) out += u'?';
  out += shortForm;
  out += u'^';
  return out;
}

// The pattern of the first row of a {first, second, pattern} table of which
// the word is the first or second form, followed by "^".
template <std::size_t N, std::size_t W>
std::u16string TriplePattern(const std::u16string_view (&table)[N][W], std::u16string_view word) {
  const std::u16string_view* row = FindRow(table, word, 2);
  return row != nullptr ? std::u16string(row[W - 1]) + u'^' : std::u16string();
}

// The number n (1-20) whose ordinal numeral, ordinal word, digits or
// cardinal word occurs in the text, the lowest first; 0 for none.
std::size_t FloorNumber(std::u16string_view text) {
  for (std::size_t n = 1; n <= kPairedNumberRows; ++n) {
    const NumberWordPair& ordinal = kOrdinalWords[n - 1];
    const NumberWordPair& cardinal = kCardinalWords[n - 1];
    if (Contains(text, ordinal.number) || Contains(text, ordinal.word) ||
        Contains(text, cardinal.number) || Contains(text, cardinal.word)) {
      return n;
    }
  }
  return 0;
}

bool IsTwoWords(std::u16string_view text) {
  const std::size_t blank = text.find(u' ');
  return blank != std::u16string_view::npos && blank > 0 && blank + 1 < text.size() &&
         text.find(u' ', blank + 1) == std::u16string_view::npos;
}

bool IsCountry(std::int32_t country, std::initializer_list<Country::Index> countries) {
  for (Country::Index c : countries) {
    if (country == c) return true;
  }
  return false;
}

}  // namespace

void VariantPatternBuilder::Construct(ZBRL::Allocator* allocator, std::int32_t country) {
  m_allocator = allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator();
  m_country = country;
  m_numberVariants = false;
}

bool VariantPatternBuilder::Deliver(UniString& pattern, const std::u16string& out) const {
  pattern.TruncateTo(0);
  if (out.empty()) return false;
  pattern.Assign(UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, out.data(), static_cast<std::uint32_t>(out.size())));
  return true;
}

bool VariantPatternBuilder::BuildWordPattern(UniString& pattern, const UniString& word,
                                             std::uint32_t kind, std::uint32_t position) {
  if (word.IsEmpty()) return false;
  return Deliver(
      pattern, Pattern(std::u16string_view(word.GetUnits(), word.GetUnitLength()), kind, position));
}

std::u16string VariantPatternBuilder::Pattern(std::u16string_view word, std::uint32_t kind,
                                              std::uint32_t position) const {
  if (word.empty()) return {};
  std::u16string out = SaintPattern(word, kind, position);
  if (out.empty()) out = LeadingZeroPattern(word, kind, position);
  if (out.empty()) out = CountryPattern(word, kind, position);
  return out;
}

std::u16string VariantPatternBuilder::SaintPattern(std::u16string_view word, std::uint32_t kind,
                                                   std::uint32_t position) const {
  if ((position != kWordOnly && position != kWordFirst) || word.find(u' ') != word.npos) {
    return {};
  }
  const bool kindZeroOrFive = kind == 0 || kind == 5;
  const bool german = IsCountry(m_country, {Country::kAUT, Country::kCHE, Country::kDEU});
  if (kindZeroOrFive && (german || m_country == Country::kIRL)) {
    // The texts are built only for a word that takes one.
    const std::u16string_view title = german ? u"SANKT" : u"SAINT";
    const std::u16string_view group = german ? u"(SANKT^ST.^)" : u"(SAINT^ST.^)";
    if (word == u"ST.") return std::u16string(group);
    if (StartsWith(word, u"ST.")) {
      return std::u16string(group) + u' ' + std::u16string(word.substr(3));
    }
    if (word == title) return german ? std::u16string(u"(SANKT^ST^)") : std::u16string(group) + u' ';
  }
  if (kind == 5 && word == u"SAINT") {
    return m_country == Country::kCAN ? u"(SAINT^?ST.^)" : u"(SAINT^ST.^)";
  }
  return {};
}

std::u16string VariantPatternBuilder::LeadingZeroPattern(std::u16string_view word,
                                                         std::uint32_t kind,
                                                         std::uint32_t position) const {
  if (word.size() < 2 || word.front() != u'0' || word.find(u' ') != word.npos ||
      HasCharAboveLatin1(word)) {
    return {};
  }
  const std::size_t first = word.find_first_not_of(u'0');
  if (first == word.npos || word[first] < u'1' || word[first] > u'9') return {};
  const std::u16string_view rest = word.substr(first);
  const std::u16string inner = Pattern(rest, kind, position);
  if (inner.empty()) return std::u16string(rest) + u'|' + std::u16string(word) + u"^^";
  const std::size_t tail = EndsWith(inner, u"^^") ? 2 : 1;
  return inner.substr(0, inner.size() - tail) + u'|' + std::u16string(word) +
         inner.substr(inner.size() - tail);
}

std::u16string VariantPatternBuilder::CountryPattern(std::u16string_view word, std::uint32_t kind,
                                                     std::uint32_t position) const {
  const bool firstOrLast = position == kWordOnly || position == kWordLast;
  switch (m_country) {
    case Country::kFRA:
    case Country::kBEL:
      return kind == 0 || kind == 2 || kind == 5 ? FrenchPattern(word, kind) : std::u16string();
    case Country::kBRA:
      return kind == 0 || kind == 5 ? BrazilPattern(word, kind) : std::u16string();
    case Country::kMEX:
      return kind == 0 || kind == 5 ? TriplePattern(s_akusMexPatterns, word) : std::u16string();
    case Country::kAUT:
    case Country::kCHE:
    case Country::kDEU:
      if (kind == 0) {
        if (const auto* row = FindRow(s_akusDeuOrdinalWords, word)) {
          return FullAndShort(row[0], row[1]);
        }
      }
      return {};
    case Country::kSGP:
      return kind == 0 ? BuildSingaporePattern(word, position) : std::u16string();
    case Country::kAUS:
      if (kind == 0) {
        if (const auto* row = FindRow(s_akusAusAbbreviations, word)) {
          return FullAndShort(row[0], row[1], true, true);
        }
      }
      return {};
    case Country::kCAN:
      if (kind != 0) return {};
      if (const auto* row = FindRow(s_akusCanSideWords, word)) return FullAndShort(row[0], row[1]);
      // A Quebec street named after a saint is written with SAINT/SAINTE or
      // ST/STE as in France ("CH STE-FOY" for CH SAINTE-FOY).
      if (const auto* row = FindRow(s_akusFraSaintWords, word)) return FullAndShort(row[0], row[1]);
      for (std::size_t n = 0; n < kPairedNumberRows; ++n) {
        if (Equals(word, kOrdinalWords[n].word) || Equals(word, kOrdinalWords[n].number)) {
          return FullAndShort(Widen(kOrdinalWords[n].word), Widen(kOrdinalWords[n].number));
        }
      }
      return {};
    case Country::kCHN:
      if (kind != 0) return {};
      for (const CompassWordPair& c : s_ausCompassWords) {
        if (word == c.longForm || word == c.shortForm) return FullAndShort(c.longForm, c.shortForm);
      }
      return {};
    case Country::kCOL: {
      const auto& row = s_akusColStreetWords[0];
      if (kind == 0 && (position == kWordOnly || position == kWordFirst) &&
          (word == row[0] || word == row[1] || word == row[2])) {
        return std::u16string(row[0]) + u'^' + std::u16string(row[1]) + u"|?" +
               std::u16string(row[2]) + u'^';
      }
      return {};
    }
    case Country::kESP: {
      const auto& row = s_akusEspCallePattern[0];
      if (kind == 0 && (word == row[0] || word == row[1] || word == row[2])) {
        return std::u16string(row[3]) + u'^';
      }
      return {};
    }
    case Country::kITA:
      if (kind != 0) return {};
      for (std::size_t i = 0; i < std::size(s_akusItaAbbreviations); ++i) {
        const auto& row = s_akusItaAbbreviations[i];
        // GENERAL counts only as the only or the first word.
        if (i == 0 && position != kWordOnly && position != kWordFirst) continue;
        if (word == row[0] || word == row[1]) return FullAndShort(row[0], row[1], true, false);
      }
      return {};
    case Country::kSVK:
      return kind == 0 ? TriplePattern(s_akusSvkPatterns, word) : std::u16string();
    case Country::kTHA:
      if (kind == 0 && FindRow(s_akusThaLaneWords, word) != nullptr) {
        return std::u16string(s_akusThaLaneWords[0][0]) + u'|' +
               std::u16string(s_akusThaLaneWords[0][1]) + u"^^";
      }
      return {};
    case Country::kTUR:
      return kind == 5 ? TriplePattern(s_akusTurDistrictPatterns, word) : std::u16string();
    case Country::kGBR:
      return firstOrLast ? BuildBritishPattern(word, kind) : std::u16string();
    case Country::kHKG:
      if (kind != 2) return {};
      for (const NumberWordPair& c : kCardinalWords) {
        if (Equals(word, c.word) || Equals(word, c.number)) {
          return Widen(c.word) + u'|' + Widen(c.number) + u'^';
        }
      }
      return {};
    case Country::kKOR: {
      if ((kind != 5 && kind != 6) || !firstOrLast || HasCharAboveLatin1(word)) return {};
      const std::u16string_view suffix = kind == 5 ? u"GU" : u"SI";
      if (EndsWith(word, suffix)) return {};
      return std::u16string(word) + std::u16string(suffix) + u'^' + std::u16string(word) + u'^';
    }
    default:
      return {};
  }
}

std::u16string VariantPatternBuilder::BuildSingaporePattern(std::u16string_view word,
                                                            std::uint32_t position) const {
  if (const auto* row = FindRow(s_akusSgpStreetTypes, word)) return FullAndShort(row[0], row[1]);
  if (position != kWordOnly && position != kWordLast) return {};
  if (word == u"DR") return u"DRIVE^DR^";
  if (word.size() < 5) return {};
  std::u16string shortForm;
  for (char16_t c : word) {
    if (c < u'A' || c > u'Z') return {};
    if (c != u'A' && c != u'E' && c != u'I' && c != u'O' && c != u'U') shortForm += c;
  }
  if (shortForm.size() <= 2 || shortForm.size() >= word.size()) return {};
  UniString key = UniString::ConstructFromUnitsCounted(
      shortForm.data(), static_cast<std::uint32_t>(shortForm.size()));
  const bool keyword = IsElementKeyword(key, m_country, 1, false);
  return FullAndShort(word, shortForm, false, !keyword);
}

std::u16string VariantPatternBuilder::BuildBritishPattern(std::u16string_view word,
                                                          std::uint32_t kind) const {
  if (kind == 2 || kind == 4) {
    if (const auto* row = FindRow(s_akusGbrAbbreviations, word)) {
      return FullAndShort(row[0], row[1], true, false);
    }
  }
  if (word == u"PARK HOMES") return u"(PARK HOMES|?MOBILE HOMESITE^^)";
  if (IsTwoWords(word) && (Contains(word, "FLOOR") || Contains(word, "LEVEL"))) {
    const std::size_t n = FloorNumber(word);
    if (n == 0) return {};
    const NumberWordPair& ordinal = kOrdinalWords[n - 1];
    const NumberWordPair& cardinal = kCardinalWords[n - 1];
    return u"(" + Widen(ordinal.number) + u'|' + Widen(ordinal.word) + u'|' +
           Widen(cardinal.number) + u'|' + Widen(cardinal.word) + u"^^)(FLOOR|LEVEL|LV|L|FL^^)";
  }
  return {};
}

}  // namespace QV
