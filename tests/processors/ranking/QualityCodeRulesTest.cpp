// The ordered confirmation rules of a single best candidate and the
// status-digit rule set of the country confirmation.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

class RulesProbe : public RecordProbe {
 public:
  using RecordProbe::RecordProbe;
  using CountryProcessor::ConfirmQualityCodes;
  using CountryProcessor::ConfirmStatusDigits;
  using CountryProcessor::m_i32ExactEnoughOption;
  using CountryProcessor::m_ui16OutcomeOptions;
  using CountryProcessor::m_ui64AlternativePostalItems;

  bool Confirm(std::int32_t firstPass = 1) {
    return ConfirmQualityCodes(m_matchState, context, extra, firstPass);
  }
  CandidateReference context{m_pAllocator};
  CandidateAttributes extra{m_pAllocator};
};

class QualityCodeRulesTest : public ReferenceRecordFixture {
 protected:
  std::unique_ptr<RulesProbe> Rules(std::int32_t country = Country::kDEU) {
    AddParseCandidates(1);
    auto p = std::make_unique<RulesProbe>(Arguments(country, kProcessBatch));
    p->m_matchState.Reset();
    return p;
  }
  static void Set(ElementMatch& m, std::int32_t kind, std::int32_t quality, std::int32_t score) {
    m.m_i32Kind = kind;
    m.m_i32Quality = quality;
    m.m_i32Score = score;
  }
};

// A postal code of 780,000 and a street of 890,000, both matched, with a
// weak organization: both confirmed (7), the organization left alone; at
// 800,000 the postal code passes the rule by.
TEST_F(QualityCodeRulesTest, PostalCodeAndStreetConfirmedTogether) {
  for (const std::int32_t postal : {780000, 800000}) {
    SCOPED_TRACE(postal);
    auto p = Rules();
    Set(p->m_matchState.m_emPostalCode, 4, 7, postal);
    Set(p->Match(0, kTermStreet), 4, 7, 890000);
    Set(p->Match(0, kTermOrganization), 2, 5, 100000);
    p->Confirm();
    const bool confirmed = postal == 780000;
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32ResolutionCode, confirmed ? 7 : 0);
    EXPECT_EQ(p->Match(0, kTermStreet).m_i32ResolutionCode, confirmed ? 7 : 0);
    EXPECT_EQ(p->Match(0, kTermOrganization).m_i32ResolutionCode, 0);
  }
}

// The street bonus (50,000 below 950,000, first pass only) is taken once:
// its flag is cleared.
TEST_F(QualityCodeRulesTest, StreetBonusAppliesOnce) {
  auto p = Rules();
  ElementMatch& street = p->Match(0, kTermStreet);
  Set(street, 4, 7, 900000);
  street.m_abTrail[2] = 1;
  p->Confirm(0);
  EXPECT_EQ(street.m_i32Score, 900000);  // not on a later pass
  p->Confirm(1);
  EXPECT_EQ(street.m_i32Score, 950000);
  EXPECT_EQ(street.m_abTrail[2], 0);
  p->Confirm(1);
  EXPECT_EQ(street.m_i32Score, 950000);
}

// With the options' "exact enough" value 1 the walk answers false where it
// reaches that rule; otherwise the last rule decides (below the accept
// score: true).
TEST_F(QualityCodeRulesTest, ExactEnoughOptionEndsTheWalk) {
  for (const std::int32_t option : {1, 0}) {
    SCOPED_TRACE(option);
    auto p = Rules();
    p->m_i32ExactEnoughOption = option;
    p->m_matchState.m_emPostalCode.m_i32Kind = 1;  // passes the postal-free rule by
    EXPECT_EQ(p->Confirm(), option == 0);
  }
}

// An organization linked outside its own input row beside a postal code
// of kind 3 is confirmed when the input has an organization.
TEST_F(QualityCodeRulesTest, OrganizationOfTheInputConfirmed) {
  for (const bool inputOrganization : {false, true}) {
    SCOPED_TRACE(inputOrganization);
    if (inputOrganization) inputRecord.AddOrganizationEntry(0x1, 0);
    auto p = Rules();
    Set(p->m_matchState.m_emPostalCode, 3, 6, 300000);
    ElementMatch& org = p->Match(0, kTermOrganization);
    Set(org, 4, 7, 800000);
    org.m_i64InputTermRow = 0;
    p->Confirm();
    EXPECT_EQ(org.m_i32ResolutionCode, inputOrganization ? 7 : 0);
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32ResolutionCode, inputOrganization ? 7 : 0);
  }
}

// The status-digit rule set: only with street input, outcome option 0x4
// and the state flags 0x04, 0x20 and 0x40; an exact locality confirms the
// postal code and a street with text.
TEST_F(QualityCodeRulesTest, StatusDigitsOfAnExactLocality) {
  for (const std::int32_t flags : {0x64, 0x60}) {
    SCOPED_TRACE(flags);
    auto p = Rules();
    p->AddInput(kTermStreet, "HAUPTSTRASSE");
    p->m_ui16OutcomeOptions = 0x4;
    p->m_matchState.m_i32OutcomeFlags = flags;
    Set(p->Match(0, kTermLocality), 6, 13, 1000000);
    Set(p->m_matchState.m_emPostalCode, 4, 7, 800000);
    ElementMatch& street = p->Match(0, kTermStreet);
    Set(street, 4, 7, 900000);
    street.m_usText = Text("HAUPTSTRASSE");
    EXPECT_EQ(p->ConfirmStatusDigits(p->m_matchState), flags == 0x64);
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32ResolutionCode, flags == 0x64 ? 7 : 0);
    EXPECT_EQ(street.m_i32ResolutionCode, flags == 0x64 ? 7 : 0);
  }
}

// A state that the earlier rules pass by: a postal code of kind 4 at
// 800,000 with quality `postalQuality`, a weak street, nothing else.
static void PassEarlierRules(RulesProbe& p, std::int32_t postalQuality) {
  ElementMatch& postal = p.m_matchState.m_emPostalCode;
  postal.m_i32Kind = 4;
  postal.m_i32Quality = postalQuality;
  postal.m_i32Score = 800000;
  ElementMatch& street = p.Match(0, kTermStreet);
  street.m_i32Kind = 2;
  street.m_i32Quality = 4;
  street.m_i32Score = 300000;
}

// Weak street and building where the outcome is not allowed: a matched
// postal code with more than one alternative is held at 5; without a
// reference index the locality then stays open, while with one a postal
// code that is not matched gets no digit from the last weak-locality test.
TEST_F(QualityCodeRulesTest, WeakStreetAndBuildingWithoutAllowedOutcome) {
  struct Case {
    std::int32_t postalQuality;
    std::uint64_t alternatives;
    std::int32_t referenceIndex;
    std::int32_t postalDigit, localityDigit;
  };
  const Case cases[] = {
      {7, 2, -1, 5, 0},
      {7, 1, -1, 6, 6},  // one alternative: the weak-locality test
      {5, 0, 3, 0, 0},   // reference index, postal code not matched
      {5, 0, -1, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.postalQuality << " " << c.alternatives << " "
                                    << c.referenceIndex);
    auto p = Rules();
    PassEarlierRules(*p, c.postalQuality);
    // The outcome is not allowed: street terms under an option that forbids
    // them.
    p->m_ui16OutcomeOptions = 0x10;
    p->m_ui32TermSummary = 0x10;
    p->m_ui64AlternativePostalItems = c.alternatives;
    p->m_currentElementMatch.m_i32Index = c.referenceIndex;
    p->Confirm();
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32ResolutionCode, c.postalDigit);
    EXPECT_EQ(p->Match(0, kTermLocality).m_i32ResolutionCode, c.localityDigit);
  }
}

// A locality of quality 10 with locality, street and second-locality input
// and the element flag 0x40: a locality search term with no match value,
// or none at all, confirms it.
TEST_F(QualityCodeRulesTest, UnscoredLocalityTermConfirmsTheLocality) {
  for (const bool termMade : {false, true}) {
    SCOPED_TRACE(termMade);
    auto p = Rules();
    PassEarlierRules(*p, 7);
    p->AddInput(kTermStreet, "HAUPTSTRASSE");
    p->AddInput(kTermLocality, "BERLIN");
    p->AddInput(8, "BERLIN");
    p->m_matchState.m_i32OutcomeFlags = 0x40;
    if (termMade) p->FindOrAddSearchTerm(kTermLocality, 0);
    ElementMatch& locality = p->Match(0, kTermLocality);
    locality.m_i32Kind = 4;
    locality.m_i32Quality = 10;
    locality.m_i32Score = 900000;
    EXPECT_TRUE(p->Confirm());
    EXPECT_EQ(locality.m_i32ResolutionCode, 7);
  }
}

}  // namespace
}  // namespace QV
