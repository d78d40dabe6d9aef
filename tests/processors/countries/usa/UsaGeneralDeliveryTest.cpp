// The US general-delivery rule and the US address-type letters.

#include <gtest/gtest.h>

#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/countries/usa/UsaProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Runs candidates through ApplyCountryRules and SetAddressType and compares what comes out. The
// first three tests build a street candidate, apply the country rules and look at the candidate's
// active flag, the return value and the processor's second-candidate list, where the rewritten
// copy lands. The last test is a table: each row sets up match qualities, reference codes and a
// result record, then expects one address-type letter. A call to Usa() replaces the fixture's
// processor, so a reference from an earlier call must not be used afterwards.
TEST_F(UsaProcessorTest, GeneralDeliveryStreetBecomesADeliveryService) {
  CountryProcessorUSA& usa = Usa();
  auto c = Street("General Delivery");
  EXPECT_FALSE(usa.ApplyCountryRules(*c));
  EXPECT_FALSE(c->IsActive());
  // Stops the test here if nothing was appended, because the next line indexes entry 0.
  ASSERT_EQ(usa.SecondCandidates().Count(), 1u);
  const CandidateRecord& d = usa.SecondCandidates()[0];
  EXPECT_TRUE(d.IsActive());
  EXPECT_EQ(d.GetStreetCount(), 0u);
  ASSERT_EQ(d.GetDeliveryServiceCount(), 1u);
  UniString text(&allocator);
  // The qualified call selects the AddressRecord version of the function even if CandidateRecord
  // declares its own.
  d.AddressRecord::GetDeliveryServiceText(0, text, false, false);
  EXPECT_EQ(Narrow(text), "General Delivery");
  EXPECT_EQ(d.m_aui64RuleSets[2], 1u);
  EXPECT_EQ(d.m_ui64RuleDepth, 1u);

  // Once more on the same history: nothing.
  c->m_bActive = 1;
  // The candidate was switched back on by hand, so the rule history it carries is what keeps a
  // second copy from being appended and leaves it active.
  EXPECT_FALSE(usa.ApplyCountryRules(*c));
  EXPECT_EQ(usa.SecondCandidates().Count(), 1u);
  EXPECT_TRUE(c->IsActive());
}

// Each candidate breaks one condition: a delivery service beside the street, extra words after the
// phrase, or level flag 0x2 in place of 0x1. They share one processor, so the final count of 0
// covers all three.
TEST_F(UsaProcessorTest, GeneralDeliveryRuleNeedsTheWholeStreetAlone) {
  CountryProcessorUSA& usa = Usa();
  auto beside = Street("GENERAL DELIVERY");
  beside->AddDeliveryServiceEntry(0x1);
  EXPECT_FALSE(usa.ApplyCountryRules(*beside));
  auto longer = Street("GENERAL DELIVERY BOX 5");
  EXPECT_FALSE(usa.ApplyCountryRules(*longer));
  auto level2 = Street("GENERAL DELIVERY");
  level2->SetStreetLevelFlags(0, 0x2);
  EXPECT_FALSE(usa.ApplyCountryRules(*level2));
  EXPECT_EQ(usa.SecondCandidates().Count(), 0u);
  EXPECT_TRUE(beside->IsActive() && longer->IsActive() && level2->IsActive());
}

// With 30 entries already listed, the rule still appends its copy as entry 31, at index 30, but
// the call now returns true. In the first test, where the list held only one entry afterwards, it
// returned false.
TEST_F(UsaProcessorTest, GeneralDeliveryPastTheCandidateLimit) {
  CountryProcessorUSA& usa = Usa();
  auto filler = Street("MAIN ST");
  for (int i = 0; i < 30; ++i) usa.SecondCandidates().AppendCopy(*filler);
  auto c = Street("GENERAL DELIVERY");
  EXPECT_TRUE(usa.ApplyCountryRules(*c));
  EXPECT_EQ(usa.SecondCandidates().Count(), 31u);
  EXPECT_EQ(usa.SecondCandidates()[30].GetDeliveryServiceCount(), 1u);
}

// One row of the letter table. Members left out of a row keep their zero or empty defaults, so a
// row names only what decides its letter.
struct TypeCase {
  const char* name;
  std::int32_t mode = kProcessBatch;
  std::int32_t level = 0;
  std::int32_t organization = 0, organizationScore = 0;
  bool organizationChanged = false;
  std::uint32_t recordFlags = 0;
  std::int32_t deliveryNumber = 0, delivery = 0;
  std::int32_t building = 0, buildingScore = 0;
  std::int32_t street = 0, streetScore = 0;
  const char* reference = "";  // values "¤" codes
  bool deliveryOnly = false;   // the result has a delivery service and nothing else
  const char* letter = "";
};

TEST_F(UsaProcessorTest, AddressTypeLetters) {
  // Neighbouring rows pin the limits: with quality 7, a building score of 700000 gives B and
  // 699999 falls through to the street's S; a street score of 750000 gives S and 749999 leaves the
  // letter to the delivery service. Literals such as "\xA4" "D11" are split because D and B are
  // hex digits and would otherwise be read into the escape.
  const TypeCase cases[] = {
      {.name = "weak batch", .level = 3, .street = 13, .reference = "_X_\xA4S11", .letter = "U"},
      {.name = "weak fast", .mode = kProcessFastCompletion, .level = 3, .street = 13,
       .reference = "_X_\xA4S11", .letter = "S"},
      {.name = "firm", .organization = 13, .deliveryNumber = 13, .letter = "F"},
      {.name = "firm by score", .organization = 7, .organizationScore = 700000, .letter = "F"},
      {.name = "firm record", .organization = 5, .recordFlags = 0x40, .letter = "L"},
      {.name = "firm record cleared", .organizationChanged = true, .recordFlags = 0x40,
       .reference = "_A_|B\xA4S11|O11", .letter = "L"},
      {.name = "firm record, no firm code", .organizationChanged = true, .recordFlags = 0x40,
       .street = 13, .reference = "_A_O\xA4S11", .letter = "S"},
      {.name = "rural route", .deliveryNumber = 13, .reference = "_RR_\xA4" "D11", .letter = "R"},
      {.name = "suburban service", .deliveryNumber = 13, .reference = "_SS_\xA4" "D11",
       .letter = "R"},
      {.name = "case postale", .deliveryNumber = 13, .reference = "_CP_\xA4" "D11", .letter = "P"},
      {.name = "no type", .deliveryNumber = 13, .reference = "", .letter = "P"},
      {.name = "general delivery", .delivery = 7, .reference = "_GD_\xA4" "D11", .letter = "G"},
      {.name = "no reference text", .deliveryOnly = true, .letter = "P"},
      {.name = "no reference text, street", .letter = "S"},
      {.name = "building", .building = 7, .buildingScore = 700000, .street = 13,
       .reference = "_X_\xA4" "B11", .letter = "B"},
      {.name = "building below", .building = 7, .buildingScore = 699999, .street = 13,
       .reference = "_X_\xA4" "B11", .letter = "S"},
      {.name = "street", .street = 7, .streetScore = 750000, .reference = "_X_\xA4S11",
       .letter = "S"},
      {.name = "street below, general delivery", .street = 7, .streetScore = 749999,
       .reference = "_GD_\xA4" "D11", .deliveryOnly = true, .letter = "G"},
      {.name = "street below, post box", .street = 7, .streetScore = 749999,
       .reference = "_X_\xA4S11", .deliveryOnly = true, .letter = "P"},
  };
  for (const TypeCase& k : cases) {
    // A new processor per row, since the mode is passed at construction; the weak rows differ only
    // in mode and get U or S.
    CountryProcessorUSA& usa = Usa(k.mode);
    usa.SetResultLevel(k.level);
    MatchState state(&allocator);
    state.Reset();
    auto set = [&state](std::int64_t kind, std::int32_t quality, std::int32_t score) {
      ElementMatch* m = state.MatchAt(0, kind);
      m->m_i32Quality = quality;
      m->m_i32Score = score;
    };
    set(kTermOrganization, k.organization, k.organizationScore);
    // Set apart from the lambda, which writes only quality and score.
    state.MatchAt(0, kTermOrganization)->m_bChanged = k.organizationChanged ? 1 : 0;
    set(kTermDeliveryService, k.delivery, 0);
    set(kTermBuilding, k.building, k.buildingScore);
    set(kTermStreet, k.street, k.streetScore);
    // The delivery number's quality has its own slot, separate from the delivery-service match set
    // above: the rural-route row fills only this one, the general-delivery row only the other.
    state.m_aResults[2].m_i32Quality = k.deliveryNumber;
    CandidateReference reference(&allocator);
    reference.m_ui32RecordFlags = k.recordFlags;
    reference.m_ausTexts[kReferenceValuesCodes] = Text(k.reference);
    // The shape of the result decides when the reference text is empty and no quality is set:
    // delivery service alone gives P, a street gives S.
    auto result = k.deliveryOnly ? Delivery("PO BOX 5") : Street("MAIN ST");
    usa.SetAddressType(*result, state, reference);
    EXPECT_EQ(Narrow(result->resultTexts[kAddressType]), k.letter) << k.name;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
