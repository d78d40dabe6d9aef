// Puerto Rico house-number and street-word forms.

#include <gtest/gtest.h>

#include "usa/UsParserFixture.h"
#include "usa/UsSpanishFormScans.h"

namespace QV {
namespace {

using P = UsSpanishFormParts;

// Runs the front, back and whole-form scans on one working line and checks both the parts they
// store and the text they leave. The number scans write to a street record or to a Spanish record,
// whichever pointer is not null. The records keep their contents between calls, so a test clears
// the Spanish one before filling it again.
class UsSpanishFormScansTest : public UsTableTesting::UsParserFixture {
 protected:
  UsSpanishFormParts sp_{&allocator_};
  UsUnitParts units_{&allocator_};
  UsLineParts street_{&allocator_};
  ParseString line_{&allocator_};
  std::uint8_t found_[2] = {0, 0};
};

TEST_F(UsSpanishFormScansTest, FrontNumbers) {
  line_.AssignCString("BLQ 5 CASA 12");
  EXPECT_TRUE(ScanSpanishNumberFront(&allocator_, line_, nullptr, &sp_, 1, found_));
  // The block number 5 and the house number 12 are joined by a hyphen, and the first word, BLQ, is
  // kept as the designator.
  EXPECT_STREQ(sp_[P::kNumber].GetText(), "5-12");
  EXPECT_STREQ(sp_[P::kNumberDesignator].GetText(), "BLQ");
  EXPECT_EQ(sp_.m_abFlags[P::kBlockForm], 1);
  EXPECT_EQ(sp_.m_abFlags[P::kCasaForm], 1);
  sp_.ClearAll();
  line_.AssignCString("CASA 12");
  EXPECT_TRUE(ScanSpanishNumberFront(&allocator_, line_, nullptr, &sp_, 1, found_));
  EXPECT_STREQ(sp_[P::kNumber].GetText(), "12");
  // CASA alone yields its number but is not stored as a designator, unlike BLQ and NUM.
  EXPECT_STREQ(sp_[P::kNumberDesignator].GetText(), "");
  line_.AssignCString("NUM 7 CALLE LUNA");
  EXPECT_TRUE(ScanSpanishNumberFront(&allocator_, line_, &street_, nullptr, 1, found_));
  EXPECT_STREQ(street_[UsLineParts::kPrimaryNumber].GetText(), "7");
  EXPECT_STREQ(street_[UsLineParts::kPrimaryDesignator].GetText(), "NUM");
  // The designator and number are cut off and the street text stays in the line for the next scan.
  EXPECT_STREQ(line_.GetText(), "CALLE LUNA");
  EXPECT_EQ(street_.m_bLineConsumed, 1);
}

TEST_F(UsSpanishFormScansTest, BackNumbers) {
  line_.AssignCString("CALLE SOL BLQ 5 #4");
  EXPECT_TRUE(ScanSpanishNumberBack(&allocator_, line_, nullptr, &sp_, nullptr, units_, 1, found_));
  EXPECT_STREQ(sp_[P::kNumber].GetText(), "5-0");
  sp_.ClearAll();
  // Here a unit split off earlier supplies the second half: block 5 and unit "# 12" give "5-12".
  // The unit must end up empty, or the 12 would be held twice.
  units_.Entry(0, UsUnitParts::kDesignator).AssignCString("#");
  units_.Entry(0, UsUnitParts::kNumber).AssignCString("12");
  line_.AssignCString("CALLE SOL BLQ 5");
  EXPECT_TRUE(ScanSpanishNumberBack(&allocator_, line_, nullptr, &sp_, nullptr, units_, 1, found_));
  EXPECT_STREQ(sp_[P::kNumber].GetText(), "5-12");
  EXPECT_TRUE(units_.IsEmpty());
}

TEST_F(UsSpanishFormScansTest, WholeForms) {
  line_.AssignCString("CALLE LUNA 5");
  EXPECT_TRUE(ScanSpanishForm(&allocator_, line_, sp_, units_, found_, Handle()));
  EXPECT_STREQ(sp_[P::kStreetWord].GetText(), "CALLE");
  EXPECT_STREQ(sp_[P::kStreetName].GetText(), "LUNA");
  EXPECT_STREQ(sp_[P::kNumber].GetText(), "5");
  // The 5 was read from the end of the line, after the name, and this flag records that.
  EXPECT_EQ(sp_.m_abFlags[P::kNumberFromBack], 1);
  EXPECT_TRUE(line_.IsEmpty());
  sp_.ClearAll();
  line_.AssignCString("C/ SOL 3");
  EXPECT_TRUE(ScanSpanishForm(&allocator_, line_, sp_, units_, found_, Handle()));
  EXPECT_STREQ(sp_[P::kStreetWord].GetText(), "C/");
  // The written word keeps its short form while the standard slot gets the full one.
  EXPECT_STREQ(sp_[P::kStdStreetWord].GetText(), "CALLE");
  EXPECT_STREQ(sp_[P::kStreetName].GetText(), "SOL");
  EXPECT_STREQ(sp_[P::kNumber].GetText(), "3");
  sp_.ClearAll();
  line_.AssignCString("CALLE 10 #4");
  EXPECT_TRUE(ScanSpanishForm(&allocator_, line_, sp_, units_, found_, Handle()));
  EXPECT_EQ(sp_.m_abFlags[P::kStreetWordNumber], 1);
  // A number straight after the street word is the name of the street, so "10 #4" goes there whole
  // and no house number is left over. In "CALLE LUNA 5" a name stands between, and the 5 is the
  // number.
  EXPECT_STREQ(sp_[P::kStreetName].GetText(), "10 #4");
  EXPECT_STREQ(sp_[P::kNumber].GetText(), "");
  sp_.ClearAll();
  line_.AssignCString("123 MAIN ST");
  EXPECT_FALSE(ScanSpanishForm(&allocator_, line_, sp_, units_, found_, Handle()));
}

}  // namespace
}  // namespace QV
