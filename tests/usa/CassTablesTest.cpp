// The CASS table objects over real files opened by the database manager:
// the keyed line table, the table set and bit tables with their statuses and
// membership test, the street-key index and the street-key test.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "refdata/CassSlot.h"
#include "refdata/DatabaseManager.h"
#include "support/ModelTestSupport.h"
#include "support/TempFile.h"
#include "support/refdb/RefDbWriter.h"
#include "text/UniString.h"
#include "usa/CassCheckTables.h"
#include "usa/CassProcessor.h"
#include "usa/CassTables.h"
#include "usa/EmbeddedTables.h"
#include "usa/StreetKeyIndex.h"

namespace QV {
namespace {

using ModelTesting::TestRegion;
using Testing::TempFiles;

// Writes small table files into a temporary directory, opens them through the database manager and
// asks the table objects about single keys. The position of a name in this array is the slot
// number the tests pass to WriteSlot, so slot 8 is USA5C111.MD and slot 18 is USA5C122.MD. The
// manager remembers the files it opened, so a test that changes files in between has to restart
// it. Tables, manager and files share one region, which must be empty again after each test. The
// parameterised tests run twice, with and without preloading.
const char* kRawNames[20] = {"USA5C101.MD", "USA5C104.MD", "USA5C105.MD", "USA5C106.MD",
                             "USA5C107.MD", "USA5C108.MD", "USA5C109.MD", "USA5C110.MD",
                             "USA5C111.MD", "USA5C113.MD", "USA5C114.MD", "USA5C115.MD",
                             "USA5C126.MD", "USA5C127.MD", "USA5C128.MD", "USA5C117.MD",
                             "USA5C120.MD", "USA5C121.MD", "USA5C122.MD", "USA5C123.MD"};

// A key of 41 bytes: ZIP, directional, name, suffix, postdirectional.
std::string Key(const std::string& zip, const std::string& pre, const std::string& name,
                const std::string& suffix, const std::string& post) {
  // Fields start at 0, 5, 7, 35 and 39 and are filled up with blanks. Just the name is cut to its
  // width of 28; the other parts must fit, or they would overwrite their neighbour or lengthen the
  // key.
  std::string k(41, ' ');
  k.replace(0, zip.size(), zip);
  k.replace(5, pre.size(), pre);
  k.replace(7, std::min<std::size_t>(name.size(), 28), name.substr(0, 28));
  k.replace(35, suffix.size(), suffix);
  k.replace(39, post.size(), post);
  return k;
}

// The nine byte indexes and bit masks that the test of `key` probes.
void SetKeyBits(std::vector<std::uint8_t>* table, const std::string& key) {
  // Must follow the same rule as the lookup it serves. The 20 digest bytes give nine windows of
  // four bytes that overlap by two, the last one covering bytes 16 to 19.
  Digest20 d;
  DigestSha256Prefix(&d, reinterpret_cast<const std::uint8_t*>(key.data()),
                     static_cast<std::uint32_t>(key.size()));
  for (int k = 0; k <= 16; k += 2) {
    const std::uint32_t w = (std::uint32_t{d.bytes[k]} << 24) | (d.bytes[k + 1] << 16) |
                            (d.bytes[k + 2] << 8) | d.bytes[k + 3];
    (*table)[w & (table->size() - 1)] |= static_cast<std::uint8_t>(0x80u >> (d.bytes[k] >> 5));
  }
}

class CassTablesTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { m_manager.Construct(m_region.get(), m_region.get(), false); }
  // The manager holds region memory for its open files, so it must go before the check. Table
  // objects are locals of the tests and are gone by then.
  void TearDown() override {
    m_manager.Destroy();
    EXPECT_FALSE(m_region.get()->IsInUse());
  }
  void WriteSlot(int slot, const std::string& bytes) { m_files.Write(kRawNames[slot], bytes); }
  void WriteSlot(int slot, const std::vector<std::uint8_t>& bytes) {
    m_files.Write(kRawNames[slot], bytes);
  }
  ByteString Directory() { return ByteString(m_region.get(), m_files.Root().c_str()); }
  bool Preload() const { return GetParam(); }

  TempFiles m_files;
  TestRegion m_region{16u << 20};
  DatabaseManager m_manager;
};

TEST_P(CassTablesTest, TableSetStatus) {
  // The slots stand in the order of the set's handles: slot 16 is seventh here, so it belongs to
  // handle 6.
  for (int slot : {9, 10, 12, 13, 14, 11, 16, 17}) WriteSlot(slot, "TABLE\n");
  {
    CassTableSet set;
    EXPECT_EQ(set.Open(&m_manager, Directory(), false, Preload()), 0);
    EXPECT_EQ(set.GetStatus(), 0);
    // Six bytes: "TABLE" and its line feed.
    EXPECT_EQ(set.m_aHandles[6].m_ui32Size, 6u);
  }
  // The set above went out of scope before this, so it does not outlive the manager that opened
  // its files.
  m_manager.Destroy();
  m_manager.Construct(m_region.get(), m_region.get(), false);
  std::remove((m_files.Root() + "/" + kRawNames[16]).c_str());
  CassTableSet some;
  some.Open(&m_manager, Directory(), false, Preload());
  // The status is 0 with all tables present, 2 with some missing and 1 with none.
  EXPECT_EQ(some.GetStatus(), 2);
  EXPECT_FALSE(some.m_aHandles[6].IsPresent());
  // A manager keeps the files it opened: a fresh one for a directory
  // without tables.
  m_manager.Destroy();
  m_manager.Construct(m_region.get(), m_region.get(), false);
  TempFiles empty;
  CassTableSet none;
  // The directory "x" was never created, so not one of the eight files can be opened.
  EXPECT_EQ(none.Open(&m_manager, ByteString(m_region.get(), (empty.Root() + "/x").c_str()),
                      false, Preload()),
            -3);
  EXPECT_EQ(CassHandleStatus(none.m_aHandles, 8), 1);
}

TEST_P(CassTablesTest, BitTablesAnswerFromTheSha256Windows) {
  // Both sizes are powers of two, as the index mask needs.
  std::vector<std::uint8_t> nine(1024, 0);
  std::vector<std::uint8_t> eleven(4096, 0);
  SetKeyBits(&nine, "123456789");
  SetKeyBits(&eleven, "12345678901");
  WriteSlot(18, nine);
  WriteSlot(19, eleven);
  CassBitTables bits;
  bits.Open(&m_manager, Directory(), false, Preload());
  ASSERT_EQ(bits.GetStatus(), 0);
  const ByteString zip(m_region.get(), "123456789");
  const ByteString other(m_region.get(), "123456788");
  EXPECT_TRUE(bits.Contains9(nullptr, zip));
  // A miss needs just one of the nine bits to be clear. With so few bits set in 8192, the changed
  // last digit does not hit them all.
  EXPECT_FALSE(bits.Contains9(nullptr, other));
  // The nine-character test ignores everything after the ninth character.
  EXPECT_TRUE(bits.Contains9(nullptr, ByteString(m_region.get(), "123456789XYZ")));
  // ZIP and suffix run together to "12345678901", the key whose bits were set above.
  EXPECT_TRUE(bits.Contains11(nullptr, zip, ByteString(m_region.get(), "01")));
  EXPECT_FALSE(bits.Contains11(nullptr, zip, ByteString(m_region.get(), "02")));
  // A longer text pushes the suffix out of the eleven characters.
  EXPECT_TRUE(bits.Contains11(nullptr, ByteString(m_region.get(), "12345678901"),
                              ByteString(m_region.get(), "77")));
}

TEST_P(CassTablesTest, UnusableBitTablesAreAbsent) {
  WriteSlot(18, std::vector<std::uint8_t>(1000, 0xFF));  // not a power of two
  WriteSlot(19, std::string());                          // empty
  CassBitTables bits;
  bits.Open(&m_manager, Directory(), false, Preload());
  // Neither file is usable, which counts the same as both missing.
  EXPECT_EQ(bits.GetStatus(), 1);
  // The refused file is full of set bits and would answer true to any key, so false shows that it
  // is not consulted.
  EXPECT_FALSE(bits.Contains9(nullptr, ByteString(m_region.get(), "123456789")));
  // A size of 2048 is accepted, while slot 18 is still unusable: one of two gives status 2.
  WriteSlot(19, std::vector<std::uint8_t>(2048, 0xFF));
  m_manager.Destroy();
  m_manager.Construct(m_region.get(), m_region.get(), false);
  bits.Open(&m_manager, Directory(), false, Preload());
  EXPECT_EQ(bits.GetStatus(), 2);
}

TEST_P(CassTablesTest, BitTableKeysAreZeroFilled) {
  char buffer[12];
  // Filled with a letter, so that bytes the function leaves alone would show up in the comparison.
  std::memset(buffer, 'Q', sizeof buffer);
  BuildBitTableKey(ByteString(m_region.get(), "1234"), ByteString(m_region.get(), "AB"), buffer,
                   11);
  // All twelve bytes are compared although the length passed is 11: the byte behind the key is set
  // to zero too, so a buffer needs room for one more.
  EXPECT_EQ(std::memcmp(buffer, "1234AB\0\0\0\0\0\0", 12), 0);
}

TEST_P(CassTablesTest, StreetKeyIndexBuildAndLookups) {
  // The index reads the first 41 bytes of a line, so the rest of this one plays no part, nor does
  // its CR.
  const std::string lines = Key("12345", "N", "MAIN", "ST", "") + " rest of the line\r\n" +
                            Key("12345", "", "MAIN", "ST", "") + "\n" +
                            Key("12345", "", "MAIN", "ST", "") + "\n" +  // duplicate
                            Key("02134", "", "NORTHEAST LONGWOOD BOULEVARD CIRCLE", "", "") +
                            "\n" + Key("12345", "", "OAK", "AVE", "E");  // no line feed
  WriteSlot(0, lines);
  StreetKeyIndex index(m_region.get());
  StreetKeyIndex::Build(&index, m_region.get(), &m_manager, nullptr, Directory(), false,
                        Preload());
  ASSERT_NE(index.m_pTableView, nullptr);
  const auto B = [this](const char* t) { return ByteString(m_region.get(), t); };
  // The name goes in as a changeable argument: the lookup trims it in place, and the caller sees
  // the shorter text afterwards.
  ByteString name = B("MAIN   ");
  EXPECT_TRUE(index.ContainsStreet(B("12345"), B("N"), name, B("ST"), B("")));
  EXPECT_EQ(name.GetLength(), 4u);  // trimmed on the right
  name = B("MAIN");
  EXPECT_TRUE(index.ContainsStreet(B("12345"), B(""), name, B("ST"), B("")));
  // The directional is part of the key. "N" and none are in the table, "S" is not.
  EXPECT_FALSE(index.ContainsStreet(B("12345"), B("S"), name, B("ST"), B("")));
  name = B("OAK");
  EXPECT_TRUE(index.ContainsStreet(B("12345"), B(""), name, B("AVE"), B("E")));
  // Characters beyond 28 of the composed name take no part.
  name = B("NORTHEAST LONGWOOD BOULEVARD CIRCLE DRIVE");
  // Both the table name and this one are cut to "NORTHEAST LONGWOOD BOULEVARD", which is exactly
  // 28 characters long, so they give the same key.
  EXPECT_TRUE(index.ContainsStreet(B("02134"), B(""), name, B(""), B("")));
  name = B("");
  // An empty name is answered with false.
  EXPECT_FALSE(index.ContainsStreet(B("12345"), B(""), name, B("ST"), B("")));
}

TEST_P(CassTablesTest, AShortLineEndsTheBuild) {
  // The empty second line is shorter than a key. Building stops there, so MAIN is found and the
  // well-formed OAK line behind it is not.
  WriteSlot(0, Key("12345", "", "MAIN", "ST", "") + "\n\n" + Key("12345", "", "OAK", "ST", "") +
                   "\n");
  StreetKeyIndex index(m_region.get());
  StreetKeyIndex::Build(&index, m_region.get(), &m_manager, nullptr, Directory(), false,
                        Preload());
  const auto B = [this](const char* t) { return ByteString(m_region.get(), t); };
  ByteString main = B("MAIN");
  ByteString oak = B("OAK");
  EXPECT_TRUE(index.ContainsStreet(B("12345"), B(""), main, B("ST"), B("")));
  EXPECT_FALSE(index.ContainsStreet(B("12345"), B(""), oak, B("ST"), B("")));
}

TEST_P(CassTablesTest, MissingTableAnswersFalse) {
  // No file was written for slot 0. The index is still built and can be asked, but has no table
  // behind it.
  StreetKeyIndex index(m_region.get());
  StreetKeyIndex::Build(&index, m_region.get(), &m_manager, nullptr, Directory(), true,
                        Preload());
  ByteString name(m_region.get(), "MAIN");
  EXPECT_FALSE(index.ContainsStreet(ByteString(m_region.get(), "12345"), ByteString(m_region.get()),
                                    name, ByteString(m_region.get()), ByteString(m_region.get())));
}

TEST_P(CassTablesTest, KeyedLineTableKeepsEveryKey) {
  // An empty file: one bucket and no overflow slot; keys still find room.
  std::string text;
  // Each line is six bytes long, so key i starts at offset 6 * i and is five bytes long.
  for (int i = 0; i < 50; ++i) text += "K" + std::to_string(1000 + i) + "\n";
  WriteSlot(8, text);
  ASSERT_TRUE(m_manager.OpenCassRawFile(UniString::ConstructFromText(m_files.Root().c_str(), 9),
                                        8, false, Preload()));
  const ByteView& view = m_manager.GetCassRawFile(8)->View();
  KeyedLineTable table(m_region.get());
  // A size of 0 gives mask 0 and so a single bucket, which all fifty keys have to share.
  table.InitIndex(&view, 0);
  EXPECT_EQ(table.Mask(), 0u);
  EXPECT_EQ(table.SlotCount(), 1u);
  // Keys go in as offset and length within the view. The answer is 1 for a new key and 0 for one
  // already there.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(table.Insert(6u * i, 5), 1) << i;
  EXPECT_EQ(table.Insert(6u * 7, 5), 0);  // equal key
  for (int i = 0; i < 50; ++i) {
    const std::string key = "K" + std::to_string(1000 + i);
    EXPECT_EQ(table.Contains(reinterpret_cast<const std::uint8_t*>(key.data()), 5), 1) << i;
  }
  EXPECT_EQ(table.Contains(reinterpret_cast<const std::uint8_t*>("K0999"), 5), 0);
  // The text has 300 bytes. Offset 298 and length 5 would reach 303, so the range check must
  // throw.
  EXPECT_THROW(table.Insert(text.size() - 2, 5), ZBRL::Exception::AssertException);
}

TEST_P(CassTablesTest, StreetKeyTest) {
  // One key for each of the three forms tested below: name and suffix run together, name with a
  // standard suffix, and both as one name with a blank.
  WriteSlot(0, Key("12345", "N", "MAINST", "", "") + "\n" + Key("12345", "N", "ELM", "AVE", "") +
                   "\n" + Key("12345", "N", "OAK PARK", "", "") + "\n");
  auto index = std::make_unique<StreetKeyIndex>(m_region.get());
  StreetKeyIndex::Build(index.get(), m_region.get(), &m_manager, nullptr, Directory(), false,
                        Preload());
  EmbeddedTables tables(m_region.get());
  // The tables get a plain pointer to an index that the test owns, so it has to be taken out again
  // before the index goes.
  tables.views[EmbeddedTables::kUsSlotListView].view = index.get();

  void* storage = ZBRL::Allocate(m_region.get(), sizeof(CassProcessor));
  CassProcessor* p = CassProcessor::Construct(storage, m_region.get(), 1);
  p->Parsed.Zip.AssignCString("12345");
  p->Parsed.City.AssignCString("SPRINGFIELD");
  p->Parsed.State.AssignCString("IL");
  p->Standard.Zip.AssignCString("12345");
  p->Standard.Parts.PreDirectional.SetCString("N");
  // One below the limit: at 9950 the test no longer looks up the key.
  p->Candidates[0]->MatchScore = 9949;

  // Second form: the written name with the standard suffix.
  p->Parsed.Parts.StreetName.SetCString("elm");
  p->Standard.Parts.StreetSuffix.SetCString("AVE");
  // The written "elm" finds the key "ELM", so case does not matter here.
  EXPECT_TRUE(TestStreetKeyTable(&tables, *p));
  p->Candidates[0]->MatchScore = 9950;
  EXPECT_FALSE(TestStreetKeyTable(&tables, *p));
  p->Candidates[0]->MatchScore = 0;
  // From here on one condition at a time is broken and then restored. Everything else would give a
  // hit, so each false comes from the condition just changed.
  p->Candidates[0]->Marker = 1;
  EXPECT_FALSE(TestStreetKeyTable(&tables, *p));
  p->Candidates[0]->Marker = 0;
  p->RunFlags[kRunHasPoBox] = 1;
  EXPECT_FALSE(TestStreetKeyTable(&tables, *p));
  p->RunFlags[kRunHasPoBox] = 0;
  p->Parsed.UnitNumber1.AssignCString("4");
  EXPECT_FALSE(TestStreetKeyTable(&tables, *p));
  p->Parsed.UnitNumber1.Clear();
  EXPECT_FALSE(TestStreetKeyTable(nullptr, *p));

  // First form: lookup name and written suffix run together.
  p->Parsed.Parts.StreetName.SetCString("MAIN");
  p->Parsed.Parts.StreetSuffix.SetCString("ST");
  p->Standard.Parts.StreetSuffix.SetCString("STREET");
  // The lookup name and its run flag are still missing, so "MAINST" is not tried, and neither MAIN
  // with STREET nor "MAIN ST" is in the table.
  EXPECT_FALSE(TestStreetKeyTable(&tables, *p));
  p->Parsed.Parts.ExtraTexts[kPartsLookupName].SetCString("MAIN");
  // Allows the lookup name and the written suffix to be joined without a blank: "MAIN" and "ST"
  // give "MAINST".
  p->RunFlags[kRunNoBlankBeforeSuffix] = 1;
  EXPECT_TRUE(TestStreetKeyTable(&tables, *p));

  // Third form: written name and suffix as one name.
  p->RunFlags[kRunNoBlankBeforeSuffix] = 0;
  p->Parsed.Parts.StreetName.SetCString("OAK");
  p->Parsed.Parts.StreetSuffix.SetCString("PARK");
  // "OAK" and "PARK" are joined with a blank and looked up as the name, with no suffix.
  EXPECT_TRUE(TestStreetKeyTable(&tables, *p));

  // The city is no part of the key, but without it the test answers false.
  p->Parsed.City.Clear();
  EXPECT_FALSE(TestStreetKeyTable(&tables, *p));
  CassProcessor::Destruct({m_region.get(), p});

  // An empty candidate list is no best candidate.
  storage = ZBRL::Allocate(m_region.get(), sizeof(CassProcessor));
  CassProcessor* none = CassProcessor::Construct(storage, m_region.get(), 0);
  none->Parsed.Zip.AssignCString("12345");
  none->Parsed.City.AssignCString("X");
  none->Parsed.State.AssignCString("IL");
  // ZIP, city and state are filled, so the answer has to come from the missing candidate, which
  // must not be read.
  EXPECT_FALSE(TestStreetKeyTable(&tables, *none));
  CassProcessor::Destruct({m_region.get(), none});
  // Detached before the index is released, so the tables never point at a dead object.
  tables.views[EmbeddedTables::kUsSlotListView].view = nullptr;
  index.reset();
}

TEST_P(CassTablesTest, AttachUsViewsWithoutUsFiles) {
  EmbeddedTables tables(m_region.get());
  tables.databasePath.AssignCString((m_files.Root() + "/").c_str());
  std::int32_t cells[8];
  // A value that no cell is expected to keep, so an unwritten cell would show up, even where 0 is
  // expected.
  for (std::int32_t& c : cells) c = 77;
  const int mode = Preload() ? 2 : 0;
  EXPECT_FALSE(tables.AttachUsViews(m_region.get(), &m_manager, nullptr, mode, false, true,
                                    cells));
  const std::int32_t expected[8] = {205, 205, 205, 0, 205, 205, 205, 205};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(cells[k], expected[k]) << "cell " << k + 1;
  EXPECT_NE(tables.GetStreetKeyIndex(), nullptr);  // built, without a table
  // Views whose files are missing can still be built as objects; the table set below is the
  // exception. A view that is not null therefore does not mean its data is there.
  EXPECT_NE(tables.GetCassBitTables(), nullptr);
  EXPECT_EQ(tables.GetCassTableSet(), nullptr);  // its files did not open
}

TEST_P(CassTablesTest, AttachUsViewsBuildsEachViewOnce) {
  WriteSlot(0, Key("12345", "", "MAIN", "ST", "") + "\n");
  // All bits are clear, but the size is a power of two, and that is enough for status 0.
  std::vector<std::uint8_t> bits(1024, 0);
  WriteSlot(18, bits);
  WriteSlot(19, bits);
  EmbeddedTables tables(m_region.get());
  tables.databasePath.AssignCString((m_files.Root() + "/").c_str());
  std::int32_t cells[8];
  const int mode = Preload() ? 2 : 1;
  EXPECT_FALSE(tables.AttachUsViews(m_region.get(), &m_manager, nullptr, mode, false, true,
                                    cells));
  EXPECT_EQ(cells[0], 0);  // the street-key table is there
  EXPECT_EQ(cells[3], 0);  // both bit tables
  const StreetKeyIndex* index = tables.GetStreetKeyIndex();
  const CassBitTables* bitTables = tables.GetCassBitTables();
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(bitTables->GetStatus(), 0);
  // The second call finds the views in place and keeps them. Pointers taken after the first call
  // stay valid.
  tables.AttachUsViews(m_region.get(), &m_manager, nullptr, mode, false, true, cells);
  EXPECT_EQ(tables.GetStreetKeyIndex(), index);
  EXPECT_EQ(tables.GetCassBitTables(), bitTables);
}

TEST_P(CassTablesTest, ConversionTablesIndexTheKeysOfTableEight) {
  const std::string first = Key("62701", "", "MAIN", "ST", "");
  const std::string second = Key("62701", "N", "OAK", "AVE", "");
  // Two lines, the second without a line feed; a duplicate key is indexed once.
  WriteSlot(8, first + " CONVERTED TEXT\r\n" + first + "\n" + second);
  WriteSlot(1, std::vector<std::uint8_t>(256, 0));
  const UniString directory = ConstructUniStringFromByteString(Directory());
  ConversionTables tables(m_region.get(), &m_manager, nullptr, directory, false, Preload());
  // Contains answers with a number, and keys are compared over their full 41 bytes.
  const auto has = [&tables](const std::string& key) {
    return tables.Contains(reinterpret_cast<const std::uint8_t*>(key.data()), 41) == 1;
  };
  EXPECT_TRUE(has(first));
  EXPECT_TRUE(has(second));
  // Differs from the first key in the suffix alone.
  EXPECT_FALSE(has(Key("62701", "", "MAIN", "AVE", "")));
  // The size is taken from the file; 256 is accepted, while the 1000 bytes in the next test are
  // not.
  EXPECT_EQ(tables.m_ui32BitTableSize, 256u);
  ASSERT_NE(tables.m_pBitView, nullptr);
  // No record file 0 has been opened: the tables are not ready.
  EXPECT_FALSE(tables.IsReady());
}

TEST_P(CassTablesTest, ConversionBitTableOfAnotherSizeIsAbsent) {
  WriteSlot(8, Key("62701", "", "MAIN", "ST", "") + "\n");
  WriteSlot(1, std::vector<std::uint8_t>(1000, 0xFF));
  const UniString directory = ConstructUniStringFromByteString(Directory());
  ConversionTables tables(m_region.get(), &m_manager, nullptr, directory, false, Preload());
  // A refused bit table leaves neither pointer nor size behind, so the two agree.
  EXPECT_EQ(tables.m_pBitView, nullptr);
  EXPECT_EQ(tables.m_ui32BitTableSize, 0u);
  EXPECT_FALSE(tables.IsReady());
}

TEST_P(CassTablesTest, ConversionTablesWithoutTableEightOpenNoBitTable) {
  // The bit table alone is there and has a good size. It is not opened, because the keys of slot 8
  // are missing.
  WriteSlot(1, std::vector<std::uint8_t>(256, 0));
  const UniString directory = ConstructUniStringFromByteString(Directory());
  ConversionTables tables(m_region.get(), &m_manager, nullptr, directory, false, Preload());
  const std::string key = Key("62701", "", "MAIN", "ST", "");
  EXPECT_EQ(tables.Contains(reinterpret_cast<const std::uint8_t*>(key.data()), 41), 0);
  EXPECT_EQ(tables.m_pBitView, nullptr);
  EXPECT_EQ(tables.m_ui32BitTableSize, 0u);
  EXPECT_FALSE(tables.IsReady());
}

TEST_P(CassTablesTest, FirmSuiteListOfZipPlusFourKeys) {
  // Nine digits ended by CR LF; a blank-filled short key; eight digits and
  // a line feed (its key holds the line feed and never matches).
  WriteSlot(15, std::string("123456789\r\n") + "1234 67  \n" + "12345678\n" + "987654321");
  const UniString directory = ConstructUniStringFromByteString(Directory());
  const auto B = [this](const char* t) { return ByteString(m_region.get(), t); };
  {
    // Without the first data file nothing is listed.
    FirmSuiteLookup lookup(m_region.get(), &m_manager, nullptr, directory, false, Preload());
    // The list holds this key, but the lookup is not ready and answers false without it.
    EXPECT_FALSE(lookup.IsListedZip4(B("12345"), B("6789")));
    EXPECT_FALSE(lookup.IsReady());
  }
  Testing::UsFileWriter w;
  w.format = 1284;
  w.indexes[5] = Testing::BuildKeyIndex({"-"}, 1);
  w.Write(m_files, "USA5C118.MD");
  // Opens the data file just written. The lookup built after this is ready; the one in the block
  // above was not.
  ASSERT_EQ(m_manager.OpenCassUsFile(directory, 3, true, false, false), 0);
  FirmSuiteLookup lookup(m_region.get(), &m_manager, nullptr, directory, false, Preload());
  EXPECT_TRUE(lookup.IsReady());
  // A key is five bytes of ZIP and four of add-on, cut or filled with blanks: "1234" and "67" give
  // "1234 67  ", and "123456" is cut to "12345". "12345" and "678" end in a blank where the table
  // line has its line feed, so they do not match. An empty part is refused.
  const struct {
    const char* zip;
    const char* addOn;
    bool listed;
  } cases[] = {
      {"12345", "6789", true}, {"1234", "67", true},  {"123456", "6789", true},
      {"98765", "4321", true}, {"12345", "678", false}, {"", "6789", false},
      {"12345", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lookup.IsListedZip4(B(c.zip), B(c.addOn)), c.listed) << c.zip << " " << c.addOn;
  }
}

TEST_P(CassTablesTest, FirmSuiteListEndsAtAShortFirstLine) {
  // "1234" and its line feed make five bytes, fewer than the nine of a key, so the list ends
  // before the good second line.
  WriteSlot(15, std::string("1234\n") + "123456789\n");
  Testing::UsFileWriter w;
  w.format = 1284;
  w.indexes[5] = Testing::BuildKeyIndex({"-"}, 1);
  w.Write(m_files, "USA5C118.MD");
  const UniString directory = ConstructUniStringFromByteString(Directory());
  // With the data file open, the answer false comes from the list and not from a lookup that is
  // not ready.
  ASSERT_EQ(m_manager.OpenCassUsFile(directory, 3, true, false, false), 0);
  FirmSuiteLookup lookup(m_region.get(), &m_manager, nullptr, directory, false, Preload());
  EXPECT_FALSE(lookup.IsListedZip4(ByteString(m_region.get(), "12345"),
                                   ByteString(m_region.get(), "6789")));
}

// Runs each TEST_P twice, with Preload() false and true, so both ways of opening a file must give
// the same answers.
INSTANTIATE_TEST_SUITE_P(ReadAndPreloaded, CassTablesTest, ::testing::Bool());

TEST(StreetKeyTest, KeyLayout) {
  TestRegion region;
  const auto B = [&region](const char* t) { return ByteString(region.get(), t); };
  // Exactly the key and no terminator, which is why the comparisons below give the length.
  char key[41];
  // Directionals and suffix are too long for their fields of 2 and 4, so the street goes into the
  // name field as one text of 27 characters and the other fields stay blank. The short ZIP is
  // filled up with blanks.
  BuildStreetKey(B("123"), B("NORTH"), B("MAIN"), B("STREET"), B("SOUTHWEST"), key);
  EXPECT_EQ(std::string(key, 41), Key("123", "", "NORTH MAIN STREET SOUTHWEST", "", ""));
  // Here each part fits its own field. The sixth ZIP digit is cut off.
  BuildStreetKey(B("123456"), B("NW"), B("MAIN"), B("ST"), B("E"), key);
  EXPECT_EQ(std::string(key, 41), Key("12345", "NW", "MAIN", "ST", "E"));
}

}  // namespace
}  // namespace QV
