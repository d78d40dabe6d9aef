// Directional words, the house number at the front and the directional and
// suffix scans at the ends of a street line.

#include <gtest/gtest.h>

#include <string>

#include "usa/UsParserFixture.h"
#include "usa/UsParserFlags.h"
#include "usa/UsStreetLineScans.h"

namespace QV {
namespace {

// Drives the directional, house-number and suffix scans one at a time over a shared line, street
// record and pair of found marks. In these cases a scan at the front cuts what it recognises from
// the start of the line and sets the first mark; a scan at the back cuts from the end and sets the
// second. Run folds the outcome into one string, and the stored parts are then read through S.
// Parts already stored influence a later scan, so Fresh empties the record between cases.
class UsStreetLineScansTest : public UsTableTesting::UsParserFixture {
 protected:
  std::string S(std::size_t slot) const { return street_[slot].GetText(); }
  // Runs a scan on `text`; "rest|found" (rest "-" when the scan failed).
  template <class Scan>
  std::string Run(const char* text, Scan scan) {
    line_.AssignCString(text);
    // The line and the marks are reset here but the street record is not; the calling test has to
    // use Fresh when earlier parts must not count.
    found_[0] = found_[1] = 0;
    const bool ok = scan(line_);
    // "MAIN ST|10" means that the scan succeeded, left MAIN ST and set the first mark. After a
    // failure the rest is shown as "-", whatever the line holds.
    return (ok ? std::string(line_.GetText()) : std::string("-")) + "|" +
           std::to_string(found_[0]) + std::to_string(found_[1]);
  }
  bool Number(ParseString& l) {
    return ScanPrimaryNumberFront(&allocator_, l, street_, found_, Handle(), false);
  }
  bool Pre(ParseString& l) { return ScanPreDirectionalFront(&allocator_, l, street_, found_, Handle()); }
  bool Post(ParseString& l) { return ScanPostDirectionalBack(&allocator_, l, street_, found_, Handle()); }
  bool Suffix(ParseString& l) {
    return ScanSuffixBack(&allocator_, l, street_, found_, Handle(), *p_);
  }
  void Fresh() { street_.ClearAll(); }

  UsLineParts street_{&allocator_};
  ParseString line_{&allocator_};
  std::uint8_t found_[2] = {0, 0};
};

TEST_F(UsStreetLineScansTest, DirectionalPositions) {
  ParseString w(&allocator_, "ne");
  // The slots are taken once and used again after each Fresh, so they must refer to the record
  // itself and not to a copy.
  DirectionalSlots pre = DirectionalSlots::Pre(street_);
  EXPECT_TRUE(ParseDirectional(&allocator_, pre, w, Handle()));
  EXPECT_EQ(S(UsLineParts::kPreDirectional), "ne");
  EXPECT_EQ(S(UsLineParts::kStdPreDirectional), "N");
  EXPECT_EQ(S(UsLineParts::kStdPreDirectional2), "E");
  Fresh();
  w.AssignCString("N");
  EXPECT_TRUE(ParseDirectional(&allocator_, pre, w, Handle()));
  w.AssignCString("NE");
  // N already fills the first position. NE would need both, so it is refused, while a single E
  // still fits into the second.
  EXPECT_FALSE(ParseDirectional(&allocator_, pre, w, Handle()));
  w.AssignCString("E");
  EXPECT_TRUE(ParseDirectional(&allocator_, pre, w, Handle()));
  EXPECT_EQ(S(UsLineParts::kStdPreDirectional2), "E");
  Fresh();
  w.AssignCString("E");
  EXPECT_TRUE(ParseDirectional(&allocator_, pre, w, Handle()));
  w.AssignCString("N");
  EXPECT_FALSE(ParseDirectional(&allocator_, pre, w, Handle()));  // nothing after E
  Fresh();
  w.AssignCString("NORTHWEST");
  EXPECT_TRUE(ParseDirectional(&allocator_, pre, w, Handle()));
  // A full word is split into its two standard letters like "ne" above, and this flag is set along
  // with it.
  EXPECT_EQ(street_.m_bPreDirectionalStandardised, 1);
  EXPECT_EQ(S(UsLineParts::kStdPreDirectional), "N");
  EXPECT_EQ(S(UsLineParts::kStdPreDirectional2), "W");
  Fresh();
  w.AssignCString("upward");  // unknown: stored as written, upper-cased standard
  EXPECT_TRUE(ParseDirectional(&allocator_, pre, w, Handle()));
  EXPECT_EQ(S(UsLineParts::kPreDirectional), "upward");
  EXPECT_EQ(S(UsLineParts::kStdPreDirectional), "UPWARD");
}

TEST_F(UsStreetLineScansTest, DirectionalWordBeforeANumber) {
  line_.AssignCString("N 123 MAIN");
  EXPECT_FALSE(ScanDirectionalWord(&allocator_, line_, street_, Handle()));
  // With the same line the scan refuses N before a number until the remark slot holds a text. The
  // line is not refilled in between, so the refused call must leave it whole.
  street_[UsLineParts::kLineRemark].AssignCString("X");
  EXPECT_TRUE(ScanDirectionalWord(&allocator_, line_, street_, Handle()));
  EXPECT_STREQ(line_.GetText(), "123 MAIN");
  EXPECT_EQ(street_.m_bDirectionalWordTaken, 1);
}

TEST_F(UsStreetLineScansTest, HouseNumbers) {
  // Joining depends on what follows. In "123 1/2 MAIN STREET" the fraction belongs to the number,
  // but in "123 1/2" it is left as the rest. "123 45 67TH AVE" becomes "123-45" because 67TH AVE
  // remains as the street, and "N 123 W 456" is packed into one grid number without blanks.
  const struct {
    const char* line;
    const char* result;
    const char* number;
    const char* designator;
  } cases[] = {
      {"1600 PENNSYLVANIA AVE NW", "PENNSYLVANIA AVE NW|10", "1600", ""},
      {"N123 W456 MAIN ST", "MAIN ST|10", "N123W456", ""},
      {"N 123 W 456 MAIN ST", "MAIN ST|10", "N123W456", ""},
      {"123 1/2 MAIN STREET", "MAIN STREET|10", "123 1/2", ""},
      {"123 1/2", "1/2|10", "123", ""},
      {"123 45 67TH AVE", "67TH AVE|10", "123-45", ""},
      {"# 12 MAIN ST", "MAIN ST|10", "12", "#"},
      {"123 - 125 MAIN", "MAIN|10", "123-125", ""},
      {"A B ST", "-|00", "", ""},
      {"MAIN ST", "-|00", "", ""},
  };
  for (const auto& c : cases) {
    Fresh();
    EXPECT_EQ(Run(c.line, [this](ParseString& l) { return Number(l); }), c.result) << c.line;
    EXPECT_EQ(S(UsLineParts::kPrimaryNumber), c.number) << c.line;
    EXPECT_EQ(S(UsLineParts::kPrimaryDesignator), c.designator) << c.line;
  }
  Fresh();
  // NE is attached to the digits, so this one scan fills both the number and the pre-directional.
  EXPECT_EQ(Run("123NE MAIN ST", [this](ParseString& l) { return Number(l); }), "MAIN ST|10");
  EXPECT_EQ(S(UsLineParts::kPrimaryNumber), "123");
  EXPECT_EQ(S(UsLineParts::kPreDirectional), "NE");
  Fresh();
  // Numbers written as words are not read as house numbers.
  EXPECT_EQ(Run("FOUR OAK LN", [this](ParseString& l) { return Number(l); }), "-|00");
}

TEST_F(UsStreetLineScansTest, PreDirectionals) {
  EXPECT_EQ(Run("N MAIN ST", [this](ParseString& l) { return Pre(l); }), "MAIN ST|10");
  EXPECT_EQ(S(UsLineParts::kStdPreDirectional), "N");
  Fresh();
  // The N is taken off even though digits follow it without a blank; the digits stay in the line
  // for the number scan.
  EXPECT_EQ(Run("N123 MAIN ST", [this](ParseString& l) { return Pre(l); }), "123 MAIN ST|10");
  Fresh();
  EXPECT_EQ(Run("MAIN ST", [this](ParseString& l) { return Pre(l); }), "-|00");
}

TEST_F(UsStreetLineScansTest, PostDirectionals) {
  EXPECT_EQ(Run("MAIN ST NE", [this](ParseString& l) { return Post(l); }), "MAIN ST|01");
  EXPECT_EQ(S(UsLineParts::kStdPostDirectional), "N");
  EXPECT_EQ(S(UsLineParts::kStdPostDirectional2), "E");
  Fresh();
  // Two separate words fill the two written slots, whereas NE as one word fills the two standard
  // slots.
  EXPECT_EQ(Run("OAK AVE N E", [this](ParseString& l) { return Post(l); }), "OAK AVE|01");
  EXPECT_EQ(S(UsLineParts::kPostDirectional), "N");
  EXPECT_EQ(S(UsLineParts::kPostDirectional2), "E");
  Fresh();
  // A compass word attached to the end of the name is cut off as well.
  EXPECT_EQ(Run("MAINWEST", [this](ParseString& l) { return Post(l); }), "MAIN|01");
  EXPECT_EQ(S(UsLineParts::kPostDirectional), "WEST");
}

TEST_F(UsStreetLineScansTest, Suffixes) {
  EXPECT_EQ(Run("OAK AVE", [this](ParseString& l) { return Suffix(l); }), "OAK|01");
  EXPECT_EQ(S(UsLineParts::kStdSuffix), "AVE");
  EXPECT_EQ(S(UsLineParts::kStdSuffixLong), "AVENUE");
  EXPECT_EQ(street_.m_bSuffixIsStandard, 0);
  Fresh();
  // Cutting the lone word STREET would leave no name, so the scan fails.
  EXPECT_EQ(Run("STREET", [this](ParseString& l) { return Suffix(l); }), "-|00");
  // This flag lives in the processor, which Fresh does not reset, so it may have been set by the
  // run before.
  EXPECT_EQ(p_->RunFlags[UsParserFlag::kWordStandardisation], 1);
  Fresh();
  EXPECT_EQ(Run("BROADWAY", [this](ParseString& l) { return Suffix(l); }), "-|00");
  Fresh();
  // ST is cut from the end of one word, leaving the ordinal 5TH, and a flag records that no blank
  // stood before it.
  EXPECT_EQ(Run("5THST", [this](ParseString& l) { return Suffix(l); }), "5TH|01");
  EXPECT_EQ(street_.m_bNoBlankBeforeSuffix, 1);
  Fresh();
  // Here ST is the ending of the ordinal itself and must not be taken for a suffix.
  EXPECT_EQ(Run("21ST", [this](ParseString& l) { return Suffix(l); }), "-|00");
  Fresh();
  EXPECT_EQ(Run("OAKSTREET", [this](ParseString& l) { return Suffix(l); }), "OAK|01");
  EXPECT_EQ(S(UsLineParts::kStdSuffix), "ST");
}

}  // namespace
}  // namespace QV
