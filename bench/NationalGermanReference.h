// A national-size German reference file for the scale benchmarks, written
// through the writer of the demonstration database's German files
// (tests/support/refdb/GermanReferenceFiles.h): the
// German places of the committed GeoNames extract
// (tools/lexicon/sources/places.tsv) as localities, each in one of the
// sixteen federal states and with one to three synthetic postal codes, and
// synthetic streets spread over them (about a million by default), each
// over one or two postal codes of its locality. The completion file of the
// same streets is written beside it. Nothing of it is committed: the files
// go to a directory of the caller and are reused while their size stamp
// matches.
//
//     NationalGermanReference ref = WriteNationalGermanReference(dir, 1000000);
//     ref.addresses[i]   // "Street 12, 01001 Locality" lines of real entries
//
// Thread-safety: call from one thread.

#ifndef QV_BENCH_NATIONALGERMANREFERENCE_H
#define QV_BENCH_NATIONALGERMANREFERENCE_H

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/refdb/GermanReferenceFiles.h"

namespace QV::Bench {

struct NationalAddress {
  std::string street, number, postalCode, locality;  // UTF-8
};

struct NationalGermanReference {
  std::string directory;
  std::size_t localities = 0;
  std::size_t streets = 0;
  std::vector<NationalAddress> addresses;  // a sample of entries, for the runs
};

namespace detail {

inline std::string Latin1ToUtf8(const std::string& latin1) {
  std::string out;
  for (const char ch : latin1) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// UTF-8 to Latin-1; false outside Latin-1.
inline bool Utf8ToLatin1(const std::string& utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

// The first name of every German place of the extract (Latin-1), once.
inline std::vector<std::string> GermanPlaces(const std::string& path) {
  std::vector<std::string> places;
  std::set<std::string> seen;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, 4, "DEU\t") != 0) continue;
    const std::size_t a = line.find('\t', 4);
    if (a == std::string::npos) continue;
    const std::size_t b = line.find('\t', a + 1);
    std::string name;
    if (!Utf8ToLatin1(line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1), name)) {
      continue;
    }
    if (Testing::GermanStreetKey(name).size() < 3 || !seen.insert(name).second) continue;
    places.push_back(name);
  }
  return places;
}

// A synthetic street name from its number: two or three syllables and a
// street type ("Berolastra\xDF" "e", "Am Kanewinweg", "Loriplatz").
inline std::string SyntheticStreet(std::uint32_t n) {
  static const char* const kSyllables[] = {"ber", "lo", "ka", "ne", "win", "dor", "ma", "ri",
                                           "sel", "tan", "hol", "gu", "fen", "bra", "mi", "ster",
                                           "wal", "ro", "ze", "lin", "au", "mer", "kir", "son"};
  static const char* const kTypes[] = {"stra\xDF" "e", "weg", "platz", "allee", "ring", " Stra\xDF" "e",
                                       "gasse", "damm"};
  std::string name;
  std::uint32_t v = n;
  const int parts = 2 + static_cast<int>(n % 2);
  for (int i = 0; i < parts; ++i) {
    name += kSyllables[v % 24];
    v /= 24;
  }
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  name += kTypes[(n / 7) % 8];
  return name;
}

}  // namespace detail

// Writes DEU5BI.MD and DEU5FC.MD with about `streets` streets into
// `directory` (which must exist) unless a previous run left them there for
// the same size.
inline NationalGermanReference WriteNationalGermanReference(const std::string& directory,
                                                            std::size_t streets) {
  static const char* const kStates[] = {
      "Baden-W\xFCrttemberg", "Bayern", "Berlin", "Brandenburg", "Bremen", "Hamburg", "Hessen",
      "Mecklenburg-Vorpommern", "Niedersachsen", "Nordrhein-Westfalen", "Rheinland-Pfalz",
      "Saarland", "Sachsen", "Sachsen-Anhalt", "Schleswig-Holstein", "Th\xFCringen"};
  NationalGermanReference ref;
  ref.directory = directory;
  const std::vector<std::string> places =
      detail::GermanPlaces(std::string(QV_SOURCE_DIR) + "/tools/lexicon/sources/places.tsv");
  ref.localities = places.size();
  const std::string stamp = directory + "/national.stamp";
  const std::string wanted = std::to_string(streets) + " " + std::to_string(places.size());
  bool reuse = false;
  {
    std::ifstream in(stamp);
    std::string have;
    std::getline(in, have);
    reuse = have == wanted;
  }
  Testing::GermanReferenceFiles files;
  std::vector<std::size_t> index(places.size());
  std::vector<std::vector<std::string>> codes(places.size());
  std::uint32_t nextCode = 1001;
  for (std::size_t i = 0; i < places.size(); ++i) {
    for (std::size_t c = 0; c < 1 + i % 3; ++c) {
      char code[8];
      std::snprintf(code, sizeof code, "%05u", static_cast<unsigned>(nextCode++ % 100000));
      codes[i].push_back(code);
    }
    if (!reuse) index[i] = files.AddLocality(places[i], kStates[i % 16]);
  }
  const std::size_t perPlace = places.empty() ? 0 : (streets + places.size() - 1) / places.size();
  std::uint32_t serial = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    for (std::size_t s = 0; s < perPlace && ref.streets < streets; ++s, ++ref.streets) {
      const std::string name = detail::SyntheticStreet(serial++);
      const std::string& first = codes[i][s % codes[i].size()];
      const bool two = codes[i].size() > 1 && s % 5 == 0;
      if (!reuse) {
        files.AddStreet(index[i], name, first, two ? "1-60" : "1-120");
        if (two) {
          const std::string& second = codes[i][(s + 1) % codes[i].size()];
          files.AddStreet(index[i], name, second, "61-120", /*completion=*/false);
        }
      }
      if (s % 97 == 0) {
        ref.addresses.push_back({detail::Latin1ToUtf8(name), std::to_string(1 + s % 50), first,
                                 detail::Latin1ToUtf8(places[i])});
      }
    }
  }
  if (!reuse) {
    Testing::WriteFile(directory + "/DEU5BI.MD", files.BuildBatch());
    Testing::WriteFile(directory + "/DEU5FC.MD", files.BuildCompletion());
    std::ofstream(stamp) << wanted << "\n";
  }
  return ref;
}

}  // namespace QV::Bench

#endif  // QV_BENCH_NATIONALGERMANREFERENCE_H
