// Short and long standard forms of designator words.

#include <gtest/gtest.h>

#include "usa/UsTablesFixture.h"
#include "usa/WordStandardForms.h"

namespace QV {
namespace {

// Checks the short and long forms of designator words against the built-in tables, and the table
// that decides which bytes are kept. The mask selects the word class to try, so the same word can
// succeed under one mask and fail under another. The four output members are shared by the calls
// of a test and not cleared between them; each successful call replaces the first.
class WordStandardFormsTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override { BuildBuiltIn(); }
  ParseString P(const char* text) { return ParseString(&allocator_, text); }
  ParseString a_{&allocator_}, b_{&allocator_}, c_{&allocator_}, d_{&allocator_};
};

TEST_F(WordStandardFormsTest, ShortForms) {
  EXPECT_TRUE(StandardiseWordShort(&allocator_, P("BUILDING"), 0x2, &a_, &b_, &c_, &d_, Handle()));
  EXPECT_STREQ(a_.GetText(), "BLDG");
  EXPECT_TRUE(StandardiseWordShort(&allocator_, P("SUTH"), 0x40, &a_, &b_, &c_, &d_, Handle()));
  EXPECT_STREQ(a_.GetText(), "S");
  EXPECT_TRUE(StandardiseWordShort(&allocator_, P("avenue"), 0x80, &a_, &b_, &c_, &d_, Handle()));
  EXPECT_STREQ(a_.GetText(), "AVE");
  EXPECT_FALSE(StandardiseWordShort(&allocator_, P(""), 0x2, &a_, &b_, &c_, &d_, Handle()));
}

TEST_F(WordStandardFormsTest, LongForms) {
  EXPECT_TRUE(StandardiseWordLong(&allocator_, P("MSC"), 0x2, &a_, &b_, &c_, &d_, Handle()));
  EXPECT_STREQ(a_.GetText(), "MAILSTOP");
  EXPECT_FALSE(StandardiseWordLong(&allocator_, P("MSC"), 0x80, &a_, &b_, &c_, &d_, Handle()));
  EXPECT_TRUE(StandardiseWordLong(&allocator_, P("APT."), 0x2, &a_, &b_, &c_, &d_, Handle()));
  EXPECT_STREQ(a_.GetText(), "APARTMENT");
  EXPECT_TRUE(StandardiseWordLong(&allocator_, P("NW"), 0x40, &a_, &b_, &c_, &d_, Handle()));
  EXPECT_STREQ(a_.GetText(), "NORTHWEST");
  // SUITE is its own long form, whereas STE has a different one and so is not standard.
  EXPECT_TRUE(IsStandardLongWord(&allocator_, P("SUITE"), 0x2, &a_, &b_, &c_, &d_, Handle()));
  EXPECT_FALSE(IsStandardLongWord(&allocator_, P("STE"), 0x2, &a_, &b_, &c_, &d_, Handle()));
  EXPECT_STREQ(a_.GetText(), "SUITE");
}

TEST_F(WordStandardFormsTest, TheKeepTableDropsThirtyDelimiters) {
  int dropped = 0;
  // The counter is an int because a byte-sized one would wrap at 255 and never end the loop.
  for (int c = 0; c < 256; ++c) dropped += IsKeptByDelimiterTable(static_cast<std::uint8_t>(c)) ? 0 : 1;
  EXPECT_EQ(dropped, 30);
  EXPECT_FALSE(IsKeptByDelimiterTable('.'));
  EXPECT_FALSE(IsKeptByDelimiterTable(0xA7));
  EXPECT_TRUE(IsKeptByDelimiterTable('A'));
  EXPECT_TRUE(IsKeptByDelimiterTable(' '));
}

}  // namespace
}  // namespace QV
