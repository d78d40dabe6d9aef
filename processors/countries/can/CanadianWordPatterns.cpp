// The variant patterns of Canadian descriptor, directional and province
// words: every English and French form of a word of the Canadian tables
// gives the table's pattern, so that both languages compare alike; other
// words get a plain pattern of their own.

#include <algorithm>
#include <cstring>
#include <string>

#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/terms/TermBase.h"

namespace QV {
namespace {

void AssignCell(UniString& out, const char* cell) {
  out.AssignLatin1(cell, static_cast<std::uint32_t>(std::strlen(cell)));
}

// A province's variant pattern with its two-letter code as the first of its
// short forms. The table writes some codes only as initials ("Y~T", "P~E~$",
// "N~$~$~L"), which the key scorer takes as a joined spelling (a lesser
// score) or, with a gap word, hardly at all: a value stored under its code
// would then never match the code exactly.
std::string PatternWithCodeShortForm(const char* pattern, const char* code) {
  std::string text(pattern);
  const std::size_t start = text.find('^');
  if (start == std::string::npos) return text;
  const std::size_t end = std::min(text.find('^', start + 1), text.size());
  const std::string forms = "|" + text.substr(start + 1, end - start - 1) + "|";
  if (forms.find("|" + std::string(code) + "|") != std::string::npos) return text;
  // An empty first short form ("^|N~$~$~L^") gives its place to the code.
  const bool open = end == start + 1 || text[start + 1] == '|';
  text.insert(start + 1, open ? std::string(code) : std::string(code) + "|");
  return text;
}

// False, both outputs emptied, for an empty word; else true, a trailing
// '.' dropped from the word.
bool PrepareWord(UniString& pattern, UniString& second, UniString& word) {
  if (word.IsEmpty()) {
    pattern.AssignOrClear(UniString());
    second.AssignOrClear(UniString());
    return false;
  }
  const std::uint32_t n = word.GetCharLength();
  if (word.CodePointAt(static_cast<std::int32_t>(n - 1)) == u'.') {
    word.Truncate(static_cast<std::int32_t>(n - 1));
  }
  return true;
}

// The second form of a plain word: the pattern itself for a Latin-1 word;
// else the word normalised with its characters above U+00FF kept.
void PlainSecondForm(UniString& second, const UniString& pattern, const UniString& word) {
  if (!word.HasCharAbove(0xFF)) {
    second.Assign(pattern);
    return;
  }
  second.Assign(word);
  second.NormalizeForCompare(false);
  second.KeepAlphanumeric(true, false);
  second.AppendAscii("^^");
}

// The first row of `table` one of whose `columns` (in the order given)
// holds `word`; -1 when none.
std::int32_t FindRow(const CanadianWordTable& table, const std::uint32_t* columns,
                     std::uint32_t count, const UniString& word) {
  for (std::uint32_t r = 0; r < table.rows; ++r) {
    for (std::uint32_t k = 0; k < count; ++k) {
      if (word.EqualsAscii(table.At(r, columns[k]))) return static_cast<std::int32_t>(r);
    }
  }
  return -1;
}

constexpr std::uint32_t kStreetTypeOrder[] = {2, 1, 0};
constexpr std::uint32_t kDeliveryOrder[] = {2, 1, 0};
constexpr std::uint32_t kDirectionalOrder[] = {3, 2, 1, 0};
constexpr std::uint32_t kStreetTypePattern = 3;
constexpr std::uint32_t kDeliveryPattern = 3;
constexpr std::uint32_t kDirectionalPattern = 4;
constexpr std::uint32_t kProvinceForms = 5;
constexpr std::uint32_t kProvinceCode = 2;
constexpr std::uint32_t kProvincePattern = 5;
constexpr std::uint32_t kProvinceFrenchKey = 6;

}  // namespace

void CountryProcessorCAN::BuildDescriptorPattern(UniString& pattern, UniString& second,
                                                 UniString& word, std::int64_t kind) {
  if (!PrepareWord(pattern, second, word)) return;
  std::int32_t row = -1;
  if (kind == 0) {
    const CanadianWordTable types = CanadianStreetTypes();
    row = FindRow(types, kStreetTypeOrder, 3, word);
    if (row >= 0) AssignCell(pattern, types.At(static_cast<std::uint32_t>(row), kStreetTypePattern));
  } else if (kind == 1) {
    const CanadianWordTable classes = CanadianDeliveryTypes();
    row = FindRow(classes, kDeliveryOrder, 3, word);
    if (row >= 0) {
      AssignCell(pattern, classes.At(static_cast<std::uint32_t>(row), kDeliveryPattern));
    } else {
      const CanadianWordTable station = CanadianStationWords();
      if (word.EqualsAscii(station.At(0, 0)) || word.EqualsAscii(station.At(0, 1))) {
        AssignCell(pattern, station.At(0, 2));
        row = 0;
      }
    }
  }
  if (row >= 0) {
    second.Assign(pattern);
    return;
  }
  pattern.Assign(word);
  pattern.KeepAlphanumeric(true, true);
  pattern.NormalizeForCompare(false);
  if (!pattern.IsEmpty()) pattern.AppendAscii("^^");
  PlainSecondForm(second, pattern, word);
}

void CountryProcessorCAN::BuildDirectionalPattern(UniString& pattern, UniString& second,
                                                  UniString& word, std::int64_t kind) {
  if (!PrepareWord(pattern, second, word)) return;
  if (kind == 0) {
    static const char* const kJoined[][2] = {{"NORTHWEST", "NORTH WEST"},
                                            {"NORTHEAST", "NORTH EAST"},
                                            {"SOUTHWEST", "SOUTH WEST"},
                                            {"SOUTHEAST", "SOUTH EAST"}};
    for (const auto& pair : kJoined) {
      UniString joined(m_pAllocator), spelt(m_pAllocator);
      AssignCell(joined, pair[0]);
      AssignCell(spelt, pair[1]);
      word.ReplaceAll(joined, spelt);
    }
    const CanadianWordTable directionals = CanadianDirectionals();
    const std::int32_t row = FindRow(directionals, kDirectionalOrder, 4, word);
    if (row >= 0) {
      // The second form stays as the caller had it.
      AssignCell(pattern, directionals.At(static_cast<std::uint32_t>(row), kDirectionalPattern));
      return;
    }
  }
  pattern.Assign(word);
  pattern.KeepAlphanumeric(true, true);
  bool blanksOnly = !pattern.IsEmpty();
  for (std::uint32_t i = 0; i < pattern.GetCharLength() && blanksOnly; ++i) {
    blanksOnly = pattern.CodePointAt(static_cast<std::int32_t>(i)) == u' ';
  }
  if (blanksOnly) {
    pattern.AssignOrClear(UniString());
  } else if (!pattern.IsEmpty()) {
    pattern.PrependAsciiN("?", 1);
    pattern.AppendAscii("^^");
  }
  PlainSecondForm(second, pattern, word);
}

bool CountryProcessorCAN::BuildProvincePattern(TermBase& term, UniString& text, bool lookUpCode) {
  const CanadianWordTable provinces = CanadianProvinces();
  UniString& pattern = term.m_usNameVariant;
  if (lookUpCode) {
    for (std::uint32_t r = 0; r < provinces.rows; ++r) {
      if (text.IsEmpty() || !text.EqualsAscii(provinces.At(r, kProvinceCode))) continue;
      AssignCell(pattern, PatternWithCodeShortForm(provinces.At(r, kProvincePattern),
                                                   provinces.At(r, kProvinceCode))
                              .c_str());
      AssignCell(term.m_usNameVariant2, provinces.At(r, kProvinceFrenchKey));
      return true;
    }
    return false;
  }
  if ((text.GetClassFlags() & CC_SPACE) != 0) text.TrimFull();
  ToUpperIfLower(text);
  const UniString& input = term.m_usEntryText;
  for (std::uint32_t r = 0; r < provinces.rows; ++r) {
    bool match = false;
    for (std::uint32_t c = 0; c < kProvinceForms && !match; ++c) {
      const char* form = provinces.At(r, c);
      match = (!text.IsEmpty() && text.EqualsAscii(form)) ||
              (!input.IsEmpty() && input.EqualsAscii(form));
    }
    if (!match) continue;
    AssignCell(pattern, provinces.At(r, kProvinceCode));
    text.Assign(pattern);
    pattern.AppendAscii("^^");
    return true;
  }
  pattern.Assign(input);
  pattern.NormalizeForCountry(m_eCountry);
  pattern.NormalizeForCompare(false);
  pattern.KeepAlphanumeric(true, true);
  pattern.RemoveCodePoint(u'.');
  pattern.PrependAsciiN("?", 1);
  pattern.AppendAscii("^^");
  return false;
}

}  // namespace QV
