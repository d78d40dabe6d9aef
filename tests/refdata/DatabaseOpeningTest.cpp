// The database manager, the opening of the configured databases and the
// database information list rebuild, on fixture directories.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/CassSlot.h"
#include "refdata/EngineDatabaseState.h"
#include "refdata/UsDatabaseFile.h"
#include "support/TempFile.h"
#include "support/refdb/RefDbWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::Wide;

using Testing::AddressFileWriter;



class DatabaseOpeningTest : public ::testing::Test {
 protected:
  DatabaseOpeningTest() {
    state.infoList = &entries;
    state.supportList = &support;
    state.manager.Construct(&objects, &preload, /*memoryMapped=*/false);
    dir = temp.Write("probe", Testing::ByteVector{});
    dir = dir.substr(0, dir.size() - 5);
  }

  AddressFileWriter Address(std::uint16_t format = 2816) {
    AddressFileWriter w;
    w.format = format;
    w.SetIndex(0, Testing::BuildKeyIndex({"MAIN"}, 1));
    w.Section(1012) = Testing::U32s({1, 2, 3});
    w.headerBytes[112] = Testing::ByteVector{1, 2, 3, 4, 5, 6, 7};
    w.headerBytes[319] = Testing::ByteVector{5, 3, 17};  // data date
    w.headerBytes[322] = Testing::ByteVector{6, 4, 18};  // release date
    w.headerBytes[614] = Testing::TextBytes("AUS 2024.1");
    return w;
  }
  void WriteAddress(const std::string& name, std::uint16_t format = 2816) {
    Address(format).Write(temp, name);
  }
  void WriteUs(const std::string& name, std::uint16_t format = 525) {
    Testing::UsFileWriter w;
    w.format = format;
    w.headerBytes[164] = Testing::ByteVector{5, 3, 17};
    w.headerBytes[167] = Testing::ByteVector{6, 4, 18};
    w.Section(170) = Testing::ByteVector(16, 1);
    w.Write(temp, name);
  }
  void Entry(std::int32_t country, std::int32_t type, std::int32_t preloading = kPreloadingPartial) {
    DatabaseInfo& e = entries[entries.Append()];
    e.country = country;
    e.type = type;
    e.Path.Assign(Wide(dir));
    e.PreloadingType = preloading;
  }
  std::vector<std::string> RecordSummary() {
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < entries.Count(); ++i) {
      const DatabaseInfo& r = entries[i];
      out.push_back(std::string(CountryAlpha3Code(r.country)) + " " + std::to_string(r.type) +
                    " " + std::to_string(r.Status));
    }
    return out;
  }

  Testing::TempFiles temp;
  std::string dir;
  ZBRL::HeapManager objects{256 << 20, "Global"};
  ZBRL::HeapManager preload{256 << 20, "Preload"};
  ZBRL::HeapManager preInit{4 << 20, "Pre init"};
  DatabaseInfoList entries{&preInit, 1};
  EnrichmentSupportList support{&preInit, 1};
  EngineDatabaseState state;
};

TEST_F(DatabaseOpeningTest, ManagerSlotsAndFileIds) {
  WriteAddress("DEU5BI.MD");
  DatabaseManager& m = state.manager;
  const UniString d = Wide(dir);
  EXPECT_EQ(m.OpenEntry(d, Country::kDEU, kDatabaseBatchInteractive, true, true, false), 0);
  EXPECT_EQ(m.GetNextFileId(), 1u);
  // The second open answers the stored status and opens nothing.
  EXPECT_EQ(m.OpenEntry(d, Country::kDEU, kDatabaseBatchInteractive, true, true, false), 0);
  EXPECT_EQ(m.GetNextFileId(), 1u);
  // A missing file of an entry for all countries stores nothing.
  EXPECT_EQ(m.OpenEntry(d, Country::kAUT, kDatabaseBatchInteractive, false, true, false), 2);
  EXPECT_EQ(m.GetAddressDatabase(Country::kAUT, kDatabaseBatchInteractive), nullptr);
  EXPECT_EQ(m.GetNextFileId(), 2u);
  // An explicit one stores an object with status 2.
  EXPECT_EQ(m.OpenEntry(d, Country::kAUT, kDatabaseBatchInteractive, true, true, false), 2);
  ASSERT_NE(m.GetAddressDatabase(Country::kAUT, kDatabaseBatchInteractive), nullptr);
  EXPECT_EQ(m.GetNextFileId(), 3u);
  // DEU has no certified database: an object without a file, status 5.
  EXPECT_EQ(m.OpenEntry(d, Country::kDEU, kDatabaseCertified, true, true, false), 5);
  EXPECT_EQ(m.GetNextFileId(), 4u);
  EXPECT_EQ(m.GetAddressDatabase(Country::kDEU, kDatabaseCertified)->GetFile(), nullptr);
  // Out-of-range countries and types get nothing.
  EXPECT_EQ(m.OpenEntry(d, 251, kDatabaseBatchInteractive, true, true, false), 5);
  EXPECT_EQ(m.OpenEntry(d, Country::kDEU, 10, true, true, false), 5);
  EXPECT_EQ(m.GetAddressDatabase(0, 5), nullptr);
  char digits[21];
  m.GetDatabaseVersionDigits(Country::kDEU, 1, digits);
  EXPECT_STREQ(digits, "00201030006040507000");
  m.GetDatabaseVersionDigits(Country::kDEU, 4, digits);
  EXPECT_STREQ(digits, "00000000000000000000");
  m.GetDatabaseVersionDigits(Country::kAUT, 1, digits);  // missing file: zeros
  EXPECT_STREQ(digits, "00000000000000000000");
}

TEST_F(DatabaseOpeningTest, UsMainFileServesBothTypesAndFraCertifiedIsBatch) {
  WriteUs("USA5BI.MD");
  WriteAddress("FRA5BI.MD");
  DatabaseManager& m = state.manager;
  const UniString d = Wide(dir);
  EXPECT_EQ(m.OpenEntry(d, Country::kUSA, kDatabaseBatchInteractive, true, true, false), 0);
  EXPECT_EQ(m.OpenEntry(d, Country::kUSA, kDatabaseCertified, true, true, false), 0);
  EXPECT_EQ(m.GetNextFileId(), 1u);
  EXPECT_EQ(m.GetUsDatabase(Country::kUSA, kDatabaseCertified),
            m.GetUsDatabase(Country::kUSA, kDatabaseBatchInteractive));
  EXPECT_EQ(m.GetUsDatabase(Country::kDEU, kDatabaseBatchInteractive), nullptr);
  EXPECT_EQ(m.OpenEntry(d, Country::kFRA, kDatabaseBatchInteractive, true, true, false), 0);
  EXPECT_EQ(m.GetAddressDatabase(Country::kFRA, kDatabaseCertified),
            m.GetAddressDatabase(Country::kFRA, kDatabaseBatchInteractive));
  std::int32_t status;
  EXPECT_TRUE(m.GetCertifiedStatus(Country::kFRA, &status));
  EXPECT_FALSE(m.GetCertifiedStatus(Country::kUSA, &status));  // no CASS raw view 0
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(m.GetCertifiedStatus(Country::kDEU, &status));
}

TEST_F(DatabaseOpeningTest, ClosingKeepsFilesWhoseTablesAreNotAllInMemory) {
  WriteAddress("DEU5BI.MD");
  WriteAddress("AUT5BI.MD");
  DatabaseManager& m = state.manager;
  const UniString d = Wide(dir);
  ASSERT_EQ(m.OpenEntry(d, Country::kDEU, kDatabaseBatchInteractive, true, true, true), 0);
  ASSERT_EQ(m.OpenEntry(d, Country::kAUT, kDatabaseBatchInteractive, true, true, false), 0);
  m.CloseFullyPreloadedFiles();
  const auto* deu = m.GetAddressDatabase(Country::kDEU, kDatabaseBatchInteractive);
  const auto* aut = m.GetAddressDatabase(Country::kAUT, kDatabaseBatchInteractive);
  EXPECT_EQ(deu->GetFile()->GetDescriptor(), -1);
  EXPECT_NE(aut->GetFile()->GetDescriptor(), -1);
  // Reads of the closed file come from memory.
  EXPECT_EQ(IdValue(deu->View<StoredId>(11).GetElement(nullptr, 2)), 3u);
}

TEST_F(DatabaseOpeningTest, MappedFilesAreNeverClosed) {
  WriteAddress("DEU5BI.MD");
  DatabaseManager mapped;
  mapped.Construct(&objects, &preload, true);
  ASSERT_EQ(mapped.OpenEntry(Wide(dir), Country::kDEU, kDatabaseBatchInteractive, true, true, true),
            0);
  mapped.CloseFullyPreloadedFiles();
  EXPECT_NE(mapped.GetAddressDatabase(Country::kDEU, 5)->GetFile()->GetDescriptor(), -1);
  mapped.Destroy();
}

TEST_F(DatabaseOpeningTest, ExplicitEntryFlags) {
  WriteAddress("DEU5BI.MD");
  Testing::AddressFileWriter corrupt = Address();
  corrupt.Build();
  corrupt.Image()[12285] ^= 1;
  corrupt.Write(temp, "AUT5BI.MD");
  WriteAddress("CHE5BI.MD", 3000);  // above 2816
  Entry(Country::kDEU, kDatabaseBatchInteractive);
  Entry(Country::kDEU, kDatabaseBatchInteractive);  // twice
  Entry(Country::kDEU, kDatabaseCertified);         // no certified mode
  Entry(Country::kYUG, kDatabaseBatchInteractive);  // historic: nothing
  OpenConfiguredDatabases(state);
  EXPECT_TRUE(state.warnings.DatabaseListedTwice);
  EXPECT_TRUE(state.warnings.DatabaseNotSupported);
  EXPECT_FALSE(state.warnings.DatabaseNotFound);
  EXPECT_EQ(state.listed[Country::kYUG][kDatabaseBatchInteractive], 0);
  EXPECT_EQ(state.listed[Country::kDEU][kDatabaseCertified], 1);

  EngineDatabaseState other;
  other.manager.Construct(&objects, &preload, false);
  OpenConfiguredDatabase(other, Country::kAUT, kDatabaseBatchInteractive, kPreloadingNone,
                         Wide(dir));
  EXPECT_TRUE(other.warnings.DatabaseCorrupt);
  OpenConfiguredDatabase(other, Country::kCHE, kDatabaseBatchInteractive, kPreloadingNone,
                         Wide(dir));
  EXPECT_TRUE(other.warnings.UnsupportedVersion);
  OpenConfiguredDatabase(other, Country::kITA, kDatabaseBatchInteractive, kPreloadingNone,
                         Wide(dir));
  EXPECT_TRUE(other.warnings.DatabaseNotFound);
  // A CAMEO entry is only compared with the CAMEO slot.
  OpenConfiguredDatabase(other, Country::kITA, kDatabaseCameo, kPreloadingNone, Wide(dir));
  EXPECT_FALSE(other.warnings.DatabaseListedTwice);
  other.manager.Destroy();
}

// A CASS set-up that opens the raw file 0 and answers chosen results.
struct FakeCass {
  bool ok = true;
  std::int32_t results[kCassResultCount] = {};
  int calls = 0;
  static bool Run(void* self, DatabaseManager& manager, const UniString& directory,
                  std::int32_t preloadKind, std::int32_t results[kCassResultCount]) {
    auto* fake = static_cast<FakeCass*>(self);
    ++fake->calls;
    manager.OpenCassRawFile(directory, 0, true, preloadKind != 0);
    for (int i = 0; i < kCassResultCount; ++i) results[i] = fake->results[i];
    return fake->ok;
  }
};

TEST_F(DatabaseOpeningTest, AllCertifiedOpensTheCertifiedFilesOfEachCountry) {
  WriteAddress("AUS5C1.MD", 514);
  WriteAddress("AUS5C2.MD", 514);
  WriteAddress("CAN5C1.MD");
  WriteAddress("FRA5BI.MD");
  WriteAddress("NZL5C1.MD", 514);
  WriteUs("USA5BI.MD");
  temp.Write("USA5C101.MD", Testing::PatternBytes(100));
  FakeCass cass;
  state.cassSetUp = {&FakeCass::Run, &cass};
  Entry(0, kDatabaseCertified);
  OpenConfiguredDatabases(state);
  DatabaseManager& m = state.manager;
  EXPECT_EQ(m.GetAddressDatabase(Country::kAUS, kDatabaseCertified)->GetStatus(), 0);
  EXPECT_EQ(m.GetAusCertifiedSecondFile(0)->GetStatus(), 0);
  EXPECT_EQ(m.GetAddressDatabase(Country::kCAN, kDatabaseCertified)->GetStatus(), 0);
  EXPECT_EQ(m.GetAddressDatabase(Country::kFRA, kDatabaseBatchInteractive)->GetStatus(), 0);
  EXPECT_EQ(m.GetAddressDatabase(Country::kNZL, kDatabaseCertified)->GetStatus(), 0);
  EXPECT_EQ(m.GetAddressDatabase(Country::kDEU, kDatabaseCertified)->GetStatus(), 5);
  EXPECT_EQ(m.GetAddressDatabase(Country::kANT, kDatabaseCertified), nullptr);
  EXPECT_EQ(cass.calls, 1);
  EXPECT_TRUE(state.cassSetUpStarted);
  for (int c = 0; c < kCertifiedCountryCount; ++c) EXPECT_TRUE(state.certifiedSupport[c]) << c;
  const DatabaseWarningFlags none;
  EXPECT_EQ(std::memcmp(&state.warnings, &none, sizeof none), 0);

  BuildDatabaseInfoList(state);
  ASSERT_EQ(support.Count(), 5u);
  EXPECT_EQ(support[0].country, Country::kAUS);
  EXPECT_EQ(Narrow(support[4].text), "FULL");
  EXPECT_FALSE(state.warnings.NoDatabaseFound);
  EXPECT_FALSE(state.warnings.NoDatabaseActive);
}

TEST_F(DatabaseOpeningTest, CassSetUpFailures) {
  WriteUs("USA5BI.MD");
  struct Case {
    bool explicitEntry;
    std::int32_t result7;
    bool alias, extra;
  } cases[] = {{true, 205, true, false}, {true, 3, false, true}, {false, 205, false, false}};
  for (const Case& c : cases) {
    EngineDatabaseState s;
    s.infoList = &entries;
    s.manager.Construct(&objects, &preload, false);
    FakeCass cass;
    cass.ok = false;
    cass.results[6] = c.result7;
    s.cassSetUp = {&FakeCass::Run, &cass};
    entries.Clear();
    Entry(c.explicitEntry ? Country::kUSA : 0, kDatabaseCertified);
    OpenConfiguredDatabases(s);
    EXPECT_EQ(s.warnings.CassAliasFileMissing, c.alias);
    EXPECT_EQ(s.warnings.CassExtraFilesFailed, c.extra);
    EXPECT_FALSE(s.certifiedSupport[kCertifiedUsa]);
    s.manager.Destroy();
  }
  // Without an injected set-up nothing is started and nothing is claimed.
  EngineDatabaseState s;
  s.manager.Construct(&objects, &preload, false);
  OpenConfiguredDatabase(s, Country::kUSA, kDatabaseCertified, kPreloadingNone, Wide(dir));
  EXPECT_FALSE(s.cassSetUpStarted);
  EXPECT_FALSE(s.warnings.CassExtraFilesFailed);
  EXPECT_FALSE(s.certifiedSupport[kCertifiedUsa]);
  s.manager.Destroy();
}

TEST_F(DatabaseOpeningTest, InformationRecordsInTheirOrder) {
  WriteAddress("FRA5BI.MD");
  WriteAddress("DEU5FC.MD");
  WriteAddress("CHE5BI.MD", 3330);  // outside the range, header read
  WriteUs("USA5BI.MD");
  Entry(Country::kUSA, kDatabaseBatchInteractive);
  Entry(Country::kCHE, kDatabaseBatchInteractive);
  Entry(Country::kFRA, kDatabaseBatchInteractive);
  Entry(Country::kDEU, kDatabaseCertified);
  Entry(0, kDatabaseFastCompletion);
  Entry(Country::kCAN, kDatabaseCertified);  // missing
  OpenConfiguredDatabases(state);
  BuildDatabaseInfoList(state);
  const std::vector<std::string> expected = {
      "CAN 8 1",  // listed, missing
      "CHE 5 5",  // unsupported version
      "DEU 7 2",  // from the ALL entry
      "DEU 8 3",  // listed, no certified mode
      "FRA 5 2", "FRA 8 2",
      "USA 5 2", "USA 8 2",
  };
  EXPECT_EQ(RecordSummary(), expected);
  EXPECT_EQ(Narrow(entries[1].Version), "5.13.02");  // F 3330
  const DatabaseInfo& fra = entries[4];
  EXPECT_EQ(Narrow(fra.Version), "5.11.00");
  EXPECT_EQ(Narrow(fra.DataDate), "2017-03-05");
  EXPECT_EQ(Narrow(fra.ReleaseDate), "2018-04-06");
  EXPECT_EQ(Narrow(fra.Path), dir + "FRA5BI.MD");
  EXPECT_EQ(Narrow(entries[5].Path), Narrow(fra.Path));
  EXPECT_EQ(fra.PreloadingType, kPreloadingPartial);
  EXPECT_GT(fra.Size, 12288);
  EXPECT_EQ(Narrow(entries[6].Version), "5.13.02");  // US F 525
  EXPECT_EQ(Narrow(entries[0].Version), "");
  EXPECT_TRUE(state.warnings.DatabaseNotFound);
  EXPECT_TRUE(state.warnings.DatabaseNotSupported);
  EXPECT_TRUE(state.warnings.UnsupportedVersion);
  EXPECT_FALSE(state.warnings.NoDatabaseFound);
}

TEST_F(DatabaseOpeningTest, NothingFoundRaisesBothEndFlags) {
  Entry(Country::kDEU, kDatabaseBatchInteractive);
  OpenConfiguredDatabases(state);
  BuildDatabaseInfoList(state);
  ASSERT_EQ(entries.Count(), 1u);
  EXPECT_EQ(entries[0].Status, kDatabaseStatusNotFound);
  EXPECT_TRUE(state.warnings.NoDatabaseFound);
  EXPECT_TRUE(state.warnings.NoDatabaseActive);
  ASSERT_EQ(support.Count(), 5u);
  EXPECT_EQ(Narrow(support[2].text), "NONE");
}

TEST_F(DatabaseOpeningTest, CassRecordsFollowTheFileNumbers) {
  // The directory itself contains "USA5BI": only file names are renamed.
  temp.Write("USA5BI/probe", Testing::ByteVector{});
  dir += "USA5BI/";
  WriteUs("USA5BI/USA5BI.MD");
  temp.Write("USA5BI/USA5C101.MD", Testing::PatternBytes(100));
  FakeCass cass;
  state.cassSetUp = {&FakeCass::Run, &cass};
  Entry(Country::kUSA, kDatabaseCertified, kPreloadingFull);
  OpenConfiguredDatabases(state);
  BuildDatabaseInfoList(state);
  // USA 5 and 8, then 28 CASS records, before anything else.
  ASSERT_GE(entries.Count(), 30u);
  EXPECT_EQ(entries[0].type, kDatabaseBatchInteractive);
  std::vector<std::string> names;
  for (int i = 2; i < 30; ++i) {
    const std::string path = Narrow(entries[i].Path);
    names.push_back(path.empty() ? "" : path.substr(dir.size()));
    EXPECT_EQ(entries[i].type, kDatabaseCertified);
  }
  // Records of missing CASS US and address files have no path; the copies
  // of those records keep it empty.
  std::vector<std::string> expected(28);
  expected[0] = "USA5C101.MD";
  expected[12] = "USA5C113.MD";
  expected[13] = "USA5C114.MD";
  expected[14] = "USA5C115.MD";
  for (int i = 0; i < 4; ++i) expected[19 + i] = "USA5C12" + std::to_string(i) + ".MD";
  for (int i = 0; i < 3; ++i) expected[25 + i] = "USA5C12" + std::to_string(6 + i) + ".MD";
  EXPECT_EQ(names, expected);
  const DatabaseInfo& c101 = entries[2];
  EXPECT_EQ(c101.Status, kDatabaseStatusActive);
  EXPECT_EQ(c101.Size, 100);
  EXPECT_EQ(c101.PreloadingType, kPreloadingFull);
  EXPECT_EQ(Narrow(c101.Version), "5.13.02");
  const DatabaseInfo& c122 = entries[2 + 21];
  EXPECT_EQ(c122.Status, kDatabaseStatusNotFound);
  EXPECT_EQ(Narrow(c122.Version), "");
  EXPECT_TRUE(state.warnings.DatabaseNotFound);  // USA5C120, 121, 126-128 missing
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(DatabaseOpeningTest, UsAliasFileRaisesOnlyDamage) {
  WriteUs("USA5BI.MD");
  OpenConfiguredDatabase(state, Country::kUSA, kDatabaseBatchInteractive, kPreloadingNone,
                         Wide(dir));
  EXPECT_FALSE(state.warnings.DatabaseNotFound);  // USA5C112.MD is missing
  EXPECT_EQ(state.listed[Country::kUSA][kDatabaseBatchInteractive], 1);
  EngineDatabaseState other;
  other.manager.Construct(&objects, &preload, false);
  temp.Write("USA5C112.MD", Testing::PatternBytes(100));  // too short for its header
  OpenConfiguredDatabase(other, Country::kUSA, kDatabaseCertified, kPreloadingNone, Wide(dir));
  EXPECT_EQ(other.listed[Country::kUSA][kDatabaseBatchInteractive], 1);
  EXPECT_EQ(other.listed[Country::kUSA][kDatabaseCertified], 0);
  OpenConfiguredDatabase(other, Country::kUSA, kDatabaseBatchInteractive, kPreloadingNone,
                         Wide(dir));
  EXPECT_TRUE(other.warnings.DatabaseCorrupt);
  other.manager.Destroy();
}

TEST_F(DatabaseOpeningTest, FullPreloadWithAFailedCopyReportsPartial) {
  Testing::AddressFileWriter w = Address();
  w.Section(1036) = Testing::ByteVector(400000, 1);
  w.Write(temp, "DEU5BI.MD");
  ZBRL::HeapManager small(300000, "Small preload");
  EngineDatabaseState s;
  s.infoList = &entries;
  s.manager.Construct(&objects, &small, false);
  Entry(Country::kDEU, kDatabaseBatchInteractive, kPreloadingFull);
  OpenConfiguredDatabases(s);
  EXPECT_TRUE(s.warnings.PreloadMemoryTooSmall);
  BuildDatabaseInfoList(s);
  ASSERT_EQ(entries.Count(), 1u);
  EXPECT_EQ(entries[0].Status, kDatabaseStatusActive);
  EXPECT_EQ(entries[0].PreloadingType, kPreloadingPartial);
  EXPECT_GT(entries[0].PreloadingSize, 0);
  s.manager.Destroy();
}

}  // namespace
}  // namespace QV
