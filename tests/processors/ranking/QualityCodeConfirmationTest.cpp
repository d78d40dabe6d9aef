// The organisation rule of the confirmation and the sub-building text
// check.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

// Both checks return an answer and also write resolution codes into the state they are given, so
// the tests verify the two effects separately.
class QualityCodeConfirmationTest : public ReferenceRecordFixture {};

TEST_F(QualityCodeConfirmationTest, OrganisationMatchBesideAPostalCode) {
  struct Case {
    std::int32_t country;
    std::int32_t tail, streetQuality;
    std::uint8_t special;
    std::int32_t orgKind, orgQuality, orgRematched;
    std::int32_t postalKind, postalQuality;
    bool expected;
    std::int32_t digits;  // of the organisation and the postal code
  };
  // The answer and the digits do not always go together. A special state with postal kind 4 is
  // confirmed but gets no digit, while the first Japanese row writes 6 on both elements and still
  // answers false. Setting the mark to 2 turns that answer to true with the same digits.
  const Case cases[] = {
      {Country::kDEU, 16, 7, 0, 4, 7, 0, 3, 7, true, 6},
      {Country::kDEU, 15, 7, 0, 4, 7, 0, 3, 7, false, 0},   // tail code not 16
      {Country::kDEU, 16, 13, 0, 4, 7, 0, 3, 7, false, 0},  // exact street
      {Country::kDEU, 16, 7, 0, 4, 7, 0, 4, 7, false, 0},   // postal kind not 3
      {Country::kDEU, 16, 7, 1, 3, 7, 0, 5, 7, true, 6},    // special, postal kind above 4
      {Country::kDEU, 16, 7, 1, 3, 7, 0, 4, 7, true, 0},
      {Country::kJPN, 16, 7, 1, 3, 7, 0, 6, 13, false, 6},  // needs the variant mark
      {Country::kJPN, 16, 7, 1, 3, 7, 2, 6, 13, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " " << c.tail << " " << int(c.special) << " "
                                    << c.postalKind << " " << c.orgRematched);
    auto p = Probe(c.country);
    MatchState& s = p->m_matchState;
    s.m_rows.AppendNew();
    // The tail code, the special flag and the variant mark are stored in fields with other names:
    // the rule state, the second tail byte and the organization's count value.
    s.m_i32RuleState = c.tail;
    s.m_bTail2 = c.special;
    p->Match(0, kTermStreet).m_i32Quality = c.streetQuality;
    ElementMatch& org = p->Match(0, kTermOrganization);
    org.m_i32Kind = c.orgKind;
    org.m_i32Quality = c.orgQuality;
    org.m_i32CountValue = c.orgRematched;
    s.m_emPostalCode.m_i32Kind = c.postalKind;
    s.m_emPostalCode.m_i32Quality = c.postalQuality;
    EXPECT_EQ(p->ConfirmOrganizationMatch(s), c.expected);
    // The organization and the postal code are expected to carry the same digit, whether it is 6
    // or 0.
    EXPECT_EQ(org.m_i32ResolutionCode, c.digits);
    EXPECT_EQ(s.m_emPostalCode.m_i32ResolutionCode, c.digits);
  }
}

TEST_F(QualityCodeConfirmationTest, SubBuildingTextThatDiffersFromTheInput) {
  struct Case {
    std::int32_t country;
    const char* reference;
    const char* input;
    std::int32_t quality;
    std::uint8_t option;
    bool expected;
  };
  // The first row is the one that passes, and the last three repeat its texts with one condition
  // changed: quality 6, option 0x40 or France. "FLAT 3/1" and "FLAT 3.1" do differ from "FLAT 4",
  // yet the slash or dot in the reference keeps them from being reported.
  const Case cases[] = {
      {Country::kDEU, "APARTMENT 3", "FLAT 3", 7, 0, true},
      {Country::kDEU, "FLAT 3", "FLAT 3", 7, 0, false},
      {Country::kDEU, "FLAT 3/1", "FLAT 4", 7, 0, false},  // a slash never gives digit 3
      {Country::kDEU, "FLAT 3.1", "FLAT 4", 7, 0, false},
      {Country::kDEU, "APARTMENT 3", "FLAT 3", 6, 0, false},
      {Country::kDEU, "APARTMENT 3", "FLAT 3", 7, 0x40, false},
      {Country::kFRA, "APARTMENT 3", "FLAT 3", 7, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    auto p = Probe(c.country);
    p->m_bSubBuildingCheckOption = c.option;
    MatchState& s = p->m_matchState;
    s.m_rows.AppendNew();
    ElementMatch& sub = p->Match(0, kTermSubBuilding);
    sub.m_usText = Text(c.reference);
    sub.m_i32Quality = c.quality;
    // The match holds a pointer to the term that the probe has added, so the probe has to live as
    // long as the match is used.
    sub.m_pInputTerm = &p->AddInput(kTermSubBuilding, c.input);
    EXPECT_EQ(p->CheckSubBuildingText(s, sub), c.expected);
    // The code 3 is written only together with a true answer. Otherwise the match keeps its 0.
    EXPECT_EQ(sub.m_i32ResolutionCode, c.expected ? 3 : 0);
  }
  // Without an input term, or with a sub-building result coded, nothing.
  auto p = Probe(Country::kDEU);
  p->m_matchState.m_rows.AppendNew();
  ElementMatch& sub = p->Match(0, kTermSubBuilding);
  sub.m_usText = Text("APARTMENT 3");
  sub.m_i32Quality = 7;
  // The texts and quality are those of the passing case, but no input term is linked yet, so there
  // is nothing to compare the reference text with.
  EXPECT_FALSE(p->CheckSubBuildingText(p->m_matchState, sub));
  sub.m_pInputTerm = &p->AddInput(kTermSubBuilding, "FLAT 3");
  // The input term is now linked, which would repeat the passing case. Quality 7 in result 6 is
  // the one thing that stops the check.
  p->m_matchState.m_aResults[6].m_i32Quality = 7;
  EXPECT_FALSE(p->CheckSubBuildingText(p->m_matchState, sub));
}

}  // namespace
}  // namespace QV
