// Line and word tests of the US line parser, the residue rule, the
// post-office-box keyword set and the digit-boundary split.

#include <gtest/gtest.h>

#include <cstring>

#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsLineTests.h"
#include "usa/UsParserFixture.h"
#include "usa/UsWordTests.h"

namespace QV {
namespace {

using UsTableTesting::Text;

// Checks the yes-or-no tests that the line parser asks of a word or a whole line, together with
// the keyword search, the digit-boundary split and the filling of the residue lines. The fixture
// supplies a processor and a lookup context over the built-in tables, and the lambdas capture
// whichever of the two a test needs. Accepted inputs stand beside near misses that have to fail,
// so a rule made looser or stricter shows up at once.
class UsLineTestsTest : public UsTableTesting::UsParserFixture {
 protected:
  template <class Test>
  bool On(const char* text, Test test) {
    // The line tests take a ByteString by non-const reference, which a temporary could not bind
    // to. A new line for each call also keeps one test's changes away from the next.
    ByteString line(&allocator_, text);
    return test(line);
  }
};

TEST_F(UsLineTestsTest, PoBoxSetScreensItsWords) {
  // The loop below has no count to go by: the first entry of length 0 ends the list.
  const UsKeywordSet& set = UsKeywordSets[UsKeywordSetIndex::kPoBoxWords];
  // The screening agrees with the list: every word is found at its place.
  for (std::int32_t k = 0; UsKeywordSetEntry(set, k).GetLength() > 0; ++k) {
    const ParseString& key = UsKeywordSetEntry(set, k);
    // strchr also finds the terminating null, so an empty key would pass this check; the loop
    // condition keeps such keys out.
    ASSERT_NE(std::strchr(set.firstLetters, key.CharAt(0)), nullptr) << key.GetText();
    // A keyword of one letter has no second character to screen.
    if (key.GetLength() > 1) {
      ASSERT_NE(std::strchr(set.secondLetters, key.CharAt(1)), nullptr) << key.GetText();
    }
    // The search must return the word's own index, so a duplicate, or an earlier entry that also
    // matches this word, fails here.
    EXPECT_EQ(FindKeyword(key, set), k) << key.GetText();
  }
  // The string is pinned exactly: a keyword with a new first letter needs that letter added here
  // and in the set.
  EXPECT_STREQ(set.firstLetters, "ABCDFLP");
  EXPECT_EQ(FindKeyword(ParseString(&allocator_, "P.O.BOX"), set), 25);  // "P O BOX"
  EXPECT_EQ(FindKeyword(ParseString(&allocator_, "PO BOX"), set), 3);
  EXPECT_EQ(FindKeyword(ParseString(&allocator_, "BOXES"), set), -1);
}

TEST_F(UsLineTestsTest, ResidueLinesFillInOrderThenJoinTheSixth) {
  UsResidueLines& r = p_->Parsed.Residue;
  // Seven texts go into six lines. " B " is stored without its blanks, and "G " finds no empty
  // line, so it joins the sixth as "F G".
  for (const char* text : {"A", " B ", "C", "D", "E", "F", "G "}) p_->AddExtraLine(Bs(text));
  EXPECT_EQ(Residue(r), "A|B|C|D|E|F G");
  r.Lines[2].Clear();
  // The cleared third line is the first empty one, so it takes the text before anything more is
  // joined to the sixth.
  r.Add(Bs("H"));
  EXPECT_EQ(Text(r.Lines[2]), "H");
  // An empty text must leave the full sixth line alone, without even a joining blank.
  r.AddIfNotEmpty(nullptr, Bs(""));
  EXPECT_EQ(Text(r.Lines[5]), "F G");
}

TEST_F(UsLineTestsTest, SplitAtDigitBoundary) {
  // A text with one change between digits and letters is split there. The hyphen in "12-34B" stays
  // with the digits around it, while the last one in "12-" becomes the rest. "AB12C" changes twice
  // and is refused.
  const struct {
    const char* source;
    bool ok;
    const char* lead;
    const char* rest;
  } cases[] = {{"123A", true, "123", "A"}, {"12-34B", true, "12-34", "B"},
               {"12-", true, "12", "-"},   {"A123", true, "A", "123"},
               {"AB12C", false, "", ""},   {"BOX12", true, "BOX", "12"},
               {"", false, "", ""}};
  for (const auto& c : cases) {
    // The targets start as "x" and "y" so that the failing rows prove both are emptied, not just
    // left as they were.
    ParseString source(&allocator_, c.source), lead(&allocator_, "x"), rest(&allocator_, "y");
    EXPECT_EQ(lead.SplitAtDigitBoundary(&rest, source), c.ok) << c.source;
    EXPECT_STREQ(lead.GetText(), c.lead) << c.source;
    EXPECT_STREQ(rest.GetText(), c.rest) << c.source;
  }
}

TEST_F(UsLineTestsTest, WordTests) {
  ParseString w(&allocator_);
  // The ordinal column is passed as the second argument: "3RD" counts as a number with it and is
  // refused without it. Points alone, as in "..", also pass, but a leading "#" does not.
  const struct {
    const char* word;
    bool ordinal;
    bool number;
  } numbers[] = {{"3RD", false, false}, {"3RD", true, true}, {"12-B", false, true},
                 {"2ND-5", false, false}, {"..", false, true}, {"12", false, true},
                 {"APT", false, false}, {"#4", false, false}, {"4B", false, true}};
  for (const auto& c : numbers) {
    w.AssignCString(c.word);
    EXPECT_EQ(IsDesignatorNumber(w, c.ordinal), c.number) << c.word;
  }
  for (const char* word : {"NORTHWEST", "n", "SE", "SOUTHERN"}) {
    EXPECT_TRUE(IsCompassWord(ParseString(&allocator_, word))) << word;
  }
  EXPECT_FALSE(IsCompassWord(ParseString(&allocator_, "NORTE")));
  EXPECT_TRUE(IsWingBasementOrStorageUnit(Bs("STORAGE UNIT 12")));
  // The words must open the text: a number may follow STORAGE UNIT, but MY in front rules it out.
  EXPECT_FALSE(IsWingBasementOrStorageUnit(Bs("MY STORAGE UNIT")));
  EXPECT_FALSE(IsWingBasementOrStorageUnit(Bs("E WING BASEMENT 2")));
  EXPECT_TRUE(IsWingBasementOrStorageUnit(Bs("N WING BASEMENT")));
}

TEST_F(UsLineTestsTest, SimpleLineTests) {
  EXPECT_TRUE(IsTestLine(Bs("TEST")));
  EXPECT_TRUE(IsTestLine(Bs("TIMEDDELIVERY")));
  // The whole word is compared, so a longer word that begins with TEST does not count.
  EXPECT_FALSE(IsTestLine(Bs("TESTING")));
  for (const char* usa : {"U.S.A.", "United States of America", "UNITED STATE", "us",
                          "Puerto Rico"}) {
    EXPECT_TRUE(On(usa, [](ByteString& l) { return IsUsaCountryName(l); })) << usa;
  }
  EXPECT_FALSE(On("CANADA", [](ByteString& l) { return IsUsaCountryName(l); }));
  EXPECT_TRUE(On(" 12345-6789 ", [](ByteString& l) { return IsZipLikeText(l); }));
  // Blanks around a ZIP code are tolerated above, but two digits are too few, and the letter in
  // "1234A" also rules it out.
  EXPECT_FALSE(On("12", [](ByteString& l) { return IsZipLikeText(l); }));
  EXPECT_FALSE(On("1234A", [](ByteString& l) { return IsZipLikeText(l); }));
  EXPECT_TRUE(IsUrbanizationText(Bs("urb las lomas")));
  EXPECT_TRUE(IsUrbanizationText(Bs("URBANISATION X")));
  // The word has to come first in the text, in either case of letters.
  EXPECT_FALSE(IsUrbanizationText(Bs("1 URB")));
  EXPECT_FALSE(IsUrbanizationText(Bs("")));
}

TEST_F(UsLineTestsTest, StateNames) {
  EXPECT_TRUE(context_.IsStateName(Bs(" IL ")));
  EXPECT_TRUE(context_.IsStateName(Bs("Illinois")));
  EXPECT_FALSE(context_.IsStateName(Bs("SPRINGFIELD")));
  EXPECT_FALSE(context_.IsStateName(Bs("1IL")));
  // The full name and the abbreviation are held to be the same state, so the comparison goes
  // beyond the spelling.
  EXPECT_TRUE(context_.IsSameState(Bs("ILLINOIS"), Bs("IL")));
  EXPECT_TRUE(context_.IsSameState(Bs("NEW YORK"), Bs("NY")));
  EXPECT_FALSE(context_.IsSameState(Bs("TEXAS"), Bs("IL")));
}

TEST_F(UsLineTestsTest, ShapeTestsOfWholeLines) {
  auto street = [this](ByteString& l) { return IsStreetLikeLine(context_, l); };
  auto box = [this](ByteString& l) { return IsBoxLine(context_, l); };
  auto delivery = [this](ByteString& l) { return IsDeliveryLine(context_, l); };
  auto unit = [this](ByteString& l) { return IsUnitLine(context_, l); };
  auto firm = [this](ByteString& l) { return IsFirmWordLine(context_, l); };
  auto center = [this](ByteString& l) { return IsCenterWordLine(context_, l); };
  auto floor = [this](ByteString& l) { return IsFloorNumberText(context_, l); };
  // In each row the delivery column is true exactly when street or box is true. Unit is
  // independent of them: "123 N MAIN ST APT 4" is both a street line and a unit line.
  const struct {
    const char* line;
    bool street, box, delivery, unit;
  } cases[] = {
      {"1600 Pennsylvania Ave NW", true, false, true, false},
      {"123 N MAIN ST APT 4", true, false, true, true},  // APT before the end
      {"123 MAIN ST.", true, false, true, false},
      {"USS ENTERPRISE", true, false, true, false},
      {"OLD HWY12", true, false, true, false},
      {"PO BOX 12", false, true, true, false},
      {"BOX 12", false, true, true, false},
      {"PSC 1234 BOX 56", false, true, true, false},
      {"RR 2 BOX 15", false, true, true, false},
      {"APT 4", false, false, false, true},
      {"4", false, false, false, true},
      {"12FLOOR", false, false, false, true},
      {"3FL", false, false, false, true},
      {"SUNSET TRAILER PARK", true, false, true, false},  // PARK is a street type
      {"SPRINGFIELD", false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(On(c.line, street), c.street) << c.line;
    EXPECT_EQ(On(c.line, box), c.box) << c.line;
    EXPECT_EQ(On(c.line, delivery), c.delivery) << c.line;
    EXPECT_EQ(On(c.line, unit), c.unit) << c.line;
  }
  EXPECT_TRUE(On("ACME WIDGET LLP", firm));
  EXPECT_TRUE(On("ACME WIDGET COMPANY", firm));  // three words, no street type
  EXPECT_FALSE(On("ACME WIDGETS", firm));
  EXPECT_FALSE(On("123 MAIN ST", firm));
  EXPECT_TRUE(On("RIVERSIDE PLAZA", center));
  // PLAZA after a name makes a center line, but after a house number it does not.
  EXPECT_FALSE(On("123 PLAZA", center));
  EXPECT_TRUE(On("3FL", floor));
  EXPECT_TRUE(On("12-FLOOR", floor));
  // Digits may run into the floor word directly or over a hyphen, as in "3FL" and "12-FLOOR"; this
  // ordinal with a separate word is refused.
  EXPECT_FALSE(On("3RD FLOOR", floor));
}

TEST_F(UsLineTestsTest, AttentionAndDepartmentLines) {
  auto attention = [this](ByteString& l) { return IsAttentionText(l, *p_); };
  EXPECT_TRUE(On("attn: John Smith", attention));
  // The keyword alone is not enough; a text has to follow it.
  EXPECT_FALSE(On("ATTN:", attention));
  EXPECT_TRUE(On("C/O MARY JONES", attention));
  EXPECT_FALSE(On("CO MARY JONES", attention));  // no second line
  // CO without the slash counts once the second delivery line holds a text, whereas "C/O" passed
  // without one. The text stays in the processor for the checks below, so their order matters.
  p_->Input.DeliveryLine2.AssignCString("SUITE 4");
  EXPECT_TRUE(On("CO MARY JONES", attention));
  EXPECT_FALSE(On("CO 12 JONES4", attention));  // letters and digits
  auto department = [this](ByteString& l) { return IsDepartmentLine(context_, l); };
  EXPECT_TRUE(On("Sales Dept", department));
  // The department word alone names no department.
  EXPECT_FALSE(On("DEPT", department));
  EXPECT_FALSE(On("4 DEPARTMENT ST", department));
}

}  // namespace
}  // namespace QV
