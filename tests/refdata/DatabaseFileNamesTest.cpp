// Database file names, paths and accepted format versions.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "refdata/DatabaseFileNames.h"
#include "support/refdb/RefDbWriter.h"
#include "refdata/DatabaseInfo.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::Wide;



// Tables of country and database type are run through the functions that build file paths and give
// the accepted format versions. A path is the directory, a separator if one is needed, and a name
// chosen by country and type; text goes in through Wide and comes back through Narrow for
// comparison. The version check is separate and shares no state with the paths.
TEST(DatabaseFileNamesTest, PathsJoinTheDirectoryAndTheName) {
  struct Case {
    const char* directory;
    std::int32_t country;
    std::int32_t type;
    const char* path;
  } cases[] = {
      {"C:\\data", Country::kDEU, kDatabaseBatchInteractive, "C:\\data\\DEU5BI.MD"},
      {"/srv/db", Country::kDEU, kDatabaseBatchInteractive, "/srv/db/DEU5BI.MD"},
      {"  /srv/db/ ", Country::kDEU, kDatabaseBatchInteractive, "/srv/db/DEU5BI.MD"},
      {"", Country::kDEU, kDatabaseBatchInteractive, "DEU5BI.MD"},
      {"/d", Country::kUSA, kDatabaseCertified, "/d/USA5BI.MD"},
      {"/d", Country::kCAN, kDatabaseCertified, "/d/CAN5C1.MD"},
      {"/d", Country::kAUS, kDatabaseCertified, "/d/AUS5C1.MD"},
      {"/d", Country::kNZL, kDatabaseCertified, "/d/NZL5C1.MD"},
      {"/d", Country::kDEU, kDatabaseCertified, "/d/"},
      {"/d", Country::kGBR, kDatabaseGeocodingArrivalPoint, "/d/GBR5GCAP.MD"},
      {"/d", Country::kGBR, kDatabaseAddressCodeLookup, "/d/GBR5AC.MD"},
      {"/d", Country::kGBR, kDatabaseGeocoding, "/d/GBR5GC.MD"},
      {"/d", Country::kGBR, kDatabaseSupplementary, "/d/GBR5E1.MD"},
      {"/d", Country::kGBR, kDatabaseGeocodingParcelCentroid, "/d/GBR5GCPC.MD"},
      {"/d", Country::kGBR, kDatabaseCameo, "/d/GBR5CA.MD"},
      {"/d", Country::kGBR, kDatabaseFastCompletion, "/d/GBR5FC.MD"},
      {"/d", Country::kGBR, kDatabaseGeocodingRooftop, "/d/GBR5GCRT.MD"},
      {"/d", Country::kGBR, 10, "/d/"},
      {"/d", 251, kDatabaseBatchInteractive, "/d/"},
  };
  // Blanks around the directory are dropped, a closing separator is not doubled, and a directory
  // with backslashes gets a backslash. A pair with no file name, such as type 10 or country 251,
  // still yields "/d/", so an empty result is not the sign of an unknown database.
  for (const Case& c : cases) {
    EXPECT_EQ(Narrow(BuildDatabaseFilePath(nullptr, Wide(c.directory), c.country, c.type)),
              c.path)
        << c.directory << " " << c.type;
  }
  // The number in the name is not the index passed in: 15 gives 117 here, while 1 gives 112 and 2
  // gives 125 in the next two calls.
  EXPECT_EQ(Narrow(CassRawFilePath(nullptr, Wide("/d"), 15)), "/d/USA5C117.MD");
  EXPECT_EQ(Narrow(CassUsFilePath(nullptr, Wide("/d"), 1)), "/d/USA5C112.MD");
  EXPECT_EQ(Narrow(CassAddressFilePath(nullptr, Wide("/d"), 2)), "/d/USA5C125.MD");
  EXPECT_EQ(Narrow(AusCertifiedSecondFilePath(nullptr, Wide("x\\y"), 0)), "x\\y\\AUS5C2.MD");
  EXPECT_EQ(Narrow(DirectoryWithSeparator(nullptr, Wide("a\\b"))), "a\\b\\");
  // An empty directory gets no separator, since "/" alone would turn a relative name into one at
  // the root.
  EXPECT_EQ(Narrow(DirectoryWithSeparator(nullptr, Wide(""))), "");
}

TEST(DatabaseFileNamesTest, FormatVersionRanges) {
  struct Case {
    std::int32_t country, type;
    std::uint32_t minimum;
  } cases[] = {
      {Country::kAUS, kDatabaseCertified, 514}, {Country::kNZL, kDatabaseCertified, 514},
      {Country::kUSA, kDatabaseBatchInteractive, 5}, {Country::kUSA, kDatabaseCertified, 5},
      {Country::kUSA, kDatabaseFastCompletion, 2}, {Country::kCAN, kDatabaseFastCompletion, 3},
      {Country::kTWN, kDatabaseCertified, 4},      {Country::kDEU, kDatabaseBatchInteractive, 2},
      {Country::kAUS, kDatabaseBatchInteractive, 2}, {Country::kDEU, kDatabaseGeocoding, 0},
  };
  for (const Case& c : cases) {
    // The minimum hangs on both keys: AUS needs 514 for the certified type but 2 for batch, and
    // fast completion needs 2 for USA but 3 for CAN. The maximum is 2816 in all ten rows.
    const FormatVersionRange range = GetFormatVersionRange(c.country, c.type);
    EXPECT_EQ(range.minimum, c.minimum) << c.country << " " << c.type;
    EXPECT_EQ(range.maximum, 2816u);
  }
}

}  // namespace
}  // namespace QV
