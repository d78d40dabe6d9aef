// The quality sets as a host gives them to the engine: the parse set and the
// validation rows read into cases (a Parameters document and an input each),
// the configuration over the demonstration files, and one case processed on
// an address object into its result document. Used by the tests that check
// that an address's result does not depend on where or after what it runs.
//
// The including test defines QV_DEMO_DATABASE_DIR (the demonstration files),
// and reads the sets from the paths it is given.

#ifndef QV_TESTS_SUPPORT_QUALITYSETCASES_H
#define QV_TESTS_SUPPORT_QUALITYSETCASES_H

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quorvat5.h"
#include "bench/ParseCorpus.h"

namespace qv_quality_cases {

// One address of a set, as a host gives it.
struct Case {
  std::string where;       // file:line, for the report
  std::string parameters;  // the Parameters document
  qv_corpus::Address address;
};

inline std::string Parameters(const std::string& mode, const std::string& defaultCountry,
                              bool singleLine = false) {
  return "<Parameters><Process Mode=\"" + mode + "\"/><Input Encoding=\"UTF-8\"" +
         (defaultCountry.empty() ? "" : " DefaultCountryISO3=\"" + defaultCountry + "\"") +
         (singleLine ? " FormatAddressComplete=\"SINGLE_LINE\"" : "") +
         "/><Result Encoding=\"UTF-8\"/></Parameters>";
}

// A validation row's input "AddressComplete=<text>": one complete text,
// commas included, given with FormatAddressComplete SINGLE_LINE.
constexpr char kCompleteInputPrefix[] = "AddressComplete=";
inline bool IsCompleteInput(const std::string& text) {
  return text.compare(0, sizeof kCompleteInputPrefix - 1, kCompleteInputPrefix) == 0;
}

// The parse set: the corpus record before "=>" of every line.
inline void ReadParseSet(const std::string& path, std::vector<Case>& out) {
  std::ifstream in(path);
  std::string line;
  for (std::size_t n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t arrow = line.find("\t=>");
    Case c;
    c.where = path + ":" + std::to_string(n);
    std::string error;
    if (!qv_corpus::ParseRecord(line.substr(0, arrow), c.where + ": ", c.address, error)) {
      ADD_FAILURE() << error;
      continue;
    }
    c.parameters = qv_corpus::ParametersFor(c.address);
    out.push_back(std::move(c));
  }
}

// A validation row's input text: one complete text (above), or pieces
// separated by commas, "Name=value" for an element, anything else a
// formatted address line.
inline qv_corpus::Address ValidationInput(const std::string& text) {
  qv_corpus::Address a;
  if (IsCompleteInput(text)) {
    a.kind = 'C';
    a.fields.push_back({"AddressComplete", 1, "", text.substr(sizeof kCompleteInputPrefix - 1)});
    return a;
  }
  a.kind = 'E';
  std::uint32_t line = 1;
  std::stringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, ',');) {
    piece.erase(0, std::min(piece.size(), piece.find_first_not_of(' ')));
    if (piece.empty()) continue;
    const std::size_t eq = piece.find('=');
    qv_corpus::Field f;
    if (eq != std::string::npos && eq > 0 &&
        piece.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == eq) {
      f.name = piece.substr(0, eq);
      f.value = piece.substr(eq + 1);
    } else {
      f.name = "FormattedAddressLine";
      f.item = line++;
      f.value = piece;
    }
    a.fields.push_back(f);
  }
  return a;
}

inline bool IsMode(const std::string& s) {
  return s == "BATCH" || s == "INTERACTIVE" || s == "FASTCOMPLETION" || s == "CERTIFIED";
}

// The validation rows: every *.tsv of the folder (and its sub-folders) whose
// rows start with a mode, the input in the seventh field. The country is the ISO3 code
// the file's name ends with (validation_cases_FRA.tsv), DEU for any other name.
inline void ReadValidationRows(const std::string& folder, std::vector<Case>& out) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file() && e.path().extension() == ".tsv") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    std::string country = "DEU";
    const std::string prefix = "validation_cases_";
    if (name.size() == prefix.size() + 7 && name.compare(0, prefix.size(), prefix) == 0 &&
        std::all_of(name.begin() + prefix.size(), name.begin() + prefix.size() + 3,
                    [](char ch) { return ch >= 'A' && ch <= 'Z'; })) {
      country = name.substr(prefix.size(), 3);
    }
    std::ifstream in(file);
    std::string line;
    for (std::size_t n = 1; std::getline(in, line); ++n) {
      if (line.empty() || line[0] == '#') continue;
      const std::vector<std::string> f = qv_corpus::SplitTabs(line);
      if (f.empty() || !IsMode(f[0])) continue;
      // Mode, status class, street, number, postal code, locality, input.
      if (f.size() < 7 || f[6].empty()) continue;
      const std::size_t input = 6;
      Case c;
      c.where = file.string() + ":" + std::to_string(n);
      c.parameters = Parameters(f[0], country, IsCompleteInput(f[input]));
      c.address = ValidationInput(f[input]);
      out.push_back(std::move(c));
    }
  }
}

// The configuration: `threads` threads and objects, and every demonstration
// file found as a database of its type; the certified files (XXX5C1.MD,
// the US set from USA5C101.MD) first, as the US set is opened only so.
inline std::string Config(int threads) {
  namespace fs = std::filesystem;
  std::string certified, bases;
  const fs::path demo = QV_DEMO_DATABASE_DIR;
  if (fs::is_directory(demo)) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(demo)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
      const bool isCertified = (n.size() == 9 && n.substr(3) == "5C1.MD") || n == "USA5C101.MD";
      if (!isCertified && (n.size() != 9 || (n.substr(3) != "5BI.MD" && n.substr(3) != "5FC.MD"))) {
        continue;
      }
      const std::string type = isCertified             ? "CERTIFIED"
                               : n.substr(3) == "5BI.MD" ? "BATCH_INTERACTIVE"
                                                         : "FASTCOMPLETION";
      (isCertified ? certified : bases) += "<DataBase CountryISO3=\"" + n.substr(0, 3) + "\" Type=\"" +
                                           type + "\" Path=\"" + demo.string() + "/\"/>";
    }
  }
  bases = certified + bases;
  return "<SetConfig><General MaxThreadCount=\"" + std::to_string(threads) +
         "\" MaxAddressObjectCount=\"" + std::to_string(threads) +
         "\" MaxMemoryUsageMB=\"2048\"/>" + bases + "</SetConfig>";
}

// Processes one case on `ao`: the result document, or the failing call.
inline std::string Process(QV_HANDLE ao, const Case& c, std::vector<char>& buffer) {
  std::string out;
  if (QV_ClearData(ao) != 0) return "clear failed";
  const QV_STATUS p = QV_SetParametersXML(ao, c.parameters.c_str(), 0, nullptr);
  if (p > 899) return "parameters " + std::to_string(p);
  out = qv_corpus::SetInput(ao, c.address);
  out += "|process " + std::to_string(QV_Process(ao)) + "|";
  const QV_STATUS x = QV_GetResultXML(ao, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
  out += x == 0 ? std::string(buffer.data()) : "xml " + std::to_string(x);
  return out;
}

}  // namespace qv_quality_cases

#endif  // QV_TESTS_SUPPORT_QUALITYSETCASES_H
