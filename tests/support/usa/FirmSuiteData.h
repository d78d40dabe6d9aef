// Firm-suite data files for the suite tests: the suites of a firm name at
// an address, listed under the suite code of the pair in keyed index 1
// (record table 1, texts of lookup-slot table 1) or keyed index 2 (record
// table 2, texts of lookup-slot table 2) of a US data file, as the role map
// of usa/checks/UsDataFileRoles.h places them.
//
//     QV::Testing::FirmSuiteData data;
//     data.List(kKey123, "ACME WIDGETS", {"STE|100|123"});
//     data.w.Write(temp, "USA5C118.MD");
//
// The address key is given as its 8 bytes (the firm-suite key of the
// primary number and ZIP+4); the code is the first 8 bytes of the SHA-256
// digest of the key and the name blank-filled to 40 characters, written
// as 16 letters A to P.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_USA_FIRMSUITEDATA_H
#define QV_TESTS_SUPPORT_USA_FIRMSUITEDATA_H

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/usa/UsReferenceWriter.h"
#include "usa/MessageDigest.h"
#include "usa/checks/UsDataFileRoles.h"

namespace QV::Testing {

using SuiteAddressKey = std::array<std::uint8_t, 8>;

// The address key of primary number 123 at 12345-6789 (an add-on no data
// file maps).
inline constexpr SuiteAddressKey kSuiteKey123 = {0x11, 0x22, 0x10, 0xf4, 0x76, 0x8f, 0x94, 0x78};

inline std::string FirmSuiteCode(const SuiteAddressKey& key, const std::string& name) {
  std::uint8_t input[48];
  std::memcpy(input, key.data(), 8);
  std::memset(input + 8, ' ', 40);
  std::memcpy(input + 8, name.data(), name.size() < 40 ? name.size() : 40);
  Sha256Context c;
  std::uint8_t digest[32];
  Sha256Reset(&c);
  Sha256Input(&c, input, sizeof input);
  Sha256Result(&c, digest);
  std::string code;
  for (int i = 0; i < 8; ++i) {
    code += static_cast<char>('A' + (digest[i] >> 4));
    code += static_cast<char>('A' + (digest[i] & 15));
  }
  return code;
}

struct FirmSuiteData {
  // Suite texts ("designator|number|ZIP prefix") under keyed index 1.
  void List(const SuiteAddressKey& key, const std::string& name,
            const std::vector<std::string>& suites) {
    const std::vector<std::uint32_t> ids = Texts(UsDataFileRoles::kSlotTable1, suites);
    w.AddZip(FirmSuiteCode(key, name),
             {static_cast<std::uint32_t>(ids.size()), ids.empty() ? 0 : w.Words(ids), 0, 0});
  }
  // The same under keyed index 2; `count` replaces the stored id count
  // when given.
  void ListInSecondIndex(const SuiteAddressKey& key, const std::string& name,
                         const std::vector<std::string>& suites, std::int64_t count = -1) {
    const std::vector<std::uint32_t> ids = Texts(UsDataFileRoles::kSlotTable2, suites);
    w.AddSuiteRecord(FirmSuiteCode(key, name),
                     count >= 0 ? static_cast<std::uint32_t>(count)
                                : static_cast<std::uint32_t>(ids.size()),
                     ids.empty() ? 0 : w.Words(ids));
  }

  UsReferenceWriter w;

 private:
  std::vector<std::uint32_t> Texts(int slots, const std::vector<std::string>& suites) {
    std::vector<std::uint32_t> ids;
    for (const std::string& s : suites) ids.push_back(w.AddText(slots, s));
    return ids;
  }
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_USA_FIRMSUITEDATA_H
