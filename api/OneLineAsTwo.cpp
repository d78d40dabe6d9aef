// The one-line cut of the parse step and the US hand-over.

#include "api/OneLineAsTwo.h"

#include <memory>
#include <utility>
#include <vector>

#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/GlobalConstants.h"
#include "words/OneLineAddresses.h"

namespace QV {
UniString TrimmedPiece(ZBRL::Allocator* allocator, const UniString& text, std::uint32_t from,
                       std::uint32_t to) {
  UniString piece =
      UniString::ConstructFromUnitsCountedWithAllocator(allocator, text.GetUnits() + from, to - from);
  piece.TrimFull();
  return piece;
}

namespace {

// True for a US line that is city, state and ZIP code alone, commas and all
// ("CHICAGO, IL, 60613"): no piece before the last holds a digit, and the
// line read without its commas has no delivery part (no street type, no post
// box). Such a line is a last line as a whole; cut at its commas, the city
// would reach the US line parser as a line of its own, and a lone line
// above the state and ZIP code is read as the street line. A last piece that
// is a whole last line itself, a city before its state ("BROADWAY, NEW YORK
// NY 10001", "MAIN ST, SPRINGFIELD IL"), or a state with or without its ZIP
// code under a piece of the city alone ("BROADWAY, NEW YORK, NY 10001"),
// leaves the pieces before the city the delivery part, as in the lines: the
// street is not joined to the city. A ZIP code alone ("60613") is no state.
bool IsUsLastLineAlone(ZBRL::Allocator* allocator, const UniString& line,
                       const std::vector<UniString>& pieces) {
  std::uint32_t province = 0, postal = 0;
  const UniString& last = pieces.back();
  if (IsUsLocalityStateZipLine(allocator, last, province, postal) ||
      IsLocalityProvinceLine(allocator, last, Country::kUSA, province)) {
    return false;
  }
  bool letter = false;
  for (std::uint32_t k = 0; k < last.GetUnitLength() && !letter; ++k) {
    const char16_t u = last.GetUnits()[k];
    letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
  }
  if (letter && pieces.size() >= 3 &&
      IsLocalityAboveItsCodes(allocator, pieces[pieces.size() - 2], last, Country::kUSA)) {
    return false;
  }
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

// True for a last piece that is a house number and never a postal code of
// `country`: fewer than five digits before its letter or slash ("10",
// "500", "1000", "12A"). A Brazilian CEP has eight digits, five of them
// written alone its first part; Spanish and Italian codes have five.
bool IsNumberShorterThanPostalCode(const UniString& piece) {
  std::uint32_t digits = 0;
  while (digits < piece.GetUnitLength() && piece.GetUnits()[digits] >= u'0' &&
         piece.GetUnits()[digits] <= u'9') {
    ++digits;
  }
  return digits < 5;
}

// The first house number on a piece of its own after its street's piece
// ("Avenida Adriana" / "1457") joins that piece, with its comma; not the
// last piece, which may be the postal code, except a number too short for
// one ("Rua Chile" / "10", "Calle Mayor" / "5"): that one joins with a
// blank, the street line then read as it is written alone. A Brazilian number
// with the place after it behind a dash ("Avenida Paulista" / "1000 - Bela
// Vista" / "São Paulo - SP", or "1000 - São Paulo - SP" last) joins its
// street the same way as one before the last, the place staying a piece of
// its own. True when `pieces` changed.
bool JoinNumberPieceOfStreet(ZBRL::Allocator* allocator, std::vector<UniString>& pieces,
                             std::int32_t country) {
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    std::uint32_t numberEnd = 0, restStart = 0;
    if (country == Country::kBRA &&
        FindBrazilianNumberBeforeDash(pieces[i], numberEnd, restStart)) {
      const UniString number = TrimmedPiece(allocator, pieces[i], 0, numberEnd);
      if (!IsNumberPieceOfStreet(pieces[i - 1], number, country)) continue;
      pieces[i - 1].AppendAscii(", ");
      pieces[i - 1].Append(number);
      pieces[i] = TrimmedPiece(allocator, pieces[i], restStart, pieces[i].GetUnitLength());
      return true;
    }
    const bool last = i + 1 == pieces.size();
    if ((last && !IsNumberShorterThanPostalCode(pieces[i])) ||
        !IsNumberPieceOfStreet(pieces[i - 1], pieces[i], country)) {
      continue;
    }
    pieces[i - 1].AppendAscii(last ? " " : ", ");
    pieces[i - 1].Append(pieces[i]);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  return false;
}

// A Brazilian street line with the place after its house number behind a
// dash ("Avenida Paulista 1000 - Bela Vista" / "São Paulo - SP") is two
// pieces, the street line and the place, which is read as the district's
// line below the street line is; not the last piece. Left whole, the place
// was read as a part of the street's name. True when `pieces` changed.
bool SplitPlaceAfterStreetNumber(ZBRL::Allocator* allocator, std::vector<UniString>& pieces,
                                 std::int32_t country) {
  if (country != Country::kBRA) return false;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    std::uint32_t cut = 0, placeStart = 0;
    if (!FindBrazilianPlaceAfterStreetNumber(pieces[i], cut, placeStart)) continue;
    UniString place = TrimmedPiece(allocator, pieces[i], placeStart, pieces[i].GetUnitLength());
    pieces[i] = TrimmedPiece(allocator, pieces[i], 0, cut);
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(place));
    return true;
  }
  return false;
}

// The piece before the last line of `pieces` ends with the locality ("45
// Oak St Burlington" above "VT 05401"), or the last line starts with a
// unit ("Suite 300 Boise ID 83702"): the locality joins its codes, the unit
// becomes a piece of its own. True when `pieces` changed.
bool MoveLocalityOrUnit(ZBRL::Allocator* allocator, std::vector<UniString>& pieces,
                        std::int32_t country) {
  std::uint32_t cut = 0;
  UniString& before = pieces[pieces.size() - 2];
  if (FindLocalityInDeliveryPiece(allocator, before, pieces.back(), country, cut)) {
    UniString last = TrimmedPiece(allocator, before, cut, before.GetUnitLength());
    last.AppendAscii(" ");
    last.Append(pieces.back());
    before = TrimmedPiece(allocator, before, 0, cut);
    pieces.back() = std::move(last);
    return true;
  }
  if (FindUnitBeforeLastLine(allocator, pieces.back(), country, cut)) {
    UniString last = TrimmedPiece(allocator, pieces.back(), cut, pieces.back().GetUnitLength());
    pieces.back() = TrimmedPiece(allocator, pieces.back(), 0, cut);
    pieces.push_back(std::move(last));
    return true;
  }
  return false;
}

// An organisation's name before the street of the first piece ("Acme Corp
// 250 Main St") becomes a piece of its own; `organisation` is set when it
// was found as a name without a legal form before a plain street line
// ("Blue Bottle Coffee 66 Mint St"), which the parsers read as no
// organisation's on a line of its own. True when `pieces` changed.
bool SplitLeadingName(ZBRL::Allocator* allocator, std::vector<UniString>& pieces,
                      std::int32_t country, bool* organisation = nullptr) {
  // A British unit before the name is a piece of its own first ("Flat 3" /
  // "Rose House" / "12 High Street").
  std::size_t first = 0;
  std::uint32_t cut = 0;
  if (FindUnitBeforeBritishName(pieces[0], country, cut)) {
    UniString rest = TrimmedPiece(allocator, pieces[0], cut, pieces[0].GetUnitLength());
    pieces[0] = TrimmedPiece(allocator, pieces[0], 0, cut);
    pieces.insert(pieces.begin() + 1, std::move(rest));
    first = 1;
  }
  // In Britain a name of a trade or of partners before the street is an
  // organisation's before the house name it would otherwise be read as; in
  // Australia and New Zealand a name of a trade ("Nguyen Bakery").
  const bool tradeFirst =
      country == Country::kGBR ||
      ((country == Country::kAUS || country == Country::kNZL) && NameEndsInTradeWord(pieces[first]));
  const bool british =
      tradeFirst && first == 0 && FindOrganisationBeforeStreet(pieces[first], country, cut);
  if (british || !FindNameBeforeStreet(pieces[first], country, cut)) {
    // Else a name without a legal form before a plain street line.
    if (!british && (first != 0 || !FindOrganisationBeforeStreet(pieces[first], country, cut)))
      return first != 0;
    if (organisation != nullptr) *organisation = true;
  }
  UniString street = TrimmedPiece(allocator, pieces[first], cut, pieces[first].GetUnitLength());
  pieces[first] = TrimmedPiece(allocator, pieces[first], 0, cut);
  pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(first) + 1, std::move(street));
  return true;
}

bool WritesLocalityBeforeItsCodes(std::int32_t country) {
  return country == Country::kUSA || country == Country::kCAN || country == Country::kAUS ||
         country == Country::kNZL || country == Country::kGBR;
}

// A unit alone after the last line ("..., Boise ID 83702, Suite 300") is
// taken from `pieces` into `unit`, to go back before the last line: the
// parsers read a unit there. True when it was taken.
bool SetUnitAside(std::vector<UniString>& pieces, std::int32_t country, UniString& unit) {
  std::uint32_t cut = 0;
  if (pieces.size() < 3 || !FindUnitAtEnd(pieces.back(), country, cut) || cut != 0) return false;
  unit = std::move(pieces.back());
  pieces.pop_back();
  return true;
}

// The one last line of a locality and the piece of its codes after it,
// with a blank between; a US city and its state alone keep their comma
// ("CODY, WY"): without a ZIP code the US line parser reads "CODY WY" as a
// street, Cody Way.
UniString JoinedLastLine(ZBRL::Allocator* allocator, const UniString& locality,
                         const UniString& codes, std::int32_t country) {
  bool zip = false;
  for (std::uint32_t i = 0; i < codes.GetUnitLength() && !zip; ++i)
    zip = codes.GetUnits()[i] >= u'0' && codes.GetUnits()[i] <= u'9';
  UniString joined(allocator, locality);
  joined.AppendAscii(country == Country::kUSA && !zip ? ", " : " ");
  joined.Append(codes);
  return joined;
}

// A Canadian locality alone on the piece above its province and postal
// code, under the delivery pieces ("100 Main St" / "Montreal" / "Quebec H2X
// 1Y4"), is one last line with them: the province written out, Quebec, also
// names a locality and would take the locality of a last line of its own.
// True when the two pieces were joined.
bool JoinLocalityAboveItsCodes(ZBRL::Allocator* allocator, std::vector<UniString>& pieces,
                               std::int32_t country) {
  const std::size_t n = pieces.size();
  if (country != Country::kCAN || n < 3 || !IsLocalityAboveItsCodes(allocator, pieces[n - 2], pieces[n - 1], country))
    return false;
  pieces[n - 2].AppendAscii(" ");
  pieces[n - 2].Append(pieces[n - 1]);
  pieces.pop_back();
  return true;
}

// The most lines of a host's address that are read again as one address
// written over lines of its own.
constexpr std::uint64_t kMostLinesMended = 6;

}  // namespace

OneLineAsTwo::OneLineAsTwo(AddressRecord& record, ZBRL::Allocator* allocator, std::int32_t country)
    : m_record(record), m_saved(allocator), m_savedSecond(allocator) {
  const std::uint64_t count = record.GetFormattedAddressLineCount();
  if (count >= 2) {
    if (count > kMostLinesMended) return;
    std::vector<UniString> pieces;
    pieces.reserve(count + 2);
    for (std::uint64_t i = 0; i < count; ++i) {
      UniString text = record.GetFormattedAddressLineElementList(i, 0).JoinText();
      text.TrimFull();
      pieces.push_back(std::move(text));
    }
    if (!WritesLocalityBeforeItsCodes(country)) {
      if (count != 2 || country == Country::kBRA) {
        // "Avenida Adriana" / "1457" / "10229 Alcorcón", as a host cuts a
        // line at its commas: the number joins its street's line, as on one.
        const bool split = SplitPlaceAfterStreetNumber(allocator, pieces, country);
        if (JoinNumberPieceOfStreet(allocator, pieces, country) || split) {
          Replace(pieces, allocator);
        }
        return;
      }
      // A street and its house number alone ("Calle Mayor" / "5").
      if (JoinNumberPieceOfStreet(allocator, pieces, country)) {
        Replace(pieces, allocator);
        return;
      }
      // A company's name before the street on the first line ("Müller GmbH
      // Hauptstraße 5" / "10115 Berlin") is a line of its own; the second
      // line starts with its postal code.
      if (!IsPostalFirstCountry(country)) return;
      const UniString& first = pieces[0];
      const UniString& second = pieces[1];
      std::uint32_t name = 0;
      const char16_t* code = second.GetUnits();
      if (second.IsEmpty() || code[0] < u'0' || code[0] > u'9') return;
      const bool company = FindNameBeforeStreet(first, country, name);
      if ((company || FindOrganisationBeforeStreet(first, country, name)) &&
          EndsInLastLineOf(allocator, second, country)) {
        Replace({TrimmedPiece(allocator, first, 0, name),
                 TrimmedPiece(allocator, first, name, first.GetUnitLength()), second},
                allocator);
        m_organisation = !company;
      }
      return;
    }
    // Only the English forms write a locality before its codes.
    // A locality alone above its province and postal code ("TOMBSTONE" /
    // "AZ 85638", "CHICAGO" / "IL" / "60613") is one last line, read as the
    // country writes it on one.
    if (count <= 3) {
      UniString codes(allocator, pieces[1]);
      if (count == 3) {
        codes.AppendAscii(" ");
        codes.Append(pieces[2]);
      }
      if (IsLocalityAboveItsCodes(allocator, pieces[0], codes, country)) {
        Replace({JoinedLastLine(allocator, pieces[0], codes, country)}, allocator);
        return;
      }
    }
    // The lines a host cut at the commas of "45 Oak St Burlington, VT
    // 05401", "200 Main St, Suite 300 Boise ID 83702" or "Acme Corp 250
    // Main St, Boise, ID 83702": read as the one line with its commas is.
    for (const UniString& piece : pieces) {
      if (piece.IsEmpty()) return;
      for (char16_t d : {u',', u';', u'\t', u'\n', u'\r', u'|'})
        if (piece.FindChar(d, 0) >= 0) return;
    }
    const bool joined = JoinLocalityAboveItsCodes(allocator, pieces, country);
    const auto keepJoined = [&] {
      if (joined) Replace(pieces, allocator);
    };
    UniString unit(allocator);
    const bool unitAside = SetUnitAside(pieces, country, unit);
    if (unitAside && !EndsInLastLineOf(allocator, pieces.back(), country)) {
      keepJoined();
      return;
    }
    // Either move finds the codes that end the last line itself; a name
    // before the street, or a unit and a name, is split when the last line
    // is a last line.
    std::uint32_t name = 0;
    if (!MoveLocalityOrUnit(allocator, pieces, country) && !unitAside &&
        !((FindNameBeforeStreet(pieces[0], country, name) ||
           FindUnitBeforeBritishName(pieces[0], country, name) ||
           FindOrganisationBeforeStreet(pieces[0], country, name)) &&
          EndsInLastLineOf(allocator, pieces.back(), country))) {
      keepJoined();
      return;
    }
    bool organisation = false;
    SplitLeadingName(allocator, pieces, country, &organisation);
    if (unitAside) pieces.insert(pieces.end() - 1, std::move(unit));
    if (pieces.size() <= kMostLinesMended) {
      Replace(pieces, allocator);
      m_organisation = organisation;
    }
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
      Replace({JoinedLastLine(allocator, pieces[0], pieces[1], country)}, allocator);
      return;
    }
    JoinLocalityAboveItsCodes(allocator, pieces, country);
    UniString unit(allocator);
    const bool unitAside = SetUnitAside(pieces, country, unit);
    // "Rua Augusta, 500": a street and its house number alone.
    if (pieces.size() == 2 && !unitAside && JoinNumberPieceOfStreet(allocator, pieces, country)) {
      Replace(pieces, allocator);
      return;
    }
    // "1 RUE DES ECOLES, DIJOM": a French street line and a commune no list
    // knows as written are the two lines all the same.
    // "5 Unknown Street, Gore" likewise in New Zealand.
    const bool commune = pieces.size() == 2 && !unitAside &&
                         (IsFrenchStreetAndCommune(pieces[0], pieces[1], country) ||
                          IsNewZealandStreetAndTown(pieces[0], pieces[1], country));
    if (!commune && (pieces.size() < 2 || !EndsInLastLineOf(allocator, pieces.back(), country)))
      return;
    if (country == Country::kUSA && !unitAside && IsUsLastLineAlone(allocator, line, pieces))
      return;
    // "Avenida Adriana, 1457": the number after its comma stays on the
    // street's line, as it is written in the two-line form.
    JoinNumberPieceOfStreet(allocator, pieces, country);
    MoveLocalityOrUnit(allocator, pieces, country);
    if (unitAside) pieces.insert(pieces.end() - 1, std::move(unit));
  } else {
    std::uint32_t cut = 0;
    if (FindOneLineAddressCut(allocator, line, country, cut)) {
      pieces.push_back(TrimmedPiece(allocator, line, 0, cut));
      pieces.push_back(TrimmedPiece(allocator, line, cut, n));
    } else {
      // A unit after the last line ("200 Main St Boise ID 83702 3rd
      // Floor") goes before it.
      std::uint32_t unit = 0;
      if (!FindUnitAtEnd(line, country, unit) || unit == 0) return;
      const UniString head = TrimmedPiece(allocator, line, 0, unit);
      if (!FindOneLineAddressCut(allocator, head, country, cut)) return;
      pieces.push_back(TrimmedPiece(allocator, head, 0, cut));
      pieces.push_back(TrimmedPiece(allocator, line, unit, n));
      pieces.push_back(TrimmedPiece(allocator, head, cut, head.GetUnitLength()));
    }
  }
  bool organisation = false;
  SplitLeadingName(allocator, pieces, country, &organisation);
  Replace(pieces, allocator);
  m_organisation = organisation;
}

void OneLineAsTwo::Replace(const std::vector<UniString>& lines, ZBRL::Allocator* allocator) {
  AddressRecord& record = m_record;
  const std::uint64_t count = record.GetFormattedAddressLineCount();
  m_savedLines = count >= 2 ? static_cast<int>(count) : 1;
  m_saved.Assign(record.GetFormattedAddressLineElementList(0, 0));
  m_flags = record.GetFormattedAddressLineLevelFlags(0);
  m_attr1 = record.GetFormattedAddressLineAttr1(0);
  if (m_savedLines >= 2) {
    m_savedSecond.Assign(record.GetFormattedAddressLineElementList(1, 0));
    m_flagsSecond = record.GetFormattedAddressLineLevelFlags(1);
    m_attr1Second = record.GetFormattedAddressLineAttr1(1);
  }
  for (std::uint64_t i = 2; i < count; ++i) {
    m_savedMore.push_back(std::make_unique<ElementItemList>(
        allocator, record.GetFormattedAddressLineElementList(i, 0)));
    m_moreWords.push_back({record.GetFormattedAddressLineLevelFlags(i),
                           record.GetFormattedAddressLineAttr1(i)});
  }
  SetFormattedLines(record, allocator, lines, m_flags, m_attr1);
  m_split = true;
}

void SetFormattedLines(AddressRecord& record, ZBRL::Allocator* allocator,
                       const std::vector<UniString>& lines, std::uint32_t flags,
                       std::uint32_t attr1) {
  const UniString& empty = GlobalConstants::Strings()[ConstStringPos::usEMPTY];
  record.ClearFormattedAddressLines();
  for (const UniString& text : lines) {
    const std::uint64_t k = record.AddFormattedAddressLineEntry(flags, attr1);
    record.GetFormattedAddressLineElementList(k, 0).Assign(
        ElementItemList(allocator, text, 0, 0, empty));
  }
}

std::vector<UniString> FormattedLineTexts(const AddressRecord& record) {
  std::vector<UniString> texts;
  for (std::uint64_t i = 0; i < record.GetFormattedAddressLineCount(); ++i) {
    texts.push_back(record.GetFormattedAddressLineElementList(i, 0).JoinText());
    texts.back().TrimFull();
  }
  return texts;
}

void RewriteFormattedLines(AddressRecord& record, ZBRL::Allocator* allocator,
                           const std::vector<UniString>& texts, const std::vector<bool>& keep) {
  const std::uint64_t n = texts.size();
  std::vector<std::uint32_t> levels, attrs;
  for (std::uint64_t i = 0; i < n; ++i) {
    levels.push_back(record.GetFormattedAddressLineLevelFlags(i));
    attrs.push_back(record.GetFormattedAddressLineAttr1(i));
  }
  const UniString& empty = GlobalConstants::Strings()[ConstStringPos::usEMPTY];
  record.ClearFormattedAddressLines();
  std::uint64_t kept = 0;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (!keep[i]) continue;
    record.EnsureFormattedAddressLineEntry(kept, levels[i], attrs[i]);
    record.GetFormattedAddressLineElementList(kept, 0).Assign(
        ElementItemList(allocator, texts[i], 0, 0, empty));
    ++kept;
  }
}

OneLineAsTwo::~OneLineAsTwo() {
  if (!m_split) return;
  m_record.ClearFormattedAddressLines();
  const std::uint64_t k = m_record.AddFormattedAddressLineEntry(m_flags, m_attr1);
  m_record.GetFormattedAddressLineElementList(k, 0).Assign(m_saved);
  if (m_savedLines >= 2) {
    const std::uint64_t j = m_record.AddFormattedAddressLineEntry(m_flagsSecond, m_attr1Second);
    m_record.GetFormattedAddressLineElementList(j, 0).Assign(m_savedSecond);
  }
  for (std::size_t i = 0; i < m_savedMore.size(); ++i) {
    const std::uint64_t j =
        m_record.AddFormattedAddressLineEntry(m_moreWords[i].first, m_moreWords[i].second);
    m_record.GetFormattedAddressLineElementList(j, 0).Assign(*m_savedMore[i]);
  }
}

bool LoneFormattedLine(const AddressRecord& record, bool province, bool comma, UniString& line) {
  if (record.GetFormattedAddressLineCount() != 1 || record.GetStreetCount() != 0 ||
      record.GetLocalityCount() != 0 || record.GetPostalCodeCount() != 0 ||
      (province && record.GetProvinceCount() != 0)) {
    return false;
  }
  line = record.GetFormattedAddressLineElementList(0, 0).JoinText();
  for (char16_t d : {u',', u';', u'|', u'\t', u'\n', u'\r'})
    if (!(comma && d == u',') && line.FindChar(d, 0) >= 0) return false;
  return true;
}

void FormattedLineToStreet(AddressRecord& record, ZBRL::Allocator* allocator, UniString line) {
  const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(0);
  line.TrimFull();
  record.ClearFormattedAddressLines();
  record.EnsureStreetEntry(0, level, 0, level);
  record.GetStreetElementList(0, 0).Assign(ElementItemList(
      allocator, line, 0, 0, GlobalConstants::Strings()[ConstStringPos::usEMPTY]));
  record.SetStreetLevelFlags(0, level);
}

void SetLastLineElements(AddressRecord& record, ZBRL::Allocator* allocator, std::uint32_t level,
                         const UniString& locality, const UniString& province,
                         const UniString& postal) {
  const UniString& empty = GlobalConstants::Strings()[ConstStringPos::usEMPTY];
  record.EnsureLocalityEntry(0, level);
  record.GetLocalityElementList(0, 0).Assign(ElementItemList(allocator, locality, 0, 0, empty));
  if (!province.IsEmpty()) {
    record.EnsureProvinceEntry(0, level);
    record.GetProvinceElementList(0, 0).Assign(ElementItemList(allocator, province, 0, 0, empty));
  }
  if (!postal.IsEmpty()) {
    record.EnsurePostalCodeEntry(0, level);
    record.GetPostalCodeElementList(0, 0).Assign(ElementItemList(allocator, postal, 0, 0, empty));
  }
}

LocalityLineAsElements::LocalityLineAsElements(AddressRecord& record, ZBRL::Allocator* allocator,
                                               std::int32_t country, bool typed, bool place)
    : RecordRestore(record) {
  UniString line(allocator);
  if (!LoneFormattedLine(record, true, false, line)) return;
  line.TrimFull();
  std::uint32_t provinceStart = 0;
  std::uint32_t postalStart = line.GetUnitLength();
  // A US city and state code typed may be the start of a street
  // ("HAWLEYVILLE CT" of "Hawleyville Ct ..."): left to the completion.
  const bool typedUs = typed && country == Country::kUSA;
  if (!typed && (place || IsLoneLocalityWord(allocator, line, country) ||
                 IsLonePlaceLine(allocator, line, country))) {
    provinceStart = postalStart;
  } else if ((typedUs || !IsLocalityProvinceLine(allocator, line, country, provinceStart)) &&
             !(country == Country::kUSA &&
               IsUsLocalityStateZipLine(allocator, line, provinceStart, postalStart)) &&
             !(country == Country::kAUS &&
               IsAustralianTownCodeLine(allocator, line, provinceStart, postalStart))) {
    return;
  }
  Save(allocator);
  const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(0);
  const UniString locality = TrimmedPiece(allocator, line, 0, provinceStart);
  const UniString province = TrimmedPiece(allocator, line, provinceStart, postalStart);
  const UniString postal = TrimmedPiece(allocator, line, postalStart, line.GetUnitLength());
  record.ClearFormattedAddressLines();
  // Empty province and postal code pieces (a town's name alone) are left out.
  SetLastLineElements(record, allocator, level, locality, province, postal);
}

}  // namespace QV
