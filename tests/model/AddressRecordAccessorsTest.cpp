// AddressRecord accessors: capped counts, the spare-entry rule, part
// entries, the fill operations and the Locality search by attribute.

#include <gtest/gtest.h>

#include <memory>

#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

class RecordTest : public ::testing::Test {
 protected:
  TestRegion region_;
  std::unique_ptr<AddressRecord> record_ = std::make_unique<AddressRecord>(region_.get());
  AddressRecord& r = *record_;
};

TEST_F(RecordTest, CountsAreCappedPerElement) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.AddKeyEntry(0), static_cast<std::uint64_t>(i));
  EXPECT_EQ(r.GetKeyCount(), 3u);
  for (int i = 0; i < 8; ++i) r.AddContactEntry(0, 0);
  EXPECT_EQ(r.GetContactCount(), 3u);
  r.SetContactElementListText(7, 0, Make(u"Eighth"));
  EXPECT_EQ(Text(r.GetContactElementList(7, 0).JoinText()), u"Eighth");
  for (int i = 0; i < 7; ++i) r.AddStreetEntry(0, 0, 0);
  EXPECT_EQ(r.GetStreetCount(), 6u);
  for (int i = 0; i < 4; ++i) r.AddDeliveryServiceEntry(0);
  EXPECT_EQ(r.GetDeliveryServiceCount(), 3u);
  for (int i = 0; i < 20; ++i) r.AddFormattedAddressLineEntry(0, 0);
  EXPECT_EQ(r.GetFormattedAddressLineCount(), 19u);
  EXPECT_EQ(r.GetAddressCompleteCount(), 0u);
  r.AddAddressCompleteEntry(0, 0);
  r.AddAddressCompleteEntry(0, 0);
  EXPECT_EQ(r.GetAddressCompleteCount(), 1u);
  for (int i = 0; i < 7; ++i) r.AddRecipientLineEntry(0, 0);
  EXPECT_EQ(r.GetRecipientLineCount(), 6u);
}

TEST_F(RecordTest, IndexesPastTheCountUseTheSpareEntry) {
  r.AddContactEntry(0x1, 0);
  r.AddContactEntry(0x2, 0);
  r.SetContactElementListText(5, 3, Make(u"Spare"));
  EXPECT_EQ(r.GetContactCount(), 2u);
  EXPECT_TRUE(r.IsContactElementListEmpty(0, 3));
  EXPECT_TRUE(r.IsContactElementListEmpty(1, 3));
  EXPECT_FALSE(r.IsContactElementListEmpty(2, 3));
  EXPECT_EQ(&r.GetContactElementList(UINT64_MAX, 3), &r.GetContactElementList(2, 3));
  EXPECT_EQ(&r.GetLocalityElementList(0, 0), &r.localityEntries.Spare().List(0));
  r.SetLocalityLevelFlags(r.localityEntries.Count() + 5, 4);
  EXPECT_EQ(r.GetLocalityLevelFlags(r.localityEntries.Count() + 1), 4u);
  EXPECT_EQ(r.GetLocalityLevel(0), 255u);  // the spare entry has no level
  r.SetContactTokenInfo1(1, -1);
  r.SetContactTokenInfo2(1, -1);
  r.SetContactTokenInfo3(1, 0x80000001u);
  EXPECT_EQ(r.GetContactTokenInfo1(1), -1);
  EXPECT_EQ(r.GetContactTokenInfo2(1), -1);
  EXPECT_EQ(r.GetContactTokenInfo3(1), 0x80000001u);
  r.SetLastContactAttr2(42);
  EXPECT_EQ(r.GetContactAttr2(1), 42u);
  // With no Country entry, the last-entry setter writes the spare entry.
  r.SetLastCountryIndex(5);
  EXPECT_EQ(r.GetCountryIndex(0), 5);
  EXPECT_EQ(r.GetCountryCount(), 0u);
}

TEST_F(RecordTest, ListSettersCopyAndReturnTheTarget) {
  r.AddStreetEntry(0, 0, 0);
  ElementItemList name(region_.get(), Make(u"Rue de Rivoli"), 0, 0, EmptyUniString);
  ElementItemList& set = r.SetStreetElementList(0, 2, name);
  EXPECT_EQ(&set, &r.GetStreetElementList(0, 2));
  EXPECT_NE(&set, &name);
  EXPECT_EQ(Text(set.JoinText()), u"Rue de Rivoli");
  r.SetLastStreetElementList(4, name);
  EXPECT_FALSE(r.IsStreetElementListEmpty(0, 4));
}

TEST_F(RecordTest, PartCountsAndPartMembers) {
  r.AddStreetEntry(0, 0, 0);
  for (int j = 0; j < 6; ++j) r.AddStreetPart(0, 0, 0);
  EXPECT_EQ(r.GetStreetPartCount(0), 4u);
  EXPECT_EQ(r.streetEntries[0].parts.Count(), 6u);
  r.AddBuildingEntry(0, 0, 0);
  for (int j = 0; j < 6; ++j) r.AddBuildingPart(0);
  EXPECT_EQ(r.GetBuildingPartCount(0), 6u);
  r.SetLastStreetPartLevelFlags(1, 0x2);
  r.SetLastStreetLastPartAttr1(9);
  r.SetStreetPartAttr2(0, 3, 5);
  r.SetStreetPartTokenInfo2(0, 2, -1);
  EXPECT_EQ(r.GetStreetPartLevelFlags(0, 1), 0x2u);
  EXPECT_EQ(r.GetStreetPartAttr1(0, 5), 9u);
  EXPECT_EQ(r.GetStreetPartAttr2(0, 3), 5u);
  EXPECT_EQ(r.GetStreetPartTokenInfo2(0, 2), -1);
  ElementItemList number(region_.get(), Make(u"12"), 0, 0, EmptyUniString);
  r.SetLastBuildingLastPartElementList(0, number);
  EXPECT_EQ(Text(r.GetBuildingPartElementList(0, 5, 0).JoinText()), u"12");
  EXPECT_TRUE(r.IsStreetPartElementListEmpty(0, 0, 0));
}

TEST_F(RecordTest, FillStreetNameFromComplete) {
  r.AddStreetEntry(0, 0, 0);
  r.SetStreetElementListText(0, 0, Make(u"Hauptstrasse 5"));
  r.SetStreetElementListText(0, 19, Make(u"x"));
  r.SetStreetElementListText(0, 1, Make(u"y"));
  r.AddStreetEntry(0, 0, 0);
  r.SetStreetElementListText(1, 0, Make(u"Other"));
  r.SetStreetElementListText(1, 9, Make(u"add"));
  r.FillStreetNameFromComplete();
  EXPECT_EQ(Text(r.GetStreetElementList(0, 2).JoinText()), u"Hauptstrasse 5");
  EXPECT_TRUE(r.IsStreetElementListEmpty(1, 2));
  EXPECT_EQ(r.elementPresence, 0x2u);

  r.AddDeliveryServiceEntry(0);  // empty COMPLETE: target made empty, bit set all the same
  r.FillDeliveryServiceDescriptorFromComplete();
  EXPECT_EQ(r.elementPresence, 0x3u);
  EXPECT_TRUE(r.IsDeliveryServiceElementListEmpty(0, 1));
}

TEST_F(RecordTest, FillBuildingSubBuildingLocality) {
  r.AddBuildingEntry(0, 0, 0);
  r.SetBuildingElementListText(0, 0, Make(u"Tower A"));
  r.SetBuildingElementListText(0, 3, Make(u"Tower"));
  r.FillBuildingNameFromComplete();
  EXPECT_TRUE(r.IsBuildingElementListEmpty(0, 1));
  r.AddSubBuildingEntry(0, 0, 0);
  r.SetSubBuildingElementListText(0, 0, Make(u"Apt 4"));
  r.SetSubBuildingElementListText(0, 7, Make(u"z"));
  r.FillSubBuildingNameFromComplete();
  EXPECT_EQ(Text(r.GetSubBuildingElementList(0, 1).JoinText()), u"Apt 4");
  r.AddLocalityEntry(0);
  r.SetLocalityElementListText(0, 0, Make(u"Lyon"));
  r.FillLocalityNameFromComplete();
  EXPECT_EQ(Text(r.GetLocalityElementList(0, 1).JoinText()), u"Lyon");
  EXPECT_EQ(r.elementPresence, 0u);
}

TEST_F(RecordTest, FindLocalityEntryByAttr1) {
  std::uint64_t index = 7;
  EXPECT_FALSE(r.FindLocalityEntryByAttr1(0x1, index));
  EXPECT_EQ(index, 0u);
  r.AddLocalityEntry(0);
  r.AddLocalityEntry(0);
  r.SetLocalityAttr1(1, 0x6);
  index = 7;
  EXPECT_FALSE(r.FindLocalityEntryByAttr1(0, index));
  EXPECT_EQ(index, 0u);
  EXPECT_TRUE(r.FindLocalityEntryByAttr1(0x4, index));
  EXPECT_EQ(index, 1u);
}

}  // namespace
