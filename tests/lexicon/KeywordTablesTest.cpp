// Keyword tables: table numbers and key bounds, the normalising lookups and
// some of the built-in lists.

#include "lexicon/KeywordTables.h"

#include <gtest/gtest.h>

#include <string>

#include "text/TinyDictionary.h"

namespace QV {
namespace {

UniString Latin1(const std::string& s) { return UniString::ConstructFromText(s.c_str(), kCharsetLatin1); }

const std::uint8_t* B(const char* s) { return reinterpret_cast<const std::uint8_t*>(s); }

TEST(KeywordTablesTest, TableNumbersOutsideTheRangeAnswerZero) {
  for (KeywordTableId k : {-1, 18, 1000, -2147483647 - 1}) {
    EXPECT_EQ(LookupKeywordTableBytes(B("TOKYO"), 5, k), 0u) << k;
    UniString w = Latin1("TOKYO");
    EXPECT_EQ(LookupKeywordTable(w, k, true), 0u) << k;
    EXPECT_EQ(LookupKeywordTableLong(w, k, true), 0u) << k;
  }
}

TEST(KeywordTablesTest, BuiltInLists) {
  struct Case {
    const char* word;
    KeywordTableId table;
    bool found;
  };
  const Case cases[] = {
      {"TOKYO", 3, true},        {"HOKKAIDO", 3, true},       {"OSAKA", 3, true},
      {"TOKYO-TO", 3, false},    {"QUEENSLANDAUS", 11, true}, {"NEW SOUTH WALESAUS", 11, true},
      {"QUEENSLANDNZL", 11, false}, {"MR", 2, true},           {"MRS", 2, true},
      {"ROAD", 2, false},        {"WELLINGTONNZL", 4, true},  {"SKYTOWERNZL", 9, true},
      {"ANYTHING", 7, false},    {"ANYTHING", 8, false},
      // Names are stored transliterated and as the country processors' word
      // tests key them (filter pass 0 without transliteration).
      {"MUENCHENDEU", 4, true},  {"MNCHENDEU", 4, true},      {"GROSSENHAINDEU", 4, true},
      {"GROENHAINDEU", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.table));
    UniString w = Latin1(c.word);
    EXPECT_EQ(LookupKeywordTableLong(w, c.table, true) != 0, c.found);
  }
}

// Tables 4 and 5 hold the populated places of the place extract, keyed both
// transliterated and as the country processors' word tests key them
// (filter pass 0 without transliteration drops the accented letters).
TEST(KeywordTablesTest, PlaceNames) {
  struct Case {
    const char* key;  // Latin-1
    KeywordTableId table;
    bool found;
  };
  const Case cases[] = {
      {"MADRIDESP", 4, true},     {"MILANOITA", 4, true},    {"ZURICHCHE", 4, true},
      {"ZRICHCHE", 4, true},      {"GENEVECHE", 4, true},    {"GENVECHE", 4, true},
      {"HAMBURGDEU", 4, true},    {"ROMAITA", 4, true},      {"ROMEITA", 4, true},
      {"BERLINDEU", 4, true},     {"MADRIDITA", 4, false},   {"MADRIDESP", 5, false},
      // Sections of a locality (GeoNames' PPLX) go to table 5 only.
      {"WIPKINGENCHE", 5, true},  {"WIPKINGENCHE", 4, false},
      // Codes among the alternate names are left out.
      {"MADESP", 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.table));
    UniString w = Latin1(c.key);
    EXPECT_EQ(LookupKeywordTable(w, c.table, false) != 0, c.found);
  }
}

// A name of 30 characters: the 28-character lookup asks it as its first 23
// characters and the count cut off, the 60-character lookup whole.
TEST(KeywordTablesTest, LongPlaceNamesAreFoundThroughBothLookups) {
  UniString cut = Latin1("SANKTMARIENKIRCHENANDER7AUT");
  EXPECT_NE(LookupKeywordTable(cut, 4, false), 0u);
  UniString whole = Latin1("SANKTMARIENKIRCHENANDERPOLSENZAUT");
  EXPECT_NE(LookupKeywordTableLong(whole, 4, false), 0u);
  UniString spaced = Latin1("SANKT MARIENKIRCHEN AN DER POLSENZAUT");
  EXPECT_NE(LookupKeywordTableLong(spaced, 4, true), 0u);
  UniString wrongCount = Latin1("SANKTMARIENKIRCHENANDER8AUT");
  EXPECT_EQ(LookupKeywordTable(wrongCount, 4, false), 0u);
}

TEST(KeywordTablesTest, ByteLookupBounds) {
  EXPECT_NE(LookupKeywordTableBytes(B("TOKYO"), 5, 3), 0u);
  EXPECT_EQ(LookupKeywordTableBytes(B("TOKYO"), 0, 3), 0u);
  const std::string k29(29, 'A');
  EXPECT_EQ(LookupKeywordTableBytes(B(k29.c_str()), 29, 3), 0u);
  // Table 4 takes keys of 4..60 bytes: a 3-byte key is refused unhashed.
  EXPECT_EQ(s_apfnKeywordTables[4](B("NZL"), 3), 0u);
}

TEST(KeywordTablesTest, WordBoundsComeBeforeNormalisation) {
  UniString empty = Latin1("");
  EXPECT_EQ(LookupKeywordTable(empty, 3, true), 0u);
  EXPECT_TRUE(empty.IsEmpty());
  // 29 characters, 28 without the space: refused and untouched.
  UniString w29 = Latin1("ABCDEFGHIJKLMN OPQRSTUVWXYZAB");
  EXPECT_EQ(LookupKeywordTable(w29, 11, true), 0u);
  EXPECT_TRUE(w29.EqualsAscii("ABCDEFGHIJKLMN OPQRSTUVWXYZAB"));
  UniString spaces = Latin1("    ");
  EXPECT_EQ(LookupKeywordTable(spaces, 11, true), 0u);
  EXPECT_TRUE(spaces.IsEmpty());
  // 28 characters that transliteration lengthens past 28: refused, the word
  // keeps the transliterated text.
  UniString grown = Latin1(std::string(27, 'A') + "\xC6");
  EXPECT_EQ(LookupKeywordTable(grown, 11, true), 0u);
  EXPECT_EQ(grown.GetCharLength(), 29u);
}

TEST(KeywordTablesTest, NormalisingTwiceGivesTheSameAnswer) {
  UniString w = Latin1("NEW SOUTH WALESAUS");
  const std::uint32_t first = LookupKeywordTable(w, 11, true);
  EXPECT_NE(first, 0u);
  EXPECT_TRUE(w.EqualsAscii("NEWSOUTHWALESAUS"));
  // The askers upper-case: the lookup itself does not.
  UniString mixed = Latin1("New South WalesAUS");
  EXPECT_EQ(LookupKeywordTable(mixed, 11, true), 0u);
  EXPECT_EQ(LookupKeywordTable(w, 11, true), first);
}

TEST(KeywordTablesTest, WithoutNormalisationTheWordIsKeyedAsItStands) {
  UniString spaced = Latin1("NEW SOUTH WALESAUS");
  EXPECT_EQ(LookupKeywordTable(spaced, 11, false), 0u);
  EXPECT_TRUE(spaced.EqualsAscii("NEW SOUTH WALESAUS"));
}

TEST(KeywordTablesTest, CharactersAboveLatin1BecomeUnderscores) {
  test::TinyDictionary t(PerfectHashForm::kOneLevel, {"A_B", "OTHER"}, true, false, 1);
  UniString w = UniString::ConstructFromText("A\xE2\x82\xACZ", kCharsetUtf8);  // A€Z
  EXPECT_EQ(LookupKeywordWord(t.Dict(), w, 28, false), 0u);
  UniString euro = UniString::ConstructFromText("A\xE2\x82\xAC" "B", kCharsetUtf8);
  EXPECT_EQ(LookupKeywordWord(t.Dict(), euro, 28, false), t.EntryOf("A_B"));
  // The long bound: a 28-byte table key reached through the 60-character form.
  const std::string k40(40, 'Q');
  test::TinyDictionary l(PerfectHashForm::kBlock, {k40, "SHORTKEY"}, false, true, 1, true);
  UniString w40 = Latin1(k40);
  EXPECT_EQ(LookupKeywordWord(l.Dict(), w40, 60, true), l.EntryOf(k40));
  UniString w40b = Latin1(k40);
  EXPECT_EQ(LookupKeywordWord(l.Dict(), w40b, 28, true), 0u);
}

}  // namespace
}  // namespace QV
