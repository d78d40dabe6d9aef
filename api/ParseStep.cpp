// The parse step of the process driver: the input record into parse
// candidates through the general parser.

#include <cstring>
#include <optional>
#include <vector>

#include "api/AddressObject.h"
#include "api/ProcessModes.h"
#include "parse/CandidateWriteBack.h"
#include "parse/GeneralParser.h"
#include "parse/InputDispatch.h"
#include "parse/ParserDelimiters.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"
#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/GlobalConstants.h"
#include "words/OneLineAddresses.h"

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

// A one-line address without delimiters ("350 Fifth Avenue New York NY
// 10118") goes to the parsers as its two lines, delivery part and last line,
// as a host gives them with a comma between; the input record gets its one
// line back however the step ends.
class OneLineAsTwo {
 public:
  OneLineAsTwo(AddressRecord& record, ZBRL::Allocator* allocator, std::int32_t country)
      : m_record(record), m_saved(allocator) {
    if (record.GetFormattedAddressLineCount() != 1) return;
    const UniString line = record.GetFormattedAddressLineElementList(0, 0).JoinText();
    for (char16_t d : {u';', u'|', u'\t', u'\n', u'\r'})
      if (line.FindChar(d, 0) >= 0) return;
    // The pieces of the line: at its commas when the last piece is a last
    // line ("12 Elm St, Boston MA 02108"), else at the cut of a line without
    // commas.
    std::vector<UniString> pieces;
    const char16_t* units = line.GetUnits();
    const std::uint32_t n = line.GetUnitLength();
    if (line.FindChar(u',', 0) >= 0) {
      std::uint32_t start = 0;
      for (std::uint32_t i = 0; i <= n; ++i) {
        if (i < n && units[i] != u',') continue;
        UniString piece =
            UniString::ConstructFromUnitsCountedWithAllocator(allocator, units + start, i - start);
        piece.TrimFull();
        if (!piece.IsEmpty()) pieces.push_back(std::move(piece));
        start = i + 1;
      }
      if (pieces.size() < 2 || !EndsInLastLineOf(allocator, pieces.back(), country)) return;
    } else {
      std::uint32_t cut = 0;
      if (!FindOneLineAddressCut(allocator, line, country, cut)) return;
      pieces.push_back(UniString::ConstructFromUnitsCountedWithAllocator(allocator, units, cut));
      pieces.back().TrimFull();
      pieces.push_back(
          UniString::ConstructFromUnitsCountedWithAllocator(allocator, units + cut, n - cut));
    }
    m_saved.Assign(record.GetFormattedAddressLineElementList(0, 0));
    m_flags = record.GetFormattedAddressLineLevelFlags(0);
    m_attr1 = record.GetFormattedAddressLineAttr1(0);
    const UniString& empty = GlobalConstants::Strings()[ConstStringPos::usEMPTY];
    record.GetFormattedAddressLineElementList(0, 0).Assign(
        ElementItemList(allocator, pieces[0], 0, 0, empty));
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      const std::uint64_t k = record.AddFormattedAddressLineEntry(m_flags, m_attr1);
      record.GetFormattedAddressLineElementList(k, 0).Assign(
          ElementItemList(allocator, pieces[i], 0, 0, empty));
    }
    m_split = true;
  }
  ~OneLineAsTwo() {
    if (!m_split) return;
    m_record.ClearFormattedAddressLines();
    const std::uint64_t k = m_record.AddFormattedAddressLineEntry(m_flags, m_attr1);
    m_record.GetFormattedAddressLineElementList(k, 0).Assign(m_saved);
  }
  // The number of lines the parsers see (0: the record as given).
  std::size_t Lines() const { return m_split ? m_record.GetFormattedAddressLineCount() : 0; }
  OneLineAsTwo(const OneLineAsTwo&) = delete;
  OneLineAsTwo& operator=(const OneLineAsTwo&) = delete;

 private:
  AddressRecord& m_record;
  ElementItemList m_saved;
  std::uint32_t m_flags = 0;
  std::uint32_t m_attr1 = 0;
  bool m_split = false;
};

// A lone formatted line that is a street line ("310 Riccarton Road") goes to
// the parsers as the Street element it is: as a formatted line alone it
// would be read as a last line, its number as a postal code and its words
// as localities. The input record is given back whole however the step ends.
class StreetLineAsStreet {
 public:
  StreetLineAsStreet(AddressRecord& record, ZBRL::Allocator* allocator, std::int32_t country)
      : m_record(record) {
    if (record.GetFormattedAddressLineCount() != 1 || record.GetStreetCount() != 0 ||
        record.GetLocalityCount() != 0 || record.GetPostalCodeCount() != 0) {
      return;
    }
    const UniString line = record.GetFormattedAddressLineElementList(0, 0).JoinText();
    for (char16_t d : {u',', u';', u'|', u'\t', u'\n', u'\r'})
      if (line.FindChar(d, 0) >= 0) return;
    if (!IsLoneStreetLine(line, country)) return;
    m_saved.emplace(allocator);
    *m_saved = record;
    const std::uint32_t level = record.GetFormattedAddressLineLevelFlags(0);
    UniString street(allocator, line);
    street.TrimFull();
    record.ClearFormattedAddressLines();
    record.EnsureStreetEntry(0, level, 0, level);
    record.GetStreetElementList(0, 0).Assign(ElementItemList(
        allocator, street, 0, 0, GlobalConstants::Strings()[ConstStringPos::usEMPTY]));
    record.SetStreetLevelFlags(0, level);
  }
  ~StreetLineAsStreet() {
    if (m_saved) m_record = *m_saved;
  }
  StreetLineAsStreet(const StreetLineAsStreet&) = delete;
  StreetLineAsStreet& operator=(const StreetLineAsStreet&) = delete;

 private:
  AddressRecord& m_record;
  std::optional<AddressRecord> m_saved;
};

}  // namespace

// The US line parser takes US addresses (api/UsParseStep.cpp), the CJK
// blocks Japanese ones and those of China, Taiwan, Korea, Hong Kong and
// Macau in the country's script (api/CjkParseStep.cpp); every other
// address goes through the general parser.
std::int32_t AddressObject::ParseInput(AddressRecordList& target, bool,
                                       const DatabaseManager* manager) {
  // The one line may have named the country (a city of the country's
  // dictionary); the word is then in its last line.
  std::optional<StreetLineAsStreet> streetLine;
  if (m_countryLineIndex < 1) streetLine.emplace(m_inputRecord, m_allocator, m_country);
  std::optional<OneLineAsTwo> oneLine;
  if (m_countryLineIndex <= 1) oneLine.emplace(m_inputRecord, m_allocator, m_country);
  const std::size_t lines = oneLine ? oneLine->Lines() : 0;
  const std::int32_t countryLine =
      lines != 0 && m_countryLineIndex == 1 ? static_cast<std::int32_t>(lines) : m_countryLineIndex;
  if (m_country == Country::kUSA) return ParseUsInput(target);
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
      char digits[kElementParseStatusLength + 1] = {};
      if (BuildElementParseStatus(ws, digits, sizeof digits, i)) {
        std::memcpy(r.elementInputStatus, digits, 18);
      } else {
        std::memset(r.elementInputStatus, '0', 18);
      }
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
