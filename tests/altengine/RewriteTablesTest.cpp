// The three line rewrite tables: their sizes and the worked rewrites.

#include "altengine/RewriteTables.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::Latin1;
using AltEngineTesting::Narrow;

std::size_t RowsBeforeEnd(const RewritePair* table) {
  std::size_t n = 0;
  while (table[n].pattern[0] != '\0') ++n;
  return n;
}

TEST(RewriteTables, RowCountsAndEndRows) {
  EXPECT_EQ(RowsBeforeEnd(kComponentRewriteRows), 267u);
  EXPECT_EQ(RowsBeforeEnd(kNagarRewriteRows), 31u);
  EXPECT_EQ(RowsBeforeEnd(kDigitCommaRewriteRows), 12u);
  EXPECT_EQ(kComponentRewriteRowCount, 268u);
  EXPECT_EQ(kNagarRewriteRowCount, 32u);
  EXPECT_EQ(kDigitCommaRewriteRowCount, 13u);
  for (const RewritePair* t : {kComponentRewriteRows, kNagarRewriteRows, kDigitCommaRewriteRows}) {
    const std::size_t end = RowsBeforeEnd(t);
    EXPECT_STREQ(t[end].replacement, "");
    for (std::size_t i = 0; i < end; ++i) {
      EXPECT_LE(std::strlen(t[i].pattern), 21u) << t[i].pattern;
      EXPECT_EQ(std::strstr(t[i].pattern, "  "), nullptr) << t[i].pattern;
    }
  }
  // Rows whose blanks matter: the ground words keep their trailing blank.
  EXPECT_STREQ(kComponentRewriteRows[7].replacement, "Lower Ground ");
  EXPECT_STREQ(kComponentRewriteRows[10].replacement, "Ground ");
  EXPECT_STREQ(kComponentRewriteRows[24].pattern, "0th Floor ");
  EXPECT_STREQ(kComponentRewriteRows[37].pattern, "0th Fl ");
}

TEST(RewriteTables, WorkedRewrites) {
  const struct {
    const RewritePair* table;
    const char* in;
    const char* out;
  } cases[] = {
      {kComponentRewriteRows, " Church Street Bangalore ", " Church Street, Bangalore "},
      {kComponentRewriteRows, " 2 Floor Church Street Road ", ",2nd Floor, Church Street Road "},
      {kComponentRewriteRows, " 12 Th Cross Road Near Bus Stand ",
       " 12th Cross Road, Near Bus Stand "},
      {kComponentRewriteRows, " 10th Floor Main Road ", " ,10th Floor,Main Road "},
      {kComponentRewriteRows, " Grnd Floor Lake Towers ", " ,Ground Floor, Lake Towers, "},
      {kComponentRewriteRows, " 3rd And 4th Floors ", " 3rd and 4th Floors "},
      {kComponentRewriteRows, " Sector 12 Noida ", ", Sector 12 Noida "},
      {kComponentRewriteRows, "Near Bus Stand ", "Near Bus Stand "},
      {kNagarRewriteRows, " Lake Nagar Bangalore ", " Lake Nagar, Bangalore "},
      {kNagarRewriteRows, " Lake Nagar, Bangalore ", " Lake Nagar, Bangalore "},
      {kNagarRewriteRows, " Lake Nagar Road ", " Lake Nagar Road "},
      {kNagarRewriteRows, " Lake Nagar Industrial Area ", " Lake Nagar Industrial Area "},
      {kDigitCommaRewriteRows, " No 12 Main Road ", " No 12, Main Road "},
      // The comma is taken out again, its blank stays.
      {kDigitCommaRewriteRows, " Centre 1 Mall ", " Centre 1  Mall "},
      {kDigitCommaRewriteRows, "", ""},
  };
  for (const auto& c : cases) {
    UniString text = Latin1(c.in);
    ApplyRewriteTable(text, c.table);
    EXPECT_EQ(Narrow(text), c.out) << c.in;
  }
}

TEST(RewriteTables, ReportsWhetherAnyPatternOccurred) {
  UniString untouched = Latin1(" Bandra West Mumbai ");
  EXPECT_FALSE(ApplyRewriteTable(untouched, kDigitCommaRewriteRows));
  EXPECT_EQ(Narrow(untouched), " Bandra West Mumbai ");
  UniString changed = Latin1(" 5 Floor ");
  EXPECT_TRUE(ApplyRewriteTable(changed, kComponentRewriteRows));
}

}  // namespace
}  // namespace QV
