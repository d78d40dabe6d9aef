// Builds the demonstration databases "DEU5BI.MD" (BATCH and INTERACTIVE)
// and "DEU5FC.MD" (FASTCOMPLETION) of the sample host from the authored
// lists tools/demo/german_localities.tsv (locality, federal state,
// alternative names) and tools/demo/german_streets.tsv (locality, street,
// postal code, house-number range per line; UTF-8).
//
// The batch file has the form of a national file (GermanReferenceWriter):
// localities with their federal state as area values and their alternative
// names, postal codes linked to their localities, one street record per
// street and locality with a sub-entry per postal code, every street keyed
// in each key form under each of its postal codes and under its locality,
// and per locality the candidate set of its postal codes. The completion
// file keys every street by its first two letters under its postal code,
// under its locality's scope and without scope ("#10115~CH", "12~CH",
// "~CH").
//
//   qv_demo_database german_localities.tsv german_streets.tsv OUTPUT_DIR
//
// Lines that do not have their fields, names that are not Latin-1, streets
// of an unlisted locality and malformed postal codes or ranges are refused.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "support/refdb/CompletionReferenceWriter.h"
#include "support/refdb/GermanReferenceWriter.h"
#include "support/refdb/GermanStreetReference.h"

namespace {

// UTF-8 to Latin-1; false when a character lies outside Latin-1 or the
// text is not UTF-8.
bool ToLatin1(const std::string& utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

bool WriteFile(const std::string& path, const QV::Testing::ByteVector& image) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  if (!out) {
    std::cerr << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

// The tab-separated fields of the data lines of a file (comments and empty
// lines skipped), each with its line number; false when it cannot be read.
bool ReadRows(const char* path, std::vector<std::pair<int, std::vector<std::string>>>& rows) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
      fields.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    fields.push_back(line.substr(start));
    rows.push_back({number, fields});
  }
  return true;
}

bool IsPostalCode(const std::string& code) {
  return code.size() == 5 && code.find_first_not_of("0123456789") == std::string::npos;
}

bool IsRange(const std::string& range) {
  const std::size_t dash = range.find('-');
  return !range.empty() && range.find_first_not_of("0123456789-") == std::string::npos &&
         dash != 0 && dash != range.size() - 1 && range.find('-', dash + 1) == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " LOCALITIES.tsv STREETS.tsv OUTPUT_DIR\n";
    return 2;
  }
  std::vector<std::pair<int, std::vector<std::string>>> localityRows, streetRows;
  if (!ReadRows(argv[1], localityRows) || !ReadRows(argv[2], streetRows)) return 1;
  QV::Testing::GermanReferenceWriter batch;
  // The demonstration file is small: it carries the edge keys that find a
  // name misspelt in a consonant.
  batch.WriteEdgeKeys(true);
  QV::Testing::CompletionReferenceWriter completion(true);
  // Latin-1 locality name -> (batch index, completion index).
  std::map<std::string, std::pair<std::size_t, std::size_t>> localities;
  for (const auto& [number, fields] : localityRows) {
    std::string name, province;
    if (fields.size() < 2 || fields.size() > 3 || !ToLatin1(fields[0], name) ||
        !ToLatin1(fields[1], province) || QV::Testing::GermanStreetKey(name).size() < 3 ||
        localities.count(name) != 0) {
      std::cerr << argv[1] << ":" << number << ": not a locality line\n";
      return 1;
    }
    const std::size_t index = batch.AddLocality(name, province);
    const std::size_t fc = name == "Berlin" ? 0 : completion.AddLocality(name);
    localities[name] = {index, fc};
    if (fields.size() == 3 && !fields[2].empty()) {
      std::size_t start = 0;
      for (;;) {
        const std::size_t cut = fields[2].find(';', start);
        std::string alternative;
        if (!ToLatin1(fields[2].substr(start, cut - start), alternative) ||
            QV::Testing::GermanStreetKey(alternative).size() < 3) {
          std::cerr << argv[1] << ":" << number << ": not an alternative name\n";
          return 1;
        }
        batch.AddAlternativeName(index, alternative);
        if (cut == std::string::npos) break;
        start = cut + 1;
      }
    }
  }
  for (const auto& [number, fields] : streetRows) {
    std::string locality, name;
    if (fields.size() != 4 || !ToLatin1(fields[0], locality) || localities.count(locality) == 0 ||
        !ToLatin1(fields[1], name) || QV::Testing::GermanStreetKey(name).size() < 3 ||
        !IsPostalCode(fields[2]) || !IsRange(fields[3])) {
      std::cerr << argv[2] << ":" << number << ": not a street line\n";
      return 1;
    }
    const auto [index, fc] = localities.at(locality);
    batch.AddStreet(index, name, fields[2], fields[3]);
    completion.AddStreetIn(fc, name, fields[2], fields[3]);
  }
  if (!WriteFile(std::string(argv[3]) + "/DEU5BI.MD", batch.Build()) ||
      !WriteFile(std::string(argv[3]) + "/DEU5FC.MD", completion.Build())) {
    return 1;
  }
  return 0;
}
