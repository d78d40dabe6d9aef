// The candidate rules between contacts, organizations, buildings and
// delivery services.

#include <gtest/gtest.h>

#include "tests/processors/rules/CandidateRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateRuleTest;
using ProcessorTesting::Narrow;
using ProcessorTesting::RuleProbe;

class CandidateRulesContactsTest : public CandidateRuleTest {};

TEST_F(CandidateRulesContactsTest, CareOfLineBecomesTheContactOtherwiseABuilding) {
  const struct {
    const char* text;
    bool withContact;
    int outcome;  // 0 no copy, 1 contact, 2 building
  } cases[] = {
      {"c/o Jane Smith", false, 1},
      {"C/O JANE SMITH", true, 0},  // the record names a contact already
      {"C/OJANE", false, 2},        // no blank after C/O
      {"ACME HOUSE", false, 2},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t o = c.AddOrganizationEntry(0x1, 0);
    c.SetOrganizationElementListText(o, 1, T(k.text));
    c.organizationEntries.At(o).fields.token1 = 2;
    if (k.withContact) c.SetContactElementListText(c.AddContactEntry(0x1, 0), 1, T("BOB"));
    EXPECT_FALSE(p.RuleCareOfOrganization(c, 0));
    ASSERT_EQ(p.CopyCount(), k.outcome == 0 ? 0u : 1u) << k.text;
    if (k.outcome == 0) continue;
    CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(copy.organizationEntries.Count(), 0u);
    if (k.outcome == 1) {
      ASSERT_EQ(copy.contactEntries.Count(), 1u);
      UniString contact(&allocator);
      copy.GetContactText(0, contact);
      EXPECT_EQ(Narrow(contact), k.text);  // as read, not upper-cased
      EXPECT_EQ(copy.contactEntries.At(0).fields.token1, 2);
      EXPECT_EQ(copy.buildingEntries.Count(), 0u);
    } else {
      ASSERT_EQ(copy.buildingEntries.Count(), 1u);
      EXPECT_EQ(copy.GetBuildingLevelFlags(0) & 0x40, 0x40u);
    }
  }
}

TEST_F(CandidateRulesContactsTest, ContactBecomesTheCompany) {
  RuleProbe p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& c = p.NewCandidate();
  const std::uint64_t k = c.AddContactEntry(0x1, 0);
  c.SetContactElementListText(k, 1, T("MURPHY BROS"));
  c.contactEntries.At(k).fields.token1 = 1;
  EXPECT_FALSE(p.RuleIRLContactToOrganization(c, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_EQ(p.Copy(0).contactEntries.Count(), 0u);
  ASSERT_EQ(p.Copy(0).organizationEntries.Count(), 1u);
  EXPECT_EQ(S(p.Copy(0).GetOrganizationElementList(0, 1)), "MURPHY BROS");

  for (const bool named : {true, false}) {
    RuleProbe f(Arguments(Country::kFRA, kProcessBatch));
    CandidateRecord& d = f.NewCandidate();
    const std::uint64_t e = d.AddContactEntry(0x1, 0);
    if (named) d.SetContactElementListText(e, 0, T("SARL DUPONT"));
    d.contactEntries.At(e).fields.token1 = 4;
    EXPECT_FALSE(f.RuleFRAContactToOrganization(d, 0));
    ASSERT_EQ(f.CopyCount(), named ? 1u : 0u);
    if (!named) continue;
    CandidateRecord& copy = f.Copy(0);
    ASSERT_EQ(copy.organizationEntries.Count(), 1u);
    EXPECT_EQ(copy.GetOrganizationLevelFlags(0), 9u);
    EXPECT_EQ(S(copy.GetOrganizationElementList(0, 1)), "SARL DUPONT");
    EXPECT_EQ(copy.organizationEntries.At(0).fields.token1, 4);
    EXPECT_EQ(copy.contactEntries.Count(), 0u);
  }
}

TEST_F(CandidateRulesContactsTest, DeliveryServiceNumberLeftInItsWords) {
  const struct {
    const char* words;
    const char* rest;
    const char* number;  // empty: no copy
  } cases[] = {
      {"PO BOX 123", "PO BOX", "123"},
      {"PO BOX 12A", "", ""},  // a letter in the last word
      {"123", "", "123"},
  };
  for (const auto& k : cases) {
    RuleProbe p(Arguments(Country::kAUS, kProcessBatch));
    CandidateRecord& c = p.NewCandidate();
    const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
    c.SetDeliveryServiceElementListText(d, 1, T(k.words));
    EXPECT_FALSE(p.RuleDeliveryServiceNumber(c, 0));
    const bool copied = *k.number != 0;
    ASSERT_EQ(p.CopyCount(), copied ? 1u : 0u) << k.words;
    EXPECT_EQ(c.IsActive(), !copied);
    if (!copied) continue;
    CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(S(copy.GetDeliveryServiceElementList(0, 1)), k.rest);
    ASSERT_EQ(copy.GetDeliveryServicePartCount(0), 1u);
    EXPECT_EQ(S(copy.GetDeliveryServicePartElementList(0, 0, 0)), k.number);
  }
}

}  // namespace
}  // namespace QV
