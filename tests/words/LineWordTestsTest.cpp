/*
 * Checks the fixed word tables and the word tests that classify, split and count words. The tables
 * are tested first by looking up each of their own entries, then with input that needs cleaning.
 * Several expected values are positions in a table, so adding or moving entries means updating
 * them here.
 */
#include "words/LineWordTests.h"

#include <gtest/gtest.h>

#include <string>

#include "text/constants/CountryIndex.h"
#include "words/ProcessorWordTables.h"

namespace QV {
namespace {

// Paired tables store key and value in turn, so stride 2 visits the keys only and entry 6 must be
// found as pair 3. A repeated key fails here, because one lookup cannot return two positions.
template <typename Table>
void ExpectEveryEntryFound(const Table& table, std::size_t stride, const char* name) {
  for (std::size_t i = 0; i < table.m_papEntries.size(); i += stride)
    EXPECT_EQ(table.Find(table.m_papEntries[i]), static_cast<int>(i / stride))
        << name << " " << table.m_papEntries[i];
}

TEST(ProcessorWordTablesTest, EveryEntryIsFoundAtItsPosition) {
  ExpectEveryEntryFound(s_kPassThroughWords, 1, "pass-through");
  ExpectEveryEntryFound(s_kNoSplitWords, 1, "no-split");
  ExpectEveryEntryFound(s_kSpanishStreetTypes, 1, "Spanish street types");
  ExpectEveryEntryFound(s_kStreetTypeWords, 1, "street types");
  ExpectEveryEntryFound(s_kUnitWords, 1, "unit words");
  ExpectEveryEntryFound(s_kCommonsLongToShort, 2, "commons long");
  ExpectEveryEntryFound(s_kCommonsShortToLong, 2, "commons short");
  // Value takes the pair number that Find returns, not the index into the flat array.
  EXPECT_EQ(s_kCommonsShortToLong.Value(s_kCommonsShortToLong.Find("CMNS")), "COMMONS");
}

TEST(ProcessorWordTablesTest, FindTrimsAndReadsFullStopsAsBlanks) {
  // Full stops count as blanks and the ends are trimmed, but inner blanks are not merged: GEN.DEL
  // is found and GEN with two blanks is not. Case matters, and text that trims to nothing is a
  // miss.
  const struct {
    const char* word;
    int position;
  } cases[] = {
      {"GEN DEL", 9},   {"GEN.DEL", 9},  {"GEN  DEL", -1}, {"(DEPT)", 8},
      {"DEPT.", 8},     {"dept", -1},    {"", -1},         {"DEPTS", -1},
      {"...", -1},      {"SITE-", 15},
  };
  for (const auto& c : cases) EXPECT_EQ(s_kPassThroughWords.Find(c.word), c.position) << c.word;
  EXPECT_EQ(s_kUnitWords.Find("#"), 0);
  EXPECT_EQ(s_kUnitWords.Find("LBBY"), 16);
  EXPECT_EQ(s_kUnitWords.Find(std::string(300, 'A')), -1);
}

ByteText B(const char* t) { return ByteText::ConstructFromText(t); }

TEST(LineWordTestsTest, CompassCodes) {
  // Success is 0 and failure -1, so the result must not be read as a bool. The O in NO is returned
  // as W. The outputs are reused on purpose: after NX the first one is empty, although SE had
  // filled it.
  ByteText a, b;
  EXPECT_EQ(SplitCompassCode(B("NO"), &a, &b), 0);
  EXPECT_STREQ(a.GetText(), "N");
  EXPECT_STREQ(b.GetText(), "W");
  EXPECT_EQ(SplitCompassCode(B("SE"), &a, &b), 0);
  EXPECT_STREQ(a.GetText(), "S");
  EXPECT_STREQ(b.GetText(), "E");
  EXPECT_EQ(SplitCompassCode(B("NX"), &a, &b), -1);
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(SplitCompassCode(B("N"), &a, &b), -1);
  EXPECT_EQ(SplitCompassCode(B("NE"), nullptr, &b), -1);
}

TEST(LineWordTestsTest, ClassesFromTables) {
  // The result is the matching class bit from the mask, or 0. Under 0x400000 a match gives 1
  // instead of the bit itself. Full stops inside a word are ignored, so B.L.V.D is a street type.
  // Null and overlong words give 0.
  const ByteText apt = B("APT.");
  EXPECT_EQ(LineWordClass(&apt, 0x4000, Country::kUSA), 0x4000u);
  EXPECT_EQ(LineWordClass(&apt, 0x800, Country::kUSA), 0u);
  const ByteText blvd = B("B.L.V.D");
  EXPECT_EQ(LineWordClass(&blvd, 0x800 | 0x4000, Country::kUSA), 0x800u);
  const ByteText cmn = B("CMN");
  EXPECT_EQ(LineWordClass(&cmn, 0x400000, Country::kUSA), 1u);
  const ByteText c = B("C.");
  EXPECT_EQ(LineWordClass(&c, 0xFFFFFFFF, Country::kUSA), 0u);
  EXPECT_EQ(LineWordClass(nullptr, 0xFFFFFFFF, Country::kUSA), 0u);
  const ByteText longWord = B("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(LineWordClass(&longWord, 0xFFFFFFFF, 0), 0u);
}

TEST(LineWordTestsTest, CountWords) {
  EXPECT_EQ(CountWords(B("")), 0);
  EXPECT_EQ(CountWords(B("MAIN")), 1);
  // Slash, hyphen, comma, full stop and blank all separate words, and a run of them counts once:
  // 12, MAIN, ST and N make four.
  EXPECT_EQ(CountWords(B(" 12/MAIN-ST., N ")), 4);
}

}  // namespace
}  // namespace QV
