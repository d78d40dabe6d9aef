// The hint parser's word tables as the demonstration writer lays them into a
// national file: the parser's own word checks find the streets and
// localities written there, the file's own search keys stay as they were.

#include "tests/support/refdb/HintWordTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/HeapManager.h"
#include "hints/HintWordChecker.h"
#include "refdata/DatabaseFileTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::Wide;

class HintWordTablesTest : public Testing::FileObjectFixture {
 protected:
  HintWordTablesTest() : heap(1 << 25, "word tables") {}

  // A US file: the locality CHICAGO IL keyed by its name for the search (as
  // the national layout does), the streets N MICHIGAN AVE in two ZIP codes
  // and E ADAMS ST, a street MAIN ST, a postal code, a locality whose name
  // is longer than an index key, and the hint words.
  void Write() {
    Testing::ReferenceDataWriter w;
    w.settings.textCharset = 1;
    const std::string city = "_CHICAGO__|_IL__\xA4L11111|P11111";
    const std::uint32_t chicago = w.AddLookupString(0, city);
    searchCity = w.AddKey(0, "CHICAGO", {chicago}, {0});
    const std::uint32_t zip = w.AddLookupString(2, "60601\xA4" "001");
    w.AddKey(1, "60601", {zip}, {0});
    Testing::HintWordTables words(w, Country::kUSA);
    const char* streets[] = {"_N _MICHIGAN__ AVE|_CHICAGO__\xA4S101|L11111",
                             "_N _MICHIGAN__ AVE|_CHICAGO__\xA4S101|L11111",
                             "_E _ADAMS__ ST|_CHICAGO__\xA4S101|L11111",
                             "__CHICAGO__ AVE|_CHICAGO__\xA4S101|L11111"};
    const char* names[] = {"N MICHIGAN AVE", "N MICHIGAN AVE", "E ADAMS ST", "CHICAGO"};
    for (int i = 0; i < 4; ++i) words.AddStreet(names[i], w.AddLookupString(0, streets[i]));
    words.AddLocality("CHICAGO", city);
    words.AddLocality("SAN BUENAVENTURA DE LAS MONTANAS ALTAS",
                      "_SAN BUENAVENTURA DE LAS MONTANAS ALTAS__|_IL__\xA4L11111|P11111");
    words.Finish();
    leftOut = words.StreetKeysLeftOut();
    file = OpenAddress(w.Write(temp, "USA5FC.MD"), kNone);
    ASSERT_EQ(file->GetStatus(), 0);
    lookup = std::make_unique<ReferenceWordLookup>(&heap, file.get(), nullptr, Country::kUSA);
    checker = std::make_unique<HintWordChecker>(file.get(), nullptr, &heap, Country::kUSA,
                                                lookup.get());
  }

  Testing::TempFiles temp;
  ZBRL::HeapManager heap;
  std::uint32_t searchCity = 0;
  std::size_t leftOut = 0;
  std::unique_ptr<AddressDatabaseFile> file;
  std::unique_ptr<ReferenceWordLookup> lookup;
  std::unique_ptr<HintWordChecker> checker;
};

TEST_F(HintWordTablesTest, TheParsersWordChecksKnowTheWrittenWords) {
  Write();
  struct Case {
    const char* word;
    std::int32_t kind;
    bool known;
  } cases[] = {
      {"N MICHIGAN AVE", 7, true},
      {"n michigan ave", 7, true},   // the key is upper case without blanks
      {"E ADAMS ST", 7, true},
      {"CHICAGO", 9, true},
      {"Chicago", 9, true},
      {"CHICAGO", 7, false},         // the city's search key names no street
      {"N MICHIGAN AVE", 9, false},  // a street is no locality word
      {"W MONROE ST", 7, false},
      {"SPRINGFIELD", 9, false},
      // Longer than a key: found under the key of its first 28 letters.
      {"SAN BUENAVENTURA DE LAS MONTANAS ALTAS", 9, true},
      {"San Buenaventura de las Montanas Altas", 9, true},
      {"SAN BUENAVENTURA DE LAS MONTANAS ALTAS", 7, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checker->CheckWord(Wide(c.word), c.kind), c.known) << c.word << " kind " << c.kind;
  }
}

TEST_F(HintWordTablesTest, ASearchKeyOfTheFileIsKeptAndTheStreetKeyLeftOut) {
  Write();
  // The street named CHICAGO shares its key with the city's search key:
  // that key still leads to the city's record alone.
  EXPECT_EQ(leftOut, 1u);
  EXPECT_EQ(file->Index(0).FindText(nullptr, Wide("CHICAGO")), searchCity);
  EXPECT_NE(file->Index(0).FindText(nullptr, Wide("NMICHIGANAVE")), 0u);
  EXPECT_NE(file->Index(2).FindText(nullptr, Wide("CHICAGO")), 0u);
}

TEST_F(HintWordTablesTest, KeysFollowTheLookUp) {
  Testing::ReferenceDataWriter w;
  Testing::HintWordTables usa(w, Country::kUSA);
  // First key, the second (repeated letters once), the third (GBR, USA:
  // "MISSISSIPPIA", past MISS without vowels and runs, MISS at the end).
  EXPECT_EQ(usa.Keys("Mississippi Ave", true),
            (std::vector<std::string>{"MISSISSIPPIAVE", "MISISIPIAVE", "SPMISS"}));
  EXPECT_EQ(usa.Keys("Mississippi Ave", false),
            (std::vector<std::string>{"MISSISSIPPIAVE", "MISISIPIAVE"}));
  EXPECT_EQ(usa.Keys("Oak", true), (std::vector<std::string>{"OAK", "OA"}));
  // Longer than an index key: cut to the key's 28 letters, as the look-up
  // cuts the word it asks for.
  EXPECT_EQ(usa.Keys("AAAAAAAAAAAAAAAAAAAAAAAAAAAAB", false),
            (std::vector<std::string>{"AAAAAAAAAAAAAAAAAAAAAAAAAAAA", "AB"}));
}

}  // namespace
}  // namespace QV
