// The normalised form of firm names: cleaning, splitting, merging of
// one-letter words, standard forms from the firm-word table, stop words and
// sorting; and the lookups of the two built-in tables.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/MemoryRegion.h"
#include "usa/checks/FirmNameWords.h"
#include "usa/checks/FirmWordTables.h"

namespace QV {
namespace {

std::string Text(const ByteString& s) { return std::string(s.GetBuffer(), s.GetLength()); }

std::uint32_t Word(const char* k) {
  return FindFirmWord(reinterpret_cast<const std::uint8_t*>(k),
                      static_cast<std::uint32_t>(std::strlen(k)));
}
std::uint32_t Stop(const char* k) {
  return FindFirmStopWord(reinterpret_cast<const std::uint8_t*>(k),
                          static_cast<std::uint32_t>(std::strlen(k)));
}

class FirmNameWordsTest : public ::testing::Test {
 protected:
  ByteString B(const char* t) { return ByteString(&heap, t); }
  std::string Form(const char* word) { return Text(StandardiseFirmWord(B(word))); }
  // The output words of one firm name, in index order.
  std::vector<std::string> Output(const char* name, bool dropFirst = false) {
    FirmNameWords w(&heap);
    ByteString t = B(name);
    w.Build(t, dropFirst);
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < w.OutputCount(); ++i) out.push_back(Text(w.OutputWord(i)));
    return out;
  }
  ZBRL::MemoryRegion heap = ZBRL::MemoryRegion::ConstructFromHeap(1u << 20, "Test");
};

TEST_F(FirmNameWordsTest, CleanSplitAndMerge) {
  ByteString t = B("A & B PLUMBING, INC.");
  FirmNameWords::Clean(t);
  EXPECT_EQ(Text(t), "A B PLUMBING INC ");
  FirmNameWords w(&heap);
  EXPECT_EQ(w.SplitWords(t), 1);
  ASSERT_EQ(w.m_ui32SplitCount, 4u);
  EXPECT_EQ(Text(w.m_aSplitWords[3]), "INC");
  w.StandardiseWords();
  ASSERT_EQ(w.m_ui32MergedCount, 3u);
  EXPECT_EQ(Text(w.m_aMergedWords[0]), "AB");
  EXPECT_EQ(Text(w.m_aMergedWords[1]), "PLUMBING");
  // INC is a stop word.
  EXPECT_EQ(w.OutputCount(), 2u);

  ByteString q = B("  (ACME) ");
  FirmNameWords::Clean(q);
  EXPECT_EQ(Text(q), " ACME ");
  EXPECT_EQ(w.SplitWords(B("")), 0);
}

TEST_F(FirmNameWordsTest, NormalisedNames) {
  const struct {
    const char* name;
    std::vector<std::string> words;
  } cases[] = {
      {"A & B PLUMBING, INC.", {"AB", "PLUMBING"}},
      {"I B M CORP", {"IBM"}},
      {"INTL MATL SVCS CO", {"INTERNATIONAL", "MATERIAL"}},  // SERVICES is a stop word
      {"SMITH & SONS Q", {"SMITH", "SONS"}},                  // "Q" alone has one character
      {"5 STAR DINER", {"DINER", "FIVE", "STAR"}},            // a one-character key
      {"ANTIDISESTABLISHMENT SOC", {"ANTIDISESTABLISHMENT", "SOCIAL"}},  // 13+: kept
      {"THE LLC INC", {}},
      {"ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN ELEVEN",
       {"EIGHT", "FIVE", "FOUR", "NINE", "ONE", "SEVEN", "SIX", "THREE", "TWO"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Output(c.name), c.words) << c.name;
  EXPECT_EQ(Output("ACME PLUMBING", true), (std::vector<std::string>{"PLUMBING"}));
}

TEST_F(FirmNameWordsTest, StandardForms) {
  const struct {
    const char* word;
    const char* form;
  } cases[] = {
      {"1", "ONE"},     {"9", "NINE"},     {"N", "NORTH"},  {"S", "SOUTH"},   {"E", "EAST"},
      {"I", "FIRST"},   {"X", "TENTH"},    {"MATL", "MATERIAL"}, {"SHLD", "SHIELD"},
      {"TLRG", "TAILORING"}, {"PARTNRSH", "PARTNERSHIP"}, {"CATHO", "CATHOLIC"},
      {"ASSOCD", "ASSOCIATED"}, {"IT", "ITALIAN"}, {"DEVLPMT", "DEVELOPMENT"},
      {"MOUNTAINS", "MOUNTAIN"},  // a key longer than its form
      {"PARTNERSHIPS", "PARTNERSHIP"},  // twelve characters: the longest key still looked up
      {"INCORPORATED", ""},             // and the longest stop word
      {"W", ""},         // WEST is a stop word
      {"SVC", ""},       // SERVICE is one too
      {"INC", ""},       // a stop word itself
      {"PLUMBING", "PLUMBING"}, {"Q", "Q"}, {"matl", "matl"},
  };
  for (const auto& c : cases) EXPECT_EQ(Form(c.word), c.form) << c.word;
}

TEST_F(FirmNameWordsTest, TableLookups) {
  // The fifteen one-character keys.
  for (const char* k : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "N", "S", "E", "W", "I", "X"}) {
    const std::uint32_t p = Word(k);
    ASSERT_NE(p, 0u) << k;
    EXPECT_LE(p, FirmWordTables::kWordCount);
    EXPECT_EQ(FirmWordTables::kWordLengths[p], 1u);
  }
  // The standard forms that are stop words too.
  for (const char* k : {"AGENCY", "ASSOCIATION", "ATTORNEY", "COUNTY", "ELECTRIC", "ENTERPRISE",
                        "ESTATE", "FAMILY", "FOUNDATION", "INVESTMENT", "LIMITED", "OFFICE",
                        "PRODUCTIONS", "PROPERTY", "REALTY", "RESTAURANT", "SALES", "SERVICE",
                        "SERVICES", "STATE", "STREET", "TRUST", "WEST"}) {
    EXPECT_NE(Stop(k), 0u) << k;
    EXPECT_EQ(Word(k), 0u) << k;  // no standard form is a key
  }
  EXPECT_EQ(FirmWordTables::kStopWordCount, 71u);
  // Outside the key lengths, and keys that differ from stored ones.
  EXPECT_EQ(Word(""), 0u);
  EXPECT_EQ(Word("ABCDEFGHIJKLM"), 0u);
  EXPECT_EQ(Stop("A"), 0u);
  for (const char* k : {"MATX", "ZZZZ", "MATERIAL", "12345"}) EXPECT_EQ(Word(k), 0u) << k;
  EXPECT_EQ(Stop("INCX"), 0u);
}

TEST_F(FirmNameWordsTest, SortClearAndJoin) {
  FirmNameWords w(&heap);
  ByteString t = B("ZETA ALPHA MIDDLE");
  w.Build(t, false);
  EXPECT_EQ(Text(w.JoinWords(0)), "ALPHA MIDDLE ZETA");
  EXPECT_EQ(Text(w.JoinWords(1)), "MIDDLE ZETA");
  w.AppendPair(B("STE"), B("5"));
  w.ClearWords();
  EXPECT_EQ(w.OutputCount(), 0u);
  EXPECT_EQ(Text(w.JoinWords(0)), "");
  EXPECT_EQ(w.m_ui32PairCount, 1u);  // the pairs stay
}

TEST_F(FirmNameWordsTest, BytesAsLetters) {
  const std::uint8_t bytes[8] = {0x00, 0x01, 0xff, 0x10, 0xab, 0x9c, 0x7e, 0x55};
  ByteString out = B("old");
  EncodeBytesAsLetters(bytes, out);
  EXPECT_EQ(Text(out), "AAABPPBAKLJMHOFF");
}

}  // namespace
}  // namespace QV
