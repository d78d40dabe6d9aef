/*
 * Covers two repairs made by one call to RepairIndianBuildingAndContacts. A building that stands
 * beside at least two delivery services becomes an organisation, its Text1 and Text4 joined into
 * one name. Contacts are merged when one of them holds only a function, in Text7, so that the
 * function ends up with the other contact.
 */
#include "parse/grammars/finishing/IndianBuildingAndContacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

TEST(IndianBuildingAndContactsTest, ABuildingBesideDeliveryServicesIsAnOrganisation) {
  const struct {
    int services;
    // The attribute value 2 makes the two texts join without a space, giving SHANTIENTERPRISES;
    // with 0 a space goes between them.
    std::int32_t attributes;
    std::u16string organisation;  // empty: nothing changes
  } cases[] = {{2, 0, u"SHANTI ENTERPRISES"}, {2, 2, u"SHANTIENTERPRISES"}, {1, 0, u""}};
  for (const auto& c : cases) {
    CheckFixture f(Country::kIND);
    ParseResult& r = f.Result();
    BuildingValue& b = f.Append(r.BuildingList, f.Piece(u"SHANTI ENTERPRISES"));
    b.Text1() = MakeText(u"SHANTI");
    b.Text4() = MakeText(u"ENTERPRISES");
    b.Attribute = c.attributes;
    // The services are left empty, as only their number matters here: two trigger the change and
    // one does not.
    for (int i = 0; i < c.services; ++i) r.DeliveryServiceList.AppendNew();
    EXPECT_TRUE(RepairIndianBuildingAndContacts(r));
    if (c.organisation.empty()) {
      EXPECT_EQ(r.BuildingList.Count(), 1u);
      EXPECT_TRUE(r.OrganizationList.IsEmpty());
      continue;
    }
    EXPECT_TRUE(r.BuildingList.IsEmpty());
    ASSERT_EQ(r.OrganizationList.Count(), 1u);
    EXPECT_EQ(Units(r.OrganizationList[0].Text1()), c.organisation);
    EXPECT_EQ(r.OrganizationList[0].Level, 1u);
  }
}

// A contact given by (text number, text) pairs.
using Texts = std::vector<std::pair<std::size_t, std::u16string>>;

// Either contact may be the bare one, and two bare functions also merge. In the last row the
// second contact has a name, RAO, beside its function, so both contacts stay.
TEST(IndianBuildingAndContactsTest, ABareFunctionJoinsTheOtherContact) {
  const struct {
    Texts first, second;
    std::size_t left;
    std::u16string middle, function;  // of the contact left first
  } cases[] = {
      // Both functions are kept, in list order.
      {{{3, u"KUMAR"}, {7, u"MANAGER"}}, {{7, u"ACCOUNTS"}}, 1, u"KUMAR", u"MANAGER ACCOUNTS"},
      {{{3, u"KUMAR"}}, {{7, u"ACCOUNTS"}}, 1, u"KUMAR", u"ACCOUNTS"},
      {{{7, u"ACCOUNTS"}}, {{3, u"KUMAR"}}, 1, u"KUMAR", u"ACCOUNTS"},
      {{{7, u"MANAGER"}}, {{7, u"ACCOUNTS"}}, 1, u"", u"MANAGER ACCOUNTS"},
      {{{3, u"KUMAR"}}, {{3, u"RAO"}, {7, u"ACCOUNTS"}}, 2, u"KUMAR", u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kIND);
    ParseResult& r = f.Result();
    for (const Texts* texts : {&c.first, &c.second}) {
      ContactValue& v = f.Append(r.ContactList, f.Piece(u"X"));
      // The starting level 4 makes the merge visible: a single contact left over must have level
      // 1, while two unmerged contacts keep 4.
      v.Level = 4;
      for (const auto& [k, text] : *texts) v.Text(k) = MakeText(text);
    }
    RepairIndianBuildingAndContacts(r);
    ASSERT_EQ(r.ContactList.Count(), c.left);
    EXPECT_EQ(Units(r.ContactList[0].Text(3)), c.middle);
    EXPECT_EQ(Units(r.ContactList[0].Text(7)), c.function);
    EXPECT_EQ(r.ContactList[0].Level, c.left == 1 ? 1u : 4u);
  }
}

}  // namespace
}  // namespace QV
