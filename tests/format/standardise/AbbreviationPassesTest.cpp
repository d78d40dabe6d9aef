/*
 * Checks how a French formatter shortens element texts: dictionary short forms first, then
 * initials and removable words, then dropped vowels and a final cut. The first test drives the
 * whole sequence through FitItemsToLength, and the others call single passes and the word lookups
 * beneath them. Passes change the items of a list in place, and the outcome is read back by
 * joining the list or from an item's value. All strings and lists take their memory from the
 * fixture's region.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/standardise/ElementFormatter.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

class AbbreviationPassesTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  // Runs after the test body's locals are destroyed but before region_ is, so anything still in
  // use here was not given back.
  void TearDown() override { EXPECT_FALSE(region_.IsInUse()); }
  TestRegion region_;
};

// Certified French fitting over the lexicon's French words: LOTISSEMENT/LOT
// (first short-form set), PETIT/PT (second set), GÉNÉRAL (removable), JOHN
// (written as an initial).
TEST_F(AbbreviationPassesTest, FitItemsToLengthRunsThePassesInOrder) {
  ElementFormatter f(region_.get(), Country::kFRA);
  const struct {
    std::int32_t kind;
    std::u16string in;
    std::uint64_t max;
    std::u16string out;
  } cases[] = {
      {kElementStreet, u"LOTISSEMENT DES PINS", 15, u"LOT DES PINS"},
      {kElementStreet, u"PETIT CHEMIN", 10, u"PT CHEMIN"},
      {kElementStreet, u"RUE DU GÉNÉRAL LECLERC", 16, u"RUE DU LECLERC"},
      {kElementContact, u"JOHN SMITH", 8, u"J SMITH"},
      {kElementStreet, u"LOTISSEMENT DES PINS", 30, u"LOTISSEMENT DES PINS"},
      // Part texts skip the dictionary, not the vowels and the cut; postal
      // codes skip both.
      {kElementNumber, u"LOTISSEMENT", 5, u"LTSSM"},
      {kElementPostalCode, u"LOTISSEMENT", 5, u"LOTISSEMENT"},
  };
  // LOTISSEMENT DES PINS has 20 characters and LOT DES PINS 12, so limit 15 needs just the first
  // short form. As a number, LOTISSEMENT loses its vowels to give LTSSMNT, still 7 long, and is
  // then cut to LTSSM.
  for (const auto& c : cases) {
    ElementItemList list(region_.get());
    list.AppendValue(U(c.in), c.kind, 0);
    f.FitItemsToLength(list, c.max);
    EXPECT_EQ(Text(list.JoinText()), c.out) << c.max;
  }
}

TEST_F(AbbreviationPassesTest, PassesStopAtTheFirstItemAfterWhichTheListFits) {
  ElementFormatter f(region_.get(), Country::kFRA);
  ElementItemList list(region_.get());
  list.AppendValue(U(u"LOTISSEMENT"), kElementStreet, 0);
  list.AppendValue(U(u"LOTISSEMENT"), kElementStreet, 0);
  list.Item(1).before.Assign(U(u" "));
  // The list is 23 long; shortening the first item gives 3 + 1 + 11 = 15, which fits 16, so the
  // second stays. The result is false here and also below, where the limit is missed, so it does
  // not tell whether the list fits.
  EXPECT_FALSE(f.RunAbbreviationPass(list, 1, 16, false));
  EXPECT_EQ(Text(list.JoinText()), u"LOT LOTISSEMENT");
  EXPECT_FALSE(f.RunAbbreviationPass(list, 1, 0, false));
  EXPECT_EQ(Text(list.JoinText()), u"LOT LOT");  // the before text stays
}

TEST_F(AbbreviationPassesTest, InitialsAndRemovals) {
  ElementFormatter f(region_.get(), Country::kFRA);
  ElementItemList list(region_.get());
  list.AppendValue(U(u"JOHN SMITH"), kElementContact, 0);
  // The marker $MA$N after the J records that the word became an initial; SMITH has no initial and
  // stays.
  EXPECT_TRUE(f.AbbreviateToInitials(list, 0));
  EXPECT_EQ(Text(list.Item(0).value), u"J$MA$N SMITH");
  // With initials made, the removal stops at the first marked word.
  list.Item(0).value.Assign(U(u"J$MA$N  GÉNÉRAL"));
  EXPECT_FALSE(f.RemoveRemovableWords(list, 0, true));
  EXPECT_EQ(Text(list.Item(0).value), u"J$MA$N  GÉNÉRAL");
  // Without, empty words and removable words go.
  EXPECT_TRUE(f.RemoveRemovableWords(list, 0, false));
  EXPECT_EQ(Text(list.Item(0).value), u"J$MA$N ");
}

TEST_F(AbbreviationPassesTest, WholeWords) {
  ElementFormatter f(region_.get(), Country::kFRA);
  UniString t = U(u"A B A AB");
  f.ReplaceWholeWord(t, U(u"A"), U(u"X"));
  EXPECT_EQ(Text(t), u"X B X AB");
  // The X at the start leaves its blank behind, while the inner X takes one blank with it, so no
  // doubled blank appears.
  f.RemoveWholeWord(t, U(u"X"));
  EXPECT_EQ(Text(t), u" B AB");
  UniString e = U(u"");
  f.RemoveWholeWord(e, U(u""));
  EXPECT_EQ(Text(e), u"");
  EXPECT_EQ(Text(f.LookupPassShortForm(U(u"LOTISSEMENT"), 0x1000)), u"LOT");
  // A word missing from the requested set comes back unchanged, not empty; LookupInitial does the
  // same for SMITH.
  EXPECT_EQ(Text(f.LookupPassShortForm(U(u"LOTISSEMENT"), 0x2000)), u"LOTISSEMENT");
  EXPECT_EQ(Text(f.LookupInitial(U(u"JOHN"))), u"J");
  EXPECT_EQ(Text(f.LookupInitial(U(u"SMITH"))), u"SMITH");
}

}  // namespace
}  // namespace QV
