// A small US fast-completion reference file "USA5FC.MD" for the tests: the
// locality key index (index 0) holds the localities by their keys without
// blanks ("SANFRANCISCO", "SANFRAN", "MISISIPICITY", "SPRINGFIELD"), each a
// locality lookup string; index 1 the postal codes and, under each
// locality's number key "<lookup id>#", the locality's postal code.
//
//     QV::Testing::ReferenceDataWriter w = QV::Testing::UsaReference();
//     std::string path = w.Write(temp, "USA5FC.MD");
//     static QV::Testing::UsaReferenceFile opened;        // written and opened
//
// Written beside the CASS fixture (the US main file "USA5BI.MD"), the folder
// is a database folder for both US paths.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_USAREFERENCE_H
#define QV_TESTS_SUPPORT_REFDB_USAREFERENCE_H

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

struct UsaLocality {
  std::string key;         // the index key: capitals and digits, no blanks
  std::string name;        // the locality as written
  std::string postalCode;  // five digits, or empty
};

inline ReferenceDataWriter UsaReference(const std::vector<UsaLocality>& localities) {
  ReferenceDataWriter w;
  w.settings.minKeyLength = 2;
  w.settings.maxKeyLength = 30;
  w.settings.textCharset = 1;
  // The elements the candidate score checks.
  w.settings.matchOptionFlags = kScoreChecksEveryElement;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> numbered;  // locality, postal code
  for (const UsaLocality& l : localities) {
    const std::uint32_t locality =
        w.AddLookupString(0, "_" + l.name + "__\xA4L11111");
    w.AddKey(0, l.key, {locality}, {0});
    if (!l.postalCode.empty()) {
      const std::uint32_t postal = w.AddLookupString(2, l.postalCode + "\xA4" "001");
      w.AddKey(1, l.postalCode, {postal}, {0});
      numbered.push_back({locality, postal});
    }
  }
  // A locality's number key lists its postal code (no id record: the file
  // holds no street).
  for (const auto& [locality, postal] : numbered) w.AddKey(1, std::to_string(locality) + "#", {postal}, {0});
  return w;
}

// The localities of the US tests.
inline ReferenceDataWriter UsaReference() {
  return UsaReference({{"SANFRANCISCO", "SAN FRANCISCO", "94105"},
                       {"SANFRAN", "SAN FRAN", ""},
                       {"MISISIPICITY", "MISSISSIPPI CITY", "39560"},
                       {"SPRINGFIELD", "SPRINGFIELD", "62701"}});
}

// The fixture of UsaReference() written to a temporary folder and opened,
// for the benchmarks and fuzz targets that keep one for the whole run.
struct UsaReferenceFile {
  UsaReferenceFile() {
    ReferenceDataWriter writer = UsaReference();
    path = writer.Write(temp, "USA5FC.MD");
    ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
    file = std::make_unique<AddressDatabaseFile>(&heap, ref.Get(), path.c_str(), 0,
                                                 FormatVersionRange{2, 2816}, false, false,
                                                 false, 20u, "");
  }
  TempFiles temp;
  std::string path;
  ZBRL::HeapManager heap{16u << 20, "USA5FC.MD"};
  ZBRL::DatabaseFileRef ref{&heap};
  std::unique_ptr<AddressDatabaseFile> file;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_USAREFERENCE_H
