// The Canadian processor's construction: the reference option flag of the
// header, the members' start values and the group limits.

#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

class CountryProcessorCANTest : public CanadianProcessorFixture {};

TEST_F(CountryProcessorCANTest, OptionFlagFollowsHeaderByte536) {
  struct Case {
    std::uint8_t byte;
    bool flag;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{0x80, true}}) {
    Testing::ReferenceDataWriter w;
    w.settings.referenceOptionByte = c.byte;
    UseDatabase(w, "CAN5BI.MD");
    EXPECT_EQ(Make()->ReferenceHeaderFlag(), c.flag) << int(c.byte);
    parseCandidates.Clear();
  }
}

TEST_F(CountryProcessorCANTest, NoReferenceFileLeavesTheFlagFalse) {
  EXPECT_FALSE(Make()->ReferenceHeaderFlag());
}

TEST_F(CountryProcessorCANTest, StartsWithEmptyTextsAndClearFlags) {
  const std::unique_ptr<CanadaProbe> p = Make();
  EXPECT_TRUE(p->m_usCarryText1.IsEmpty());
  EXPECT_TRUE(p->m_usCarryText2.IsEmpty());
  EXPECT_TRUE(p->m_usRuleText.IsEmpty());
  for (std::uint8_t flag :
       {p->m_bRuleTextSet, p->m_bCandidateSetsRematched, p->m_bKeptStateAdjusted,
        p->m_bKeptStateRowFlag, p->m_bReferenceTextWithAlternatives, p->m_bUnitHintBuilding,
        p->m_bUnitHintOrganisation, p->m_bUnitHintExactAddress, p->m_bUnitNumberAdjusted,
        p->m_bHashPrefixDropped}) {
    EXPECT_EQ(flag, 0);
  }
  EXPECT_EQ(p->m_stRuralPostalCodeMatches, 0u);
}

// Street terms from words, and the group-limit base 1: the limits of the
// reference-id groups are 5, 10 and 20 (the base's 4 gives 20, 10, 80).
TEST_F(CountryProcessorCANTest, SplitsWordsAndUsesGroupLimitBaseOne) {
  const std::unique_ptr<CanadaProbe> p = Make();
  EXPECT_TRUE(p->SplitsSearchTermWords());
  p->SetGroupStoreWeights();
  EXPECT_EQ(p->m_pGroupStore->m_ui64FirstListWeight, 5u);
  EXPECT_EQ(p->m_pGroupStore->m_ui64SecondListWeight, 10u);
  EXPECT_EQ(p->m_pGroupStore->m_ui64IdRecordWeight, 20u);
}

}  // namespace
}  // namespace QV::ProcessorTesting
