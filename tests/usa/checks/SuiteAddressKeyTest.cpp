// The address key of the firm-suite search from a primary number and a
// ZIP+4, and the add-on that the firm-suite data files map a ZIP+4 to.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "usa/checks/SuiteAddressKey.h"
#include "usa/checks/UsDataFileRoles.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

class SuiteAddressKeyTest : public Testing::UsReferenceFixture {
 protected:
  ByteString B(const char* t) { return ByteString(&working, t); }
  std::string Key(const char* number, const char* zip = "12345", const char* addOn = "6789",
                  const UsDatabaseFile* primary = nullptr) {
    std::uint8_t k[8];
    BuildSuiteAddressKey(&working, nullptr, primary, nullptr, B(number), B(zip), B(addOn), k);
    std::string out;
    char hex[4];
    for (std::uint8_t b : k) {
      std::snprintf(hex, sizeof hex, out.empty() ? "%02x" : " %02x", b);
      out += hex;
    }
    return out;
  }
  // The key of the digit text `digits` and letter codes `letters`.
  static std::string Expected(std::uint64_t digits, std::uint64_t letters) {
    const std::uint64_t k = digits * 1000u + letters;
    std::string out;
    char hex[4];
    for (int i = 0; i < 8; ++i) {
      std::snprintf(hex, sizeof hex, i == 0 ? "%02x" : " %02x",
                    static_cast<unsigned>((k >> (56 - 8 * i)) & 0xFF));
      out += hex;
    }
    return out;
  }
};

TEST_F(SuiteAddressKeyTest, KeysOfNormalisedNumbers) {
  EXPECT_EQ(Key("123"), "11 22 10 f4 76 8f 94 78");
  EXPECT_EQ(Key("12A"), "11 22 10 f4 76 8d e2 e1");
  struct Case {
    const char* number;
    std::uint64_t digitField;
    std::uint64_t letters;
  } cases[] = {
      {"5", 500, 0},           // a one-digit number becomes 500
      {"0012", 12, 0},         // leading zeros go
      {"0000", 0, 0},          // only zeros: all blanks
      {"1111", 2345, 0},       // one digit four times is replaced
      {"11112", 23452, 0},     // only the first four
      {"10 1/2", 1099, 0},
      {"10 1-2", 1099, 0},
      {"BOX 12 BOX 3", 123, 0},
      {"NO 7", 700, 0},
      {"1234567890", 3456789, 0},  // the first nine characters, the last seven digits
      {"12B4C", 124, 27 * 2 + 3},
      {"12b4c", 124, 0},          // lower-case letters do not count
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Key(k.number), Expected(123456789ull * 10000000ull + k.digitField, k.letters))
        << k.number;
  }
}

TEST_F(SuiteAddressKeyTest, ShortZipTextIsUsedAlone) {
  EXPECT_EQ(Key("12A", "12345", ""), Expected(12345, 1));
}

TEST_F(SuiteAddressKeyTest, AddOnMappedThroughTheDataFile) {
  Testing::UsReferenceWriter data;
  data.Words({0});
  const std::uint32_t text = data.AddText(UsDataFileRoles::kSlotTable1, "0042");
  data.AddZip("123456789", {1, data.Words({text}), data.Words({0}), 0});
  data.AddZip("123450001", {0, 0, data.Words({0}), 0});  // a record without ids
  data.Write(temp, "USA5C118.MD");
  Testing::UsReferenceWriter main;
  Open(main);
  ASSERT_EQ(manager.OpenCassUsFile(Testing::Wide(temp.Root() + "/"), 3, true, false, false), 0);
  const UsDatabaseFile* file = manager.GetCassUsFile(3);
  ASSERT_NE(file, nullptr);
  ByteString mapped(&working);
  EXPECT_TRUE(LookupSuiteAddOn(&working, nullptr, file, nullptr, B("12345"), B("6789"), mapped));
  EXPECT_EQ(std::string(mapped.GetBuffer(), mapped.GetLength()), "0042");
  EXPECT_TRUE(LookupSuiteAddOn(&working, nullptr, file, nullptr, B("12345"), B("0001"), mapped));
  EXPECT_EQ(mapped.GetLength(), 0u);
  EXPECT_FALSE(LookupSuiteAddOn(&working, nullptr, file, nullptr, B("12345"), B("5555"), mapped));
  EXPECT_EQ(std::string(mapped.GetBuffer(), mapped.GetLength()), "5555");
  // The mapped add-on goes into the key.
  EXPECT_EQ(Key("123", "12345", "6789", file),
            Expected(123450042ull * 10000000ull + 123, 0));
}

}  // namespace
}  // namespace QV
