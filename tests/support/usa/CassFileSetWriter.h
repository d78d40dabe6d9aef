// The CASS files of a US certified fixture, written beside a "USA5BI.MD":
// "USA5C101.MD" with street-key lines, every other CASS file present and
// valid with placeholder content (a key line, empty records, bit tables of
// a power-of-two size with every bit clear).
//
//     QV::Testing::WriteCassFileSet(temp, {"12345 MAIN ST"}, {"USA5C116.MD"});
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_USA_CASSFILESETWRITER_H
#define QV_TESTS_SUPPORT_USA_CASSFILESETWRITER_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempFile.h"
#include "tests/support/refdb/RefDbWriter.h"

namespace QV::Testing {

// A street-key line of "USA5C101.MD": ZIP, pre-directional, name, suffix and
// post-directional in fields of 5, 2, 28, 4 and 2 characters.
inline std::string CassStreetKeyLine(const std::string& zip, const std::string& pre,
                                     const std::string& name, const std::string& suffix,
                                     const std::string& post) {
  std::string k(41, ' ');
  k.replace(0, zip.size(), zip);
  k.replace(5, pre.size(), pre);
  k.replace(7, std::min<std::size_t>(name.size(), 28), name.substr(0, 28));
  k.replace(35, suffix.size(), suffix);
  k.replace(39, post.size(), post);
  return k + "\n";
}

// The CASS files read as bit tables: the conversion table, the seven
// delivery-point tables and the two of the early-warning data.
inline bool IsBitTable(const std::string& name) {
  static const std::set<std::string> kBitTables = {
      "USA5C104.MD", "USA5C113.MD", "USA5C114.MD", "USA5C126.MD", "USA5C127.MD",
      "USA5C128.MD", "USA5C120.MD", "USA5C121.MD", "USA5C122.MD", "USA5C123.MD"};
  return kBitTables.count(name) != 0;
}

// The images of the set by file name; the files named in `missing` are
// left out, those named in `contents` get that content instead of the
// placeholder.
inline std::map<std::string, ByteVector> CassFileSetImages(
    const std::string& keyLines, const std::set<std::string>& missing = {},
    const std::map<std::string, ByteVector>& contents = {}) {
  std::map<std::string, ByteVector> images;
  auto wanted = [&missing](const char* name) { return missing.count(name) == 0; };
  static const char* const kUsFiles[] = {"USA5C102.MD", "USA5C112.MD", "USA5C116.MD",
                                         "USA5C118.MD", "USA5C119.MD"};
  for (const char* name : kUsFiles) {
    if (!wanted(name)) continue;
    UsFileWriter w;
    w.format = 1284;
    w.indexes[5] = BuildKeyIndex({"-"}, 1);
    images[name] = w.Build();
  }
  static const char* const kAddressFiles[] = {"USA5C103.MD", "USA5C124.MD", "USA5C125.MD"};
  for (const char* name : kAddressFiles) {
    if (!wanted(name)) continue;
    AddressFileWriter w;
    w.format = 1024;
    w.SetIndex(0, BuildKeyIndex({"-"}, 1));
    images[name] = w.Build();
  }
  static const char* const kRawFiles[] = {
      "USA5C101.MD", "USA5C104.MD", "USA5C105.MD", "USA5C106.MD", "USA5C107.MD",
      "USA5C108.MD", "USA5C109.MD", "USA5C110.MD", "USA5C111.MD", "USA5C113.MD",
      "USA5C114.MD", "USA5C115.MD", "USA5C126.MD", "USA5C127.MD", "USA5C128.MD",
      "USA5C117.MD", "USA5C120.MD", "USA5C121.MD", "USA5C122.MD", "USA5C123.MD"};
  for (int slot = 0; slot < 20; ++slot) {
    const char* name = kRawFiles[slot];
    if (!wanted(name)) continue;
    if (contents.count(name) != 0) {
      images[name] = contents.at(name);
    } else if (slot == 0) {
      images[name] = ByteVector(keyLines.begin(), keyLines.end());
    } else if (IsBitTable(name)) {
      images[name] = ByteVector(1024, 0);
    } else {
      const std::string line = CassStreetKeyLine("00000", "", "-", "", "");
      images[name] = ByteVector(line.begin(), line.end());
    }
  }
  return images;
}

// Writes the set of CassFileSetImages into the folder of `temp`.
inline void WriteCassFileSet(TempFiles& temp, const std::string& keyLines,
                             const std::set<std::string>& missing = {},
                             const std::map<std::string, ByteVector>& contents = {}) {
  for (const auto& [name, image] : CassFileSetImages(keyLines, missing, contents)) {
    temp.Write(name, image);
  }
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_USA_CASSFILESETWRITER_H
