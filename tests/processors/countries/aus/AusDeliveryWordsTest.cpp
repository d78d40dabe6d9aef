// The Australian and New Zealand delivery words: the comparison by delivery
// type, the range test, and the tables' lengths and synonym codes.

#include <gtest/gtest.h>

#include <cstring>

#include "processors/countries/aus/CountryProcessorAUS.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Each pair is compared with the input word first and the reference word second. Code 1 is also
// what an empty or unmatched text gives: "x" against "" yields 1, and so does "po box" against "PO
// BOX", because letter case counts. Identical words need not yield 1: "PRIVATE BAG" against itself
// gives 2, the same code as "PO BOX" against "GPO BOX".
TEST(AusDeliveryWordsTest, ComparisonByDeliveryType) {
  struct Case {
    const char* input;
    const char* reference;
    std::int32_t code;
  };
  const Case cases[] = {
      {"PO BOX", "GPO BOX", 2},           {"PO BOX", "PRIVATE BAG", 4},
      {"RD", "PO BOX", 1},                {"CMA", "CMB", 1},
      {"PR", "GENERAL DELIVERY", 3},      {"GD", "GENERAL DELIVERY", 2},
      {"po box", "PO BOX", 1},            {"x", "", 1},
      {"", "PO BOX", 1},                  {"BOX", "LOCKED BAG", 1},
      {"P.O. BOX", "PO BOX", 1},          {"PRIVATE BAG", "PRIVATE BAG", 2},
      {"RMB", "ROADSIDE MAIL BOX", 2},    {"RMB", "PO BOX", 4},
      {"POSTE RESTANTE", "PO BOX", 3},    {"LOCKED BAG", "PRIVATE BAG", 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountryProcessorAUS::CompareDeliveryWords(Text(c.input), Text(c.reference)), c.code)
        << c.input << " / " << c.reference;
  }
}

// The two numbers are a first position and a count. "LOCKED BAG" stands at 17, so (17, 1) holds
// it, (16, 1) ends just before it and (17, 0) is empty.
TEST(AusDeliveryWordsTest, RangeTestCoversExactlyItsCells) {
  EXPECT_TRUE(CountryProcessorAUS::IsDeliveryWordInRange(Text("LOCKED BAG"), 17, 1));
  EXPECT_FALSE(CountryProcessorAUS::IsDeliveryWordInRange(Text("LOCKED BAG"), 16, 1));
  EXPECT_FALSE(CountryProcessorAUS::IsDeliveryWordInRange(Text("LOCKED BAG"), 17, 0));
  EXPECT_FALSE(CountryProcessorAUS::IsDeliveryWordInRange(Text(""), 0, kAusDeliveryWordCount));
  EXPECT_TRUE(CountryProcessorAUS::IsDeliveryWordInRange(Text("RMB"), 30, 3));
  // A range reaching past the table reads nothing beyond it.
  EXPECT_FALSE(CountryProcessorAUS::IsDeliveryWordInRange(Text("RMB"), 33, 100));
  // 32 + 0xFFFFFFFF wraps to 31 in 32 bits, so an end computed that way would lie before the start
  // and the word at 32 would be missed.
  EXPECT_TRUE(CountryProcessorAUS::IsDeliveryWordInRange(Text("RMB"), 32, 0xFFFFFFFFu));
}

// The lookups return table positions, with -1 for no match because 0 is a valid position.
// Inserting or reordering words shifts the numbers expected here.
TEST(AusDeliveryWordsTest, TablesAndSynonymCodes) {
  EXPECT_STREQ(s_akusDeliveryWords[0], "PO BOX");
  EXPECT_STREQ(s_akusDeliveryWords[32], "RMB");
  EXPECT_STREQ(s_akusUnitWords[40].word, "WE");
  EXPECT_STREQ(s_akusLevelWords[19].word, "MEZZANINE");
  // "STU" is no synonym of "STUDIO".
  EXPECT_EQ(FindAusUnitWord(Text("STUDIO")), 32);
  EXPECT_EQ(FindAusUnitWord(Text("STU")), 33);
  EXPECT_STRNE(s_akusUnitWords[32].code, s_akusUnitWords[33].code);
  EXPECT_EQ(FindAusLevelWord(Text("LVL")), 1);
  EXPECT_EQ(FindAusLevelWord(Text("UNIT")), -1);
  EXPECT_EQ(FindAusUnitWord(Text("")), -1);
  EXPECT_EQ(s_ui32DeliveryTypeMask, 0x803FFFC0u);
  // The groups cover every delivery word once, in position order.
  std::uint32_t next = 0;
  // Starting from 0, each group must begin where the previous one ended, so a gap, an overlap or a
  // changed order fails here, and a missing tail fails at the final count.
  for (const AusDeliveryGroup& g : s_akusDeliveryGroups) {
    EXPECT_EQ(g.first, next);
    next += g.count;
  }
  EXPECT_EQ(next, kAusDeliveryWordCount);
}

}  // namespace
}  // namespace QV::ProcessorTesting
