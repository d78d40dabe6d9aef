// The grade of a certified US result: process status code, mailability
// score and element relevance.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "usa/CassResultWriter.h"
#include "usa/UsParserFixture.h"

namespace QV {
namespace {

// Grades the candidates of a hand-filled processor in three separate steps: the two-character
// status code, the mailability score for a given code, and the string of relevant elements. The
// tests set flags, record type and texts directly, so no table or parser takes part. The three
// helpers call one step each on the current p_, and the score does not depend on an earlier status
// call, because its code is passed in. State stays in the processor between calls, so a test
// clears the flag of one case before it sets that of the next.
class CassProcessStatusTest : public UsTableTesting::UsParserFixture {
 protected:
  void SetUp() override {
    // The base must run first, since C() reaches through the p_ it sets up.
    UsParserFixture::SetUp();
    // An empty carrier route leads to the code I1 and to an all-zero relevance string, so the
    // common case needs a value here.
    C().CarrierRoute.SetCString("C001");
  }
  CassCandidate& C() { return *p_->Candidates[0]; }
  // The code for a status string; `status_` keeps what the step left of it.
  std::string Code(const char* status, std::uint64_t index = 0) {
    // Copies the 20 digits and the terminator, so a status text must be at least 21 bytes long.
    std::memcpy(status_, status, 21);
    char code[3] = {};
    WriteProcessStatus(&allocator_, *p_, index, true, code, status_);
    return code;
  }
  std::uint32_t Score(const char* code) {
    return MailabilityScore(&allocator_, *p_, 0, true, code);
  }
  std::string Relevance(bool domestic = true) {
    // The zero fill guarantees a terminator behind the 20 digits.
    char out[21] = {};
    WriteElementRelevance(&allocator_, *p_, 0, true, out, domestic);
    return out;
  }
  char status_[21] = {};
};

TEST_F(CassProcessStatusTest, FullScopeCodes) {
  // A leftover resolution digit, set so that the check after the call can see it reset.
  p_->ElementStatus.SetDigit1(0, 6);
  EXPECT_EQ(Code("00000000000000000000"), "V4");
  EXPECT_EQ(p_->ElementStatus.GetDigit1(0), 0);  // a V code resets the resolution digits
  // The first two rows share one string and differ just in the two run flags: V2 with both clear,
  // V4 with both set. In the "00406" rows both flags give C4, and the box flag alone gives C2.
  const struct {
    const char* status;
    int poBox, street;
    const char* code;
  } cases[] = {
      {"10100000000000000000", 0, 0, "V2"},
      {"10100000000000000000", 1, 1, "V4"},  // a dual address is no V2
      {"E0000000000000000000", 0, 0, "V3"},
      {"80000000000000000000", 0, 0, "V4"},  // one "8" keeps a V code
      {"88000000000000000000", 0, 0, "C4"},  // the second gives a C code
      {"00406000000000000000", 1, 1, "C4"},
      {"00406000000000000000", 1, 0, "C2"},
      {"00006000000000400000", 0, 0, "C3"},  // first "4" at position 15
      {"00001000000060000000", 0, 0, "C3"},
  };
  for (const auto& c : cases) {
    p_->RunFlags[5] = static_cast<std::uint8_t>(c.poBox);
    p_->RunFlags[6] = static_cast<std::uint8_t>(c.street);
    EXPECT_EQ(Code(c.status), c.code) << c.status;
  }
  // The same string gave C3 in the table above; record type P makes it C4.
  C().RecordType.SetCString("P");
  EXPECT_EQ(Code("00006000000000400000"), "C4");
}

TEST_F(CassProcessStatusTest, IssueCodesAndTheirEffects) {
  C().CarrierRoute.SetCString("");
  // A leftover digit again: the I1 result must reset it as well as overwrite the status string
  // with zeros.
  p_->ElementStatus.SetDigit2(3, 5);
  EXPECT_EQ(Code("11111111111111111111"), "I1");
  EXPECT_STREQ(status_, "00000000000000000000");
  EXPECT_EQ(p_->ElementStatus.GetDigit2(3), 0);
  const struct {
    int flags[4];  // 31, 32, 33, 34
    const char* code;
  } cases[] = {{{0, 0, 0, 1}, "I3"}, {{1, 1, 1, 0}, "I4"}, {{0, 1, 0, 0}, "I2"}};
  // All four flags are written for each row, so nothing carries over. Flag 32 alone means I2, but
  // with 31 and 33 also set the result is I4.
  for (const auto& c : cases) {
    for (int k = 0; k < 4; ++k) C().MatchFlags[31 + k] = static_cast<std::uint8_t>(c.flags[k]);
    EXPECT_EQ(Code("00000000000000000000"), c.code);
  }
  // Later candidates get the first one's issue code whatever the string.
  CassProcessor::Destruct({&allocator_, p_});
  // A second candidate needs a processor built for two results. The old p_ is already destroyed,
  // so no candidate reference from before may be used.
  storage_ = ZBRL::Allocate(&allocator_, sizeof(CassProcessor));
  p_ = CassProcessor::Construct(storage_, &allocator_, 2);
  ASSERT_EQ(p_->Candidates.Count(), 2u);
  // The new processor lost the route given in SetUp. The first candidate gets one again, so that
  // its code comes from flag 32; the second candidate's route stays empty.
  C().CarrierRoute.SetCString("C001");
  C().MatchFlags[32] = 1;
  EXPECT_EQ(Code("00000000000000000000", 1), "I2");
  // Interactive mode keeps the string and marks digit 8 from the candidate.
  p_->InteractiveMode = 1;
  p_->RunFlags[66] = 1;
  p_->Candidates[1]->MatchFlags[19] = 1;
  EXPECT_EQ(Code("11111111111111111111", 1), "I2");
  EXPECT_STREQ(status_, "11111111111111111111");
  EXPECT_EQ(p_->ElementStatus.GetDigit2(8), 13);
  p_->Candidates[1]->MatchFlags[19] = 0;
  // Same string, but the candidate flag is now clear: digit 8 goes back from 13 to 0.
  Code("11111111111111111111", 1);
  EXPECT_EQ(p_->ElementStatus.GetDigit2(8), 0);
}

TEST_F(CassProcessStatusTest, LimitedScopeCodes) {
  p_->LocalityLevelScope = 1;
  // With this flag set the digits can give a V code. Cleared further down, "10101" gives C3
  // instead of V2.
  C().MatchFlags[8] = 1;
  EXPECT_EQ(Code("10101077700000000000"), "V2");  // positions 7 on play no part
  EXPECT_EQ(Code("10101000E00000000000"), "V2");
  EXPECT_EQ(Code("F0F0F000E00000000000"), "V3");
  // Position 1 is "0" here and "3" in the next string; both give the issue code I1.
  EXPECT_EQ(Code("00101000000000000000"), "I1");
  EXPECT_EQ(Code("30301000000000000000"), "I1");
  C().MatchFlags[8] = 0;
  EXPECT_EQ(Code("10101000000000000000"), "C3");
  p_->LocalityLevelScope = 0;
  p_->DeliveryPointLevelScope = 1;
  EXPECT_EQ(Code("10101000000000000000"), "I1");  // position 7 "0" needs position 11
  // Position 11 is now "1", which makes up for the "0" at position 7. In the next string position
  // 7 is "6", and the result drops to C3.
  EXPECT_EQ(Code("10101000001000000000"), "V2");
  EXPECT_EQ(Code("10101060101000000000"), "C3");
}

TEST_F(CassProcessStatusTest, MailabilityScores) {
  C().PrimaryNumber.SetCString("1600");
  C().RecordType.SetCString("S");
  EXPECT_EQ(Score("V4"), 5u);
  // The same V4 is worth 5 in full scope, 3 in street scope and 4 in delivery-point scope. Each
  // scope flag is cleared before the next is set.
  p_->StreetLevelScope = 1;
  EXPECT_EQ(Score("V4"), 3u);
  p_->StreetLevelScope = 0;
  p_->DeliveryPointLevelScope = 1;
  EXPECT_EQ(Score("V4"), 4u);
  p_->DeliveryPointLevelScope = 0;
  p_->LocalityLevelScope = 1;
  EXPECT_EQ(Score("C2"), 1u);
  EXPECT_EQ(Score("I1"), 0u);
  p_->LocalityLevelScope = 0;
  // A unit number brings C3 to 4. Record type P takes it down to 3 although the unit is still
  // there.
  C().UnitNumber1.SetCString("4");
  EXPECT_EQ(Score("C3"), 4u);
  C().RecordType.SetCString("P");
  EXPECT_EQ(Score("C3"), 3u);
  C().RecordType.SetCString("H");
  C().RecordFlags[1] = 1;
  EXPECT_EQ(Score("V3"), 4u);
  // V3 falls from 4 to 3 once the street record has no primary number.
  C().PrimaryNumber.SetCString("");
  C().RecordType.SetCString("S");
  EXPECT_EQ(Score("V3"), 3u);  // no number on a street record
  EXPECT_EQ(Score("XX"), 0u);
  // This footnote pulls V2 down to 1. It is cleared before the next case, where match flag 25
  // lifts I1 from 0 to 1.
  C().DpvFootnote2.SetCString("M3");
  EXPECT_EQ(Score("V2"), 1u);
  C().DpvFootnote2.SetCString("");
  C().MatchFlags[25] = 1;
  EXPECT_EQ(Score("I1"), 1u);
}

TEST_F(CassProcessStatusTest, ElementRelevance) {
  C().Zip.SetCString("20500");
  C().City.SetCString("WASHINGTON");
  C().Parts.WholeStreet.SetCString("PENNSYLVANIA AVE NW");
  C().PrimaryNumber.SetCString("1600");
  C().Firm.SetCString("ACME");
  C().ReferenceName.SetCString("ACME");
  EXPECT_EQ(Relevance(), "10100010100000001000");
  // The non-domestic form differs from the domestic one in position 19 alone.
  EXPECT_EQ(Relevance(false), "10100010100000001010");
  // Record type P switches off positions 7 and 9, and the call also resets the leftover digit 6.
  C().RecordType.SetCString("P");
  p_->ElementStatus.SetDigit2(6, 10);
  EXPECT_EQ(Relevance(), "10100000000000001000");
  EXPECT_EQ(p_->ElementStatus.GetDigit2(6), 0);
  // Without a route nothing is relevant, though ZIP, city and street are still filled.
  C().CarrierRoute.SetCString("");
  EXPECT_EQ(Relevance(), "00000000000000000000");
}

}  // namespace
}  // namespace QV
