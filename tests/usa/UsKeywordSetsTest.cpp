// The keyword table of the US line parser, its keyword sets and the two
// lookups over them.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "usa/UsGlobalConstants.h"
#include "text/UniStringTestSupport.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsKeywordTable.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Copies by stored length, so blanks at the end, as in "R R ", stay visible to the comparisons.
std::string Text(const ParseString& s) { return std::string(s.GetText(), s.GetLength()); }

// Returns a reference into the shared table, not a copy; the duplicate test compares addresses and
// depends on this.
const ParseString& Entry(std::size_t i) { return GlobalConstants::UsKeywords()[i]; }

TEST(UsKeywordTableTest, EntriesByIndex) {
  // Several rows differ only in blanks: 524 and 525 by one at the end, 19 and 598 by two against
  // one. Trimming the table would merge entries that the sets refer to by index.
  const struct {
    std::size_t index;
    const char* text;
  } cases[] = {{0, "BOX"},      {3, "GENERAL DELIVERY"}, {19, "  "},    {96, "C\\"},
               {213, ""},       {264, "GEN DELIVERY"},   {446, "\xA7"}, {524, "R R"},
               {525, "R R "},   {560, "RURAL FREE DELIVERY"}, {598, " "}, {720, "XRDS"},
               {728, "VI"},     {729, "V"},              {736, "XIV"}};
  for (const auto& c : cases) EXPECT_EQ(Text(Entry(c.index)), c.text) << c.index;
  // Duplicated texts are separate entries.
  EXPECT_NE(&Entry(199), &Entry(201));
  EXPECT_TRUE(Entry(199).Equals(Entry(201)));
  EXPECT_TRUE(ParseString("").Equals(Entry(UsKeywordTable::kEmpty)));
  // Upper-casing leaves the 0xA7 marker alone.
  ParseString marker(Entry(446));
  EXPECT_FALSE(marker.ToUpper());
}

TEST(UsKeywordTableTest, EveryEntryIsInlineOnTheDefaultAllocator) {
  std::size_t longest = 0;
  for (std::size_t i = 0; i < UsKeywordTable::kCount; ++i) {
    // No heap block means that the text sits inside the entry itself, so the table costs no
    // allocation.
    EXPECT_EQ(Entry(i).GetHeapBlock(), nullptr) << i;
    EXPECT_EQ(Entry(i).GetAllocator(), ZBRL::GetDefaultAllocator()) << i;
    longest = std::max(longest, static_cast<std::size_t>(Entry(i).GetLength()));
  }
  // The longest text is RURAL FREE DELIVERY: 5 + 4 + 8 letters and two blanks. A longer keyword
  // changes this number and must still fit inline.
  EXPECT_EQ(longest, 19u);
}

TEST(UsKeywordTableTest, BuildsOnAGivenAllocatorWithoutAllocating) {
  TestAllocator allocator;
  auto table = std::make_unique<UsKeywordTable>();
  // Entries exist on the given allocator only after Construct, and Destroy ends them, so the two
  // calls are paired around every use of the table.
  table->Construct(&allocator);
  EXPECT_EQ(allocator.Allocations(), 0);
  EXPECT_EQ(Text((*table)[525]), "R R ");
  table->Destroy();
}

// Every set is well formed: its list ends with the empty entry (a pair of
// them for a pair list), the stored lengths end with 0 and the letter
// sets ascend.
TEST(UsKeywordSetsTest, SetsAreWellFormed) {
  for (std::size_t k = 0; k < kUsKeywordSetCount; ++k) {
    const UsKeywordSet& set = UsKeywordSets[k];
    // A pair list holds key, partner, key, partner, so the walk steps by two and looks at keys
    // only. That is why the partner half of the end mark is tested separately.
    std::size_t n = 0;
    while (set.words[n] != UsKeywordTable::kEmpty) n += set.isPairList ? 2 : 1;
    if (set.isPairList) {
      EXPECT_EQ(set.words[n + 1], UsKeywordTable::kEmpty) << k;
    }
    EXPECT_GT(n, 0u) << k;
    for (const char* letters : {set.firstLetters, set.secondLetters}) {
      for (std::size_t i = 1; letters[i] != '\0'; ++i) {
        // Compared as unsigned because the 0xA7 marker would be negative where char is signed and
        // would sort before the letters. The strict comparison also rules out a letter listed
        // twice.
        EXPECT_LT(static_cast<unsigned char>(letters[i - 1]),
                  static_cast<unsigned char>(letters[i]))
            << k;
      }
    }
    std::size_t lengths = 0;
    while (set.lengths[lengths] != 0) ++lengths;
    EXPECT_GT(lengths, 0u) << k;
    EXPECT_LE(set.minLength, set.maxLength) << k;
  }
}

// Counts single entries even in pair lists, so the 208 of set 14 are 104 pairs.
TEST(UsKeywordSetsTest, ListSizes) {
  const struct {
    std::size_t set;
    std::size_t entries;
  } cases[] = {{6, 32}, {14, 208}, {20, 130}, {22, 51}, {36, 64}, {46, 34}, {56, 59}};
  for (const auto& c : cases) {
    std::size_t n = 0;
    while (UsKeywordSets[c.set].words[n] != UsKeywordTable::kEmpty) ++n;
    EXPECT_EQ(n, c.entries) << c.set;
  }
}

// Gives the position in the set's list, or -1. Position 0 is a hit, so callers must test for a
// negative result, not for zero.
std::int32_t Word(const char* word, std::size_t set) {
  return FindKeyword(ParseString(word), UsKeywordSets[set]);
}

// Gives the number of the pair, not the position of its key in the list.
std::int32_t Pair(const char* word, std::size_t set) {
  return ParseString(word).FindKeywordPair(UsKeywordSets[set]);
}

// Pair k has its key at 2k and its partner at 2k + 1: CMN in set 12 is pair 1, so COMMON is entry
// 3. The "-" keeps a miss apart from a partner with empty text.
std::string Partner(const char* word, std::size_t set) {
  const std::int32_t k = Pair(word, set);
  return k < 0 ? "-" : Text(UsKeywordSetEntry(UsKeywordSets[set], 2 * k + 1));
}

TEST(UsKeywordSetsTest, ScreeningDataDecide) {
  // Set 12 admits lengths 2 and 3 only.
  EXPECT_EQ(Pair("CMN", 12), 1);
  EXPECT_EQ(Partner("CMN", 12), "COMMON");
  EXPECT_EQ(Pair("CMNS", 12), -1);
  // Set 29 stores 12 before 3: "URB" never gets past the length walk.
  EXPECT_EQ(Word("URBANISATION", 29), 0);
  EXPECT_EQ(Word("URB", 29), -1);
  // Sets 49 and 50 have no "D" among their second letters.
  EXPECT_EQ(Word("RD", 49), -1);
  EXPECT_EQ(Word("RD", 50), -1);
  // The second letter here is the blank, which both sets admit, so the spaced form is found where
  // RD is refused.
  EXPECT_EQ(Word("R D", 49), 4);
  EXPECT_EQ(Word("R D", 50), 4);
  // Harmless screening quirks.
  EXPECT_EQ(Word("AVE", 47), 1);
  EXPECT_EQ(Word("BX", 53), 0);
}

TEST(UsKeywordSetsTest, FirstOfDuplicatesWins) {
  // VI comes before V in this list, so the results are places in the list and say nothing about
  // numeric value. Inserting an entry earlier shifts every number expected here.
  EXPECT_EQ(Word("VI", 22), 3);
  EXPECT_EQ(Word("V", 22), 4);
  EXPECT_EQ(Word("VII", 22), 6);
  EXPECT_EQ(Pair("CHAS", 14), 6);
  EXPECT_EQ(Pair("HARB", 14), 33);
  EXPECT_EQ(Pair("NOAMPTON", 14), 53);
}

TEST(UsKeywordSetsTest, PreparedForms) {
  // The word is matched in a prepared form, so dots, case and outer blanks or hyphens don't
  // matter: " --Rte. " reaches the same pair as RTE would.
  EXPECT_EQ(Pair("M.L.K", 6), 12);
  EXPECT_EQ(Partner("M.L.K", 6), "MARTIN LUTHER KING");
  EXPECT_EQ(Pair("C.", 39), 1);
  EXPECT_EQ(Partner("C.", 39), "CALLE");
  EXPECT_EQ(Partner("c/", 39), "CALLE");
  EXPECT_EQ(Partner("hwy", 8), "HIGHWAY");
  EXPECT_EQ(Partner(" --Rte. ", 8), "ROUTE");
  EXPECT_EQ(Partner("U.S.", 8), "US HIGHWAY");
  EXPECT_EQ(Word("apt", 56), 3);
  EXPECT_EQ(Word("#", 56), 0);
  // The list ends with an empty entry, but an empty word must not match that end mark.
  EXPECT_EQ(Word("", 56), -1);
  EXPECT_EQ(Word("MAIN", 56), -1);
  EXPECT_EQ(Word(std::string(60, 'A').c_str(), 56), -1);
}

// Partners run in either direction, depending on the set: set 20 lengthens STE to SUITE, set 21
// shortens BUILDING to BLDG. A rewrite that takes the wrong set turns the text the other way.
TEST(UsKeywordSetsTest, PairPartnersQuotedByTheRewrites) {
  const struct {
    std::size_t set;
    const char *key, *partner;
  } cases[] = {{13, "N HAVEN", "NEW HAVEN"}, {13, "ST", "SAINT"},       {14, "XRDS", "CROSSROADS"},
               {14, "SPNGFIELD", "SPRINGFIELD"}, {17, "NORT", "N"},     {17, "EAS", "E"},
               {4, "UNIV", "UNIVERSITY"},   {20, "STE", "SUITE"},        {21, "BUILDING", "BLDG"},
               {25, "DIST COL", "DC"},      {33, "AVENIDA", "AVE"},      {34, "FCO", "FRANCISCO"},
               {15, "SUTH", "S"},           {2, "HOLLOW", "HOLW"},       {11, "COMMONS", "CMNS"}};
  for (const auto& c : cases) EXPECT_EQ(Partner(c.key, c.set), c.partner) << c.set << c.key;
  // Set 17 holds the misspelling NORT but not the correct NORTH, so the full word has no partner
  // there.
  EXPECT_EQ(Partner("NORTH", 17), "-");
}

TEST(UsKeywordSetsTest, LookupsOfShortWordsAllocateNothing) {
  TestAllocator allocator;
  // A word of 49 characters still fits the inline buffer: the count checked at the end includes
  // building the word itself.
  const ParseString word(&allocator, std::string(49, 'A').c_str());
  EXPECT_EQ(FindKeyword(word, UsKeywordSets[56]), -1);
  EXPECT_EQ(word.FindKeywordPair(UsKeywordSets[20]), -1);
  const ParseString unit(&allocator, "Suite");
  // Mixed case has to be folded to match, and the prepared copy must stay inline as well.
  EXPECT_EQ(FindKeyword(unit, UsKeywordSets[56]), 49);
  EXPECT_EQ(allocator.Allocations(), 0);
}

TEST(UsKeywordSetsTest, LongWordsTheScreeningRefusesAllocateNothing) {
  // Words longer than the inline buffer: their prepared forms would take
  // heap, so a refusal must come before they are built. The screening reads
  // the trimmed, upper-case form: a padded "apt." is still found.
  TestAllocator allocator;
  const ParseString tooLong(&allocator, std::string(80, 'A').c_str());
  const std::string pad(60, ' ');
  // 60 blanks, three letters and 20 dots: 83 characters as given, but only ZZZ is left for the
  // screening to judge.
  const ParseString padded(&allocator, (pad + "ZZZ" + std::string(20, '.')).c_str());
  const ParseString unit(&allocator, (pad + "apt.").c_str());
  // Building the three words takes heap already, so the count is taken after them and only the
  // lookups are measured.
  const auto built = allocator.Allocations();
  EXPECT_EQ(FindKeyword(tooLong, UsKeywordSets[56]), -1);
  EXPECT_EQ(tooLong.FindKeywordPair(UsKeywordSets[20]), -1);
  EXPECT_EQ(FindKeyword(padded, UsKeywordSets[56]), -1);
  EXPECT_EQ(allocator.Allocations(), built);
  // Comes after the count check because a word that passes the screening may allocate for its
  // prepared form. The position is the same 3 that a plain "apt" gives.
  EXPECT_EQ(FindKeyword(unit, UsKeywordSets[56]), 3);
}

}  // namespace
}  // namespace QV
