// CompletionReferenceWriter: the FASTCOMPLETION file of a country (ISO3 +
// "5FC.MD", the layout of the batch file) with the completion keys of its
// streets: "#<postal code>~<prefix>", "<locality>~<prefix>" and
// "~<prefix>", the prefix being a street word's first two characters,
// beside the plain key of each street.
//
//     QV::Testing::CompletionReferenceWriter w;
//     w.AddStreet("CHAUSSEESTRASSE", "10115", "BERLIN");
//     std::string path = w.Write(temp, "DEU");   // ".../DEU5FC.MD"
//
// Each street is one lookup text and one reference record (house numbers
// 1 to 21); every key of a street lists the pair (its lookup id, its
// record).
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_COMPLETIONREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_COMPLETIONREFERENCEWRITER_H

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

class CompletionReferenceWriter {
 public:
  ReferenceDataWriter data;

  // The search uses postal-code keys and the street row; texts are
  // Latin-1.
  CompletionReferenceWriter() {
    data.settings.referenceKindFlags = 0x44;
    data.settings.textCharset = 1;  // Latin-1 texts
  }

  // A street (upper case, Latin-1 bytes) in a postal code and locality.
  void AddStreet(const std::string& street, const std::string& postalCode,
                 const std::string& locality) {
    const std::uint32_t lookup = data.AddLookupString(0, street + "\xA4S1");
    const std::uint32_t record = data.AddReferenceRecord({lookup}, {lookup}, "1-21|");
    const std::pair<std::uint32_t, std::uint32_t> pair{lookup, record};
    const std::string prefix = street.substr(0, 2);
    for (const std::string& key :
         {"#" + postalCode + "~" + prefix, locality + "~" + prefix, "~" + prefix, street}) {
      m_wordKeys[key].push_back(pair);
    }
  }

  // Writes `iso3` + "5FC.MD"; returns its path.
  std::string Write(TempFiles& temp, const std::string& iso3) {
    AddKeys(0, m_wordKeys);
    return data.Write(temp, iso3 + "5FC.MD");
  }

 private:
  using Keys = std::map<std::string, std::vector<std::pair<std::uint32_t, std::uint32_t>>>;
  void AddKeys(int index, const Keys& keys) {
    for (const auto& [key, pairs] : keys) {
      std::vector<std::uint32_t> ids, linked;
      for (const auto& [a, b] : pairs) {
        ids.push_back(a);
        linked.push_back(b);
      }
      data.AddKey(index, key, ids, linked);
    }
  }

  Keys m_wordKeys;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_COMPLETIONREFERENCEWRITER_H
