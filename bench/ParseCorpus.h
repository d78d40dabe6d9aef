// ParseCorpus: the parse corpus of bench/corpus/ and how one of its addresses
// is handed to an address object through the C interface. The golden
// recorder (tools/parse_golden.cpp) and the corpus benchmark
// (bench/ParseCorpusBench.cpp) read the same file the same way.
//
// The file is UTF-8, one address a line, fields separated by tabs; blank
// lines and lines starting with '#' are skipped. The first field says how
// the address is given, optionally followed by "@" and the ISO3 code that
// the address object takes as its default country (Input
// DefaultCountryISO3), e.g. "L@DEU":
//   L <line> <line> ...          formatted address lines 1, 2, ...
//   C <delimiter> <text>         the whole address as one text; <delimiter>
//                                is an Input FormatDelimiter name (COMMA,
//                                PIPE, SEMICOLON, LF, CRLF, ...); in the text
//                                the two characters \n stand for a line break
//   E <name>[#item][/type]=<value> ...
//                                discrete elements; a name ending in "Line"
//                                (DeliveryAddressLine, RecipientLine,
//                                CountrySpecificLocalityLine, ...) sets that
//                                input line, item being its line number
// Only the reading of the file checks its form; a malformed line is reported
// with its line number and stops the reader.
#ifndef QV_BENCH_PARSECORPUS_H
#define QV_BENCH_PARSECORPUS_H

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Quorvat5.h"

namespace qv_corpus {

struct Field {
  std::string name;  // element or line name (E records)
  std::uint32_t item = 1;
  std::string type;  // empty: none
  std::string value;
};

struct Address {
  std::size_t sourceLine = 0;  // line number in the corpus file
  std::string text;            // the corpus line itself
  char kind = 0;               // 'L', 'C' or 'E'
  std::string delimiter;       // C records
  std::string defaultCountry;  // empty: none
  std::vector<Field> fields;
};

inline std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return out;
    start = tab + 1;
  }
}

// The delimiter a C record's "\n" stands for.
inline std::string DelimiterText(const std::string& name) {
  if (name == "COMMA") return ",";
  if (name == "PIPE") return "|";
  if (name == "SEMICOLON") return ";";
  if (name == "TAB") return "\t";
  if (name == "SPACE") return " ";
  if (name == "LF") return "\n";
  if (name == "CR") return "\r";
  if (name == "CRLF") return "\r\n";
  return std::string();
}

// Reads one corpus record (a line that is neither blank nor a comment) into
// `a`; false with `error` set when the line is malformed. `where` prefixes
// the error ("file:line: ").
inline bool ParseRecord(const std::string& line, const std::string& where, Address& a,
                        std::string& error) {
  std::vector<std::string> parts = SplitTabs(line);
  a.text = line;
  const std::size_t at = parts[0].find('@');
  if (at != std::string::npos) {
    a.defaultCountry = parts[0].substr(at + 1);
    parts[0].resize(at);
    if (a.defaultCountry.size() != 3) {
      error = where + "a default country is an ISO3 code";
      return false;
    }
  }
  if (parts[0] == "L" && parts.size() >= 2) {
    a.kind = 'L';
    for (std::size_t i = 1; i < parts.size(); ++i) {
      a.fields.push_back({"FormattedAddressLine", static_cast<std::uint32_t>(i), "", parts[i]});
    }
  } else if (parts[0] == "C" && parts.size() == 3 && !DelimiterText(parts[1]).empty()) {
    a.kind = 'C';
    a.delimiter = parts[1];
    std::string text;
    const std::string delimiter = DelimiterText(parts[1]);
    for (std::size_t i = 0; i < parts[2].size(); ++i) {
      if (parts[2][i] == '\\' && i + 1 < parts[2].size() && parts[2][i + 1] == 'n') {
        text += delimiter;
        ++i;
      } else {
        text += parts[2][i];
      }
    }
    a.fields.push_back({"AddressComplete", 1, "", text});
  } else if (parts[0] == "E" && parts.size() >= 2) {
    a.kind = 'E';
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const std::size_t eq = parts[i].find('=');
      if (eq == std::string::npos || eq == 0) {
        error = where + "an element field is name=value";
        return false;
      }
      Field f;
      std::string key = parts[i].substr(0, eq);
      f.value = parts[i].substr(eq + 1);
      const std::size_t slash = key.find('/');
      if (slash != std::string::npos) {
        f.type = key.substr(slash + 1);
        key.resize(slash);
      }
      const std::size_t hash = key.find('#');
      if (hash != std::string::npos) {
        f.item = static_cast<std::uint32_t>(std::strtoul(key.c_str() + hash + 1, nullptr, 10));
        key.resize(hash);
        if (f.item == 0) {
          error = where + "an item number counts from 1";
          return false;
        }
      }
      f.name = key;
      a.fields.push_back(f);
    }
  } else {
    error = where + "a line starts with L, C or E and a tab, and has a value";
    return false;
  }
  return true;
}

// Reads the corpus; false with `error` set when the file cannot be read or a
// line is malformed.
inline bool ReadCorpus(const std::string& path, std::vector<Address>& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  std::size_t number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    Address a;
    a.sourceLine = number;
    if (!ParseRecord(line, path + ":" + std::to_string(number) + ": ", a, error)) return false;
    out.push_back(std::move(a));
  }
  return true;
}

inline bool EndsWith(const std::string& s, const char* suffix) {
  const std::string t(suffix);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The Parameters document of the corpus runs: PARSE, UTF-8 in and out, the
// record's delimiter for whole-address input and its default country.
inline std::string ParametersFor(const Address& a) {
  std::string input = "<Input Encoding=\"UTF-8\" FormatDelimiter=\"" +
                      (a.delimiter.empty() ? std::string("CRLF") : a.delimiter) + "\"";
  if (!a.defaultCountry.empty()) input += " DefaultCountryISO3=\"" + a.defaultCountry + "\"";
  return "<Parameters><Process Mode=\"PARSE\"/>" + input +
         "/><Result Encoding=\"UTF-8\"/></Parameters>";
}

// Gives the address to `ao` (cleared beforehand by the caller). Answers the
// statuses of the setter calls that did not answer 0, as "name:status" in
// the order of the fields, for the caller to record.
inline std::string SetInput(QV_HANDLE ao, const Address& a) {
  std::string failed;
  for (const Field& f : a.fields) {
    QV_STATUS s = 0;
    if (f.name == "AddressComplete") {
      s = QV_SetInputAddressComplete(ao, f.value.c_str());
    } else if (EndsWith(f.name, "Line")) {
      s = QV_SetInputAddressLine(ao, f.name.c_str(), f.item, f.value.c_str());
    } else {
      s = QV_SetInputAddressElement(ao, f.name.c_str(), f.item,
                                    f.type.empty() ? nullptr : f.type.c_str(), f.value.c_str());
    }
    if (s != 0) failed += " " + f.name + ":" + std::to_string(s);
  }
  return failed;
}

}  // namespace qv_corpus

#endif  // QV_BENCH_PARSECORPUS_H
