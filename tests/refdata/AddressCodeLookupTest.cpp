// The address-code lookup on generated address-code files.

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "refdata/AddressCodeLookup.h"
#include "refdata/DatabaseManager.h"
#include "support/TempFile.h"
#include "support/refdb/AddressCodeFileWriter.h"
#include "support/refdb/RefDbWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::ByteVector;
using Testing::CodeFile;
using Testing::Narrow;
using Testing::Wide;

// Runs LookupAddressCode against small generated address-code files and checks the return status,
// process status, results and message. The fixture wires one AddressCodeCall to its own heap,
// manager, input record, result list and message buffer. A test first writes files to the
// temporary directory and opens them by country through the manager; Lookup then fills in country,
// type and code and makes the call. A failed open surfaces later, as the status of the lookup for
// that country.
class AddressCodeLookupTest : public ::testing::Test {
 protected:
  AddressCodeLookupTest() {
    dir = temp.Write("probe", ByteVector{});
    // Write returns the whole path, so dropping the five letters of "probe" leaves the directory
    // with its trailing separator, ready to be joined with a file name.
    dir = dir.substr(0, dir.size() - 5);
    manager.Construct(&heap, &heap, false);
    call.allocator = &heap;
    call.manager = &manager;
    call.input = &input;
    call.results = &results;
    call.message = message;
  }
  // The manager was constructed on heap, so it is torn down while heap still exists. Keep heap
  // declared before the members that use it: members are destroyed in reverse order.
  ~AddressCodeLookupTest() override { manager.Destroy(); }

  // Does not clear the result list. The case loop below expects one result after each of its six
  // calls, so LookupAddressCode itself has to drop the results of the call before.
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
  // Both files have the same content, so the different outcomes for "9999" come from the country
  // and code type, not from the data.
  ASSERT_EQ(manager.OpenEntry(Wide(dir), Country::kGBR, 1, true, true, true), 0);
  struct Case {
    std::int32_t country;
    std::uint32_t type;
    std::string code;
    // Stays 1 even for status A0: a code that finds nothing still yields one result address.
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
    // A code that is not found is no error: the return value is 0 and only processStatus tells A0
    // from A1.
    EXPECT_EQ(Lookup(c.country, c.type, c.code), 0) << c.code;
    EXPECT_EQ(results.Count(), c.results) << c.code;
    EXPECT_STREQ(call.processStatus, c.status) << c.code;
  }
}

TEST_F(AddressCodeLookupTest, MissingDamagedAndUnsupportedFiles) {
  // Nothing has been opened yet, so the message can name only the country. The damaged file below
  // adds its file name.
  EXPECT_EQ(Lookup(Country::kDEU, kAddressCodeDeuAgs, "0815"), kStatusDatabaseNotFound);
  EXPECT_STREQ(call.processStatus, "N2");
  EXPECT_STREQ(message, "Country: DEU");
  Testing::GeoFileWriter damaged = CodeFile();
  // Flips one bit in the finished image, so the file on disk no longer matches what was built.
  damaged.Image()[12287] ^= 1;
  damaged.Write(temp, "AUT5AC.MD");
  Testing::GeoFileWriter newer = CodeFile();
  newer.format = 3000;
  // Builds again so that the image carries the changed format number.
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
