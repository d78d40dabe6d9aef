// Country identification: the first step of the process driver decides the
// recognised and the processing country of the input and records where the
// country came from in the input record's three status texts.

#include <cstring>

#include "api/AddressObject.h"
#include "api/OneLineAsTwo.h"
#include "api/ProcessModes.h"
#include "lexicon/KeywordTables.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryNameHelpers.h"
#include "words/CountryRecognition.h"
#include "words/OneLineAddresses.h"

namespace QV {
namespace {

// The countries of the address-code types (one bit each).
struct CodeTypeCountry {
  std::uint32_t bit;
  std::int32_t country;
};
constexpr CodeTypeCountry kCodeTypeCountries[] = {
    {1, Country::kDEU},    {2, Country::kDEU},    {4, Country::kDEU},    {8, Country::kGBR},
    {16, Country::kGBR},   {32, Country::kJPN},   {64, Country::kJPN},   {128, Country::kSRB},
    {256, Country::kZAF},  {512, Country::kKOR},  {1024, Country::kAUT},
};

// The country a parameter text names, searched as a whole and by windows.
std::int32_t RecognizeParameter(CountryRecognitionResult& recognition, const UniString& text,
                                bool& codeMatch) {
  if (text.GetUnitLength() == 0) return 0;
  std::uint8_t score = 0;
  CountrySearchWindow where;
  return recognition.RecognizeCountryInText(text, score, where, codeMatch);
}

// True when the input is one line alone that the default country's place
// lists hold whole ("Island Bay", "Fort Frances"), or that is being read as
// a place of the default country's reference file (`filePlace`: "Badu
// Island"): the place, though a word of it spells another country's name.
bool IsLonePlaceOfDefaultCountry(const AddressRecord& record, ZBRL::Allocator* allocator,
                                 std::int32_t byDefault, bool filePlace) {
  UniString line(allocator);
  if (!LoneFormattedLine(record, true, false, line)) return false;
  if (filePlace) return true;
  line.TrimFull();
  return IsLonePlaceLine(allocator, line, byDefault);
}

// True when the line the country was read from is the last line, one word
// after the address's other lines (or the last comma part of a line alone,
// after its other parts), that the Canadian place lists hold and that is no
// country's name as written ("10 RUE PRINCIPALE" / "DISRAELI", where ISRAEL
// is read from DISRAELI), and the default country is Canada.
bool IsCanadianPlaceLineNearACountrysName(const AddressRecord& record, std::int32_t line,
                                          std::int32_t byDefault) {
  const std::uint64_t n = record.GetFormattedAddressLineCount();
  if (byDefault != Country::kCAN || line < 1 || static_cast<std::uint64_t>(line) != n) {
    return false;
  }
  UniString word = record.GetFormattedAddressLineElementList(n - 1, 0).JoinText();
  if (n == 1) {
    // One line (a complete text): its last comma part, after the others.
    std::int32_t comma = -1;
    for (std::int32_t at = 0; (at = word.FindChar(u',', at)) >= 0; ++at) comma = at;
    if (comma < 0) return false;
    word = UniString::ConstructSubstring(
        word, comma + 1, static_cast<std::int32_t>(word.GetCharLength()) - comma - 1);
  }
  word.TrimFull();
  if (word.IsEmpty() || word.FindChar(u' ', 0) >= 0) return false;
  word.ToUpper();
  if (LookupCountryNameSimple(word) != 0) return false;
  word.AppendAscii("CAN");
  return LookupKeywordTable(word, 4, true) != 0;
}

// True when the input is one line alone that is a street's name of the
// default country ("Cuba Street"), and not a country's name whole.
bool IsLoneStreetNameOfDefaultCountry(const AddressRecord& record, ZBRL::Allocator* allocator,
                                      std::int32_t byDefault) {
  UniString line(allocator);
  if (!LoneFormattedLine(record, true, false, line)) return false;
  line.TrimFull();
  if (!IsEnglishStreetNameLine(line, byDefault)) return false;
  UniString whole(line);
  whole.ToUpper();
  return LookupCountryNameSimple(whole) == 0;
}

// True when the input is one line alone that is an Australian town of
// several words and its state or postcode, or such a town alone, the town
// not the country's name whole ("AUSTRALIA SQUARE NSW", "Australia Fair QLD
// 4215", "AUSTRALIAN NATIONAL UNIVERSITY ACT"): the country's name opens the
// town's, and the line is no country line.
bool IsLoneAustralianTownLine(const AddressRecord& record, ZBRL::Allocator* allocator) {
  UniString line(allocator);
  if (!LoneFormattedLine(record, true, false, line)) return false;
  line.TrimFull();
  std::uint32_t provinceStart = line.GetUnitLength();
  std::uint32_t postalStart = provinceStart;
  if (!IsLonePlaceLine(allocator, line, Country::kAUS) &&
      !IsLocalityProvinceLine(allocator, line, Country::kAUS, provinceStart) &&
      !IsAustralianTownCodeLine(allocator, line, provinceStart, postalStart)) {
    return false;
  }
  UniString town = UniString::ConstructSubstring(line, 0, static_cast<std::int32_t>(provinceStart));
  town.TrimFull();
  town.ToUpper();
  return town.FindChar(u' ', 0) >= 0 && LookupCountryNameSimple(town) == 0;
}

// The countries whose addresses are written in ideographs, kana or Hangul.
bool IsCjkWritingCountry(std::int32_t country) {
  switch (country) {
    case Country::kCHN: case Country::kHKG: case Country::kMAC: case Country::kTWN:
    case Country::kJPN: case Country::kKOR: case Country::kPRK:
      return true;
    default:
      return false;
  }
}
// The line a recognition leaves untouched (see IdentifyCountry).
constexpr std::int32_t kVehicleCodeLine = -2;

void SetDigitText(char (&text)[21], const char* tail) {
  std::memset(text, '0', 20);
  std::memcpy(text + 18, tail, 2);
  text[20] = '\0';
}

}  // namespace

bool AddressObject::IdentifyCountry(bool fastCompletion) {
  if (m_parameters.Process.Mode == kModeAddressCodeLookup) {
    for (const CodeTypeCountry& c : kCodeTypeCountries) {
      if (m_inputRecord.addressCodeType == c.bit) {
        m_recognizedCountry = m_country = c.country;
        return true;
      }
    }
    m_country = 0;
    return false;
  }
  m_recognizedCountry = 0;
  m_country = 0;
  m_defaultCountry = 0;
  CountryRecognitionResult recognition(m_allocator, &m_inputRecord);
  recognition.SetLineDelimiter(static_cast<std::uint32_t>(m_parameters.Input.FormatDelimiter));
  // One flag for every search; the search of the record starts it afresh.
  bool codeMatch = false;
  const std::int32_t forced =
      RecognizeParameter(recognition, m_parameters.Input.ForceCountryISO3, codeMatch);
  std::int32_t byDefault = 0;
  std::int32_t named = 0;
  std::int32_t script = 0;
  if (forced == 0) {
    byDefault = RecognizeParameter(recognition, m_parameters.Input.DefaultCountryISO3, codeMatch);
    m_defaultCountry = byDefault;
    // A Country element sets the line to -1; a vehicle code of the last line
    // leaves it as it was.
    const std::int32_t lineBefore = m_countryLineIndex;
    m_countryLineIndex = kVehicleCodeLine;
    recognition.RecognizeCountryOfRecord(m_inputRecord, named, m_countryLineIndex,
                                         fastCompletion, codeMatch);
    const bool fromLines = m_countryLineIndex != -1;
    if (m_countryLineIndex == kVehicleCodeLine) m_countryLineIndex = lineBefore;
    // A country word of the lines ("IL" of "CHICAGO IL 60613", "SALVADOR" of
    // "SALVADOR - BA") yields to the default country when the last line is
    // written the way the default country writes it, when its locality is
    // only spelt like the country's name once its accents are dropped
    // ("379 52 Libáň") or holds the name as one of its words ("623223
    // Moldova Nouă"), or when the word stands in a street line of the
    // default country ("50 Cuba Street"), names the country only as a
    // street's name beside its type ("Rua Chile", "Chile Street") or stands
    // above a line of the postal code alone ("Viña del Mar" / "2520000"), or when the line alone is a place
    // of the default country ("Island Bay") or a street's name of it ("Cuba
    // Street").
    if (named != 0 && byDefault != 0 && fromLines &&
        GetMainCountry(m_allocator, named) != GetMainCountry(m_allocator, byDefault) &&
        (recognition.IsLastLineOfDefaultCountry(m_inputRecord, byDefault) ||
         recognition.IsLocalitySpeltUnlikeCountry(m_inputRecord, named) ||
         recognition.IsCountryWordInsideLocality(m_inputRecord, named, byDefault) ||
         recognition.IsStreetLineOfDefaultCountry(m_inputRecord, m_countryLineIndex, byDefault) ||
         recognition.IsCountryNamedAsStreetOfDefaultCountry(m_inputRecord, m_countryLineIndex,
                                                            named, byDefault) ||
         recognition.IsCountryLineAbovePostalCode(m_inputRecord, m_countryLineIndex) ||
         IsLonePlaceOfDefaultCountry(m_inputRecord, m_allocator, byDefault, m_lonePlaceLine) ||
         IsCanadianPlaceLineNearACountrysName(m_inputRecord, m_countryLineIndex, byDefault) ||
         IsLoneStreetNameOfDefaultCountry(m_inputRecord, m_allocator, byDefault))) {
      named = 0;
      codeMatch = false;
      m_countryLineIndex = -1;
    }
    // Nor is the default country's own name a country line where it opens
    // the name of a town of it typed alone ("AUSTRALIA SQUARE NSW").
    if (named != 0 && byDefault == Country::kAUS && fromLines &&
        GetMainCountry(m_allocator, named) == GetMainCountry(m_allocator, byDefault) &&
        IsLoneAustralianTownLine(m_inputRecord, m_allocator)) {
      named = 0;
      codeMatch = false;
      m_countryLineIndex = -1;
    }
    // A name glued together across a blank out of the words that end the
    // text yields to the default country's own code ending it after a comma
    // ("…, 60313 Frankfurt am Main, DE" is not India's INDE).
    if (named != 0 && byDefault != 0 && fromLines && recognition.FoundGluedOntoLastWord() &&
        GetMainCountry(m_allocator, named) != GetMainCountry(m_allocator, byDefault) &&
        recognition.IsDefaultCountryCodeEndingText(m_inputRecord, byDefault)) {
      named = 0;
      codeMatch = false;
      m_countryLineIndex = -1;
    }
    // A country read from the writing alone (ideographs, kana, Hangul) is a
    // guess among the countries that write so: a caller whose default is one
    // of them has said which, and only a country named in the address
    // overrides that. Under any other default the writing still decides.
    const bool cjkDefault = IsCjkWritingCountry(byDefault);
    if (named != 0 && cjkDefault && recognition.FoundByScript()) named = 0;
    if (named == 0 && !cjkDefault) {
      recognition.GuessCjkCountry(m_inputRecord, script, fastCompletion);
    }
  }

  AddressRecord& in = m_inputRecord;
  SetDigitText(in.elementInputStatus, "00");
  SetDigitText(in.elementResultStatus, "10");
  std::memcpy(in.shortStatus, "R0", 3);

  const char* resultDigits = nullptr;
  const char* process = nullptr;
  std::int32_t chosen = 0;
  if (forced != 0) {
    chosen = forced, resultDigits = "F0", process = "RA";
  } else if (named != 0) {
    chosen = named, resultDigits = "E0", process = codeMatch ? "RB" : "R8";
  } else if (script != 0) {
    chosen = script, resultDigits = "60", process = "R2";
  } else if (byDefault != 0) {
    chosen = byDefault, resultDigits = "40", process = "R9";
  } else {
    m_formatContext.ResetForCountry(0, 0, "00000000000000000000");
    return false;
  }
  m_recognizedCountry = chosen;
  m_country = GetMainCountry(m_allocator, chosen);
  SetDigitText(in.elementInputStatus,
               m_parameters.Process.Mode == kModeParse ? "30" : "60");
  SetDigitText(in.elementResultStatus, resultDigits);
  std::memcpy(in.shortStatus, process, 3);
  return true;
}

}  // namespace QV
