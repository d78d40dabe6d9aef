// The one-line cut of the parse step and the US hand-over.

#include "api/OneLineAsTwo.h"

#include <vector>

#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/GlobalConstants.h"
#include "words/OneLineAddresses.h"

namespace QV {
namespace {

// True for a US line that is city, state and ZIP code alone, commas and all
// ("CHICAGO, IL, 60613"): no piece before the last holds a digit, and the
// line read without its commas has no delivery part (no street type, no post
// box). Such a line is a last line as a whole; cut at its commas, the city
// would reach the US line parser as a line of its own, and a lone line
// above the state and ZIP code is read as the street line.
bool IsUsLastLineAlone(ZBRL::Allocator* allocator, const UniString& line,
                       const std::vector<UniString>& pieces) {
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const char16_t* units = pieces[i].GetUnits();
    for (std::uint32_t k = 0; k < pieces[i].GetUnitLength(); ++k)
      if (units[k] >= u'0' && units[k] <= u'9') return false;
  }
  UniString blanked(allocator, line);
  blanked.ReplaceCodePoint(u',', u' ');
  std::uint32_t cut = 0;
  return !FindOneLineAddressCut(allocator, blanked, Country::kUSA, cut);
}

// Units [from, to) of `text`, trimmed.
UniString Part(ZBRL::Allocator* allocator, const UniString& text, std::uint32_t from,
               std::uint32_t to) {
  UniString part =
      UniString::ConstructFromUnitsCountedWithAllocator(allocator, text.GetUnits() + from, to - from);
  part.TrimFull();
  return part;
}

}  // namespace

OneLineAsTwo::OneLineAsTwo(AddressRecord& record, ZBRL::Allocator* allocator, std::int32_t country)
    : m_record(record), m_saved(allocator), m_savedSecond(allocator) {
  if (record.GetFormattedAddressLineCount() == 2) {
    // A locality alone above its province and postal code ("TOMBSTONE" /
    // "AZ 85638") is one last line, read as the country writes it on one.
    UniString first = record.GetFormattedAddressLineElementList(0, 0).JoinText();
    UniString second = record.GetFormattedAddressLineElementList(1, 0).JoinText();
    first.TrimFull();
    second.TrimFull();
    // A company's name before the street on the first line ("Müller GmbH
    // Hauptstraße 5" / "10115 Berlin") is a line of its own; the second
    // line starts with its postal code.
    std::uint32_t name = 0;
    const char16_t* code = second.GetUnits();
    if (!second.IsEmpty() && code[0] >= u'0' && code[0] <= u'9' &&
        IsPostalFirstCountry(country) && FindNameBeforeStreet(first, country, name) &&
        EndsInLastLineOf(allocator, second, country)) {
      Replace({Part(allocator, first, 0, name), Part(allocator, first, name, first.GetUnitLength()),
               second},
              allocator);
      return;
    }
    if (!IsLocalityAboveItsCodes(allocator, first, second, country)) return;
    first.AppendAscii(" ");
    first.Append(second);
    Replace({first}, allocator);
    return;
  }
  if (record.GetFormattedAddressLineCount() != 1) return;
  UniString line = record.GetFormattedAddressLineElementList(0, 0).JoinText();
  // One pass over the units: a line with another delimiter is left as it
  // is; whether it has commas or vertical bars is noted.
  bool comma = false, bar = false;
  for (std::uint32_t i = 0; i < line.GetUnitLength(); ++i) {
    const char16_t u = line.GetUnits()[i];
    if (u == u';' || u == u'\t' || u == u'\n' || u == u'\r') return;
    comma = comma || u == u',';
    bar = bar || u == u'|';
  }
  // A vertical bar parts words as a blank does, as the parser reads it: the
  // line is cut as the words it holds ("Hauptstr. 5|10115 Berlin").
  if (bar) line.ReplaceCodePoint(u'|', u' ');
  // The pieces of the line: at its commas when the last piece is a last
  // line ("12 Elm St, Boston MA 02108"), else at the cut of a line without
  // commas.
  std::vector<UniString> pieces;
  const char16_t* units = line.GetUnits();
  const std::uint32_t n = line.GetUnitLength();
  if (comma) {
    std::uint32_t start = 0;
    for (std::uint32_t i = 0; i <= n; ++i) {
      if (i < n && units[i] != u',') continue;
      UniString piece =
          UniString::ConstructFromUnitsCountedWithAllocator(allocator, units + start, i - start);
      piece.TrimFull();
      if (!piece.IsEmpty()) pieces.push_back(std::move(piece));
      start = i + 1;
    }
    if (pieces.size() == 2 && IsLocalityAboveItsCodes(allocator, pieces[0], pieces[1], country)) {
      // "MOOROOLBARK, VIC 3138": one last line, its comma a blank.
      UniString joined(allocator, pieces[0]);
      joined.AppendAscii(" ");
      joined.Append(pieces[1]);
      Replace({joined}, allocator);
      return;
    }
      if (pieces.size() < 2 || !EndsInLastLineOf(allocator, pieces.back(), country)) return;
    if (country == Country::kUSA && IsUsLastLineAlone(allocator, line, pieces)) return;
    // "Avenida Adriana, 1457": the number after its comma stays on the
    // street's line, as it is written in the two-line form.
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
      if (!IsNumberPieceOfStreet(pieces[i - 1], pieces[i], country)) continue;
      pieces[i - 1].AppendAscii(", ");
      pieces[i - 1].Append(pieces[i]);
      pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
    std::uint32_t cut = 0;
    UniString& before = pieces[pieces.size() - 2];
    if (FindLocalityInDeliveryPiece(allocator, before, pieces.back(), country, cut)) {
      // "45 Oak St Burlington, VT 05401": the locality joins its codes.
      UniString last = Part(allocator, before, cut, before.GetUnitLength());
      last.AppendAscii(" ");
      last.Append(pieces.back());
      before = Part(allocator, before, 0, cut);
      pieces.back() = std::move(last);
    } else if (FindUnitBeforeLastLine(allocator, pieces.back(), country, cut)) {
      // "200 Main St, Suite 300 Boise ID 83702": the unit is a line of its own.
      UniString last = Part(allocator, pieces.back(), cut, pieces.back().GetUnitLength());
      pieces.back() = Part(allocator, pieces.back(), 0, cut);
      pieces.push_back(std::move(last));
    }
  } else {
    std::uint32_t cut = 0;
    if (!FindOneLineAddressCut(allocator, line, country, cut)) return;
    pieces.push_back(UniString::ConstructFromUnitsCountedWithAllocator(allocator, units, cut));
    pieces.back().TrimFull();
    pieces.push_back(
        UniString::ConstructFromUnitsCountedWithAllocator(allocator, units + cut, n - cut));
  }
  // An organisation's name before the street ("Acme Corp 250 Main St") is
  // a line of its own.
  std::uint32_t name = 0;
  if (FindNameBeforeStreet(pieces[0], country, name)) {
    UniString street = Part(allocator, pieces[0], name, pieces[0].GetUnitLength());
    pieces[0] = Part(allocator, pieces[0], 0, name);
    pieces.insert(pieces.begin() + 1, std::move(street));
  }
  Replace(pieces, allocator);
}

void OneLineAsTwo::Replace(const std::vector<UniString>& lines, ZBRL::Allocator* allocator) {
  AddressRecord& record = m_record;
  m_savedLines = record.GetFormattedAddressLineCount() == 2 ? 2 : 1;
  m_saved.Assign(record.GetFormattedAddressLineElementList(0, 0));
  m_flags = record.GetFormattedAddressLineLevelFlags(0);
  m_attr1 = record.GetFormattedAddressLineAttr1(0);
  if (m_savedLines == 2) {
    m_savedSecond.Assign(record.GetFormattedAddressLineElementList(1, 0));
    m_flagsSecond = record.GetFormattedAddressLineLevelFlags(1);
    m_attr1Second = record.GetFormattedAddressLineAttr1(1);
  }
  const UniString& empty = GlobalConstants::Strings()[ConstStringPos::usEMPTY];
  record.ClearFormattedAddressLines();
  for (const UniString& text : lines) {
    const std::uint64_t k = record.AddFormattedAddressLineEntry(m_flags, m_attr1);
    record.GetFormattedAddressLineElementList(k, 0).Assign(
        ElementItemList(allocator, text, 0, 0, empty));
  }
  m_split = true;
}

OneLineAsTwo::~OneLineAsTwo() {
  if (!m_split) return;
  m_record.ClearFormattedAddressLines();
  const std::uint64_t k = m_record.AddFormattedAddressLineEntry(m_flags, m_attr1);
  m_record.GetFormattedAddressLineElementList(k, 0).Assign(m_saved);
  if (m_savedLines == 2) {
    const std::uint64_t j = m_record.AddFormattedAddressLineEntry(m_flagsSecond, m_attr1Second);
    m_record.GetFormattedAddressLineElementList(j, 0).Assign(m_savedSecond);
  }
}

}  // namespace QV
