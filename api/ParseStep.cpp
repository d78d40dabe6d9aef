// The parse step of the process driver: the input record into parse
// candidates through the general parser.

#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/AddressObject.h"
#include "api/Deferred.h"
#include "api/OneLineAsTwo.h"
#include "api/ProcessModes.h"
#include "api/UsNumberedRoad.h"
#include "parse/CandidateWriteBack.h"
#include "parse/GeneralParser.h"
#include "parse/InputDispatch.h"
#include "parse/ParserDelimiters.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"
#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/GlobalConstants.h"
#include "words/DefaultCountryLines.h"
#include "words/OneLineAddresses.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

// Puts the request's mode settings back however the step ends.
class ModeRestore {
 public:
  explicit ModeRestore(Parameters& p)
      : m_p(p),
        m_mode(p.Process.Mode),
        m_modeUsed(p.Result.ModeUsed),
        m_optimization(p.Process.OptimizationLevel) {}
  ~ModeRestore() {
    m_p.Process.Mode = m_mode;
    m_p.Result.ModeUsed = m_modeUsed;
    m_p.Process.OptimizationLevel = m_optimization;
  }
  ModeRestore(const ModeRestore&) = delete;
  ModeRestore& operator=(const ModeRestore&) = delete;

 private:
  Parameters& m_p;
  std::int32_t m_mode;
  std::int32_t m_modeUsed;
  std::int32_t m_optimization;
};

constexpr std::int32_t kStatusTooManyLines = 401;
// The position of the second locality in ElementInputStatus.
constexpr std::size_t kSecondLocalityDigit = 3;

// A lone formatted line that is a street line ("310 Riccarton Road") goes to
// the parsers as the Street element it is: as a formatted line alone it
// would be read as a last line, its number as a postal code and its words
// as localities. So does an English street's name alone ("Waterloo Road",
// "Karori Road": not the town ROAD, nor the suburb KARORI) that the place
// lists do not hold, in Britain and New Zealand, unless the line is read
// again as a place. (Elsewhere the lists miss places of that form: the
// Canadian "Virgin Arm-Carter's Cove".)
class StreetLineAsStreet : public RecordRestore {
 public:
  StreetLineAsStreet(AddressRecord& record, ZBRL::Allocator* allocator, std::int32_t country,
                     bool namesAllowed)
      : RecordRestore(record) {
    // A Spanish street writes a comma before its number ("Calle Mayor, 5").
    UniString line(allocator);
    if (!LoneFormattedLine(record, false, country == Country::kESP, line)) return;
    if (!IsLoneStreetLine(line, country) &&
        !(namesAllowed && IsEnglishStreetNameLine(line, country) &&
          !IsLonePlaceLine(allocator, line, country))) {
      return;
    }
    Save(allocator);
    FormattedLineToStreet(record, allocator, line);
  }
};

// True when `text` holds an ASCII digit.
bool HasDigitUnit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i)
    if (text.GetUnits()[i] >= u'0' && text.GetUnits()[i] <= u'9') return true;
  return false;
}

// Writes the formatted lines `texts` back without line `dropped`, and gives
// that line's level flags and Attr1.
void DropFormattedLine(AddressRecord& record, ZBRL::Allocator* allocator,
                       const std::vector<UniString>& texts, std::uint64_t dropped,
                       std::uint32_t& level, std::uint32_t& attr1) {
  level = record.GetFormattedAddressLineLevelFlags(dropped);
  attr1 = record.GetFormattedAddressLineAttr1(dropped);
  std::vector<bool> keep(texts.size(), true);
  keep[dropped] = false;
  RewriteFormattedLines(record, allocator, texts, keep);
}

// A Brazilian line of a locality and its state code ("Braga do Sul - MT"),
// or a Portuguese line of a postal code and its locality ("1075-005
// Gouveia"), among several formatted lines goes to the parsers as the
// elements it holds: with a locality the lists do not know, the Brazilian
// state codes that are also street type abbreviations made the line a
// street, and the Portuguese code was cut in half at its dash.
class LocalityLineOfSeveralAsElements : public RecordRestore {
 public:
  LocalityLineOfSeveralAsElements(AddressRecord& record, ZBRL::Allocator* allocator,
                                  std::int32_t country)
      : RecordRestore(record), m_district(allocator) {
    const std::uint64_t n = record.GetFormattedAddressLineCount();
    if (n < 2 || record.GetLocalityCount() != 0 || record.GetProvinceCount() != 0 ||
        record.GetPostalCodeCount() != 0) {
      return;
    }
    const std::vector<UniString> texts = FormattedLineTexts(record);
    std::uint64_t found = n;
    std::uint32_t cut = 0, second = 0;
    const bool brazil = country == Country::kBRA;
    // A Portuguese line above the street's (an organisation's) keeps the
    // record to the parsers.
    if (!brazil && n != 2) return;
    // The first line is never the locality's; the last such line is, right
    // below the street line with its number, or below a Brazilian
    // district's line right under it ("Bela Vista"), which is then taken
    // out too and given to every candidate as its second locality: the
    // parsers read a district that is also a town's name ("Bela Vista",
    // MS) as a second city, and the city of a state's name went to the
    // residue.
    for (std::uint64_t i = n; found == n && i-- > 1;) {
      if (brazil ? IsBrazilianLocalityStateLine(texts[i], cut, second)
                 : IsPortuguesePostalLocalityLine(texts[i], second)) {
        found = i;
      }
    }
    const bool district = brazil && found != n && found >= 2 &&
                          HasDigitUnit(texts[found - 2]) &&
                          IsBrazilianDistrictLine(texts[found - 1]);
    if (brazil && found == n && n == 2 && IsBrazilianPostalCodeLine(texts[1]) &&
        IsBrazilianLocalityStateLine(texts[0], cut, second)) {
      // The city line above its CEP alone ("Registro - SP" / "11900-000").
      Save(allocator);
      const UniString& line = texts[0];
      const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(0);
      const UniString city = TrimmedPiece(allocator, line, 0, cut);
      const UniString state = TrimmedPiece(allocator, line, second, line.GetUnitLength());
      record.ClearFormattedAddressLines();
      SetLastLineElements(record, allocator, level, city, state, texts[1]);
      return;
    }
    if (found == n || !(district || HasDigitUnit(texts[found - 1]))) return;
    if (!brazil) cut = second;
    Save(allocator);
    const UniString& line = texts[found];
    const UniString head = TrimmedPiece(allocator, line, 0, cut);
    const UniString tail = TrimmedPiece(allocator, line, second, line.GetUnitLength());
    const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(found);
    std::vector<UniString> kept = texts;
    std::vector<bool> keep(n, true);
    keep[found] = false;
    if (district) {
      keep[found - 1] = false;
      m_district.Assign(texts[found - 1]);
      m_district.ToUpper();
    }
    // A kilometre mark on its own line ("ROD. BR-116" / "KM 445") belongs
    // to the highway above it.
    if (brazil && found >= 2 && IsKilometreMarkLine(texts[found - 1])) {
      kept[found - 2] = UniString::ConstructConcat3WithAllocator(
          allocator, texts[found - 2], GlobalConstants::Strings()[ConstStringPos::usSPACE],
          texts[found - 1]);
      keep[found - 1] = false;
    }
    RewriteFormattedLines(record, allocator, kept, keep);
    // Brazil: locality and state; Portugal: postal code and locality.
    const UniString none(allocator);
    if (brazil) {
      SetLastLineElements(record, allocator, level, head, tail, none);
    } else {
      SetLastLineElements(record, allocator, level, tail, none, head);
    }
  }

  // Gives `candidate` the district's line taken out, as its locality of
  // level 2, where it has none of that level; true when it did.
  bool GiveDistrict(AddressRecord& candidate) const {
    if (m_district.IsEmpty()) return false;
    for (std::uint64_t i = 0; i < candidate.GetLocalityCount(); ++i)
      if ((candidate.GetLocalityLevelFlags(i) & kDistrictLevel) != 0) return false;
    const std::uint64_t i = candidate.AddLocalityEntry(kDistrictLevel);
    candidate.SetLocalityAttr2(i, 0);
    candidate.SetLocalityElementListText(i, 1, m_district);
    candidate.SortLocalityEntriesByLevel();
    return true;
  }

 private:
  static constexpr std::uint32_t kDistrictLevel = 2;
  UniString m_district;
};

// A Brazilian "no number" written with the number sign ("Rua Chile S/Nº")
// goes to the parsers as the "S/N" it is: the sign kept the word from the
// house-number grammar's words for no number, and the street took it into
// its name (C3 where one complete text reads no number, V3).
class NoNumberSignDropped : public RecordRestore {
 public:
  NoNumberSignDropped(AddressRecord& record, ZBRL::Allocator* allocator) : RecordRestore(record) {
    std::vector<UniString> texts = FormattedLineTexts(record);
    bool changed = false;
    for (UniString& text : texts) {
      UniString edited = WithoutNoNumberSign(allocator, text);
      if (edited.GetUnitLength() == text.GetUnitLength()) continue;
      text = std::move(edited);
      changed = true;
    }
    if (!changed) return;
    Save(allocator);
    RewriteFormattedLines(record, allocator, texts, std::vector<bool>(texts.size(), true));
  }
};

// A Brazilian street line with the address's complement after its house
// number ("Avenida Paulista 1000 Bloco B Apto 101") goes to the parsers as
// the street line with its number and the complement as the SubBuilding
// element it is: read as one line, the last number (the flat's, 101) was
// taken for the house number and the rest of the line for the street's
// name. (As a line of its own, without a CEP, the flat's number would be
// read as the postal code.)
class ComplementOfStreetLineAsSubBuilding : public RecordRestore {
 public:
  ComplementOfStreetLineAsSubBuilding(AddressRecord& record, ZBRL::Allocator* allocator)
      : RecordRestore(record) {
    if (record.GetSubBuildingCount() != 0) return;
    std::vector<UniString> texts = FormattedLineTexts(record);
    std::uint32_t cut = 0;
    std::uint64_t line = 0;
    while (line < texts.size() && !FindBrazilianComplementCut(texts[line], cut)) ++line;
    if (line == texts.size()) {
      TakeComplementLine(record, allocator, texts);
      return;
    }
    Save(allocator);
    const UniString complement =
        TrimmedPiece(allocator, texts[line], cut, texts[line].GetUnitLength());
    const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(line);
    texts[line] = TrimmedPiece(allocator, texts[line], 0, cut);
    RewriteFormattedLines(record, allocator, texts, std::vector<bool>(texts.size(), true));
    SetSubBuilding(record, allocator, level, complement);
  }

 private:
  // The complement on lines of its own below the line of the house number
  // ("Rua Augusta" / "500" / "apto 12" / "São Paulo - SP", or "Bloco B" /
  // "Apto 101", as a host cuts the line at its commas), not the last line:
  // taken out as the SubBuilding element. Left in, the flat's number was
  // read as the postal code and its word as the locality (I1).
  void TakeComplementLine(AddressRecord& record, ZBRL::Allocator* allocator,
                          const std::vector<UniString>& texts) {
    for (std::uint64_t first = 1; first + 1 < texts.size(); ++first) {
      // The house number with the complement after it behind a dash ("500 -
      // apto 12"): the number stays, the complement is taken out.
      std::uint32_t numberEnd = 0, restStart = 0;
      if (FindBrazilianNumberBeforeDash(texts[first], numberEnd, restStart)) {
        const UniString rest =
            TrimmedPiece(allocator, texts[first], restStart, texts[first].GetUnitLength());
        if (!IsBrazilianComplementLine(rest)) continue;
        Save(allocator);
        const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(first);
        std::vector<UniString> kept = texts;
        kept[first] = TrimmedPiece(allocator, texts[first], 0, numberEnd);
        RewriteFormattedLines(record, allocator, kept, std::vector<bool>(kept.size(), true));
        SetSubBuilding(record, allocator, level, rest);
        return;
      }
      if (!IsBrazilianComplementLine(texts[first]) || !HasDigitUnit(texts[first - 1])) continue;
      std::uint64_t end = first + 1;
      while (end + 1 < texts.size() && IsBrazilianComplementLine(texts[end])) ++end;
      Save(allocator);
      const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(first);
      UniString complement(allocator, texts[first]);
      std::vector<bool> keep(texts.size(), true);
      for (std::uint64_t line = first; line < end; ++line) {
        if (line > first) {
          complement.AppendAscii(" ");
          complement.Append(texts[line]);
        }
        keep[line] = false;
      }
      RewriteFormattedLines(record, allocator, texts, keep);
      SetSubBuilding(record, allocator, level, complement);
      return;
    }
  }

  static void SetSubBuilding(AddressRecord& record, ZBRL::Allocator* allocator,
                             std::uint32_t level, const UniString& complement) {
    record.EnsureSubBuildingEntry(0, level, 0, 0);
    record.GetSubBuildingElementList(0, 0).Assign(ElementItemList(
        allocator, complement, 0, 0, GlobalConstants::Strings()[ConstStringPos::usEMPTY]));
  }
};

// The record's first formatted line, of `texts`, becomes its Organization
// element, at the line's level.
void FirstLineToOrganisation(AddressRecord& record, ZBRL::Allocator* allocator,
                             const std::vector<UniString>& texts) {
  const UniString& empty = GlobalConstants::Strings()[ConstStringPos::usEMPTY];
  std::uint32_t level = 0, attr1 = 0;
  DropFormattedLine(record, allocator, texts, 0, level, attr1);
  record.EnsureOrganizationEntry(0, level, attr1);
  record.GetOrganizationElementList(0, 0).Assign(
      ElementItemList(allocator, texts[0], 0, 0, empty));
}

// A British company's line ending in PLC above the street line ("Rippin
// PLC", "64 Birch Grove", ...) goes to the parsers as the Organization
// element it is: PLC also abbreviates "Place", and the line was read as a
// second street. So does a French one ending in its legal form ("Baron
// SARL"), which the French recipient reading took for a person's name.
class CompanyLineAsOrganisation : public RecordRestore {
 public:
  CompanyLineAsOrganisation(AddressRecord& record, ZBRL::Allocator* allocator,
                            std::int32_t country)
      : RecordRestore(record) {
    const std::uint64_t n = record.GetFormattedAddressLineCount();
    if (n < 3 || record.GetOrganizationCount() != 0) return;
    const std::vector<UniString> texts = FormattedLineTexts(record);
    if (!IsCompanyLine(texts[0], country) || !HasDigitUnit(texts[1])) return;
    Save(allocator);
    FirstLineToOrganisation(record, allocator, texts);
  }
};

// The organisation's name that the one-line cut took from before the street
// on the street's own line ("Blue Bottle Coffee 66 Mint St") goes to the
// parsers as the Organization element: on a line of its own, without a
// legal form or an organisation word, it was read as a building, a contact
// or not at all.
class CutNameAsOrganisation : public RecordRestore {
 public:
  CutNameAsOrganisation(AddressRecord& record, ZBRL::Allocator* allocator) : RecordRestore(record) {
    if (record.GetFormattedAddressLineCount() < 2 || record.GetOrganizationCount() != 0) return;
    const std::vector<UniString> texts = FormattedLineTexts(record);
    Save(allocator);
    FirstLineToOrganisation(record, allocator, texts);
  }
};

// A street line whose house number is written as a word ("Two George St",
// "One Canada Square") goes to the parsers as the Street element and its
// number: the general parser's house-number rules read digits, and the
// word was read as the first of the street's name. A British town and its
// postcode on two lines after it become the one last line they are, as a
// lone town line beside the Street element is read as a street.
class NumberWordStreetAsElements : public RecordRestore {
 public:
  NumberWordStreetAsElements(AddressRecord& record, ZBRL::Allocator* allocator,
                             std::int32_t country)
      : RecordRestore(record) {
    const std::uint64_t n = record.GetFormattedAddressLineCount();
    if (n < 2 || n > 4 || record.GetStreetCount() != 0) return;
    // The first item of a line opens with its first word.
    bool word = false;
    for (std::uint64_t i = 0; i < 2 && !word; ++i) {
      const ElementItemList& items = record.GetFormattedAddressLineElementList(i, 0);
      word = items.Count() != 0 && OpensWithNumberWord(items.Item(0).value);
    }
    if (!word) return;
    std::vector<UniString> texts = FormattedLineTexts(record);
    // The street line opens the lines, or follows an organisation's.
    std::uint64_t line = 0;
    std::uint32_t start = 0;
    while (line < 2 && !FindNumberWordBeforeStreet(texts[line], country, start)) ++line;
    if (line == 2 || line + 1 >= n) return;
    Save(allocator);
    const UniString& empty = GlobalConstants::Strings()[ConstStringPos::usEMPTY];
    const UniString number = TrimmedPiece(allocator, texts[line], 0, start);
    const UniString street =
        TrimmedPiece(allocator, texts[line], start, texts[line].GetUnitLength());
    std::uint32_t level = 0, attr1 = 0;
    DropFormattedLine(record, allocator, texts, line, level, attr1);
    texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(line));
    record.EnsureStreetEntry(0, level, 0, level);
    record.GetStreetElementList(0, 0).Assign(ElementItemList(allocator, street, 0, 0, empty));
    record.SetStreetLevelFlags(0, level);
    record.EnsureStreetPart(0, 0, 0, 0);
    record.GetStreetPartElementList(0, 0, 0).Assign(
        ElementItemList(allocator, number, 0, 0, empty));
    if ((country == Country::kGBR || country == Country::kIRL) && texts.size() == line + 2 &&
        IsPostalCodeAlone(allocator, texts.back(), country)) {
      UniString last(allocator, texts[line]);
      last.AppendAscii(" ");
      last.Append(texts.back());
      texts.pop_back();
      texts.back() = std::move(last);
      RewriteFormattedLines(record, allocator, texts, std::vector<bool>(texts.size(), true));
    }
  }

 private:
  static bool IsPostalCodeAlone(ZBRL::Allocator* allocator, const UniString& text,
                                std::int32_t country) {
    UniString upper(allocator, text);
    upper.ToUpper();
    const std::u16string_view view(upper.GetUnits(), upper.GetUnitLength());
    std::vector<std::u16string_view> words;
    for (std::size_t i = 0; i < view.size();) {
      while (i < view.size() && view[i] == u' ') ++i;
      const std::size_t from = i;
      while (i < view.size() && view[i] != u' ') ++i;
      if (i > from) words.push_back(view.substr(from, i - from));
    }
    return !words.empty() && PostalCodeWordsAtEnd(allocator, words, words.size(), country) ==
                                 words.size();
  }
};

// A US street line whose house number is written as a word ("Three
// Embarcadero Center") goes to the US line parser with the number in
// digits: its house number at the front of a street line is a number or a
// Roman numeral, and the word was read as the first of the street's name.
// WriteBack gives the result's house number and lines the word again.
class UsNumberWordAsDigits : public RecordRestore {
 public:
  UsNumberWordAsDigits(AddressRecord& record, ZBRL::Allocator* allocator)
      : RecordRestore(record), m_word(allocator), m_digits(allocator) {
    const std::uint64_t n = record.GetFormattedAddressLineCount();
    if (n < 2 || n > 4 || record.GetStreetCount() != 0) return;
    std::uint64_t line = 0;
    while (line < 2 && !OpensWithNumberWord(record.GetFormattedAddressLineElementList(line, 0)
                                                .JoinText()))
      ++line;
    if (line == 2) return;
    std::vector<UniString> texts = FormattedLineTexts(record);
    std::uint32_t start = 0;
    if (!FindNumberWordBeforeStreet(texts[line], Country::kUSA, start)) return;
    UniString word = TrimmedPiece(allocator, texts[line], 0, start);
    const std::uint32_t value = NumberWordValue(word);
    if (value == 0) return;
    Save(allocator);
    word.ToUpper();
    m_word.Assign(word);
    const std::string digits = std::to_string(value);
    m_digits.AppendAscii(digits.c_str());
    UniString street(allocator, m_digits);
    street.AppendAscii(" ");
    street.Append(TrimmedPiece(allocator, texts[line], start, texts[line].GetUnitLength()));
    texts[line] = std::move(street);
    RewriteFormattedLines(record, allocator, texts, std::vector<bool>(texts.size(), true));
  }

  // The house number in digits becomes the word again in `result`: the
  // street's number and the lines that open with it.
  void WriteBack(AddressRecord& result) const {
    if (m_digits.IsEmpty()) return;
    for (std::uint64_t e = 0; e < result.GetStreetCount(); ++e) {
      Rewrite(result.GetStreetElementList(e, 7), false);
      for (std::uint64_t part = 0; part < result.GetStreetPartCount(e); ++part)
        Rewrite(result.GetStreetPartElementList(e, part, 0), false);
    }
    for (std::uint64_t i = 0; i < result.GetDeliveryAddressLineCount(); ++i)
      Rewrite(result.GetDeliveryAddressLineElementList(i, 0), true);
    for (std::uint64_t i = 0; i < result.GetFormattedAddressLineCount(); ++i)
      Rewrite(result.GetFormattedAddressLineElementList(i, 0), true);
  }

 private:
  // The first item, the number alone or (`line`) the number and a blank
  // opening it.
  void Rewrite(ElementItemList& list, bool line) const {
    if (list.Count() == 0) return;
    UniString& value = list.Item(0).value;
    const std::uint32_t n = m_digits.GetUnitLength();
    if (value.GetUnitLength() == n && value.StartsWith(m_digits)) {
      value.Assign(m_word);
    } else if (line && value.GetUnitLength() > n && value.StartsWith(m_digits) &&
               value.GetUnits()[n] == u' ') {
      UniString text(value.GetAllocator(), m_word);
      text.Append(UniString::ConstructSubstring(value, static_cast<std::int32_t>(n),
                                                static_cast<std::int32_t>(value.GetUnitLength() - n)));
      value.Assign(text);
    }
  }

  UniString m_word;
  UniString m_digits;
};

// A Canadian street line with a unit's number alone after the street
// ("2007 Kathy Street 570") goes to the parsers without it, the number as
// the SubBuilding element: the number was read as a word of the street's
// name.
class BareUnitAsSubBuilding : public RecordRestore {
 public:
  BareUnitAsSubBuilding(AddressRecord& record, ZBRL::Allocator* allocator, std::int32_t country)
      : RecordRestore(record) {
    const std::uint64_t n = record.GetFormattedAddressLineCount();
    if (n < 2 || n > 4 || record.GetSubBuildingCount() != 0) return;
    // The street line opens with a digit and ends in one, or in a letter
    // after one.
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    bool digits = false;
    for (std::uint64_t i = 0; i < 2 && !digits; ++i) {
      const ElementItemList& items = record.GetFormattedAddressLineElementList(i, 0);
      if (items.Count() == 0 || items.Item(0).value.IsEmpty()) continue;
      const UniString& v = items.LastItem().value;
      const std::uint32_t k = v.GetUnitLength();
      const char16_t* u = v.GetUnits();
      digits = isDigit(items.Item(0).value.GetUnits()[0]) && k >= 1 &&
               (isDigit(u[k - 1]) || (k >= 2 && isDigit(u[k - 2])));
    }
    if (!digits) return;
    std::vector<UniString> texts = FormattedLineTexts(record);
    std::uint64_t line = 0;
    std::uint32_t unit = 0;
    while (line < 2 && !FindBareUnitAfterStreet(texts[line], country, unit)) ++line;
    if (line == 2 || line + 1 >= n) return;
    Save(allocator);
    const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(line);
    const UniString number = TrimmedPiece(allocator, texts[line], unit, texts[line].GetUnitLength());
    texts[line] = TrimmedPiece(allocator, texts[line], 0, unit);
    RewriteFormattedLines(record, allocator, texts, std::vector<bool>(texts.size(), true));
    record.EnsureSubBuildingEntry(0, level, 0, 0);
    record.GetSubBuildingElementList(0, 0).Assign(ElementItemList(
        allocator, number, 0, 0, GlobalConstants::Strings()[ConstStringPos::usEMPTY]));
  }
};

// Gives the record `name` as its Building element at `level`.
void SetBuilding(AddressRecord& record, ZBRL::Allocator* allocator, std::uint32_t level,
                 std::uint32_t attr1, const UniString& name) {
  record.EnsureBuildingEntry(0, level, attr1, 0);
  record.GetBuildingElementList(0, 0).Assign(ElementItemList(
      allocator, name, 0, 0, GlobalConstants::Strings()[ConstStringPos::usEMPTY]));
}

// A British, Australian or New Zealand house's, building's or estate's name
// on a line of its own as the address's first ("Beech Cottage" / "1756
// Mabelle Hill" / ..., as the one-line cut or a host's commas leave it), or
// after a unit's line ("Unit 12" / "Schulist Business Park" / "Hinderwell
// E73 9ZB"), goes to the parsers as the Building element it is: read alone,
// a name that ends in a street type (PARK) was taken for the street, and a
// house's name for a second street or for the unit.
class BuildingNameLineAsBuilding : public RecordRestore {
 public:
  BuildingNameLineAsBuilding(AddressRecord& record, ZBRL::Allocator* allocator,
                             std::int32_t country)
      : RecordRestore(record) {
    // Below the name, the street's line or the town's; a name above the
    // last line alone is a place's ("Queen Victoria Building" / "NSW
    // 1230").
    const std::uint64_t n = record.GetFormattedAddressLineCount();
    if (n < 3 || record.GetBuildingCount() != 0) return;
    // The last words first, read in place: most lines end in no such word.
    std::uint64_t line = 0;
    while (line < 2 && !EndsInLineWord(record, line, country)) ++line;
    if (line == 2) return;
    const std::vector<UniString> texts = FormattedLineTexts(record);
    if (line == 1 && !IsUnitAloneLine(texts[0])) return;
    if (!IsBuildingNameLine(texts[line], country)) return;
    Save(allocator);
    std::uint32_t level = 0, attr1 = 0;
    DropFormattedLine(record, allocator, texts, line, level, attr1);
    SetBuilding(record, allocator, level, attr1, texts[line]);
  }

 private:
  static bool EndsInLineWord(const AddressRecord& record, std::uint64_t line,
                             std::int32_t country) {
    const ElementItemList& items = record.GetFormattedAddressLineElementList(line, 0);
    return items.Count() != 0 && EndsInBuildingNameWord(items.LastItem().value, country);
  }
};

// A US building's name on a piece or a line of its own right above the
// numbered street ("Wrigley Building, 410 N Michigan Ave, ...", "Park
// Plaza" / "123 Main St") goes to the US line parser as the Building
// element it is: a name ending in BUILDING was joined to the street line as
// a second delivery line (Street WRIGLEY BUILDING 410 N MICHIGAN AVE, no
// number), and one ending in PLAZA or CENTER was put aside as a superfluous
// line: kept in the residue alone, in no element nor line of the result.
class UsBuildingPieceAsBuilding : public RecordRestore {
 public:
  UsBuildingPieceAsBuilding(AddressRecord& record, ZBRL::Allocator* allocator)
      : RecordRestore(record) {
    const std::uint64_t n = record.GetFormattedAddressLineCount();
    if (n < 2 || record.GetBuildingCount() != 0) return;
    // Most US addresses open with the house number: read in place.
    const ElementItemList& opening = record.GetFormattedAddressLineElementList(0, 0);
    if (opening.Count() == 0 || StartsWithDigit(opening.Item(0).value)) return;
    std::vector<UniString> texts = FormattedLineTexts(record);
    const UniString& first = texts[0];
    if (first.IsEmpty() || StartsWithDigit(first)) return;
    // The name is the first line's piece before its comma, or the whole
    // first line; the street's piece or line follows it.
    const std::int32_t comma = first.FindChar(u',', 0);
    const std::uint32_t end =
        comma < 0 ? first.GetUnitLength() : static_cast<std::uint32_t>(comma);
    const UniString rest =
        comma < 0 ? texts[1] : TrimmedPiece(allocator, first, end + 1, first.GetUnitLength());
    if (!StartsWithDigit(rest)) return;
    const UniString name = TrimmedPiece(allocator, first, 0, end);
    if (!IsUsBuildingNamePiece(name)) return;
    Save(allocator);
    const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(0);
    const std::uint32_t attr1 = record.GetFormattedAddressLineAttr1(0);
    std::vector<bool> keep(n, true);
    if (comma < 0) {
      keep[0] = false;
    } else {
      texts[0] = rest;
    }
    RewriteFormattedLines(record, allocator, texts, keep);
    SetBuilding(record, allocator, level, attr1, name);
  }

 private:
  static bool StartsWithDigit(const UniString& text) {
    return !text.IsEmpty() && text.GetUnits()[0] >= u'0' && text.GetUnits()[0] <= u'9';
  }
};

// A region of Hong Kong that begins with its name ("Hong Kong Island") was
// taken for the country's line: it is the province's line, parsed as such
// (the country stays Hong Kong).
bool RegionOfHongKongOnCountryLine(const AddressRecord& record, ZBRL::Allocator* allocator,
                                   std::int32_t countryLine) {
  const std::uint64_t n = record.GetFormattedAddressLineCount();
  if (countryLine < 1 || static_cast<std::uint64_t>(countryLine) > n) return false;
  UniString text = record.GetFormattedAddressLineElementList(
                       static_cast<std::uint64_t>(countryLine - 1), 0).JoinText();
  text.TrimFull();
  text.ToUpper();
  return !text.EqualsAscii("HONG KONG") && EndsInLastLineOf(allocator, text, Country::kHKG);
}

}  // namespace

// The US line parser takes US addresses (api/UsParseStep.cpp), the CJK
// blocks Japanese ones and those of China, Taiwan, Korea, Hong Kong and
// Macau in the country's script (api/CjkParseStep.cpp); every other
// address goes through the general parser.
std::int32_t AddressObject::ParseInput(AddressRecordList& target, bool,
                                       const DatabaseManager* manager) {
  Deferred<NoNumberSignDropped> noNumberSign;
  if (m_country == Country::kBRA) noNumberSign.emplace(m_inputRecord, m_allocator);
  Deferred<ComplementOfStreetLineAsSubBuilding> complement;
  if (m_country == Country::kBRA) complement.emplace(m_inputRecord, m_allocator);
  // The one line may have named the country (a city of the country's
  // dictionary); the word is then in its last line.
  Deferred<StreetLineAsStreet> streetLine;
  if (m_countryLineIndex < 1) {
    streetLine.emplace(m_inputRecord, m_allocator, m_country,
                       (m_country == Country::kGBR || m_country == Country::kNZL) &&
                           !m_lonePlaceLine &&
                           m_parameters.Process.Mode != kModeFastCompletion);
  }
  Deferred<OneLineAsTwo> oneLine;
  if (m_countryLineIndex <= 1) oneLine.emplace(m_inputRecord, m_allocator, m_country);
  Deferred<CutNameAsOrganisation> cutName;
  if (oneLine && oneLine->OrganisationFirst()) cutName.emplace(m_inputRecord, m_allocator);
  Deferred<NumberWordStreetAsElements> numberWord;
  if ((m_country == Country::kCAN || m_country == Country::kAUS || m_country == Country::kNZL ||
       m_country == Country::kGBR || m_country == Country::kIRL) &&
      m_countryLineIndex < 1) {
    numberWord.emplace(m_inputRecord, m_allocator, m_country);
  }
  Deferred<BareUnitAsSubBuilding> bareUnit;
  if (m_country == Country::kCAN && m_countryLineIndex < 1)
    bareUnit.emplace(m_inputRecord, m_allocator, m_country);
  // Lines joined into one street line ("Rua Chile" / "10") are read as that
  // line written alone is.
  Deferred<StreetLineAsStreet> joinedStreetLine;
  if (m_countryLineIndex < 1 && oneLine && oneLine->Lines() == 1) {
    joinedStreetLine.emplace(m_inputRecord, m_allocator, m_country, false);
  }
  Deferred<LocalityLineAsElements> localityLine;
  if (m_countryLineIndex < 1) {
    localityLine.emplace(m_inputRecord, m_allocator, m_country,
                         m_parameters.Process.Mode == kModeFastCompletion, m_lonePlaceLine);
  }
  Deferred<LocalityLineOfSeveralAsElements> localityOfSeveral;
  if ((m_country == Country::kBRA || m_country == Country::kPRT) && m_countryLineIndex < 1)
    localityOfSeveral.emplace(m_inputRecord, m_allocator, m_country);
  Deferred<CompanyLineAsOrganisation> companyLine;
  if ((m_country == Country::kGBR || m_country == Country::kFRA) && m_countryLineIndex < 1)
    companyLine.emplace(m_inputRecord, m_allocator, m_country);
  Deferred<BuildingNameLineAsBuilding> buildingLine;
  if (m_countryLineIndex < 1 && m_parameters.Process.Mode != kModeFastCompletion)
    buildingLine.emplace(m_inputRecord, m_allocator, m_country);
  const std::size_t lines = oneLine ? oneLine->Lines() : 0;
  std::int32_t countryLine =
      lines != 0 && m_countryLineIndex == 1 ? static_cast<std::int32_t>(lines) : m_countryLineIndex;
  if (m_country == Country::kHKG &&
      RegionOfHongKongOnCountryLine(m_inputRecord, m_allocator, countryLine)) {
    countryLine = -1;
  }
  if (m_country == Country::kUSA) {
    Deferred<UsBuildingPieceAsBuilding> buildingPiece;
    if (m_countryLineIndex < 1) buildingPiece.emplace(m_inputRecord, m_allocator);
    Deferred<UsNumberWordAsDigits> usNumberWord;
    if (m_countryLineIndex < 1) usNumberWord.emplace(m_inputRecord, m_allocator);
    Deferred<UsNumberedRoadNumberJoined> numberedRoad;
    if (m_countryLineIndex < 1) numberedRoad.emplace(m_inputRecord, m_allocator);
    const std::int32_t usStatus = ParseUsInput(target);
    if (usNumberWord && target.Count() != 0) usNumberWord->WriteBack(target[0]);
    if (numberedRoad && target.Count() != 0) numberedRoad->WriteBack(target[0]);
    return usStatus;
  }
  std::int32_t cjkStatus = 0;
  if (ParseCjkInput(target, cjkStatus, manager)) return cjkStatus;
  Parameters& p = m_parameters;
  bool ok = false;
  bool capped = false;
  std::int32_t status = 0;
  {
    ModeRestore restore(p);
    std::int32_t country = m_country;
    if (p.Result.ModeUsed == kModeCertified) {
      if (country == Country::kFRA && !m_inputRecord.HasLineAfterFourth()) {
        p.Result.ModeUsed = kModeBatch;
        p.Process.Mode = kModeBatch;
      } else if (country == Country::kNZL) {
        p.Process.Mode = kModeCertified;
      }
    }
    GeneralParser& parser = PrepareGeneralParser();
    ParseWorkspace& ws = *parser.GetWorkspace();
    SelectInputDelimiter(ws, p.Input.FormatDelimiter);
    SelectResultDelimiter(ws, p.Result.FormatDelimiter);
    parser.SetFormatDelimiter(p.Input.FormatDelimiter);

    InputRequest request;
    request.formatDelimiter = p.Input.FormatDelimiter;
    request.effectiveMode = p.Result.ModeUsed;
    request.countryLine = countryLine;
    LoadInput(ws, parser.GetTokenizer(), m_inputRecord, country, request);
    if (ws.InputLayoutFlag != 0) status = kStatusTooManyLines;

    if (p.Result.ModeUsed == kModeCertified) {
      parser.SelectCountryRuleLists(country);
    } else {
      parser.LoadCountryRuleLists(country);
    }
    ParseRunSettings settings;
    settings.modeUsed = p.Result.ModeUsed;
    settings.optimizationLevel = p.Process.OptimizationLevel;
    settings.formatType = p.Input.FormatType;
    settings.maxResultCount = p.Result.MaxResultCount < 0
                                  ? 0u
                                  : static_cast<std::uint32_t>(p.Result.MaxResultCount);
    ok = parser.Run(country, settings);

    std::uint64_t n = parser.GetResultCount(capped);
    if (country == Country::kIND && p.Result.ModeUsed == kModeBatch && n > 1) n = 1;
    for (std::uint64_t i = 0; i < n && target.Count() < AddressRecordList::kCapacity; ++i) {
      AddressRecord& r = target.AppendNew();
      WriteCandidate(ws, m_inputRecord, r, i);
      const bool district = localityOfSeveral && localityOfSeveral->GiveDistrict(r);
      char digits[kElementParseStatusLength + 1] = {};
      if (BuildElementParseStatus(ws, digits, sizeof digits, i)) {
        std::memcpy(r.elementInputStatus, digits, 18);
      } else {
        std::memset(r.elementInputStatus, '0', 18);
      }
      // The district is the input's second locality, as the parser reports
      // a locality it found.
      if (district) r.elementInputStatus[kSecondLocalityDigit] = '3';
      std::memcpy(r.elementInputStatus + 18, m_inputRecord.elementInputStatus + 18, 2);
      r.elementInputStatus[20] = '\0';
      // The result status stays empty: a parse candidate has no result
      // digits of its own, and the recognition's country digits belong to
      // the input status.
      r.secondWord = 1;
    }
  }
  if (target.Count() == 0) throw ZBRL::Exception::AssertException("false");
  std::memcpy(m_countOverflow, capped ? "YES" : "NO", capped ? 4 : 3);
  std::memcpy(m_processStatus, !ok ? "S1" : target.Count() == 1 ? "S4" : "S3", 3);
  return status;
}

// A parser reset between addresses starts as a fresh one, its lists
// keeping their room.
GeneralParser& AddressObject::PrepareGeneralParser() {
  if (m_generalParser != nullptr) {
    m_generalParser->Reset();
  } else {
    m_generalParser = MakePlacedParser(ZBRL::GetDefaultAllocator());
  }
  return *m_generalParser;
}

}  // namespace QV
