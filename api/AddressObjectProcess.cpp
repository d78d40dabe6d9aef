// The process driver of an address object: country, mode used, one
// processing path, post-processing, enrichments, one status.

#include <cstring>
#include <utility>
#include <vector>

#include "api/AddressObject.h"
#include "api/ModeSelection.h"
#include "api/OneLineAsTwo.h"
#include "api/OperationFrame.h"
#include "api/ProcessModes.h"
#include "api/StatusTranslation.h"
#include "base/Exceptions.h"
#include "refdata/AddressCodeLookup.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/DatabaseManager.h"
#include "text/constants/CountryIndex.h"
#include "words/OneLineAddresses.h"

namespace QV {
namespace {

// A Brazilian complete text that is a street line alone ("Rua Augusta
// 500", also with a comma before the number) is read as that line is: the
// free-form reading took the street's last word for a town and its number
// for a CEP.
bool IsBrazilianStreetLineText(const AddressRecord& in, ZBRL::Allocator* allocator,
                               std::int32_t country) {
  UniString line(allocator);
  if (country != Country::kBRA || in.GetAddressCompleteCount() == 0 ||
      !LoneFormattedLine(in, true, true, line)) {
    return false;
  }
  const std::int32_t comma = line.FindChar(u',', 0);
  if (comma >= 0) {
    const auto at = static_cast<std::uint32_t>(comma);
    const UniString street = TrimmedPiece(allocator, line, 0, at);
    const UniString number = TrimmedPiece(allocator, line, at + 1, line.GetUnitLength());
    if (!IsNumberPieceOfStreet(street, number, country)) return false;
    line = street;
    line.AppendAscii(" ");
    line.Append(number);
  }
  if (comma < 0 && IsLoneStreetNameLine(line, country)) return true;
  return IsLoneStreetLine(line, country);
}

// Countries that no longer exist: an address of one is not processed.
bool IsHistoricCountry(std::int32_t country) {
  switch (country) {
    case Country::kANT: case Country::kSCG: case Country::kCSK: case Country::kNTZ:
    case Country::kSUN: case Country::kYUG:
      return true;
    default:
      return false;
  }
}

// The process mode of the parameters set for as long as it lives.
class ProcessModeSwitch {
 public:
  ProcessModeSwitch(Parameters& p, std::int32_t mode) : m_p(p), m_mode(p.Process.Mode) {
    p.Process.Mode = mode;
  }
  ~ProcessModeSwitch() { m_p.Process.Mode = m_mode; }
  ProcessModeSwitch(const ProcessModeSwitch&) = delete;
  ProcessModeSwitch& operator=(const ProcessModeSwitch&) = delete;

 private:
  Parameters& m_p;
  std::int32_t m_mode;
};

// The countries whose input script is detected before processing.
bool HasScriptDetection(std::int32_t country) {
  switch (country) {
    case Country::kBGR: case Country::kBLR: case Country::kCHN: case Country::kGRC:
    case Country::kHKG: case Country::kJPN: case Country::kKAZ: case Country::kKOR:
    case Country::kMAC: case Country::kMDA: case Country::kMKD: case Country::kRUS:
    case Country::kTWN: case Country::kUKR:
      return true;
    default:
      return false;
  }
}

// A one-line record of a complete text that no reading took, its line cut
// at its commas into the lines a host would give ("900 ROUTE 66, 88401":
// the street line and the ZIP code), for the US hand-over, whose line
// reading would otherwise read the whole text as one delivery line.
void CutCompleteTextAtCommas(AddressRecord& record, ZBRL::Allocator* allocator) {
  if (record.GetFormattedAddressLineCount() != 1) return;
  const UniString text = record.GetFormattedAddressLineElementList(0, 0).JoinText();
  if (text.FindChar(u',', 0) < 0) return;
  const std::uint32_t flags = record.GetFormattedAddressLineLevelFlags(0);
  const std::uint32_t attr1 = record.GetFormattedAddressLineAttr1(0);
  std::vector<UniString> lines;
  std::uint32_t from = 0;
  for (std::uint32_t i = 0; i <= text.GetUnitLength(); ++i) {
    if (i < text.GetUnitLength() && text.GetUnits()[i] != u',') continue;
    UniString piece = TrimmedPiece(allocator, text, from, i);
    if (!piece.IsEmpty()) lines.push_back(std::move(piece));
    from = i + 1;
  }
  if (lines.size() >= 2) SetFormattedLines(record, allocator, lines, flags, attr1);
}

// Restores PreferredScript on every way out of the processor step.
class PreferredScriptGuard {
 public:
  explicit PreferredScriptGuard(std::int32_t& script) : m_script(script), m_saved(script) {}
  ~PreferredScriptGuard() { m_script = m_saved; }
  PreferredScriptGuard(const PreferredScriptGuard&) = delete;
  PreferredScriptGuard& operator=(const PreferredScriptGuard&) = delete;

 private:
  std::int32_t& m_script;
  std::int32_t m_saved;
};

// The joined text length of item `item` over all entries of a list getter.
template <class Getter>
bool AnyTooLong(std::uint64_t count, const int* items, int itemCount, std::int32_t limit,
                Getter list) {
  for (std::uint64_t e = 0; e < count; ++e) {
    for (int k = 0; k < itemCount; ++k) {
      if (list(e, items[k]).JoinText().GetCharLength() > static_cast<std::uint32_t>(limit)) {
        return true;
      }
    }
  }
  return false;
}

// The two texts differ by at most one character: one typed twice or in
// excess, one left out, or one written for another.
bool DiffersByAtMostOneCharacter(const UniString& a, const UniString& b) {
  const char16_t* x = a.GetUnits();
  const char16_t* y = b.GetUnits();
  std::uint32_t n = a.GetUnitLength(), m = b.GetUnitLength();
  if (n < m) {
    std::swap(x, y);
    std::swap(n, m);
  }
  if (n - m > 1) return false;
  std::uint32_t i = 0;
  while (i < m && x[i] == y[i]) ++i;
  if (i == m) return true;
  // Past the first difference: the rest equal with one character of the
  // longer text skipped, or with one character of each skipped.
  const std::uint32_t skipB = n == m ? 1 : 0;
  for (std::uint32_t k = i + 1, j = i + skipB; k < n; ++k, ++j) {
    if (j >= m || x[k] != y[j]) return false;
  }
  return true;
}

}  // namespace

std::int32_t AddressObject::LimitOf(const char* element) const {
  std::int32_t limit = 0;
  for (int i = 0; i < kStandardizeEntryCount; ++i) {
    if (std::strcmp(kStandardizeEntries[i].name, element) == 0) limit = m_parameters.Elements[i].MaxLength;
  }
  return limit != 0 ? limit : m_parameters.Result.GlobalMaxLength;
}

void AddressObject::CheckResultLengths(AddressRecord& result, char letter) const {
  static const int kPostalItems[] = {3};
  static const int kStreetItems[] = {5, 3, 2, 4, 6, 7};
  static const int kLocalityItems[] = {4, 1, 5};
  const bool tooLong =
      AnyTooLong(result.GetPostalCodeCount(), kPostalItems, 1, LimitOf("PostalCode"),
                 [&](std::uint64_t e, int k) -> const ElementItemList& {
                   return result.GetPostalCodeElementList(e, k);
                 }) ||
      AnyTooLong(result.GetStreetCount(), kStreetItems, 6, LimitOf("Street"),
                 [&](std::uint64_t e, int k) -> const ElementItemList& {
                   return result.GetStreetElementList(e, k);
                 }) ||
      AnyTooLong(result.GetLocalityCount(), kLocalityItems, 3, LimitOf("Locality"),
                 [&](std::uint64_t e, int k) -> const ElementItemList& {
                   return result.GetLocalityElementList(e, k);
                 });
  if (tooLong) std::memcpy(result.shortStatus, letter == 'C' ? "C1" : "V1", 3);
}

void AddressObject::WriteDatabaseInfo(const DatabaseManager* manager) {
  if (manager != nullptr) {
    manager->GetDatabaseVersionDigits(m_country, m_parameters.Result.ModeUsed, m_databaseInfo);
  } else {
    std::memset(m_databaseInfo, '0', 20);
    m_databaseInfo[20] = '\0';
  }
  m_formatContext.ResetForCountry(m_recognizedCountry, m_country, m_databaseInfo);
}

void AddressObject::SetCountryMessage(bool withFile, const char* fileName) {
  const std::string code(CountryAlpha3Code(m_country));
  if (withFile) {
    FormatMessage(m_message, "Country: %s\nFilename: %s", code.c_str(),
                  fileName != nullptr ? fileName : "");
  } else {
    FormatMessage(m_message, "Country: %s", code.c_str());
  }
}

bool AddressObject::UseGeneralParser() const {
  return QV::UseGeneralParser(m_parameters, m_inputRecord);
}

std::int32_t AddressObject::LookupAddressCode(ContextCache* cache,
                                             const DatabaseManager* manager) {
  AddressCodeCall call;
  call.allocator = m_allocator;
  call.manager = manager;
  call.cache = cache;
  call.country = m_country;
  call.maxResultCount = static_cast<std::uint32_t>(m_parameters.Result.MaxResultCount);
  const std::int32_t script = m_parameters.Result.PreferredScript;
  call.postalMarkScript = script == kScriptDatabase || script == kScriptPostalAdminAlt ||
                          script == kScriptPostalAdminPref;
  call.englishLanguage = m_parameters.Result.PreferredLanguage == kLanguageEnglish;
  call.input = &m_inputRecord;
  call.results = &m_results;
  call.message = m_message;
  const std::int32_t status = QV::LookupAddressCode(call);
  std::memcpy(m_processStatus, call.processStatus, 3);
  std::memcpy(m_countOverflow, call.countOverflow ? "YES" : "NO", call.countOverflow ? 4 : 3);
  m_resultsAvailable = true;
  return status;
}

std::int32_t AddressObject::RunDriver(ZBRL::Allocator* scratch, ContextCache* cache,
                                      const DatabaseManager* manager) {
  Parameters& p = m_parameters;
  const std::int32_t mode = p.Process.Mode;
  const bool ok = IdentifyCountry(mode == kModeFastCompletion);
  if (!ok || IsHistoricCountry(m_country)) {
    std::memcpy(m_processStatus, mode == kModeCountryRecognition ? "R0" : "N1", 3);
    p.Result.ModeUsed = mode;
    if (ok) WriteDatabaseInfo(manager);
    m_resultsAvailable = true;
    return kStatusOk;
  }
  std::memcpy(m_processStatus, m_inputRecord.shortStatus, 3);
  m_processStatus[2] = '\0';
  std::int32_t dbState = 0;
  p.Result.ModeUsed = SelectModeUsed(p, m_country, mode, manager, &dbState);
  WriteDatabaseInfo(manager);
  const std::int32_t used = p.Result.ModeUsed;

  std::int32_t status = 0;
  bool bothInputsWarning = false;
  bool fastCompletionConflict = false;
  if (used == kModeCountryRecognition) {
    AddressRecord& r = m_results.AppendNew();
    r.secondWord = 4;
    r.AddCountryEntry(0, 0);
    r.SetLastCountryIndex(m_country);
    m_resultsAvailable = true;
    return kStatusOk;
  }
  if (used == kModeAddressCodeLookup) {
    status = LookupAddressCode(cache, manager);
    ApplyEnrichments(manager, cache, false, false);
    return status;
  }
  if (used == kModeParse) {
    status = ParseInput(m_results, p.Process.OptimizationLevel != kOptimizationWide, nullptr);
    m_resultsAvailable = true;
    m_inputRecord.secondWord = 1;
    ApplyEnrichments(manager, cache, true, true);
    if (mode != kModeParse && dbState != 0) {
      status = StatusOfDatabaseState(dbState);
      std::memcpy(m_processStatus, status == 1501 ? "N4" : status == 1503 ? "N5" : "N2", 3);
      SetCountryMessage(false, nullptr);
    }
    return status;
  }
  if (used > kModeParse || used < 0) throw ZBRL::Exception::AssertException("false");
  if (used == kModeFastCompletion) {
    fastCompletionConflict = HasCompleteAndOtherInput(m_inputRecord);
  }

  const bool usa = m_country == Country::kUSA;
  const bool general = UseGeneralParser();
  bool casPath = false;
  if (usa && general) {
    status = RunCass(scratch, manager, cache, false);
    casPath = true;
  } else if (m_country == Country::kIND && used != kModeFastCompletion) {
    status = CreateAndRunProcessor(scratch, manager, cache);
  } else {
    // The second reading of a lone line as a place reads the line, a
    // complete text's one line included, through the line parser, as does
    // the last reading of a lone complete text that names no place.
    if (general || m_lonePlaceLine || m_completeTextAsLine ||
        ParsesFastCompletionLines(p, m_inputRecord) ||
        IsBrazilianStreetLineText(m_inputRecord, m_allocator, m_country)) {
      status = ParseInput(m_parseCandidates, used == kModeCertified, manager);
    } else if (m_inputRecord.GetAddressCompleteCount() != 0 &&
               m_inputRecord.GetFormattedAddressLineCount() != 0) {
      // Free-form input.
      fastCompletionConflict = false;
      if (m_country == Country::kIND) {
        std::memcpy(m_processStatus, "N6", 3);
        m_resultsAvailable = true;
        return 1701;
      }
      const AddressDatabaseFile* freeform =
          manager != nullptr ? manager->GetAddressDatabase(m_country, kDatabaseFastCompletion)
                             : nullptr;
      if (freeform == nullptr || freeform->GetStatus() != 0) {
        std::memcpy(m_processStatus, "N2", 3);
        m_resultsAvailable = true;
        return 1500;
      }
      CjkProcessor* block = FreeformCjkBlock(m_recognizedCountry);
      if (block != nullptr) {
        // The country's CJK block reads the complete text.
        block->active = 1;
        CjkProcessor::SetInputDelimiter(*block,
                                        static_cast<std::uint32_t>(p.Input.FormatDelimiter));
        CjkProcessor::SetOutputDelimiter(*block,
                                         static_cast<std::uint32_t>(p.Result.FormatDelimiter));
        bothInputsWarning = !CjkProcessor::LoadCompleteAddress(*block, m_inputRecord);
        CjkProcessor::SetNotParseMode(*block, 1);
        CjkProcessor::SetPreferredScriptFlag(*block,
                                             (p.Result.PreferredScript == kScriptDatabase ||
                                              p.Result.PreferredScript == kScriptPostalAdminAlt)
                                                 ? 1
                                                 : 0);
        RunCjkBlock(*block, manager);
        m_parseCandidates.AppendNew();
        CjkProcessor::WriteResults(*block, scratch, m_inputRecord, m_parseCandidates,
                                   CjkSettings());
      } else {
        bothInputsWarning = RunFreeformHintParser(scratch, freeform, cache) == 400;
      }
      if (m_parseCandidates.Count() == 0) {
        AddressRecord& copy = m_parseCandidates.AppendNew();
        copy.Assign(m_inputRecord);
        if (usa) CutCompleteTextAtCommas(copy, m_allocator);
      }
    } else {
      m_parseCandidates.AppendNew().Assign(m_inputRecord);
    }
    if (m_parseCandidates.Count() == 0) throw ZBRL::Exception::AssertException("false");
    if (usa && used != kModeFastCompletion) {
      CreateAndRunProcessor(scratch, manager, cache);
      status = RunCass(scratch, manager, cache, true);
      casPath = true;
    } else {
      PreferredScriptGuard guard(p.Result.PreferredScript);
      status = CreateAndRunProcessor(scratch, manager, cache);
      if (HasScriptDetection(m_country)) m_formatContext.ApplyParameters(p, 0);
    }
  }
  if (status == 0 && !casPath && m_results.Count() != 0) {
    for (std::uint64_t i = 0; i < m_results.Count(); ++i) {
      AddressRecord& r = m_results[i];
      std::memcpy(r.elementInputStatus + 18, m_inputRecord.elementInputStatus + 18, 2);
      std::memcpy(r.elementResultStatus + 18, m_inputRecord.elementResultStatus + 18, 2);
    }
    AddressRecord& first = m_results[0];
    if (first.shortStatus[0] == 'C' || first.shortStatus[0] == 'V') {
      CheckResultLengths(first, first.shortStatus[0]);
    }
    std::memcpy(m_processStatus, first.shortStatus, 2);
    m_processStatus[2] = '\0';
  }
  m_resultsAvailable = m_results.Count() != 0;
  ApplyEnrichments(manager, cache, false, false);
  if (status != 0) return status;
  if (bothInputsWarning || (mode == kModeFastCompletion && fastCompletionConflict)) return 400;
  return kStatusOk;
}

std::int32_t AddressObject::Process(ZBRL::Allocator* scratch, ContextCache* cache,
                                    const DatabaseManager* manager, std::uint8_t cassFlag) {
  ObjectFrame frame(*this, "AO:Process");
  m_cassFlag = cassFlag;
  return frame.Run(
      [&] {
        const std::int32_t status = RunFresh(scratch, cache, manager, false);
        // N: the country taken has no reference file (1500 and the like);
        // C: a complete text of a street's one word read as a town corrected.
        if (m_processStatus[0] != 'N' && (status != kStatusOk || (m_processStatus[0] != 'I' &&
                                                                  m_processStatus[0] != 'C')))
          return status;
        UniString line(m_allocator);
        if (!ReadLonePlaceAsStreet(line)) return status;
        // A complete text read as a place alone that the file lacks, in a
        // province whose name ends the text or not, reads at last as its
        // line does ("MAIN STREET", "EAST LONDON", "PEACHTREE ST NE": not
        // a town PEACHTREE ST in NE).
        const bool textAsPlace = m_inputRecord.GetAddressCompleteCount() != 0 &&
                                 m_results[0].GetStreetCount() == 0;
        // A lone line that the reference file does not hold as a street may
        // be one of its places ("KINGS CROSS", "CAROLINA BEACH"), which the
        // built-in place lists lack, and a word of it may have been taken
        // for another country's name ("BADU ISLAND"). It is read again as the locality in
        // INTERACTIVE, where the file's places decide, namesakes of several
        // states included; when that finds the place, the mode asked reads
        // it so, else the street reading stands.
        const std::int32_t mode = m_parameters.Process.Mode;
        bool found = false;
        {
          const ProcessModeSwitch interactive(m_parameters, kModeInteractive);
          const std::int32_t placeStatus = RunFresh(scratch, cache, manager, true);
          found = placeStatus == kStatusOk && FoundLonePlace(line);
          if (found && mode == kModeInteractive) return placeStatus;
        }
        m_completeTextAsLine = textAsPlace && !found;
        const std::int32_t last = RunFresh(scratch, cache, manager, found);
        m_completeTextAsLine = false;
        return last;
      },
      [&] {
        m_lonePlaceLine = false;
        m_completeTextAsLine = false;
        m_parseCandidates.Clear();
        m_results.Clear();
        m_auxRecords.Clear();
        m_resultsAvailable = false;
      });
}

std::int32_t AddressObject::RunFresh(ZBRL::Allocator* scratch, ContextCache* cache,
                                     const DatabaseManager* manager, bool lonePlace) {
  m_formatContext.NotifyClear();
  m_parseCandidates.Clear();
  m_results.Clear();
  m_auxRecords.Clear();
  m_processStatus[0] = '\0';
  std::memcpy(m_countOverflow, "NO", 3);
  m_resultsAvailable = false;
  m_lonePlaceLine = lonePlace;
  const std::int32_t status = RunDriver(scratch, cache, manager);
  m_lonePlaceLine = false;
  return status;
}

bool AddressObject::ReadLonePlaceAsStreet(UniString& line) const {
  const auto validating = [](std::int32_t mode) {
    return mode == kModeBatch || mode == kModeInteractive || mode == kModeCertified;
  };
  if (!validating(m_parameters.Process.Mode) || m_results.Count() == 0) return false;
  const bool otherCountry = m_processStatus[0] == 'N';
  if (otherCountry ? m_defaultCountry == 0 || m_country == m_defaultCountry
                   : !validating(m_parameters.Result.ModeUsed)) {
    return false;
  }
  switch (otherCountry ? m_defaultCountry : m_country) {
    case Country::kUSA: case Country::kCAN: case Country::kAUS: case Country::kNZL:
    case Country::kGBR:
      break;
    default:
      return false;
  }
  // In another country the line is the one the country was read from.
  if ((!otherCountry && m_countryLineIndex >= 1) ||
      !LoneFormattedLine(m_inputRecord, true, false, line)) {
    return false;
  }
  line.NormalizeForCompare(true);
  std::uint32_t words = 1;
  for (std::uint32_t i = 0; i < line.GetUnitLength(); ++i) {
    const char16_t c = line.GetUnits()[i];
    if (c >= u'0' && c <= u'9') return false;
    if (c == u' ') ++words;
  }
  // One word alone is read again only where another country's name was
  // found in it ("DISRAELI"): a lone word of the default country is already
  // a place when the reference holds it. But a complete text of one word
  // that its line gives as a street ("BRIGGATE", "KINGSWAY": a street word
  // ends it) and that was read as a town, the town corrected ("BRIGG") or
  // not, is read again as its line is.
  const bool completeText = m_inputRecord.GetAddressCompleteCount() != 0;
  const bool streetWord = !otherCountry && completeText && words == 1 &&
                          !IsLoneLocalityWord(m_allocator, line, m_country);
  if (words > 4 || (words < 2 && !otherCountry && !streetWord)) return false;
  if (m_processStatus[0] == 'C' && !streetWord) return false;
  const AddressRecord& first = m_results[0];
  if (first.GetPostalCodeCount() != 0) return false;
  UniString read(m_allocator);
  if (first.GetStreetCount() == 1 && first.GetLocalityCount() == 0 &&
      first.GetProvinceCount() == 0) {
    first.GetStreetText(0, read, true, false);
  } else if (first.GetStreetCount() == 1 && first.GetLocalityCount() == 0 &&
             first.GetProvinceCount() == 1) {
    // A complete text read as a street and the province after it
    // ("CARLETONN PLACE ON").
    UniString province(m_allocator);
    first.GetStreetText(0, read, true, false);
    first.GetProvinceText(0, province);
    read.AppendAscii(" ");
    read.Append(province);
  } else if (!otherCountry && first.GetStreetCount() == 0 && first.GetLocalityCount() == 1 &&
             first.GetProvinceCount() == 1) {
    // A place whose name ends in a province's name ("FORT SASKATCHEWAN"),
    // read as a locality in that province.
    UniString province(m_allocator);
    first.GetLocalityText(0, read, false);
    first.GetProvinceText(0, province);
    read.AppendAscii(" ");
    read.Append(province);
  } else if (!otherCountry && completeText && first.GetStreetCount() == 0 &&
             first.GetLocalityCount() == 1 && first.GetProvinceCount() == 0) {
    // A complete text the free-form reading took for the place itself,
    // unverified beside the other readings it kept ("MOUNT OBSERVATION",
    // also the street MOUNT in OBSERVATION): read whole, as its line is.
    if (streetWord) return true;
    first.GetLocalityText(0, read, false);
  } else {
    return false;
  }
  read.NormalizeForCompare(true);
  return read.HasSameUnits(line);
}

bool AddressObject::FoundLonePlace(const UniString& line) const {
  if (m_results.Count() == 0) return false;
  const AddressRecord& first = m_results[0];
  if (first.GetStreetCount() != 0) return false;
  // The locality (town or suburb) matched the reference at the best quality,
  // or the file corrected one character of it (CARLETONN PLACE ON: CARLETON
  // PLACE in Ontario), with the province typed after it where one was.
  const char* quality = first.elementResultStatus;
  const bool exact = quality[2] == 'F' || quality[3] == 'F';
  if (!exact && quality[2] != '7') return false;
  // The line without a last word that names the result's province (ON of
  // ONTARIO ON).
  UniString place(m_allocator, line);
  UniString province(m_allocator);
  if (first.GetProvinceCount() != 0) first.GetProvinceText(0, province);
  province.NormalizeForCompare(true);
  std::int32_t blank = -1;
  for (std::int32_t at = 0; (at = line.FindChar(u' ', at)) >= 0; ++at) blank = at;
  if (blank > 0 && !province.IsEmpty()) {
    const UniString last = UniString::ConstructSubstring(
        line, blank + 1, static_cast<std::int32_t>(line.GetCharLength()) - blank - 1);
    UniString words(m_allocator);
    words.AppendAscii(" ");
    words.Append(province);
    words.AppendAscii(" ");
    UniString word(m_allocator);
    word.AppendAscii(" ");
    word.Append(last);
    word.AppendAscii(" ");
    if (words.Find(word, 0) >= 0) place = UniString::ConstructSubstring(line, 0, blank);
  }
  UniString locality(m_allocator);
  for (std::uint64_t i = 0; i < first.GetLocalityCount(); ++i) {
    first.GetLocalityText(i, locality, false);
    locality.NormalizeForCompare(true);
    if (exact ? locality.HasSameUnits(line) : DiffersByAtMostOneCharacter(locality, place)) {
      return true;
    }
  }
  return false;
}

}  // namespace QV
