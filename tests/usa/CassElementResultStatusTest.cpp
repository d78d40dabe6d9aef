// The US element result status: one digit per position grading the
// candidate's value against the parsed and the standardised input.

#include <gtest/gtest.h>

#include <string>

#include "usa/CassResultWriter.h"
#include "usa/UsParserFixture.h"

namespace QV {
namespace {

using UsTableTesting::Text;

class CassElementResultStatusTest : public UsTableTesting::UsParserFixture {
 protected:
  CassCandidate& C() { return *p_->Candidates[0]; }
  std::string Status(bool validated = true) {
    char digits[21] = {};
    WriteElementResultStatus(&allocator_, *p_, 0, validated, digits);
    return digits;
  }
  // The digit at a 1-based position.
  char At(int position) { return Status()[static_cast<std::size_t>(position - 1)]; }
  void Streets(const char* parsed, const char* standard, const char* result) {
    p_->Parsed.Parts.WholeStreet.SetCString(parsed);
    p_->Standard.Parts.WholeStreet.SetCString(standard);
    C().Parts.WholeStreet.SetCString(result);
  }
};

TEST_F(CassElementResultStatusTest, UnvalidatedIsAllZero) {
  p_->Parsed.Zip.AssignCString("20500");
  C().Zip.SetCString("20500");
  EXPECT_EQ(Status(false), "00000000000000000000");
}

TEST_F(CassElementResultStatusTest, ParseOnlyRunGradesPresenceAndStandardForm) {
  p_->RunDepth = 0;
  p_->Parsed.Zip.AssignCString("20500");
  C().Zip.SetCString("20500");
  p_->Parsed.City.AssignCString("Washington");
  p_->Standard.City.AssignCString("WASHINGTON");
  C().City.SetCString("WASHINGTON");  // the parsed text upper-cased
  Streets("PENN AVE", "PENNSYLVANIA AVE", "PENNSYLVANIA AVE");
  p_->Parsed.State.AssignCString("DC");  // no result value
  EXPECT_EQ(Status(), "10100020000000000000");
}

TEST_F(CassElementResultStatusTest, OneSideEmpty) {
  p_->RunDepth = 1;
  p_->Parsed.UnitType1.AssignCString("APT");
  p_->Parsed.UnitNumber1.AssignCString("4");
  EXPECT_EQ(At(15), '6');  // the result lacks the parsed unit
  p_->Parsed.UnitType1.Clear();
  p_->Parsed.UnitNumber1.Clear();
  C().UnitDesignator1.SetCString("STE");
  C().UnitNumber1.SetCString("9");
  C().MatchFlags[21] = 1;
  EXPECT_EQ(At(15), '8');  // the parse lacked the result unit
  EXPECT_EQ(p_->ElementStatus.GetDigit2(14), 9);

  // A parsed route-box number fills the candidate.
  p_->Parsed.RouteBoxNumber.AssignCString("15");
  EXPECT_EQ(At(10), '1');
  EXPECT_EQ(Text(C().RouteBoxNumber.Get()), "15");
}

TEST_F(CassElementResultStatusTest, StreetGradedAgainstParsedAndStandard) {
  p_->RunDepth = 1;
  const struct {
    const char* result;
    char digit;
  } cases[] = {{"PENN AVE", '3'}, {"PENNSYLVANIA AVE", 'E'}, {"PENN RD", '7'}};
  for (const auto& c : cases) {
    Streets("PENN AVE", "PENNSYLVANIA AVE", c.result);
    EXPECT_EQ(At(7), c.digit) << c.result;
  }
  C().MatchFlags[21] = 1;
  Streets("PENN AVE", "PENNSYLVANIA AVE", "PENN RD");
  EXPECT_EQ(At(7), '7');
  EXPECT_EQ(p_->ElementStatus.GetDigit2(6), 9);
  C().MatchFlags[11] = 1;
  EXPECT_EQ(At(7), 'D');  // a changed street from the alias step

  // A PO-box record with a box number.
  C().RecordType.SetCString("P");
  C().DualBoxNumber.SetCString("12");
  EXPECT_EQ(At(7), '4');
}

TEST_F(CassElementResultStatusTest, BoxAndGeneralDeliveryPositions) {
  p_->RunDepth = 1;
  p_->Parsed.DualBoxDesignator.AssignCString("PO BOX");
  p_->Parsed.DualBoxNumber.AssignCString("12");
  C().DualBoxDesignator.SetCString("PO BOX");
  C().DualBoxNumber.SetCString("12");
  p_->Parsed.GeneralDelivery.AssignCString("GENERAL DELIVERY");
  C().GeneralDelivery.SetCString("GENERAL DELIVERY");
  C().PrimaryNumber.SetCString("7");
  C().RecordType.SetCString("S");
  const std::string status = Status();
  EXPECT_EQ(status[10], '4');  // a box beside a primary number of a street record
  EXPECT_EQ(status[11], '3');  // general delivery graded as itself, not by the box rule
  // With no box on the candidate, the general delivery moves to position 11.
  C().DualBoxDesignator.SetCString("");
  C().DualBoxNumber.SetCString("");
  p_->Parsed.DualBoxDesignator.Clear();
  p_->Parsed.DualBoxNumber.Clear();
  C().PrimaryNumber.SetCString("");
  EXPECT_EQ(Status().substr(10, 2), "30");
}

}  // namespace
}  // namespace QV
