// The validation quality of the engine on ordinary input, measured through
// the C interface over the demonstration database. Each cases file
// validation_cases_XXX.tsv of this folder holds the cases of one country XXX
// (the name gives the country; the runner sets DefaultCountryISO3 XXX) and
// the number of its cases that passed when the record was last taken (its
// "# recorded passing cases: N" line). Every case is processed in its mode
// with every demonstration file of the demo folder open (XXX5BI.MD for
// BATCH, INTERACTIVE and CERTIFIED, XXX5FC.MD for FASTCOMPLETION; CERTIFIED
// of the USA and Canada reads USA5C101.MD with the other CASS files and
// CAN5C1.MD), and its
// first result must have the expected class of ProcessStatus (class Q: Q1,
// Q2 or Q3, a completion; Q0 completes nothing, and only a class written
// "Q0" asks for it) and the
// expected street, house number, postal code and locality (a field "-"
// asks for the element to be absent: a lone locality line makes no
// street). A class field ending in a digit ("V4", "VC3") also asks that
// digit as the level of the ProcessStatus. A locality
// written "LOCALITY|PROVINCE" ("SPRINGFIELD|IL") also asks the first
// result's province (its first Province item) to be PROVINCE, where several
// places of one name in different provinces make the order matter. An input
// written "AddressComplete=<text>" is handed in as one complete text with
// FormatAddressComplete SINGLE_LINE (its commas stay in the text); any other
// input is comma-separated address lines or Element=value pieces. A ninth
// column, after the note, may give the expected AddressType letter of the
// first result ("S" street, "P" post-office box, "R" rural route, "G"
// general delivery, ...); empty (every older row) it is not checked. A
// postal code field of several codes separated by ";" ("10707;10719", a
// street over two codes) asks the postal codes of all the results to be
// these, each given by some result and none other, in any order. A tenth
// column may list localities that must all be among the results, in any
// order and whatever the first result is: "HALESOWEN;HALESWORTH", or with
// what tells namesakes apart, "VILLENEUVE|33710;VILLENEUVE|01480" or
// "FRANKLIN|TN;FRANKLIN|MA", the part after "|" being a result's province
// (its first Province item) or its postal code. A listed locality is found
// in a result whose first Locality item is that name, or whose first two or
// three Locality items written together are (名古屋市中区). An input piece
// "MaxResultCount=N" is no address element: the case asks for at most N
// results (1 to 100; the default 20), as a type-ahead list of another size
// does. Per file the
// test fails when fewer cases pass than recorded (a regression) and says so
// when more pass, so that the record is raised with each mend. Each failing
// case is listed with what the engine gave.
//
// A new country's cases need no change here or in the build: a file named
// validation_cases_XXX.tsv is found when the build is configured.
//
// Apart from the count, every Japanese BATCH or INTERACTIVE case that
// validates must write a town area that the Japan Post list of the
// demonstration file gives under the result's postal code, spelt as the
// list spells it.
//
// Run: test_quality_validation [--gtest_filter=*FRA]; the counts and the
// failing cases are printed on every run.

#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Quorvat5.h"

namespace {

struct ValidationCase {
  int line = 0;
  std::string mode, statusClass, street, number, postalCode, locality, input, note;
  std::string addressType;  // the ninth column; empty: not checked
  std::string among;        // the tenth column; empty: not checked
  std::string province;  // from a locality field "LOCALITY|PROVINCE"; empty: not checked
  char level = 0;        // from a class field "V4" (its last character); 0: not checked
};

// "SPRINGFIELD|IL" -> locality "SPRINGFIELD", province "IL"; a field without
// "|" is the locality alone.
void SplitLocalityField(ValidationCase& c) {
  const std::size_t bar = c.locality.find('|');
  if (bar == std::string::npos) return;
  c.province = c.locality.substr(bar + 1);
  c.locality.erase(bar);
}

// "V4" -> class "V", level '4'; "VC3" -> class "VC", level '3'; a class
// field without a digit is the class alone, its level not checked.
void SplitLevelOfClass(ValidationCase& c) {
  if (c.statusClass.size() < 2 || c.statusClass.back() < '0' || c.statusClass.back() > '9') return;
  c.level = c.statusClass.back();
  c.statusClass.pop_back();
}

// The level digit of a ProcessStatus such as "V3" is the expected one, or
// none is expected.
bool LevelFits(char level, const std::string& ps) { return level == 0 || (ps.size() == 2 && ps[1] == level); }

std::string Joined(const std::set<std::string>& codes) {
  std::string text;
  for (const std::string& code : codes) text += (text.empty() ? "" : ";") + code;
  return text;
}

// "〒100-0005" -> "1000005".
std::string PostalDigits(const std::string& code) {
  std::string digits;
  for (const char ch : code) {
    if (ch >= '0' && ch <= '9') digits += ch;
  }
  return digits;
}

// "A;B|X" -> {"A", "B|X"}, the empty entries dropped.
std::vector<std::string> ListEntries(const std::string& list) {
  std::vector<std::string> entries;
  std::stringstream split(list);
  for (std::string entry; std::getline(split, entry, ';');) {
    if (!entry.empty()) entries.push_back(entry);
  }
  return entries;
}

// "10719;10707" -> "10707;10719".
std::string SortedCodes(const std::string& list) {
  std::set<std::string> codes;
  std::stringstream split(list);
  for (std::string code; std::getline(split, code, ';');) codes.insert(code);
  return Joined(codes);
}

struct CaseFile {
  std::string path;
  std::string country;  // from the file name; empty when it gives none
  int recorded = -1;    // -1 when the file has no record line
  bool readable = false;
  std::vector<ValidationCase> cases;
};

constexpr char kRecordPrefix[] = "# recorded passing cases: ";
// An input "AddressComplete=<text>" is one complete text, commas and all,
// handed in with FormatAddressComplete SINGLE_LINE.
constexpr char kCompletePrefix[] = "AddressComplete=";

// An input piece "MaxResultCount=N" (1 to 100) is no address element: it
// sets the result count of the case (the default 20).
constexpr char kMaxResultsPrefix[] = "MaxResultCount=";

// The digits of a piece "MaxResultCount=N" of `input`; empty without one.
std::string MaxResultCountOf(const std::string& input) {
  std::stringstream pieces(input);
  for (std::string piece; std::getline(pieces, piece, ',');) {
    while (!piece.empty() && piece[0] == ' ') piece.erase(0, 1);
    if (piece.compare(0, sizeof kMaxResultsPrefix - 1, kMaxResultsPrefix) != 0) continue;
    const std::string digits = piece.substr(sizeof kMaxResultsPrefix - 1);
    if (!digits.empty() && digits.size() <= 3 && digits.find_first_not_of("0123456789") == std::string::npos) {
      return digits;
    }
  }
  return "";
}

// "…/validation_cases_FRA.tsv" -> "FRA"; empty for any other name.
std::string CountryOfCaseFile(const std::string& path) {
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const std::string prefix = "validation_cases_", suffix = ".tsv";
  if (name.size() != prefix.size() + 3 + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(prefix.size() + 3, suffix.size(), suffix) != 0) {
    return "";
  }
  const std::string country = name.substr(prefix.size(), 3);
  return country.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos ? country : "";
}

CaseFile ReadCaseFile(const std::string& path) {
  CaseFile file;
  file.path = path;
  file.country = CountryOfCaseFile(path);
  std::ifstream in(path);
  file.readable = static_cast<bool>(in);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.compare(0, sizeof kRecordPrefix - 1, kRecordPrefix) == 0) {
      file.recorded = std::atoi(text.c_str() + sizeof kRecordPrefix - 1);
    }
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream split(text);
    for (std::string field; std::getline(split, field, '\t');) f.push_back(field);
    while (f.size() < 10) f.emplace_back();
    ValidationCase c{line, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], ""};
    SplitLocalityField(c);
    SplitLevelOfClass(c);
    file.cases.push_back(c);
  }
  return file;
}

// The cases files the build found ("path|path|...").
std::vector<std::string> CaseFilePaths() {
  std::vector<std::string> paths;
  std::stringstream list(QV_VALIDATION_CASE_FILES);
  for (std::string path; std::getline(list, path, '|');) {
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

// The certified file that declares a country's CERTIFIED database: the
// first of the US CASS files (beside "USA5BI.MD"), or the country's own.
const std::set<std::string> kCertifiedFiles = {"USA5C101.MD", "CAN5C1.MD", "AUS5C1.MD",
                                               "NZL5C1.MD"};

// The reference files of the demo folder: "DEU5BI.MD", "DEU5FC.MD",
// "CAN5C1.MD", ...
std::set<std::string> DemoFiles() {
  std::set<std::string> names;
  if (DIR* dir = opendir(QV_DEMO_DATABASE_DIR)) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if ((name.size() == 9 && (name.compare(3, 6, "5BI.MD") == 0 || name.compare(3, 6, "5FC.MD") == 0)) ||
          kCertifiedFiles.count(name) != 0) {
        names.insert(name);
      }
    }
    closedir(dir);
  }
  return names;
}

// The file a mode reads for a country (CERTIFIED: the certified file where
// the country has one, as France reads its batch file).
std::string DemoFileFor(const std::string& country, const std::string& mode) {
  if (mode == "CERTIFIED") {
    for (const std::string& name : kCertifiedFiles) {
      if (name.compare(0, 3, country) == 0) return name;
    }
  }
  return country + (mode == "FASTCOMPLETION" ? "5FC.MD" : "5BI.MD");
}

// The database type a demo file declares.
std::string DeclaredType(const std::string& name) {
  if (kCertifiedFiles.count(name) != 0) return "CERTIFIED";
  return name.compare(3, 3, "5FC") == 0 ? "FASTCOMPLETION" : "BATCH_INTERACTIVE";
}

std::string Extended(QV_HANDLE handle) {
  char buffer[4096] = {};
  QV_GetExtendedErrorMsg(handle, buffer, sizeof buffer);
  return buffer;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  const std::string country = CountryOfCaseFile(info.param);
  return country.empty() ? "File" + std::to_string(info.index) : country;
}

class ValidationQuality : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The CERTIFIED databases come first: the US CASS set is opened only so.
    // The engine's limit allows the most results a case may ask for.
    std::string config = "<SetConfig><General MaxResultCount=\"100\"/>";
    for (const bool certified : {true, false}) {
      for (const std::string& name : DemoFiles()) {
        if ((DeclaredType(name) == "CERTIFIED") != certified) continue;
        config += "<DataBase CountryISO3=\"" + name.substr(0, 3) + "\" Type=\"" + DeclaredType(name) +
                  "\" Path=\"" QV_DEMO_DATABASE_DIR "/\"/>";
      }
    }
    config += "</SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&m_ao), 0);
  }
  void TearDown() override {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
  }

  // Sets the parameters and the input of one case with `country` as
  // DefaultCountryISO3 and processes it; false (with the reason in `got`)
  // when the parameters are refused. The caller reads the results and
  // clears the data.
  bool Submit(const ValidationCase& c, const std::string& country, QV_STATUS& status,
              std::string& got) {
    const bool complete = c.input.compare(0, sizeof kCompletePrefix - 1, kCompletePrefix) == 0;
    const std::string maxResults = complete ? "" : MaxResultCountOf(c.input);
    const std::string xml = "<Parameters><Process Mode=\"" + c.mode +
                            "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"" + country +
                            (complete ? "\" FormatAddressComplete=\"SINGLE_LINE" : "") +
                            "\"/><Result Encoding=\"UTF-8\"" +
                            (maxResults.empty() ? "" : " MaxResultCount=\"" + maxResults + "\"") +
                            "/></Parameters>";
    if (QV_SetParametersXML(m_ao, xml.c_str(), 0, nullptr) > 899) {
      got = "parameters refused: " + Extended(m_ao);
      return false;
    }
    if (complete) {
      const QV_STATUS set =
          QV_SetInputAddressComplete(m_ao, c.input.c_str() + sizeof kCompletePrefix - 1);
      if (set > 899) {
        got = "complete address refused: " + Extended(m_ao);
        QV_ClearData(m_ao);
        return false;
      }
      status = QV_Process(m_ao);
      return true;
    }
    std::uint32_t line = 1;
    std::stringstream pieces(c.input);
    for (std::string piece; std::getline(pieces, piece, ',');) {
      while (!piece.empty() && piece[0] == ' ') piece.erase(0, 1);
      if (piece.empty() || piece.compare(0, sizeof kMaxResultsPrefix - 1, kMaxResultsPrefix) == 0) continue;
      const std::size_t eq = piece.find('=');
      if (eq != std::string::npos && eq > 0 &&
          piece.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == eq) {
        QV_SetInputAddressElement(m_ao, piece.substr(0, eq).c_str(), 1, nullptr,
                                  piece.c_str() + eq + 1);
      } else {
        QV_SetInputAddressLine(m_ao, "FormattedAddressLine", line++, piece.c_str());
      }
    }
    status = QV_Process(m_ao);
    return true;
  }

  // Processes one case with `country` as DefaultCountryISO3; what the
  // engine gave, as a text for the report.
  bool Run(const ValidationCase& c, const std::string& country, std::string& got) {
    QV_STATUS status = 0;
    if (!Submit(c, country, status, got)) return false;
    const std::string ps = Parameter("ProcessStatus");
    const std::string street = Element("Street"), number = Element("Number"),
                      postal = Element("PostalCode"), locality = Element("Locality"),
                      province = Element("Province");
    const std::string addressType = ResultData("AddressType");
    const bool codeList = c.postalCode.find(';') != std::string::npos;
    const std::string postalCodes = codeList ? PostalCodesOfResults() : "";
    const std::vector<ResultPlace> places = c.among.empty() ? std::vector<ResultPlace>() : PlacesOfResults();
    QV_ClearData(m_ao);
    got = "status " + std::to_string(status) + " " + (ps.empty() ? "(empty)" : ps) + " | " + street +
          " | " + number + " | " + (codeList ? postalCodes : postal) + " | " + locality;
    if (!c.province.empty()) got += "|" + province;
    if (!c.addressType.empty()) got += " | AddressType " + (addressType.empty() ? "(empty)" : addressType);
    std::string missing;
    if (!c.among.empty()) {
      for (const std::string& wanted : ListEntries(c.among)) {
        if (!AmongPlaces(wanted, places)) missing += (missing.empty() ? "" : ";") + wanted;
      }
      if (!missing.empty()) got += " | not among the results: " + missing;
    }
    // Q0 completes nothing (a completion run that found no reference
    // gives it, echoing the typed text), so class Q needs Q1 to Q3 unless
    // the row asks for Q0 itself.
    const bool completed = ps.size() == 2 && ps[0] == 'Q' && ps[1] >= '1' && ps[1] <= '3';
    const bool classOk = !ps.empty() && c.statusClass.find(ps[0]) != std::string::npos &&
                         (ps[0] != 'Q' || completed || c.level == '0');
    // An empty expectation is not checked; "-" asks for no value at all.
    auto fits = [](const std::string& expected, const std::string& value) {
      return expected.empty() || expected == value || (expected == "-" && value.empty());
    };
    return classOk && LevelFits(c.level, ps) && fits(c.street, street) && fits(c.number, number) &&
           (codeList ? SortedCodes(c.postalCode) == postalCodes : fits(c.postalCode, postal)) &&
           fits(c.locality, locality) && fits(c.province, province) &&
           fits(c.addressType, addressType) && missing.empty();
  }

  // What a result says of its place: its Locality items 1 to 3, its first
  // Province item and its postal code.
  struct ResultPlace {
    std::string locality[3], province, postalCode;
  };

  std::vector<ResultPlace> PlacesOfResults() {
    std::vector<ResultPlace> places;
    std::uint32_t count = 0;
    if (QV_GetResultCount(m_ao, &count) != 0) return places;
    for (std::uint32_t i = 1; i <= count; ++i) {
      ResultPlace place;
      char value[512] = {};
      for (std::uint32_t item = 1; item <= 3; ++item) {
        value[0] = 0;
        QV_GetResultAddressElement(m_ao, i, "Locality", item, nullptr, value, sizeof value);
        place.locality[item - 1] = value;
      }
      value[0] = 0;
      QV_GetResultAddressElement(m_ao, i, "Province", 1, nullptr, value, sizeof value);
      place.province = value;
      value[0] = 0;
      QV_GetResultAddressElement(m_ao, i, "PostalCode", 1, nullptr, value, sizeof value);
      place.postalCode = value;
      places.push_back(place);
    }
    return places;
  }

  // A wanted entry of the tenth column, "NAME" or "NAME|PROVINCE-OR-CODE",
  // is some result's place.
  static bool AmongPlaces(const std::string& wanted, const std::vector<ResultPlace>& places) {
    const std::size_t bar = wanted.find('|');
    const std::string name = wanted.substr(0, bar);
    const std::string qualifier = bar == std::string::npos ? "" : wanted.substr(bar + 1);
    for (const ResultPlace& place : places) {
      const std::string two = place.locality[0] + place.locality[1];
      const bool named = place.locality[0] == name || (!place.locality[1].empty() && two == name) ||
                         (!place.locality[2].empty() && two + place.locality[2] == name);
      const bool told = qualifier.empty() || place.province == qualifier || place.postalCode == qualifier ||
                        PostalDigits(place.postalCode) == qualifier;
      if (named && told) return true;
    }
    return false;
  }

  // The postal codes of every result, each once, joined by ";" in
  // ascending order.
  std::string PostalCodesOfResults() {
    std::uint32_t count = 0;
    if (QV_GetResultCount(m_ao, &count) != 0) return "";
    std::set<std::string> codes;
    for (std::uint32_t i = 1; i <= count; ++i) {
      char value[512] = {};
      QV_GetResultAddressElement(m_ao, i, "PostalCode", 1, nullptr, value, sizeof value);
      codes.insert(value);
    }
    return Joined(codes);
  }

  std::string Parameter(const char* name) {
    char value[256] = {};
    QV_GetResultParameter(m_ao, name, value, sizeof value);
    return value;
  }
  // The result parameter `name` of the first result ("" without one).
  std::string ResultData(const char* name) {
    std::uint32_t count = 0;
    if (QV_GetResultCount(m_ao, &count) != 0 || count == 0) return "";
    char value[256] = {};
    QV_GetResultDataParameter(m_ao, 1, name, value, sizeof value);
    return value;
  }
  // Item `item` of element `name` of the first result ("" without one).
  std::string Element(const char* name, std::uint32_t item = 1) {
    std::uint32_t count = 0;
    if (QV_GetResultCount(m_ao, &count) != 0 || count == 0) return "";
    char value[512] = {};
    QV_GetResultAddressElement(m_ao, 1, name, item, nullptr, value, sizeof value);
    return value;
  }

  QV_HANDLE m_ao = 0;
};

TEST_P(ValidationQuality, PassingCountHoldsItsRecord) {
  const CaseFile file = ReadCaseFile(GetParam());
  ASSERT_TRUE(file.readable) << "cannot read " << file.path;
  ASSERT_FALSE(file.country.empty()) << file.path << ": not named validation_cases_XXX.tsv";
  ASSERT_GE(file.recorded, 0) << file.path << ": no \"" << kRecordPrefix << "N\" line";
  int passed = 0;
  std::string failures;
  for (const ValidationCase& c : file.cases) {
    std::string got;
    if (Run(c, file.country, got)) {
      ++passed;
    } else {
      failures += "  line " + std::to_string(c.line) + " " + c.mode + " \"" + c.input + "\": want " +
                  c.statusClass + (c.level != 0 ? std::string(1, c.level) : "") + " | " + c.street + " | " +
                  c.number + " | " + c.postalCode + " | " + c.locality +
                  (c.province.empty() ? "" : "|" + c.province) +
                  (c.addressType.empty() ? "" : " | AddressType " + c.addressType) +
                  (c.among.empty() ? "" : " | among the results " + c.among) + "; got " + got + "\n";
    }
  }
  std::printf("validation quality %s: %d of %zu cases pass (%.1f%%), %d recorded\n%s",
              file.country.c_str(), passed, file.cases.size(),
              file.cases.empty() ? 0.0 : 100.0 * passed / static_cast<double>(file.cases.size()),
              file.recorded, failures.c_str());
  EXPECT_GE(passed, file.recorded) << file.path << ": fewer cases pass than recorded";
  if (passed > file.recorded) {
    std::printf("more cases pass than recorded: raise the recorded passing cases of %s to %d\n",
                file.path.c_str(), passed);
  }
}

INSTANTIATE_TEST_SUITE_P(CaseFiles, ValidationQuality, ::testing::ValuesIn(CaseFilePaths()), TestName);

// The postal codes and town areas of the Japan Post list the Japanese
// demonstration file is written from: "1000005" -> {"丸の内"}, and the
// empty town area for a code that stands for a whole municipality.
std::map<std::string, std::set<std::string>> JapaneseTownAreas() {
  std::map<std::string, std::set<std::string>> areas;
  std::ifstream in(QV_JPN_POSTAL_CODES);
  std::string text;
  std::getline(in, text);  // the column names
  while (std::getline(in, text)) {
    std::vector<std::string> f;
    std::stringstream split(text);
    for (std::string field; std::getline(split, field, '\t');) f.push_back(field);
    while (f.size() < 4) f.emplace_back();
    areas[f[0]].insert(f[3]);
  }
  return areas;
}


std::vector<std::string> JapaneseCaseFile() {
  std::vector<std::string> paths;
  for (const std::string& path : CaseFilePaths()) {
    if (CountryOfCaseFile(path) == "JPN") paths.push_back(path);
  }
  return paths;
}

// A validated Japanese result (V or C) writes its town area (Locality item
// 3) as the reference list spells it, under a postal code the list gives
// that town area: however the input spelled it (ヶ for ケ, 大字 or 字 in
// front), the result never keeps a spelling the list does not have.
class JapaneseValidatedTownArea : public ValidationQuality {};

TEST_P(JapaneseValidatedTownArea, IsTheReferenceListsUnderItsPostalCode) {
  const CaseFile file = ReadCaseFile(GetParam());
  ASSERT_TRUE(file.readable) << "cannot read " << file.path;
  const std::map<std::string, std::set<std::string>> areas = JapaneseTownAreas();
  ASSERT_FALSE(areas.empty()) << "cannot read " << QV_JPN_POSTAL_CODES;
  int validated = 0;
  for (const ValidationCase& c : file.cases) {
    if (c.mode != "BATCH" && c.mode != "INTERACTIVE") continue;
    QV_STATUS status = 0;
    std::string got;
    ASSERT_TRUE(Submit(c, file.country, status, got)) << got;
    const std::string ps = Parameter("ProcessStatus");
    const std::string postal = Element("PostalCode"), townArea = Element("Locality", 3);
    QV_ClearData(m_ao);
    if (ps.empty() || (ps[0] != 'V' && ps[0] != 'C')) continue;
    ++validated;
    const auto listed = areas.find(PostalDigits(postal));
    EXPECT_TRUE(listed != areas.end() && listed->second.count(townArea) != 0)
        << "line " << c.line << " \"" << c.input << "\": " << ps << " " << postal << " writes the town area \""
        << townArea << "\"";
  }
  EXPECT_GT(validated, 0);
}

INSTANTIATE_TEST_SUITE_P(CaseFiles, JapaneseValidatedTownArea, ::testing::ValuesIn(JapaneseCaseFile()),
                         TestName);

// Rows a misprint would silently drop from the measure: every case names a
// mode the runner knows, a status class of that mode (and a level 1 to 4,
// or Q0, where it asks one) and an input, and the
// demo folder has the file its mode reads; the record line is there and
// names no more cases than the file holds.
class ValidationCaseFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ValidationCaseFile, EveryCaseIsWellFormed) {
  const CaseFile file = ReadCaseFile(GetParam());
  ASSERT_TRUE(file.readable) << "cannot read " << file.path;
  ASSERT_FALSE(file.country.empty()) << file.path << ": not named validation_cases_XXX.tsv";
  ASSERT_FALSE(file.cases.empty()) << file.path;
  EXPECT_GE(file.recorded, 0) << file.path << ": no \"" << kRecordPrefix << "N\" line";
  EXPECT_LE(file.recorded, static_cast<int>(file.cases.size())) << file.path;
  const std::set<std::string> demo = DemoFiles();
  const std::set<std::string> modes = {"BATCH", "INTERACTIVE", "CERTIFIED", "FASTCOMPLETION"};
  for (const ValidationCase& c : file.cases) {
    const std::string where = file.path + ":" + std::to_string(c.line);
    EXPECT_EQ(modes.count(c.mode), 1u) << where << ": mode " << c.mode;
    EXPECT_FALSE(c.statusClass.empty()) << where;
    const char* classes = c.mode == "FASTCOMPLETION" ? "Q" : "VCIN";
    EXPECT_EQ(c.statusClass.find_first_not_of(classes), std::string::npos) << where;
    // A level asked is one a ProcessStatus can carry; Q0, a completion of
    // nothing, only as class Q.
    EXPECT_TRUE(c.level == 0 || (c.level >= '1' && c.level <= '4') ||
                (c.level == '0' && c.statusClass == "Q"))
        << where << ": level " << c.level;
    EXPECT_FALSE(c.input.empty()) << where;
    // An AddressType, when given, is one capital letter.
    EXPECT_TRUE(c.addressType.empty() ||
                (c.addressType.size() == 1 && c.addressType[0] >= 'A' && c.addressType[0] <= 'Z'))
        << where << ": AddressType " << c.addressType;
    // A tenth column names each locality once, none empty.
    if (!c.among.empty()) {
      const std::vector<std::string> entries = ListEntries(c.among);
      EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size())
          << where << ": " << c.among;
      EXPECT_EQ(c.among.find(";;"), std::string::npos) << where << ": " << c.among;
    }
    // A list of postal codes names each code once, none empty.
    if (c.postalCode.find(';') != std::string::npos) {
      EXPECT_EQ(SortedCodes(c.postalCode).size(), c.postalCode.size()) << where << ": " << c.postalCode;
      EXPECT_EQ(c.postalCode.find(";;"), std::string::npos) << where << ": " << c.postalCode;
      EXPECT_TRUE(c.postalCode.front() != ';' && c.postalCode.back() != ';') << where << ": " << c.postalCode;
    }
    EXPECT_EQ(demo.count(DemoFileFor(file.country, c.mode)), 1u)
        << where << ": no " << DemoFileFor(file.country, c.mode) << " in " << QV_DEMO_DATABASE_DIR;
  }
}

INSTANTIATE_TEST_SUITE_P(CaseFiles, ValidationCaseFile, ::testing::ValuesIn(CaseFilePaths()), TestName);

}  // namespace
