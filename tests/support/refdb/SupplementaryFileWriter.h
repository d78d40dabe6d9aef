// Writes supplementary, geocoding and CAMEO table files: a GeoFileWriter
// image with the country at 9, the key-size lists at 113, 128 and 143, the
// value charset at 374, the geocoding and CAMEO header bytes,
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
  // Geocoding tables: 153 alternative order, 161 locality levels, 162 the
  // strategy number and 166 its digit count, 167 the building levels of the
  // condition test, 354 the unit text (at most 19 bytes).
  std::uint8_t alternativeOrder = 0;
  std::uint8_t localityLevels = 0;
  std::uint32_t strategy = 0;
  std::uint8_t strategyDigits = 0;
  std::uint8_t conditionLevel = 0;
  std::string unitText;
  // CAMEO tables: 155 all statuses, 156 street-level indexes.
  std::uint8_t cameoAllStatuses = 0;
  std::uint8_t cameoStreetLevel = 0;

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
    geo.headerBytes[153] = ByteVector{alternativeOrder};
    geo.headerBytes[155] = ByteVector{cameoAllStatuses};
    geo.headerBytes[156] = ByteVector{cameoStreetLevel};
    geo.headerBytes[161] = ByteVector{localityLevels};
    geo.headerBytes[162] = U32s({strategy});
    geo.headerBytes[166] = ByteVector{strategyDigits};
    geo.headerBytes[167] = ByteVector{conditionLevel};
    if (!unitText.empty()) geo.headerBytes[354] = TextBytes(unitText.substr(0, 19));
    return geo.Build();
  }
  std::string Write(TempFiles& temp, const std::string& name) {
    if (geo.Image().empty()) Build();
    return temp.Write(name, geo.Image());
  }
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_SUPPLEMENTARYFILEWRITER_H
