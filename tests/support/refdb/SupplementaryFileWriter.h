// Writes supplementary table files: a GeoFileWriter image with the country
// at 9, the key-size lists at 113, 128 and 143, the value charset at 374,
// up to six hashed indexes with their 12-byte record arrays and the value
// area.
//
//     Testing::SupplementaryFileWriter w;
//     w.AddTable(0, {"KEY"}, {"VALUE"}, 5);
//     std::string path = w.Write(temp, "DEU5E1.MD");

#ifndef QV_TESTS_SUPPORT_REFDB_SUPPLEMENTARYFILEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_SUPPLEMENTARYFILEWRITER_H

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/refdb/RefDbWriter.h"

namespace QV::Testing {

class SupplementaryFileWriter {
 public:
  // Section bound of the value area and of descriptor k's record array.
  static constexpr int kValueSection = 1016;
  static int RecordSection(int k) { return 1024 + 4 * k; }

  GeoFileWriter geo;
  std::uint16_t country = 0;
  std::string sizeLists[3];  // written as given, NUL-padded within 15/15/10 bytes
  std::uint8_t valueCharset = 0;

  // Appends value bytes to the value area; returns their offset.
  std::uint32_t AddValue(const std::string& bytes) {
    ByteVector& area = geo.Section(kValueSection);
    const std::uint32_t offset = static_cast<std::uint32_t>(area.size());
    area.insert(area.end(), bytes.begin(), bytes.end());
    return offset;
  }
  // Pads the value area to the 4-byte bound the next section starts at (so
  // that its bytes are the whole area) and returns its size.
  std::uint32_t PadValueArea() {
    ByteVector& area = geo.Section(kValueSection);
    while (area.size() % 4 != 0) area.push_back(0);
    return static_cast<std::uint32_t>(area.size());
  }
  // Appends a record (L, O) to descriptor k's record array.
  void AddRecord(int k, std::uint32_t length, std::uint32_t offset) {
    Append(geo.Section(RecordSection(k)), U32s({0xDEADBEEF, length, offset}));
  }
  // An index of `variant` over `keys` whose record i + 1 holds values[i].
  void AddTable(int k, const std::vector<std::string>& keys,
                const std::vector<std::string>& values, int variant) {
    geo.indexes[k] = BuildKeyIndex(keys, variant);
    for (const std::string& v : values) {
      AddRecord(k, static_cast<std::uint32_t>(v.size()), v.empty() ? 0 : AddValue(v));
    }
  }

  ByteVector& Build() {
    static constexpr std::size_t kListAt[3] = {113, 128, 143};
    Put16(geo.headerBytes[9], 0, country);
    for (int i = 0; i < 3; ++i) {
      if (!sizeLists[i].empty()) geo.headerBytes[kListAt[i]] = TextBytes(sizeLists[i]);
    }
    geo.headerBytes[374] = ByteVector{valueCharset};
    return geo.Build();
  }
  std::string Write(TempFiles& temp, const std::string& name) {
    if (geo.Image().empty()) Build();
    return temp.Write(name, geo.Image());
  }
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_SUPPLEMENTARYFILEWRITER_H
