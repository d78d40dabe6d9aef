// Builds the French demonstration database "FRA5BI.MD" (CERTIFIED, BATCH
// and INTERACTIVE) of the sample host: every commune of
// tools/demo/fra_postal_codes.tsv (codes-postaux 4.1.2, MIT, Base Adresse
// Nationale: postal code, commune code, commune name, routing name) under
// its routing name with the commune's own name as its alternative, two
// authored CEDEX codes, and the authored streets of
// tools/demo/french_streets.tsv (type, name, postal code, routing name).
// The streets are demonstration data, not a street list; the file holds no
// house numbers (French reference data holds none).
//
//   qv_french_demo_database fra_postal_codes.tsv french_streets.tsv OUTPUT_DIR
//
// Lines without their four fields, routing names that are not Latin-1 and
// streets
// whose postal code and commune the extract does not pair are refused; a
// commune name outside Latin-1 is kept without its alternative.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "support/refdb/FrenchReference.h"

namespace {

bool ToLatin1(const std::string& utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
      if (cp > 0xFF) return false;
      out += static_cast<char>(cp);
    } else {
      return false;
    }
  }
  return true;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  for (const char c : line) {
    if (c == '\t') {
      fields.push_back(field);
      field.clear();
    } else if (c != '\r') {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: qv_french_demo_database fra_postal_codes.tsv french_streets.tsv DIR\n";
    return 2;
  }
  std::vector<QV::Testing::FrenchCommune> communes;
  std::set<std::string> pairs;
  std::ifstream codes(argv[1]);
  std::string line;
  bool header = true;
  while (std::getline(codes, line)) {
    if (header) {
      header = false;
      continue;
    }
    const std::vector<std::string> f = Fields(line);
    std::string name;
    std::string alternative;
    if (f.size() != 4 || f[0].size() != 5 || !ToLatin1(f[3], name)) {
      std::cerr << "refused: " << line << "\n";
      return 1;
    }
    // A commune name outside Latin-1 ("Bonn\u0153il") has no alternative.
    if (!ToLatin1(f[2], alternative)) alternative.clear();
    // Names of the routing list use blanks where the commune uses hyphens.
    for (char& c : name) {
      if (c == '-') c = ' ';
    }
    alternative = Upper(alternative);
    if (QV::Testing::FrenchSearchKey(alternative) == QV::Testing::FrenchSearchKey(name)) {
      alternative.clear();
    }
    communes.push_back({name, f[0], "001", alternative});
    pairs.insert(f[0] + "|" + name);
  }
  // Two CEDEX codes (authored demonstration data).
  communes.push_back({"PARIS CEDEX 08", "75380", "020", ""});
  communes.push_back({"LYON CEDEX 03", "69421", "020", ""});
  std::vector<QV::Testing::FrenchStreet> streets;
  std::ifstream authored(argv[2]);
  while (std::getline(authored, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Fields(line);
    std::string type, name, commune;
    if (f.size() != 4 || !ToLatin1(f[0], type) || !ToLatin1(f[1], name) ||
        !ToLatin1(f[3], commune) || pairs.count(f[2] + "|" + commune) == 0) {
      std::cerr << "refused: " << line << "\n";
      return 1;
    }
    streets.push_back({type, name, f[2], commune});
  }
  QV::Testing::ReferenceDataWriter w = QV::Testing::FrenchReference(communes, streets);
  const std::string out = std::string(argv[3]) + "/FRA5BI.MD";
  const QV::Testing::ByteVector& image = w.Build();
  std::ofstream file(out, std::ios::binary);
  file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  if (!file) {
    std::cerr << "cannot write " << out << "\n";
    return 1;
  }
  std::printf("%s: %zu communes, %zu streets\n", out.c_str(), communes.size(), streets.size());
  return 0;
}
