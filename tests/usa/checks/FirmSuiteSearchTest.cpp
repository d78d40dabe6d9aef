// The firm-suite search: the suites the firm-suite data files list for a
// firm name at an address, appended as (designator, number) pairs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/usa/FirmSuiteData.h"
#include "usa/CassCheckTables.h"
#include "usa/checks/FirmNameWords.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::kSuiteKey123;

std::string Text(const ByteString& s) { return std::string(s.GetBuffer(), s.GetLength()); }

class FirmSuiteSearchTest : public Testing::UsReferenceFixture {
 protected:
  // Writes the data files (the second only when given) and builds the
  // lookup on them.
  void OpenFiles(Testing::FirmSuiteData& first, Testing::FirmSuiteData* second = nullptr) {
    Testing::UsReferenceWriter main;
    Open(main);
    first.w.Write(temp, "USA5C118.MD");
    const UniString d = Testing::Wide(temp.Root() + "/");
    ASSERT_EQ(manager.OpenCassUsFile(d, 3, true, false, false), 0);
    if (second != nullptr) {
      second->w.Write(temp, "USA5C119.MD");
      ASSERT_EQ(manager.OpenCassUsFile(d, 4, true, false, false), 0);
    }
    lookup = std::make_unique<FirmSuiteLookup>(&working, &manager, nullptr, d, false, false);
  }
  // One search of `name` at 123, 12345-6789 (or `zip`).
  bool Find(const std::string& name, const char* zip = "12345") {
    return lookup->FindSuites(&working, nullptr, words, ByteString(&working, name.c_str()),
                              ByteString(&working, "123"), ByteString(&working, zip),
                              ByteString(&working, "6789"), &matched, &found);
  }
  std::vector<std::string> Pairs() const {
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < words.m_ui32PairCount; ++i) {
      out.push_back(Text(words.m_aDesignators[i]) + "/" + Text(words.m_aNumbers[i]));
    }
    return out;
  }

  std::unique_ptr<FirmSuiteLookup> lookup;
  FirmNameWords words{&working};
  std::int32_t matched = -7;
  bool found = false;
};

TEST_F(FirmSuiteSearchTest, SuitesWhoseZipPrefixFitsArePaired) {
  Testing::FirmSuiteData data;
  data.List(kSuiteKey123, "ACME", {"STE|100|123", "STE|200|999", "|5|12", "RM|7", "FL|3|"});
  data.List(kSuiteKey123, "BETA", {});
  OpenFiles(data);
  // A record of several suites: true, the index left as it was.
  EXPECT_TRUE(Find("ACME"));
  EXPECT_TRUE(found);
  EXPECT_EQ(matched, -7);
  // The ZIP prefix 999 does not fit; an empty designator takes the number;
  // a text without a prefix field, or with an empty one, is skipped.
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"STE/100", "5/"}));

  // A record without suites: found, but false.
  EXPECT_FALSE(Find("BETA"));
  EXPECT_TRUE(found);
  // No record at all.
  EXPECT_FALSE(Find("GAMMA"));
  EXPECT_FALSE(found);
  // Another ZIP code gives another address key, so no record either.
  EXPECT_FALSE(Find("ACME", "12346"));
  EXPECT_FALSE(found);
  EXPECT_EQ(Pairs().size(), 2u);
  // An empty firm name is not searched.
  EXPECT_FALSE(Find(""));
  EXPECT_FALSE(found);
}

TEST_F(FirmSuiteSearchTest, NothingWithoutTheFirstDataFile) {
  // Only the second file lists the name: without the first nothing is read.
  Testing::UsReferenceWriter main;
  Open(main);
  Testing::FirmSuiteData second;
  second.List(kSuiteKey123, "ACME", {"STE|1|1"});
  second.w.Write(temp, "USA5C119.MD");
  const UniString d = Testing::Wide(temp.Root() + "/");
  ASSERT_EQ(manager.OpenCassUsFile(d, 4, true, false, false), 0);
  lookup = std::make_unique<FirmSuiteLookup>(&working, &manager, nullptr, d, false, false);
  found = true;
  EXPECT_FALSE(Find("ACME"));
  EXPECT_FALSE(found);
  EXPECT_EQ(words.m_ui32PairCount, 0u);
}

TEST_F(FirmSuiteSearchTest, SingleSuitesAgainstHeldPairs) {
  Testing::FirmSuiteData data;
  data.List(kSuiteKey123, "ACME", {"STE|100|123"});
  data.List(kSuiteKey123, "ACME WIDGETS", {"STE|100|123"});
  data.List(kSuiteKey123, "WIDGETS", {"RM|9|1"});
  OpenFiles(data);
  EXPECT_TRUE(Find("ACME"));
  EXPECT_EQ(matched, 0);
  // The same suite again: true, index 0, stored twice.
  matched = -1;
  EXPECT_TRUE(Find("ACME WIDGETS"));
  EXPECT_EQ(matched, 0);
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"STE/100", "STE/100"}));
  // One different suite: false, the index unchanged, the pair stored.
  matched = -1;
  EXPECT_FALSE(Find("WIDGETS"));
  EXPECT_EQ(matched, -1);
  EXPECT_EQ(Pairs().size(), 3u);
}

TEST_F(FirmSuiteSearchTest, OnlyTheFirstFortyCharactersOfTheNameCount) {
  const std::string forty = "ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ ABCDEFG";
  ASSERT_EQ(forty.size(), 40u);
  Testing::FirmSuiteData data;
  data.List(kSuiteKey123, forty, {"STE|1|1"});
  OpenFiles(data);
  EXPECT_TRUE(Find(forty + " AND MORE"));
  EXPECT_FALSE(Find(forty.substr(0, 39)));
}

TEST_F(FirmSuiteSearchTest, AtMostFortyFivePairsAreHeld) {
  std::vector<std::string> suites;
  for (int i = 1; i <= 50; ++i) suites.push_back("STE|" + std::to_string(i) + "|1");
  Testing::FirmSuiteData data;
  data.List(kSuiteKey123, "ACME", suites);
  data.List(kSuiteKey123, "BETA", {"STE|1|1"});
  OpenFiles(data);
  EXPECT_TRUE(Find("ACME"));
  ASSERT_EQ(words.m_ui32PairCount, 45u);
  EXPECT_EQ(Text(words.m_aNumbers[44]), "45");
  // With 45 pairs held every further suite is skipped, a repeat too.
  EXPECT_FALSE(Find("BETA"));
  EXPECT_TRUE(found);
  EXPECT_EQ(matched, -7);
  EXPECT_EQ(words.m_ui32PairCount, 45u);
}

TEST_F(FirmSuiteSearchTest, SecondIndexOfTheSecondFileReadsItsOwnTexts) {
  Testing::FirmSuiteData first, second;
  second.ListInSecondIndex(kSuiteKey123, "ACME", {"STE|\xC9" "1|12"});
  OpenFiles(first, &second);
  EXPECT_TRUE(Find("ACME"));
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"STE/\xC9" "1"}));
}

TEST_F(FirmSuiteSearchTest, SecondIndexRecordsOfTooManyIdsHaveNone) {
  Testing::FirmSuiteData data;
  const std::uint32_t text = data.w.AddText(UsDataFileRoles::kSlotTable2, "STE|1|1");
  std::vector<std::uint32_t> ids(126000, 0);
  ids[0] = text;
  const std::uint32_t list = data.w.Words(ids);
  data.w.AddSuiteRecord(Testing::FirmSuiteCode(kSuiteKey123, "ACME"), 126000, list);
  data.w.AddSuiteRecord(Testing::FirmSuiteCode(kSuiteKey123, "BETA"), 126001, list);
  data.w.AddSuiteRecord(Testing::FirmSuiteCode(kSuiteKey123, "GAMMA"), 1, 0);
  OpenFiles(data);
  EXPECT_TRUE(Find("ACME"));
  EXPECT_EQ(words.m_ui32PairCount, 1u);
  for (const char* name : {"BETA", "GAMMA"}) {
    EXPECT_FALSE(Find(name)) << name;
    EXPECT_TRUE(found) << name;
  }
  EXPECT_EQ(words.m_ui32PairCount, 1u);
}

TEST_F(FirmSuiteSearchTest, IdListBeyondTheDataTableIsRefused) {
  Testing::FirmSuiteData data;
  const std::uint32_t text = data.w.AddText(UsDataFileRoles::kSlotTable1, "STE|1|1");
  data.w.AddZip(Testing::FirmSuiteCode(kSuiteKey123, "ACME"), {5000, data.w.Words({text}), 0, 0});
  OpenFiles(data);
  EXPECT_THROW(Find("ACME"), ZBRL::Exception::AssertException);
}

}  // namespace
}  // namespace QV
