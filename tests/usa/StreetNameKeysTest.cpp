// The street-name index keys.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "usa/StreetNameKeys.h"
#include "usa/UsTablesFixture.h"

namespace QV {
namespace {

class StreetNameKeysTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override { BuildBuiltIn(); }
  std::string Keys(const char* text, std::uint64_t size = 512) {
    std::string buffer(size + 1, 'X');
    BuildStreetNameKeys(&allocator_, buffer.data(), size, text, Handle());
    EXPECT_EQ(buffer[size], 'X') << "written past the buffer";
    return std::string(buffer.c_str());
  }
};

TEST_F(StreetNameKeysTest, MainStreet) {
  EXPECT_EQ(Keys("MAIN ST"), "MAINST|MNST|L_MAI|L_ST|R_AIN|B_MS");
  EXPECT_EQ(Keys("main  st."), "MAINST|MNST|L_MAI|L_ST|R_AIN|B_MS");
}

TEST_F(StreetNameKeysTest, SingleWordHasNoInitials) {
  // Upper-case Y is a vowel of the skeleton.
  EXPECT_EQ(Keys("BROADWAY"), "BROADWAY|BRDW|L_BRO|R_WAY");
}

TEST_F(StreetNameKeysTest, NumberRunsBecomeDigitsInTheSecondForm) {
  const std::string keys = Keys("TWENTY FIVE MILE RD");
  EXPECT_NE(keys.find("TWENTYFIVEMILERD|"), std::string::npos) << keys;
  EXPECT_NE(keys.find("25MILERD"), std::string::npos) << keys;
  EXPECT_NE(keys.find("B_TFMR"), std::string::npos) << keys;
  EXPECT_NE(keys.find("B_2MR"), std::string::npos) << keys;
}

TEST_F(StreetNameKeysTest, LongPartsAreCutTo27Characters) {
  const std::string keys = Keys("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE");
  EXPECT_EQ(keys.substr(0, keys.find('|')), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST_F(StreetNameKeysTest, EmptyInputsAndSmallBuffers) {
  EXPECT_EQ(Keys(""), "");
  EXPECT_EQ(Keys("-- .()"), "");
  EXPECT_EQ(Keys("MAIN ST", 8), "MAINST");  // the cut list's final '|' is dropped
  EXPECT_EQ(Keys("MAIN ST", 1), "");
  char untouched = 'Z';
  BuildStreetNameKeys(&allocator_, &untouched, 0, "MAIN ST", Handle());
  EXPECT_EQ(untouched, 'Z');
  BuildStreetNameKeys(&allocator_, nullptr, 16, "MAIN ST", Handle());
  char buffer[4] = {'A', 'B', 'C', 'D'};
  BuildStreetNameKeys(&allocator_, buffer, sizeof buffer, nullptr, Handle());
  EXPECT_EQ(std::string(buffer, 4), std::string(4, '\0'));
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

class StandardizedStreetKeysTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override { BuildBuiltIn(); }
  std::string Keys(const char* text, std::uint64_t size = 128) {
    std::string buffer(size + 1, 'X');
    if (size > 0) buffer[0] = '\0';
    BuildStandardizedStreetKeys(&allocator_, buffer.data(), size, text, Handle());
    EXPECT_EQ(buffer[size], 'X') << "written past the buffer";
    return std::string(buffer.c_str());
  }
};

TEST_F(StandardizedStreetKeysTest, MainStreet) {
  // ST is a street type of the built-in lexicon: it leaves the core as the
  // trailing type part and stands as "$" in the marker form "MAIN $".
  EXPECT_EQ(Keys("MAIN ST"), "MNST|L_MAI|R_AIN$|N_MN$");
  EXPECT_EQ(Keys("MAIN-ST."), "MNST|L_MAI|R_AIN$|N_MN$");
}

TEST_F(StandardizedStreetKeysTest, EverySpellingOfASuffixGivesOneKeyList) {
  const std::string keys = Keys("MAIN ST");
  for (const char* text : {"MAIN STREET", "MAIN STR", "MAIN STRT", "MAIN STREET."}) {
    EXPECT_EQ(Keys(text), keys) << text;
  }
  const std::string avenue = Keys("ELM AVE");
  for (const char* text : {"ELM AVENUE", "ELM AV", "ELM AVEN", "ELM AVNUE"}) {
    EXPECT_EQ(Keys(text), avenue) << text;
  }
}

TEST_F(StandardizedStreetKeysTest, FrontAndBackLettersAgreeGiveACorePart) {
  EXPECT_EQ(Keys("ABA"), "B|L_ABA|R_ABA|N_AB|C_B");
}

TEST_F(StandardizedStreetKeysTest, GluedWordsAndNumbersAreWalkedApart) {
  // EASTON is split after EAST; 123A is walked as 123 and A; number words
  // become digits first.
  // EAST is a leading compass word ("\xA7" in the marker form), so prefix
  // and suffix agree and the core key C_ is added.
  EXPECT_EQ(Keys("EASTON"), "STN|L_\xA7ON|R_\xA7ON|N_\xA7ON|C_N");
  EXPECT_EQ(Keys("123A ST"), "123ST|L_123|R_23A$|N_123A$");
  EXPECT_EQ(Keys("FIFTH AVE"), "5V|L_5$|R_5$|N_5$|C_5");
  EXPECT_EQ(Keys("GEN DEL"), "GNDL|L_GEN|R_DEL|N_GNDL");
}

TEST_F(StandardizedStreetKeysTest, PartsAreCutTo20Characters) {
  const std::string keys = Keys("BCDFGHJKLMNPQRSTVWXZBCDFG");
  EXPECT_EQ(keys.substr(0, keys.find('|')), "BCDFGHJKLMNPQRSTVW");
}

TEST_F(StandardizedStreetKeysTest, NothingToBuild) {
  EXPECT_EQ(Keys(""), "");
  EXPECT_EQ(Keys("-- ()"), "");
  EXPECT_EQ(Keys("MAIN ST", 5), "MNST");
  char untouched[4] = {'A', 'B', 'C', 'D'};
  BuildStandardizedStreetKeys(&allocator_, untouched, 0, "MAIN ST", Handle());
  BuildStandardizedStreetKeys(&allocator_, untouched, sizeof untouched, nullptr, Handle());
  EXPECT_EQ(std::string(untouched, 4), "ABCD");
  BuildStandardizedStreetKeys(&allocator_, nullptr, 16, "MAIN ST", Handle());
}

}  // namespace
}  // namespace QV
