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

// Exercises the accessors of one AddressRecord, mostly through the fixture's record r, which
// GoogleTest builds anew for each test. The tests add entries first and then read or write them by
// index, since an index past the stored entries lands on a shared spare entry instead of failing.
// Reported counts are held against the stored arrays, because the two part ways once a cap is
// reached. The last test leaves the fixture and drives the element kinds through a table of
// function pointers on one record, then checks that its memory region is free again.
class RecordTest : public QV::ModelTesting::RecordFixture {};

TEST_F(RecordTest, CountsAreCappedPerElement) {
  // Adding returns the index of the new entry and goes on past the cap: the fourth add returns 3
  // while the reported count stays at 3.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.AddKeyEntry(0), static_cast<std::uint64_t>(i));
  EXPECT_EQ(r.GetKeyCount(), 3u);
  for (int i = 0; i < 8; ++i) r.AddContactEntry(0, 0);
  EXPECT_EQ(r.GetContactCount(), 3u);
  // Index 7 is above the reported count of 3, yet it belongs to the last of the eight stored
  // entries. Code that loops up to GetContactCount() would miss this text.
  r.SetContactElementListText(7, 0, Make(u"Eighth"));
  EXPECT_EQ(Text(r.GetContactElementList(7, 0).JoinText()), u"Eighth");
  for (int i = 0; i < 7; ++i) r.AddStreetEntry(0, 0, 0);
  EXPECT_EQ(r.GetStreetCount(), 6u);
  for (int i = 0; i < 4; ++i) r.AddDeliveryServiceEntry(0);
  EXPECT_EQ(r.GetDeliveryServiceCount(), 3u);
  for (int i = 0; i < 20; ++i) r.AddFormattedAddressLineEntry(0, 0);
  EXPECT_EQ(r.GetFormattedAddressLineCount(), 19u);
  EXPECT_EQ(r.GetAddressCompleteCount(), 0u);
  // AddressComplete has a cap of 1, so the second add leaves the reported count where the first
  // one put it.
  r.AddAddressCompleteEntry(0, 0);
  r.AddAddressCompleteEntry(0, 0);
  EXPECT_EQ(r.GetAddressCompleteCount(), 1u);
  for (int i = 0; i < 7; ++i) r.AddRecipientLineEntry(0, 0);
  EXPECT_EQ(r.GetRecipientLineCount(), 6u);
}

TEST_F(RecordTest, IndexesPastTheCountUseTheSpareEntry) {
  r.AddContactEntry(0x1, 0);
  r.AddContactEntry(0x2, 0);
  // With two entries stored, index 5 has no entry of its own. The text goes to the spare entry,
  // both real entries stay empty at list 3, and reading index 2 shows the same text.
  r.SetContactElementListText(5, 3, Make(u"Spare"));
  EXPECT_EQ(r.GetContactCount(), 2u);
  EXPECT_TRUE(r.IsContactElementListEmpty(0, 3));
  EXPECT_TRUE(r.IsContactElementListEmpty(1, 3));
  EXPECT_FALSE(r.IsContactElementListEmpty(2, 3));
  // Comparing addresses proves that the largest index and the first one past the end resolve to
  // the same list object, so a huge index neither wraps round nor gets storage of its own.
  EXPECT_EQ(&r.GetContactElementList(UINT64_MAX, 3), &r.GetContactElementList(2, 3));
  EXPECT_EQ(&r.GetLocalityElementList(0, 0), &r.localityEntries.Spare().List(0));
  // No Locality entry exists, so this writes through index 5 and reads through index 1. Both reach
  // the spare entry, which is why the value 4 comes back.
  r.SetLocalityLevelFlags(r.localityEntries.Count() + 5, 4);
  EXPECT_EQ(r.GetLocalityLevelFlags(r.localityEntries.Count() + 1), 4u);
  // The level is 255 even though flags 4 were written to the spare entry just above, so a write
  // past the count does not make a level appear.
  EXPECT_EQ(r.GetLocalityLevel(0), 255u);  // the spare entry has no level
  r.SetContactTokenInfo1(1, -1);
  r.SetContactTokenInfo2(1, -1);
  // The first two token values come back as negative numbers, while the third is checked as an
  // unsigned word whose top bit has to survive.
  r.SetContactTokenInfo3(1, 0x80000001u);
  EXPECT_EQ(r.GetContactTokenInfo1(1), -1);
  EXPECT_EQ(r.GetContactTokenInfo2(1), -1);
  EXPECT_EQ(r.GetContactTokenInfo3(1), 0x80000001u);
  // Two Contact entries exist, so the last one is index 1.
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
  // The setter returns a reference to the list inside the record, not to its argument. Callers may
  // go on editing through it without touching the source list.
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
  // Street parts follow the same pattern as entries: six are stored and four are reported.
  EXPECT_EQ(r.GetStreetPartCount(0), 4u);
  EXPECT_EQ(r.streetEntries[0].parts.Count(), 6u);
  r.AddBuildingEntry(0, 0, 0);
  for (int j = 0; j < 6; ++j) r.AddBuildingPart(0);
  // Six Building parts are reported in full, so the limit of four seen for Street parts does not
  // hold here.
  EXPECT_EQ(r.GetBuildingPartCount(0), 6u);
  r.SetLastStreetPartLevelFlags(1, 0x2);
  // The last part is the last stored one, index 5, not the last reported one, index 3. The read
  // below therefore uses index 5.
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
  // Part 0 was given no text, so the writes to other parts must not have spilled into it.
  EXPECT_TRUE(r.IsStreetPartElementListEmpty(0, 0, 0));
}

// List 0 is the source and list 2 the target. An entry is filled or left alone depending on which
// of its other lists already hold text, and the two entries here show one case each.
TEST_F(RecordTest, FillStreetNameFromComplete) {
  r.AddStreetEntry(0, 0, 0);
  r.SetStreetElementListText(0, 0, Make(u"Hauptstrasse 5"));
  // Text in lists 19 and 1 does not stop the fill: entry 0 still gets its list 2.
  r.SetStreetElementListText(0, 19, Make(u"x"));
  r.SetStreetElementListText(0, 1, Make(u"y"));
  r.AddStreetEntry(0, 0, 0);
  r.SetStreetElementListText(1, 0, Make(u"Other"));
  // Text in list 9 does stop it: entry 1 keeps an empty list 2 although its list 0 holds a text.
  r.SetStreetElementListText(1, 9, Make(u"add"));
  r.FillStreetNameFromComplete();
  EXPECT_EQ(Text(r.GetStreetElementList(0, 2).JoinText()), u"Hauptstrasse 5");
  EXPECT_TRUE(r.IsStreetElementListEmpty(1, 2));
  EXPECT_EQ(r.elementPresence, 0x2u);

  r.AddDeliveryServiceEntry(0);  // empty COMPLETE: target made empty, bit set all the same
  r.FillDeliveryServiceDescriptorFromComplete();
  // The Street fill left 0x2 and this fill adds 0x1, so the bits build up to 0x3 across calls.
  EXPECT_EQ(r.elementPresence, 0x3u);
  EXPECT_TRUE(r.IsDeliveryServiceElementListEmpty(0, 1));
}

TEST_F(RecordTest, FillBuildingSubBuildingLocality) {
  r.AddBuildingEntry(0, 0, 0);
  r.SetBuildingElementListText(0, 0, Make(u"Tower A"));
  // List 3 already holds text, so the Building fill leaves target list 1 empty. For SubBuilding
  // below, text in list 7 is no such obstacle.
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
  // Unlike the Street and DeliveryService fills, these three leave elementPresence untouched.
  EXPECT_EQ(r.elementPresence, 0u);
}

TEST_F(RecordTest, FindLocalityEntryByAttr1) {
  // The output starts at 7 so that the check can tell a failed search, which writes 0, from one
  // that leaves the variable alone. Callers must test the return value, since 0 is also a valid
  // index.
  std::uint64_t index = 7;
  EXPECT_FALSE(r.FindLocalityEntryByAttr1(0x1, index));
  EXPECT_EQ(index, 0u);
  r.AddLocalityEntry(0);
  r.AddLocalityEntry(0);
  r.SetLocalityAttr1(1, 0x6);
  index = 7;
  // A zero mask finds nothing even with entries present.
  EXPECT_FALSE(r.FindLocalityEntryByAttr1(0, index));
  EXPECT_EQ(index, 0u);
  // One shared bit is enough: 0x4 overlaps the stored 0x6, so entry 1 is found without an equal
  // value.
  EXPECT_TRUE(r.FindLocalityEntryByAttr1(0x4, index));
  EXPECT_EQ(index, 1u);
}

}  // namespace

namespace {

// Every element kind's reported count cap: the count follows the stored
// entries up to the cap, stays there, and the extra entries are kept.
TEST(RecordCaps, EveryElementKind) {
  // Plain function pointers let one loop drive kinds whose methods have different names and
  // parameter counts.
  struct Kind {
    const char* name;
    std::uint64_t (*add)(QV::AddressRecord&);
    std::uint64_t (*count)(const QV::AddressRecord&);
    std::uint64_t (*stored)(const QV::AddressRecord&);
    std::uint64_t cap;
  };
// El is pasted into the method names and printed as the label, arr names the stored array, and the
// trailing arguments are the zeros that the kind's add method takes. The lambdas capture nothing,
// which is what lets them convert to function pointers.
#define QV_KIND(El, arr, cap, ...)                                                        \
  Kind {                                                                                  \
    #El, [](QV::AddressRecord& r) { return r.Add##El##Entry(__VA_ARGS__); },              \
        [](const QV::AddressRecord& r) { return r.Get##El##Count(); },                    \
        [](const QV::AddressRecord& r) { return r.arr.Count(); }, cap                     \
  }
  const Kind kinds[] = {
      QV_KIND(Key, keyEntries, 3, 0),
      QV_KIND(Contact, contactEntries, 3, 0, 0),
      QV_KIND(Organization, organizationEntries, 3, 0, 0),
      QV_KIND(Street, streetEntries, 6, 0, 0, 0),
      QV_KIND(DeliveryService, deliveryServiceEntries, 3, 0),
      QV_KIND(PostalCode, postalCodeEntries, 3, 0),
      QV_KIND(Building, buildingEntries, 6, 0, 0, 0),
      QV_KIND(SubBuilding, subBuildingEntries, 6, 0, 0, 0),
      QV_KIND(Locality, localityEntries, 6, 0),
      QV_KIND(Province, provinceEntries, 6, 0),
      QV_KIND(Country, countryEntries, 6, 0, 0),
      QV_KIND(Residue, residueEntries, 6, 0, 0),
      QV_KIND(AddressComplete, addressCompleteEntries, 1, 0, 0),
      QV_KIND(RecipientLine, recipientLineEntries, 6, 0, 0),
      QV_KIND(CountrySpecificLocalityLine, countrySpecificLocalityLineEntries, 6, 0, 0),
      QV_KIND(DeliveryAddressLine, deliveryAddressLineEntries, 6, 0, 0),
      QV_KIND(FormattedAddressLine, formattedAddressLineEntries, 19, 0, 0),
  };
#undef QV_KIND
  // The region is declared outside the inner block so that the record is destroyed before the
  // region is asked whether it is still in use.
  QV::ModelTesting::TestRegion region;
  {
    // The kinds share this one record, so a kind whose adds leaked into another's array would
    // break the next expected index, which starts at 0 for each kind.
    auto record = std::make_unique<QV::AddressRecord>(region.get());
    for (const Kind& kind : kinds) {
      // Going two past the cap shows the count both rising and holding. For a cap of 3 the
      // returned indexes are 0 to 4 and the counts 1, 2, 3, 3, 3.
      for (std::uint64_t n = 1; n <= kind.cap + 2; ++n) {
        EXPECT_EQ(kind.add(*record), n - 1) << kind.name;
        EXPECT_EQ(kind.count(*record), std::min(n, kind.cap)) << kind.name << " " << n;
      }
      EXPECT_EQ(kind.stored(*record), kind.cap + 2) << kind.name;
    }
    // Enrichment records are not in the table because their add method does not follow the naming
    // pattern of the macro. They behave alike, with 24 reported and 26 stored.
    for (int n = 1; n <= 26; ++n) record->AddEnrichment(0x1);
    EXPECT_EQ(record->GetEnrichmentCount(), 24u);
    EXPECT_EQ(record->enrichments.Count(), 26u);
  }
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
