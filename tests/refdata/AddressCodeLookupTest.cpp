// The address-code lookup on generated address-code files.

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "refdata/AddressCodeLookup.h"
#include "refdata/DatabaseManager.h"
#include "support/TempFile.h"
#include "support/refdb/RefDbWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::ByteVector;
using Testing::Narrow;
using Testing::Wide;

// Latin-1 text with "$" standing for the separator U+00A4.
std::string L(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '$') c = static_cast<char>(0xA4);
  }
  return out;
}

// An address-code file: kind 1 keys "1_0815" (two entries) and "1_4711"
// (no entries), kind 2 key "1_9999", kind 3 key "3_77".
Testing::GeoFileWriter CodeFile() {
  Testing::GeoFileWriter w(3, 1040);
  w.layout = 1;
  w.headerBytes[11] = Testing::TextBytes("1;DEU|2;ENG");
  w.headerBytes[70] = ByteVector{4};
  w.headerBytes[374] = ByteVector{1};  // Latin-1 texts
  w.indexes[0] = Testing::BuildKeyIndex({"1_0815", "1_4711"}, 5);
  w.indexes[1] = Testing::BuildKeyIndex({"1_9999"}, 3);
  w.indexes[2] = Testing::BuildKeyIndex({"3_77"}, 1);
  // Ids: A at byte 0, C at 8, B at 16.
  w.Section(1012) = Testing::U32s({1, 0, 1, 2, 1, 0});
  w.Section(1016) = Testing::TextBytes("12|14");
  auto record = [](std::uint32_t n, std::uint32_t a, std::uint32_t c, std::uint32_t b,
                   std::uint32_t textLength) {
    return Testing::U32s({n, a, c, b, 0, textLength});
  };
  ByteVector kind1 = record(2, 0, 8, 16, 5);
  Testing::Append(kind1, record(0, 0, 0, 0, 0));
  w.Section(1032) = kind1;
  w.Section(1036) = record(1, 0, 12, 20, 0);
  w.Section(1040) = record(1, 4, 8, 20, 0);
  for (int pass = 0; pass < 2; ++pass) {
    const std::uint32_t base = pass == 0 ? 0 : w.OffsetOf(1008);
    ByteVector chars, area, postal, delivery;
    Testing::AddLookupText(area, chars, base, L("Berlin$L1xxx1"));
    Testing::AddLookupText(postal, chars, base, L("10115$P1"));
    Testing::AddLookupText(postal, chars, base, L("10117$P1"));
    Testing::AddLookupText(delivery, chars, base, L("Hauptstr$S1xxx1"));
    w.Section(1008) = chars;
    w.Section(1020) = area;
    w.Section(1024) = postal;
    w.Section(1028) = delivery;
    w.counts[1056] = 1;
    w.counts[1060] = 2;
    w.counts[1064] = 1;
    w.Build();
  }
  return w;
}

class AddressCodeLookupTest : public ::testing::Test {
 protected:
  AddressCodeLookupTest() {
    dir = temp.Write("probe", ByteVector{});
    dir = dir.substr(0, dir.size() - 5);
    manager.Construct(&heap, &heap, false);
    call.allocator = &heap;
    call.manager = &manager;
    call.input = &input;
    call.results = &results;
    call.message = message;
  }
  ~AddressCodeLookupTest() override { manager.Destroy(); }

  std::int32_t Lookup(std::int32_t country, std::uint32_t type, const std::string& code) {
    call.country = country;
    input.addressCodeType = type;
    input.addressCode.Assign(Wide(code));
    if (code.empty()) input.addressCode.AssignOrClear(UniString());
    return LookupAddressCode(call);
  }

  Testing::TempFiles temp;
  std::string dir;
  ZBRL::HeapManager heap{256 << 20, "Lookup"};
  DatabaseManager manager;
  AddressRecord input{&heap};
  AddressRecordList results{&heap};
  char message[kExtendedMessageBytes] = {};
  AddressCodeCall call;
};

TEST_F(AddressCodeLookupTest, FoundCodeGivesOneResultPerEntry) {
  CodeFile().Write(temp, "DEU5AC.MD");
  ASSERT_EQ(manager.OpenEntry(Wide(dir), Country::kDEU, kDatabaseAddressCodeLookup, true, false,
                              false),
            0);
  EXPECT_EQ(Lookup(Country::kDEU, kAddressCodeDeuAgs, "0815"), 0);
  ASSERT_EQ(results.Count(), 2u);
  EXPECT_STREQ(call.processStatus, "A1");
  EXPECT_FALSE(call.countOverflow);
  const AddressRecord& first = results[0];
  EXPECT_EQ(Narrow(first.GetPostalCodeElementList(0, 3).JoinText()), "10115");
  EXPECT_EQ(Narrow(first.GetLocalityElementList(0, 4).JoinText()), "Berlin");
  EXPECT_EQ(Narrow(first.GetStreetElementList(0, 3).JoinText()), "Hauptstr");
  EXPECT_EQ(Narrow(first.GetStreetPartElementList(0, 0, 0).JoinText()), "12");
  const AddressRecord& second = results[1];
  EXPECT_EQ(Narrow(second.GetPostalCodeElementList(0, 3).JoinText()), "10117");
  EXPECT_EQ(second.GetLocalityCount(), 0u);  // id 0: no area text
  EXPECT_EQ(second.GetStreetCount(), 0u);
  EXPECT_STREQ(second.elementResultStatus, "F00000000000000000E0");
}

TEST_F(AddressCodeLookupTest, EmptyRecordsMissingCodesAndOtherKinds) {
  CodeFile().Write(temp, "DEU5AC.MD");
  CodeFile().Write(temp, "GBR5AC.MD");
  ASSERT_EQ(manager.OpenEntry(Wide(dir), Country::kDEU, 1, true, false, false), 0);
  ASSERT_EQ(manager.OpenEntry(Wide(dir), Country::kGBR, 1, true, true, true), 0);
  struct Case {
    std::int32_t country;
    std::uint32_t type;
    std::string code;
    std::uint64_t results;
    const char* status;
  } cases[] = {
      {Country::kDEU, kAddressCodeDeuAgs, "4711", 1, "A0"},   // record without entries
      {Country::kDEU, kAddressCodeDeuAgs, "1234", 1, "A0"},   // not found
      {Country::kDEU, kAddressCodeDeuLocalityId, "9999", 1, "A0"},  // kind 2, no second
      {Country::kGBR, kAddressCodeGbrUdprn, "9999", 1, "A1"},  // found in kind 2
      {Country::kDEU, kAddressCodeDeuStreetId, "77", 1, "A1"},
      {Country::kDEU, kAddressCodeDeuAgs, std::string(27, '0'), 1, "A0"},  // key of 29 bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lookup(c.country, c.type, c.code), 0) << c.code;
    EXPECT_EQ(results.Count(), c.results) << c.code;
    EXPECT_STREQ(call.processStatus, c.status) << c.code;
  }
}

TEST_F(AddressCodeLookupTest, MissingDamagedAndUnsupportedFiles) {
  EXPECT_EQ(Lookup(Country::kDEU, kAddressCodeDeuAgs, "0815"), kStatusDatabaseNotFound);
  EXPECT_STREQ(call.processStatus, "N2");
  EXPECT_STREQ(message, "Country: DEU");
  Testing::GeoFileWriter damaged = CodeFile();
  damaged.Image()[12287] ^= 1;
  damaged.Write(temp, "AUT5AC.MD");
  Testing::GeoFileWriter newer = CodeFile();
  newer.format = 3000;
  newer.Build();
  newer.Write(temp, "JPN5AC.MD");
  manager.OpenEntry(Wide(dir), Country::kAUT, 1, true, false, false);
  manager.OpenEntry(Wide(dir), Country::kJPN, 1, true, false, false);
  manager.OpenEntry(Wide(dir), Country::kZAF, 1, true, false, false);  // missing: status 2
  EXPECT_EQ(Lookup(Country::kAUT, kAddressCodeAutPacId, "1"), kStatusDatabaseCorrupt);
  EXPECT_STREQ(call.processStatus, "N4");
  EXPECT_EQ(std::string(message), "Country: AUT\nFilename: " + dir + "AUT5AC.MD");
  EXPECT_EQ(Lookup(Country::kJPN, kAddressCodeJpnChoumeiAza, "1"), kStatusDatabaseVersion);
  EXPECT_STREQ(call.processStatus, "N5");
  EXPECT_EQ(Lookup(Country::kZAF, kAddressCodeZafNadid, "1"), kStatusDatabaseNotFound);
  EXPECT_STREQ(call.processStatus, "N2");
}

}  // namespace
}  // namespace QV
