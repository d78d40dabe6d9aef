// NzlReferenceFileWriter: the New Zealand certified reference file
// "NZL5C1.MD" for the processor tests, over ReferenceDataWriter.
//
// Two keyed indexes with one list of candidate texts per key: the locality
// index (key descriptor 1, list records in table 17, text slots in table
// 14; its texts are always Latin-1) and the address index (descriptor 2,
// table 18, slots 15; Latin-1 texts when the header's charset byte 315 is
// set, which the writer does unless told otherwise). An empty text stands
// for the id 0.
//
//     QV::Testing::NzlReferenceFileWriter w;
//     w.AddLocalityKey("$6011", {"6011"});
//     w.AddAddressKey("60116WIIS02180012", {"123;7;12;;;;;;WILLIS;80;0;0"});
//     std::string path = w.Write(temp, "NZL5C1.MD");
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_NZLREFERENCEFILEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_NZLREFERENCEFILEWRITER_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

// An address-index candidate text from its positions (1 first): 22 fields
// joined by ";".
inline std::string NzlAddressText(const std::vector<std::pair<int, std::string>>& positions) {
  std::vector<std::string> fields(22);
  for (const auto& [k, text] : positions) fields[k - 1] = text;
  std::string out;
  for (int k = 0; k < 22; ++k) out += (k == 0 ? "" : ";") + fields[k];
  return out;
}

class NzlReferenceFileWriter {
 public:
  // Latin-1 texts; the elements the candidate score checks.
  NzlReferenceFileWriter() {
    data.settings.textCharset = 1;
    data.settings.matchOptionFlags = kScoreChecksEveryElement;
  }

  void AddLocalityKey(const std::string& key, const std::vector<std::string>& texts) {
    AddKey(1, key, texts);
  }
  void AddAddressKey(const std::string& key, const std::vector<std::string>& texts) {
    AddKey(2, key, texts);
  }
  // The address texts in UTF-8 (the charset byte cleared).
  void UseUtf8AddressTexts() { data.settings.textCharset = 0; }

  ByteVector& Build() { return data.Build(); }
  std::string Write(TempFiles& temp, const std::string& name = "NZL5C1.MD") {
    return data.Write(temp, name);
  }

  ReferenceDataWriter data;

 private:
  void AddKey(int index, const std::string& key, const std::vector<std::string>& texts) {
    std::vector<std::uint32_t> ids;
    for (const std::string& text : texts) {
      ids.push_back(text.empty() ? 0 : data.AddLookupString(index, text));
    }
    data.AddKey(index, key, ids, {});
  }
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_NZLREFERENCEFILEWRITER_H
