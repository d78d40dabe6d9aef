// Builds the demonstration databases "DEU5BI.MD" (BATCH and INTERACTIVE)
// and "DEU5FC.MD" (FASTCOMPLETION) of the sample host from the authored
// street list tools/demo/berlin_streets.tsv (street, postal code,
// house-number range per line; UTF-8): the locality Berlin, one postal-code
// record per code and one street record with its range per line, keyed as
// the German search looks streets up, under the postal code
// ("#10115_CHAUSESTRASE") and under the locality's scope ("12_..."); the
// completion file also keys every street by its first two letters under
// its postal code, under the locality's scope and without scope
// ("#10115~CH", "12~CH", "~CH").
//
//   qv_demo_database berlin_streets.tsv OUTPUT_DIR
//
// The street key is the upper-cased name with umlauts and "ß" spelt out,
// letters only, runs of one letter written once. Lines that are not three
// fields, or whose name is not Latin-1, are refused.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/refdb/CompletionReferenceWriter.h"
#include "support/refdb/GermanStreetReference.h"

namespace {

using QV::Testing::ReferenceDataWriter;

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " STREETS.tsv OUTPUT_DIR\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  ReferenceDataWriter w;
  QV::Testing::SetGermanStreetSettings(w);
  QV::Testing::CompletionReferenceWriter completion;
  const std::uint32_t locality = QV::Testing::AddBerlin(w);
  std::map<std::string, std::uint32_t> postalCodes;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
    std::string name;
    if (fields.size() != 3 || !ToLatin1(fields[0], name) ||
        QV::Testing::GermanStreetKey(name).size() < 3 ||
        fields[1].size() != 5 || fields[1].find_first_not_of("0123456789") != std::string::npos ||
        fields[2].find_first_not_of("0123456789-") != std::string::npos) {
      std::cerr << argv[1] << ":" << number << ": not a street line\n";
      return 1;
    }
    const std::string& code = fields[1];
    auto found = postalCodes.find(code);
    if (found == postalCodes.end()) {
      const std::uint32_t id = w.AddLookupString(2, code + "\xA4" "001");
      found = postalCodes.emplace(code, id).first;
      w.AddKey(1, code, {id}, {0});
    }
    const std::uint32_t street = w.AddLookupString(0, "__" + name + "__\xA4S101");
    const std::uint32_t numbers = w.AddReferenceRecord({found->second}, {locality}, fields[2] + "|");
    QV::Testing::AddStreetKeys(w, code, QV::Testing::GermanStreetKey(name), street, numbers);
    completion.AddStreet(name, code, fields[2]);
  }
  if (!WriteFile(std::string(argv[2]) + "/DEU5BI.MD", w.Build()) ||
      !WriteFile(std::string(argv[2]) + "/DEU5FC.MD", completion.Build())) {
    return 1;
  }
  return 0;
}
