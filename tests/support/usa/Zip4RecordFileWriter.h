// Record file 0 of a CASS fixture ("USA5C103.MD") with ZIP+4 detail
// records: each ZIP+4 of the second keyed index lists its record texts
// (an empty text stands for id 0).
//
//     QV::Testing::WriteZip4RecordFile(temp, {{"627011234", {"N_MAIN_ST_|100_198_E||||C005"}}});
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_USA_ZIP4RECORDFILEWRITER_H
#define QV_TESTS_SUPPORT_USA_ZIP4RECORDFILEWRITER_H

#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFile.h"
#include "tests/support/refdb/RefDbWriter.h"

namespace QV::Testing {

using Zip4Records = std::vector<std::pair<std::string, std::vector<std::string>>>;

inline std::string WriteZip4RecordFile(TempFiles& temp, const Zip4Records& records,
                                       const std::string& name = "USA5C103.MD") {
  AddressFileWriter w;
  w.format = 1024;
  w.SetIndex(0, BuildKeyIndex({"-"}, 1));
  std::vector<std::string> keys;
  for (const auto& [zip4, texts] : records) keys.push_back(zip4);
  if (!keys.empty()) w.SetIndex(1, BuildKeyIndex(keys, 1));
  auto fill = [&](std::uint32_t base) {
    ByteVector slots, chars, entries;
    std::vector<std::uint32_t> ids;
    std::uint32_t next = 1;
    for (const auto& [zip4, texts] : records) {
      Append(entries, U32s({0, static_cast<std::uint32_t>(texts.size()),
                            static_cast<std::uint32_t>(ids.size() * 4), 0}));
      for (const std::string& t : texts) {
        if (t.empty()) {
          ids.push_back(0);
          continue;
        }
        AddLookupText(slots, chars, base, t);
        ids.push_back(next++);
      }
    }
    if (ids.empty()) ids.push_back(0);
    w.Section(1008) = chars;
    w.Section(1012) = U32s(ids);
    w.Section(1024) = slots;
    w.Section(1044) = entries;
  };
  fill(0);
  w.Build();
  fill(w.OffsetOf(1008));
  w.Build();
  return w.Write(temp, name);
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_USA_ZIP4RECORDFILEWRITER_H
