// The delivery-point scans: keyword phrases, routes, general delivery,
// urbanizations, hyphenated numbers, boxes, private mailboxes, military
// addresses, the rural-route line test and the firm-line swap test.

#include <gtest/gtest.h>

#include <string>

#include "usa/UsDeliveryScans.h"
#include "usa/UsParserFixture.h"
#include "usa/UsWordTests.h"

namespace QV {
namespace {

// Tests the scans that each look for one kind of delivery part in a line. A scan that succeeds
// fills its parts object and generally cuts the matched words out of the line, so that later scans
// see only the rest; a refusal returns false. The tests feed single lines to the front and back
// variants and check the parts, the remaining line and the flag for non-standard wording. The last
// test decides from two lines whether firm and delivery text are exchanged.
class UsDeliveryScansTest : public UsTableTesting::UsParserFixture {
 protected:
  ParseString P(const char* text) { return ParseString(&allocator_, text); }
  ParseString line_{&allocator_};
  // Handed to the scans and not cleared between the calls of a test. The urbanization test uses
  // its own array because it checks the content.
  std::uint8_t found_[2] = {0, 0};
};

TEST_F(UsDeliveryScansTest, KeywordPhrases) {
  const UsKeywordSet& box = UsKeywordSets[UsDeliverySet::kPoBox];
  ParseString phrase(&allocator_), skipped(&allocator_);
  line_.AssignCString("PO BOX 12");
  // The keyword moves into phrase and the line keeps what follows. The period is among the
  // separators, which lets "P.O. BOX" match below as well.
  EXPECT_TRUE(FindLeadingKeywordPhrase(&allocator_, line_, phrase, box, nullptr, " /-.,", " ",
                                       false));
  EXPECT_STREQ(phrase.GetText(), "PO BOX");
  EXPECT_STREQ(line_.GetText(), "12");
  line_.AssignCString("P.O. BOX 5");
  EXPECT_TRUE(FindLeadingKeywordPhrase(&allocator_, line_, phrase, box, nullptr, " /-.,", " ",
                                       false));
  EXPECT_STREQ(line_.GetText(), "5");
  line_.AssignCString("BOX123");
  // The last argument is true here, and the keyword is cut off the digits glued to it.
  EXPECT_TRUE(FindLeadingKeywordPhrase(&allocator_, line_, phrase, box, nullptr, " /-.,", " ",
                                       true));
  EXPECT_STREQ(line_.GetText(), "123");
  const UsKeywordSet& units = UsKeywordSets[UsKeywordSetIndex::kUnitDesignators];
  line_.AssignCString("PO BOX 12");
  // The same line matched above. Passing the box set again as the second set turns the match into
  // a refusal, so that set acts as an exclusion.
  EXPECT_FALSE(FindLeadingKeywordPhrase(&allocator_, line_, phrase, box, &box, " /-.,", " ",
                                        false));
  line_.AssignCString("123 MAIN ST APT B");
  // The number is how many words may stand behind the keyword. B is one such word, so 0 refuses
  // and 1 succeeds with B moved to skipped. The second call reuses the line, so the refusal must
  // leave it intact.
  EXPECT_FALSE(FindTrailingKeywordPhrase(&allocator_, line_, phrase, skipped, 0, units, nullptr,
                                         " /-.,", " ", false));
  EXPECT_TRUE(FindTrailingKeywordPhrase(&allocator_, line_, phrase, skipped, 1, units, nullptr,
                                        " /-.,", " ", false));
  EXPECT_STREQ(phrase.GetText(), "APT");
  EXPECT_STREQ(skipped.GetText(), "B");
  EXPECT_STREQ(line_.GetText(), "123 MAIN ST");
}

TEST_F(UsDeliveryScansTest, Routes) {
  UsRouteParts hc(&allocator_), rr(&allocator_);
  UsLineParts street(&allocator_);
  line_.AssignCString("HC 2 BOX 15");
  EXPECT_TRUE(ScanHighwayContract(&allocator_, line_, hc, found_));
  EXPECT_STREQ(hc[UsRouteParts::kNumber].GetText(), "2");
  EXPECT_STREQ(hc[UsRouteParts::kBoxNumber].GetText(), "15");
  EXPECT_EQ(hc.m_bNonStdDesignator, 0);
  EXPECT_TRUE(line_.IsEmpty());
  // Each accepted route gets new parts, so a value left from an earlier line cannot satisfy a
  // check.
  UsRouteParts star(&allocator_);
  // The box number is found without a BOX word: 3 follows the designator and 15 is taken as the
  // box.
  line_.AssignCString("STAR ROUTE 3 15");
  EXPECT_TRUE(ScanHighwayContract(&allocator_, line_, star, found_));
  EXPECT_STREQ(star[UsRouteParts::kDesignator].GetText(), "STAR ROUTE");
  EXPECT_EQ(star.m_bNonStdDesignator, 1);
  EXPECT_STREQ(star[UsRouteParts::kBoxNumber].GetText(), "15");
  UsRouteParts casa(&allocator_);
  // HC 2 behind other words must not be taken as a highway contract.
  line_.AssignCString("CASA 5 HC 2");
  EXPECT_FALSE(ScanHighwayContract(&allocator_, line_, casa, found_));
  line_.AssignCString("RR 2 BOX 15");
  EXPECT_TRUE(ScanRuralRoute(&allocator_, line_, rr, street, found_));
  EXPECT_STREQ(rr[UsRouteParts::kNumber].GetText(), "2");
  EXPECT_STREQ(rr[UsRouteParts::kBoxNumber].GetText(), "15");
  UsRouteParts r2(&allocator_);
  // The fraction belongs to the box number and is kept with its blank.
  line_.AssignCString("RR 4 BOX 12 1/2");
  EXPECT_TRUE(ScanRuralRoute(&allocator_, line_, r2, street, found_));
  EXPECT_STREQ(r2[UsRouteParts::kBoxNumber].GetText(), "12 1/2");
  UsRouteParts r3(&allocator_);
  // A route needs both numbers: this line has no route number, and the next has MAIN where the box
  // should be.
  line_.AssignCString("RURAL ROUTE BOX 5");
  EXPECT_FALSE(ScanRuralRoute(&allocator_, line_, r3, street, found_));
  line_.AssignCString("RR 2 MAIN");
  EXPECT_FALSE(ScanRuralRoute(&allocator_, line_, r3, street, found_));
}

TEST_F(UsDeliveryScansTest, BoxesAndMailboxes) {
  UsPoBoxParts box(&allocator_);
  UsRouteParts hc(&allocator_), rr(&allocator_);
  line_.AssignCString("PO BOX 12");
  EXPECT_TRUE(ScanPoBoxFront(line_, box, hc, rr, found_));
  EXPECT_STREQ(box[UsPoBoxParts::kNumber].GetText(), "12");
  EXPECT_EQ(box.m_bNonStdDesignator, 0);
  EXPECT_TRUE(line_.IsEmpty());
  box.Reset();
  line_.AssignCString("DRAWER 12");
  EXPECT_TRUE(ScanPoBoxFront(line_, box, hc, rr, found_));
  // DRAWER is accepted as a box but flagged, while PO BOX above leaves the flag at 0.
  EXPECT_EQ(box.m_bNonStdDesignator, 1);
  box.Reset();
  // The zeros in P0 and B0X stand in for the letter O, and the phrase must still match.
  line_.AssignCString("123 MAIN ST P0 B0X 12");
  EXPECT_TRUE(ScanPoBoxBack(line_, box, found_));
  EXPECT_STREQ(box[UsPoBoxParts::kNumber].GetText(), "12");
  EXPECT_STREQ(line_.GetText(), "123 MAIN ST");
  box.Reset();
  // A box word with no number behind it is refused.
  line_.AssignCString("123 MAIN CAMPUS BOX");
  EXPECT_FALSE(ScanPoBoxBack(line_, box, found_));
  // With a rural route already found, a bare BOX belongs to that route. The scan returns true but
  // stores 15 in the route parts and leaves the box parts unfound, so callers cannot take true to
  // mean that box was filled.
  rr.m_bFound = 1;
  box.Reset();
  line_.AssignCString("BOX 15");
  EXPECT_TRUE(ScanPoBoxFront(line_, box, hc, rr, found_));
  EXPECT_STREQ(rr[UsRouteParts::kBoxNumber].GetText(), "15");
  EXPECT_EQ(box.m_bFound, 0);

  UsPmbParts pmb(&allocator_);
  line_.AssignCString("PMB 123");
  EXPECT_TRUE(ScanPmbFront(line_, pmb, found_));
  EXPECT_STREQ(pmb[UsPmbParts::kNumber].GetText(), "123");
  pmb.Reset();
  // One word behind PMB 12 makes the front scan refuse, yet PM BOX 7 below is taken with two words
  // behind it.
  line_.AssignCString("PMB 12 MAIN");
  EXPECT_FALSE(ScanPmbFront(line_, pmb, found_));
  line_.AssignCString("PM BOX 7 X Y");
  EXPECT_TRUE(ScanPmbFront(line_, pmb, found_));
  EXPECT_EQ(pmb.m_bNonStdDesignator, 1);
  pmb.Reset();
  line_.AssignCString("123 MAIN ST PMB 45");
  EXPECT_TRUE(ScanPmbBack(line_, pmb, found_));
  EXPECT_STREQ(pmb[UsPmbParts::kNumber].GetText(), "45");
  EXPECT_STREQ(line_.GetText(), "123 MAIN ST");
  pmb.Reset();
  // Keyword and number are written as one word here and must still end up in separate fields.
  line_.AssignCString("123 MAIN ST PMB45");
  EXPECT_TRUE(ScanPmbBack(line_, pmb, found_));
  EXPECT_STREQ(pmb[UsPmbParts::kDesignator].GetText(), "PMB");
  EXPECT_STREQ(pmb[UsPmbParts::kNumber].GetText(), "45");
  EXPECT_FALSE(ScanPmbBack(line_, pmb, found_));  // already found
}

TEST_F(UsDeliveryScansTest, Military) {
  // A missing box does not refuse the line: CMR 45 alone succeeds with empty box fields and the
  // no-box flag set. The box word is kept as written, so BX stays BX, and the # before 12 is
  // dropped.
  const struct {
    const char* line;
    const char* designator;
    const char* number;
    const char* boxWord;
    const char* boxNumber;
    int noBox;
  } cases[] = {{"PSC 12 BOX 34", "PSC", "12", "BOX", "34", 0},
               {"UNIT 20 BX 41", "UNIT", "20", "BX", "41", 0},
               {"CMR 45 BOX # 12", "CMR", "45", "BOX", "12", 0},
               {"CMR 45", "CMR", "45", "", "", 1},
               {"PSC 1234 BOX 56", "PSC", "1234", "BOX", "56", 0}};
  for (const auto& c : cases) {
    UsMilitaryParts m(&allocator_);
    line_.AssignCString(c.line);
    EXPECT_TRUE(ScanMilitary(line_, m, found_)) << c.line;
    EXPECT_STREQ(m[UsMilitaryParts::kStdDesignator].GetText(), c.designator) << c.line;
    EXPECT_STREQ(m[UsMilitaryParts::kNumber].GetText(), c.number) << c.line;
    EXPECT_STREQ(m[UsMilitaryParts::kBoxDesignator].GetText(), c.boxWord) << c.line;
    EXPECT_STREQ(m[UsMilitaryParts::kBoxNumber].GetText(), c.boxNumber) << c.line;
    EXPECT_EQ(m.m_bNoBox, c.noBox) << c.line;
  }
  UsMilitaryParts m(&allocator_);
  line_.AssignCString("123 MAIN ST");
  EXPECT_FALSE(ScanMilitary(line_, m, found_));
}

TEST_F(UsDeliveryScansTest, GeneralDeliveryAndHyphenatedNumbers) {
  UsGeneralDeliveryParts gd(&allocator_);
  // The shortened wording counts as general delivery but is flagged as non-standard.
  line_.AssignCString("GEN DEL");
  EXPECT_TRUE(ScanGeneralDeliveryFront(line_, gd, found_));
  EXPECT_EQ(gd.m_bNonStdDesignator, 1);
  UsGeneralDeliveryParts gd2(&allocator_);
  line_.AssignCString("MAIN ST GD");
  EXPECT_TRUE(ScanGeneralDeliveryBack(line_, gd2, found_));
  EXPECT_STREQ(line_.GetText(), "MAIN ST");
  UsGeneralDeliveryParts gd3(&allocator_);
  // Behind a unit word such as APT, GD can be read as the unit number, so the back scan must leave
  // it alone.
  line_.AssignCString("APT GD");
  EXPECT_FALSE(ScanGeneralDeliveryBack(line_, gd3, found_));
  UsLineParts street(&allocator_);
  UsUnitParts units(&allocator_);
  // The part behind the hyphen becomes the first unit: 123-4 leaves 123 as the house number and
  // gives unit 4 with the designator #.
  street[UsLineParts::kPrimaryNumber].AssignCString("123-4");
  EXPECT_TRUE(SplitHyphenatedNumber(street, units));
  EXPECT_STREQ(street[UsLineParts::kPrimaryNumber].GetText(), "123");
  EXPECT_STREQ(units.Entry(0, UsUnitParts::kNumber).GetText(), "4");
  EXPECT_STREQ(units.Entry(0, UsUnitParts::kDesignator).GetText(), "#");
  // New unit parts make sure that the refusal comes from the letter in A-4 and not from a unit
  // slot that is already filled.
  UsUnitParts free(&allocator_);
  street[UsLineParts::kPrimaryNumber].AssignCString("A-4");
  EXPECT_FALSE(SplitHyphenatedNumber(street, free));
  UsSpanishFormParts sp(&allocator_);
  line_.AssignCString("12 CALLE");
  EXPECT_FALSE(ScanUrbanizationFront(line_, sp, found_));
}

// The output-word form of the back scan: the text after URB is the name when
// enough of the line stays; a filled output word or too short a rest refuses.
TEST_F(UsDeliveryScansTest, UrbanizationTakenFromTheBackIntoAWord) {
  // For lines starting with CALLE, two words must stay before the name: CALLE 5 is enough, CALLE
  // alone is not. The name keeps its leading URB.
  const struct {
    const char* line;
    const char* preset;  // text already in the output word
    bool taken;
    const char* rest;
    const char* name;
  } cases[] = {
      {"CALLE 1 BLOQUE 2 URB LAS LOMAS", "", true, "CALLE 1 BLOQUE 2", "URB LAS LOMAS"},
      {"CALLE 5 URB LAS LOMAS", "", true, "CALLE 5", "URB LAS LOMAS"},
      // "A 12 ..." needs four words left before the name.
      {"A 12 CALLE URB LAS LOMAS", "", false, "A 12 CALLE URB LAS LOMAS", ""},
      {"A 12 CALLE 5 URB LAS LOMAS", "", true, "A 12 CALLE 5", "URB LAS LOMAS"},
      {"CALLE URB LAS LOMAS", "", false, "CALLE URB LAS LOMAS", ""},
      {"CALLE 1 BLOQUE 2 URB LAS LOMAS", "X", false, "CALLE 1 BLOQUE 2 URB LAS LOMAS", "X"},
      {"", "", false, "", ""},
  };
  for (const auto& c : cases) {
    line_.AssignCString(c.line);
    ParseString name = P(c.preset);
    // Cleared for each case, so the check of found[1] speaks for this call alone.
    std::uint8_t found[2] = {0, 0};
    std::uint8_t de = 0;
    EXPECT_EQ(ExtractUrbanizationBack(line_, name, found, &de), c.taken) << c.line;
    // On a refusal the line and the output word must both be as they were, including the preset X.
    EXPECT_STREQ(line_.GetText(), c.rest) << c.line;
    EXPECT_STREQ(name.GetText(), c.name) << c.line;
    EXPECT_EQ(found[1], c.taken ? 1 : 0) << c.line;
  }
}

TEST_F(UsDeliveryScansTest, RuralRouteLines) {
  UsRouteParts rr(&allocator_);
  // RR at the end without a number is not a route.
  line_.AssignCString("MAIN ST RR");
  EXPECT_FALSE(ScanRuralRouteBox(&allocator_, line_, rr, found_, Handle(), *p_));
  // The route is taken from the end of the line, which leaves the street address in front of it
  // for later scans.
  line_.AssignCString("123 MAIN ST RR 5 BOX 9");
  EXPECT_TRUE(ScanRuralRouteBox(&allocator_, line_, rr, found_, Handle(), *p_));
  EXPECT_STREQ(line_.GetText(), "123 MAIN ST");
  EXPECT_STREQ(rr[UsRouteParts::kNumber].GetText(), "5");
  EXPECT_STREQ(rr[UsRouteParts::kBoxNumber].GetText(), "9");
  EXPECT_EQ(rr.m_bNonStdDesignator, 0);
}

TEST_F(UsDeliveryScansTest, FirmLineSwap) {
  // A swap needs a firm line that reads as an address and a delivery line that does not. Two
  // addresses stay in place, and so does ACME SUITE, where a unit word is enough to keep it, while
  // the ordinal in ACME 5TH is not.
  const struct {
    const char* firm;
    const char* delivery;
    bool swap;
  } cases[] = {{"123 MAIN ST", "ACME CORP", true},  {"PO BOX 12", "ACME CORP", true},
               {"PSC 1234 BOX 5", "ACME CORP", true}, {"123 MAIN ST", "456 OAK AVE", false},
               {"ACME CORP", "PO BOX 12", false},   {"PO BOX 1", "ACME SUITE", false},
               {"PO BOX 1", "ACME 5TH", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(ShouldSwapFirmAndDeliveryLine(&allocator_, P(c.firm), P(c.delivery), Handle()),
              c.swap)
        << c.firm << " / " << c.delivery;
  }
}

}  // namespace
}  // namespace QV
