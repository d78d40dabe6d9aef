// InputAccess: where input values land in the AddressRecord, the result
// codes, the conflict rules with their messages, the cutting of a complete
// address, the address code and the getters.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "QV_XMLParser/InputElementStore.h"
#include "base/Exceptions.h"
#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;
using ZBRL::Exception::InvalidOperationException;
using ZBRL::Exception::InvalidParameterException;
using ZBRL::Exception::ParameterOutOfRangeException;

// Exercises InputAccess through its store calls and checks three things: the returned code, the
// entries and flags left in the AddressRecord, and the text the getters give back. Values go from
// a test through the fixture's helpers into one accessor bound to one record, so a store made
// early in a test decides whether a later one conflicts. Item and line numbers count from 1 in the
// calls, whereas the record's entries count from 0. Tests that need another delimiter, another
// encoding or an empty record build a further accessor or record of their own.
constexpr std::uint32_t kEncodingLatin1 = 15;  // "ISO-8859-1" in the encoding names

// GoogleTest builds a new fixture for each test, so the record starts empty every time. Within a
// test nothing is reset between stores.
class InputElementStoreTest : public ::testing::Test {
 protected:
  // Stores a UTF-8 value as the document does (decoding references).
  int Store(std::uint32_t element, const std::string& value, const char* type, std::uint32_t item) {
    // The Type goes in as pointer plus length. A null Type must be given the length 0, as strlen
    // must not be called on null. The last argument, the flag for replaced characters, is not
    // requested here.
    return in.StoreElement(element, value.data(), value.size(), type,
                           type != nullptr ? std::strlen(type) : 0, item, kCharsetUtf8, true,
                           nullptr);
  }
  int Line(std::uint32_t element, const std::string& value, std::uint32_t line) {
    return in.StoreLine(element, value.data(), value.size(), line, kCharsetUtf8, true, nullptr);
  }
  // Cuts at the comma, because the fixture's accessor was built with kDelimiterComma.
  int Complete(const std::string& value) {
    return in.StoreAddressComplete(value.data(), value.size(), kCharsetUtf8, true);
  }
  // The conflict message thrown by a store, or "" when none is thrown.
  std::string ConflictOf(std::uint32_t element, const char* type, std::uint32_t item = 1) {
    // The result code is dropped, so "" means only that no conflict was thrown, not that the value
    // was stored. A store that succeeds leaves "x" in the record, which makes the order of
    // ConflictOf calls part of each test.
    try {
      Store(element, "x", type, item);
    } catch (const InvalidOperationException& e) {
      return e.GetErrorMessage();
    }
    return "";
  }
  // The type argument is the number of the Type, not the index of the record's list: the COMPLETE
  // text of a Number is read with type 3 although it lies in street list 7.
  std::u16string ElementText(std::uint32_t element, std::uint32_t type, std::uint32_t item) {
    return Text(in.GetElementText(element, type, item));
  }

  // Must stay the first member. Members are built in this order and destroyed in reverse, so the
  // record, which is created on this region, is gone before the region is.
  TestRegion region_;
  // Held by pointer so that a test can destroy the record early and then ask the region whether
  // anything is still in use.
  std::unique_ptr<AddressRecord> record_ = std::make_unique<AddressRecord>(region_.get());
  // Only a shorthand for *record_. It must not be used after record_.reset().
  AddressRecord& r = *record_;
  InputAccess in{region_.get(), r, kEncodingUtf8, kDelimiterComma};
};

// Entry i holds item i + 1, so storing item 2 first forces an entry for item 1 to exist.
TEST_F(InputElementStoreTest, StreetItemTwoCreatesAnEmptyFirstEntry) {
  ASSERT_EQ(Store(kInputStreet, "Main St", "NAME", 2), kStored);
  ASSERT_EQ(r.GetStreetCount(), 2u);
  // The top bit alone is what a street entry carries when it was created only to fill the gap.
  EXPECT_EQ(r.GetStreetLevelFlags(0), 0x80000000u);
  EXPECT_EQ(r.GetStreetAttr2(0), 0x80000000u);
  for (int e = 0; e < 20; ++e) EXPECT_TRUE(r.IsStreetElementListEmpty(0, e)) << e;
  // The flag of a filled street entry is the bit of its item number: item 2 gives 1 << (2 - 1) =
  // 2.
  EXPECT_EQ(r.GetStreetLevelFlags(1), 2u);
  ASSERT_EQ(r.GetStreetElementList(1, 2).Count(), 1u);  // one item, not split at the blank
  EXPECT_EQ(Text(r.GetStreetElementList(1, 2).JoinText()), u"Main St");
  // Without a Type: COMPLETE, list 0; the value is kept with its white space.
  ASSERT_EQ(Store(kInputStreet, " 12 Elm St ", nullptr, 1), kStored);
  EXPECT_EQ(Text(r.GetStreetElementList(0, 0).JoinText()), u" 12 Elm St ");
  // Filling item 1 afterwards reuses the gap entry, and its flags change from 0x80000000 to 1 << 0
  // = 1.
  EXPECT_EQ(r.GetStreetLevelFlags(0), 1u);
}

// Each case works on its own empty record. That rules out conflicts between cases and lets the
// test demand that exactly one of the lists it looks at is filled.
TEST_F(InputElementStoreTest, EachTypeFillsItsList) {
  struct Case {
    std::uint32_t element;
    const char* type;
    int list;
  };
  // The list index is fixed per element and Type together: NUMBER goes to list 4 of a SubBuilding,
  // to 6 of a Building and to 5 of a DeliveryService.
  const Case cases[] = {
      {kInputProvince, "EXTENDED", 3},         {kInputProvince, "ISO", 4},
      {kInputProvince, nullptr, 0},            {kInputContact, "GENDER", 10},
      {kInputContact, "SALUTATION", 9},        {kInputLocality, "SORTING_CODE", 6},
      {kInputLocality, "ADD_INFO", 9},         {kInputResidue, "SUPERFLUOUS", 1},
      {kInputResidue, nullptr, 0},             {kInputKey, "TRANSACTION_KEY", 1},
      {kInputCountry, "ISO_NUMBER", 4},        {kInputCountry, "ISO3", 3},
      {kInputSubBuilding, "NUMBER", 4},        {kInputBuilding, "NUMBER", 6},
      {kInputDeliveryService, "ADD_INFO", 7},  {kInputDeliveryService, "NUMBER", 5},
      {kInputOrganization, "DEPARTMENT", 4},   {kInputStreet, "POST_DIRECTIONAL", 6},
  };
  for (const Case& c : cases) {
    TestRegion region;
    AddressRecord record(region.get());
    InputAccess input(region.get(), record, kEncodingUtf8, kDelimiterComma);
    ASSERT_EQ(input.StoreElement(c.element, "v", 1, c.type, c.type ? std::strlen(c.type) : 0, 1,
                                 kCharsetUtf8, false, nullptr),
              kStored)
        << c.element << " " << (c.type ? c.type : "-");
    // -1 stands for no filled list found yet. It differs from every expected index, so a value
    // that landed nowhere fails the final comparison.
    int filled = -1;
    // 15 covers the highest index expected here, which is 10. Elements with fewer lists are held
    // back by the bounds in the switch, so a new case needs its own bound.
    for (int e = 0; e < 15; ++e) {
      // Stays null when e is past the element's last list, and the check below then skips this
      // round.
      const ElementItemList* list = nullptr;
      switch (c.element) {
        case kInputProvince: if (e < 9) list = &record.GetProvinceElementList(0, e); break;
        case kInputContact: list = &record.GetContactElementList(0, e); break;
        case kInputLocality: if (e < 12) list = &record.GetLocalityElementList(0, e); break;
        case kInputResidue: if (e < 3) list = &record.GetResidueElementList(0, e); break;
        case kInputKey: if (e < 2) list = &record.GetKeyElementList(0, e); break;
        case kInputCountry: if (e < 7) list = &record.GetCountryElementList(0, e); break;
        case kInputSubBuilding: if (e < 8) list = &record.GetSubBuildingElementList(0, e); break;
        case kInputBuilding: if (e < 10) list = &record.GetBuildingElementList(0, e); break;
        case kInputDeliveryService:
          if (e < 9) list = &record.GetDeliveryServiceElementList(0, e);
          break;
        case kInputOrganization: if (e < 8) list = &record.GetOrganizationElementList(0, e); break;
        case kInputStreet: list = &record.GetStreetElementList(0, e); break;
      }
      if (list != nullptr && list->Count() != 0) {
        // Still -1 at the first filled list. A second one finds the earlier index here and fails.
        EXPECT_EQ(filled, -1) << "two lists filled";
        filled = e;
      }
    }
    EXPECT_EQ(filled, c.list) << c.element << " " << (c.type ? c.type : "-");
  }
}

// Flags and input kinds depend on the element, so the values checked for one kind of entry cannot
// be carried over to another.
TEST_F(InputElementStoreTest, LevelFlagsOfNewEntries) {
  ASSERT_EQ(Store(kInputContact, "Ann", nullptr, 3), kStored);
  // Gap entries of Contact get 8, not the 0x80000000 seen with Street and Locality.
  EXPECT_EQ(r.GetContactLevelFlags(0), 8u);  // appended empty
  // Contact item 3 gives 1 << 2 = 4.
  EXPECT_EQ(r.GetContactLevelFlags(2), 4u);
  ASSERT_EQ(Store(kInputPostalCode, "12345", nullptr, 2), kStored);
  EXPECT_EQ(r.GetPostalCodeLevelFlags(1), 0x80000000u);  // left as created
  // Kind 2 is recorded for a postal code without a Type, kind 1 for FORMATTED.
  EXPECT_EQ(r.postalCodeInputKinds[1], 2u);
  ASSERT_EQ(Store(kInputPostalCode, "12345", "FORMATTED", 1), kStored);
  EXPECT_EQ(r.postalCodeInputKinds[0], 1u);
  // PostalCodeFormat counts from 1, so PostalCodeFormat(1) reports what is in
  // postalCodeInputKinds[0].
  EXPECT_EQ(in.PostalCodeFormat(1), 1u);
  EXPECT_EQ(in.PostalCodeFormat(2), 2u);
  // No third postal code was stored, and the answer is 0 rather than an exception.
  EXPECT_EQ(in.PostalCodeFormat(3), 0u);
  ASSERT_EQ(Store(kInputLocality, "Town", nullptr, 6), kStored);
  // Item 6 gives 1 << 5 = 32, while the gap entry before it keeps the top bit.
  EXPECT_EQ(r.GetLocalityLevelFlags(5), 32u);
  EXPECT_EQ(r.GetLocalityLevelFlags(4), 0x80000000u);
}

// A Number has no entries of its own. It lives in the street entry of the same item, so storing
// number 3 creates three street entries.
TEST_F(InputElementStoreTest, NumberGoesIntoTheStreetEntry) {
  ASSERT_EQ(Store(kInputNumber, "12", "NUMBER", 3), kStored);
  ASSERT_EQ(r.GetStreetCount(), 3u);
  // The gap entries 0 and 1 get the same flags as the filled entry 2. This differs from a store
  // through kInputStreet, where gap entries carry 0x80000000.
  for (std::uint64_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r.GetStreetLevelFlags(i), 4u);
    EXPECT_EQ(r.GetStreetAttr1(i), 0u);
    EXPECT_EQ(r.GetStreetAttr2(i), 1u);
  }
  // The Type NUMBER is kept in a part below the street entry, and that part is created for item 3
  // only. The gap entries stay without parts.
  ASSERT_EQ(r.GetStreetPartCount(2), 1u);
  EXPECT_EQ(Text(r.GetStreetPartElementList(2, 0, 0).JoinText()), u"12");
  EXPECT_EQ(r.GetStreetPartCount(0), 0u);
  ASSERT_EQ(Store(kInputNumber, "12a", nullptr, 1), kStored);  // COMPLETE: list 7
  EXPECT_EQ(Text(r.GetStreetElementList(0, 7).JoinText()), u"12a");
  // The COMPLETE value went into a list of the street entry itself, so it needs no part.
  EXPECT_EQ(r.GetStreetPartCount(0), 0u);
  EXPECT_EQ(ElementText(kInputNumber, 2, 3), u"12");
  EXPECT_EQ(ElementText(kInputNumber, 2, 1), u"");  // no part entry
  EXPECT_EQ(ElementText(kInputNumber, 3, 1), u"12a");
  // Both elements count the same street entries, so three numbers also mean three streets, even
  // though no street text was stored.
  EXPECT_EQ(in.ItemCount(kInputNumber), 3u);
  EXPECT_EQ(in.ItemCount(kInputStreet), 3u);
}

// Covers the codes a store returns instead of throwing. Each refusal has to happen before an entry
// is created, which the counts in the middle of the test confirm.
TEST_F(InputElementStoreTest, ResultCodes) {
  EXPECT_EQ(Store(kInputStreet, "x", "NOPE", 1), kTypeNotFound);
  EXPECT_EQ(Store(kInputStreet, "x", "name", 1), kTypeNotFound);  // names are case-sensitive
  EXPECT_EQ(Store(kInputContact, "x", nullptr, 0), kNumberOutOfRange);
  // Contact takes items 1 to 3 and Street 1 to 6, so 4 and 7 are the first numbers beyond each
  // range.
  EXPECT_EQ(Store(kInputContact, "x", nullptr, 4), kNumberOutOfRange);
  EXPECT_EQ(Store(kInputStreet, "x", nullptr, 7), kNumberOutOfRange);
  // The largest 32-bit number would wrap to 0 if 1 were added before the range check.
  EXPECT_EQ(Store(kInputStreet, "x", nullptr, 0xFFFFFFFFu), kNumberOutOfRange);
  // Elements that hold lines or groups are refused here whatever the item number. A recipient line
  // has to go through StoreLine.
  EXPECT_EQ(Store(kInputAddressLines, "x", nullptr, 1), kNotThisInput);
  EXPECT_EQ(Store(kInputRecipientLine, "x", nullptr, 1), kNotThisInput);
  EXPECT_EQ(Store(99, "x", nullptr, 1), kNotThisInput);
  // The limit is 255 characters, so 256 is the shortest value refused and 255, tried further down,
  // the longest accepted.
  EXPECT_EQ(Store(kInputStreet, std::string(256, 'a'), nullptr, 1), kValueTooLong);
  // Nothing of the refused values reached the record.
  EXPECT_EQ(r.streetEntries.Count(), 0u);
  EXPECT_EQ(r.contactEntries.Count(), 0u);
  EXPECT_EQ(Store(kInputStreet, std::string(255, 'a'), nullptr, 1), kStored);
  // Characters are counted, not bytes: 255 two-byte characters fit.
  std::string umlauts;
  for (int k = 0; k < 255; ++k) umlauts += "\xC3\xA4";
  // This value is 255 * 2 = 510 bytes long and still fits.
  EXPECT_EQ(Store(kInputLocality, umlauts, nullptr, 1), kStored);
  // References count after decoding.
  std::string refs;
  for (int k = 0; k < 255; ++k) refs += "&amp;";
  // 255 * 5 = 1275 bytes decode to 255 characters. With one more "x" the decoded length is 256 and
  // the value is refused.
  EXPECT_EQ(Store(kInputKey, refs, nullptr, 1), kStored);
  EXPECT_EQ(Store(kInputKey, refs + "x", nullptr, 2), kValueTooLong);
}

// Checks the static range test on its own, with no record involved. A maximum of 0 in a case marks
// an element that takes no item number.
TEST_F(InputElementStoreTest, CheckItemNumberRanges) {
  struct Case {
    std::uint32_t element;
    std::uint32_t maximum;
  };
  const Case cases[] = {{kInputProvince, 6},  {kInputContact, 3},
                        {kInputPostalCode, 3}, {kInputFormattedAddressLine, 19},
                        {kInputRecipientLine, 6}, {kInputDeliveryService, 3},
                        {kInputAddressComplete, 0}, {kInputData, 0}, {kInputAddressCode, 0}};
  for (const Case& c : cases) {
    // Starts from 99 so that the comparisons below fail if CheckItemNumber leaves either output
    // unset, including for elements where both become 0.
    std::uint32_t lo = 99, hi = 99;
    const int expectInRange = c.maximum != 0 ? kStored : kNotThisInput;
    EXPECT_EQ(InputAccess::CheckItemNumber(c.element, 1, &lo, &hi), expectInRange);
    // Elements without items report the range 0 to 0, the others 1 to their maximum.
    EXPECT_EQ(lo, c.maximum != 0 ? 1u : 0u);
    EXPECT_EQ(hi, c.maximum);
    if (c.maximum != 0) {
      // The outputs are optional. These calls try both edges: for FormattedAddressLine 19 passes,
      // while 20 and 0 do not.
      EXPECT_EQ(InputAccess::CheckItemNumber(c.element, c.maximum), kStored);
      EXPECT_EQ(InputAccess::CheckItemNumber(c.element, c.maximum + 1), kNumberOutOfRange);
      EXPECT_EQ(InputAccess::CheckItemNumber(c.element, 0), kNumberOutOfRange);
    }
  }
}

// Repeating a Type on the same item replaces the text. It neither appends to the list nor raises a
// conflict for these Types.
TEST_F(InputElementStoreTest, SameTypeTwiceKeepsTheSecondValue) {
  ASSERT_EQ(Store(kInputDeliveryService, "PO Box 1", nullptr, 1), kStored);
  ASSERT_EQ(Store(kInputDeliveryService, "PO Box 2", nullptr, 1), kStored);
  // Still one item after two stores, so the first value was removed and not merely hidden behind
  // the second.
  EXPECT_EQ(r.GetDeliveryServiceElementList(0, 0).Count(), 1u);
  EXPECT_EQ(ElementText(kInputDeliveryService, 3, 1), u"PO Box 2");
  ASSERT_EQ(Store(kInputCountry, "France", "NAME", 1), kStored);
  ASSERT_EQ(Store(kInputCountry, "Germany", "NAME", 1), kStored);
  EXPECT_EQ(ElementText(kInputCountry, 0, 1), u"Germany");
}

// A country value of spaces, or an empty one, is dropped before its Type is checked. For Country,
// kStored therefore does not prove that an entry exists.
TEST_F(InputElementStoreTest, CountryOfSpacesIsIgnoredAndWordsGiveTheCountryIndex) {
  EXPECT_EQ(Store(kInputCountry, "   ", "BOGUS", 1), kStored);  // Type not even looked at
  EXPECT_EQ(Store(kInputCountry, "", nullptr, 2), kStored);
  EXPECT_EQ(r.countryEntries.Count(), 0u);
  ASSERT_EQ(Store(kInputCountry, "Germany", nullptr, 1), kStored);
  // The index is found from the stored word, whether that is a name as here or an ISO3 code as in
  // item 2.
  EXPECT_EQ(r.GetCountryIndex(0), 57);
  EXPECT_EQ(r.GetCountryLevelFlags(0), 1u);
  ASSERT_EQ(Store(kInputCountry, "FRA", "ISO3", 2), kStored);
  EXPECT_EQ(r.GetCountryIndex(1), 73);
  ASSERT_EQ(Store(kInputCountry, "276", "ISO_NUMBER", 3), kStored);
  // An ISO number is stored but not looked up, so the index stays 0.
  EXPECT_EQ(r.GetCountryIndex(2), 0);
}

// Each call builds on what the earlier ones left in the same item. The messages are compared
// exactly, including their uneven blanks around the closing bracket.
TEST_F(InputElementStoreTest, ConflictsAndTheirMessages) {
  EXPECT_EQ(ConflictOf(kInputStreet, "COMPLETE"), "");
  EXPECT_EQ(ConflictOf(kInputStreet, "NAME"), "Complete and single items filled (Street) ");
  // ADD_INFO may stand beside COMPLETE, unlike NAME.
  EXPECT_EQ(ConflictOf(kInputStreet, "ADD_INFO"), "");
  // The check looks at one item at a time: item 1 holds COMPLETE, yet item 2 accepts NAME.
  EXPECT_EQ(ConflictOf(kInputStreet, "NAME", 2), "");  // another item

  EXPECT_EQ(ConflictOf(kInputLocality, "NAME"), "");
  // The reverse order conflicts too, and a missing Type counts as COMPLETE.
  EXPECT_EQ(ConflictOf(kInputLocality, nullptr), "Complete and single items filled (Locality ) ");

  EXPECT_EQ(ConflictOf(kInputDeliveryService, "NUMBER"), "");
  EXPECT_EQ(ConflictOf(kInputDeliveryService, "COMPLETE"),
            "Complete and single items filled (DeliveryService )");

  // The *_WITH_* Types fill the COMPLETE list and so count as filled COMPLETE,
  // but storing one is not storing COMPLETE.
  EXPECT_EQ(ConflictOf(kInputStreet, "NAME", 4), "");
  // Accepted although NAME is already filled in item 4. The next call then fails because the
  // COMPLETE list now has content.
  EXPECT_EQ(ConflictOf(kInputStreet, "COMPLETE_WITH_NUMBER", 4), "");
  EXPECT_EQ(ConflictOf(kInputStreet, "PRE_DESCRIPTOR", 4), "Complete and single items filled (Street) ");
  EXPECT_EQ(ConflictOf(kInputBuilding, "COMPLETE_WITH_SUBBUILDING"), "");
  EXPECT_EQ(ConflictOf(kInputBuilding, "DESCRIPTOR"),
            "Complete and single items filled (Building) ");
  EXPECT_EQ(ConflictOf(kInputSubBuilding, "NAME"), "");
  EXPECT_EQ(ConflictOf(kInputSubBuilding, "COMPLETE"),
            "Complete and single items filled (SubBuilding) ");

  // Number shares the street entry with item 1 of Street, which already holds COMPLETE. The two do
  // not conflict, because a complete number has its own list.
  EXPECT_EQ(ConflictOf(kInputNumber, "COMPLETE"), "");
  EXPECT_EQ(ConflictOf(kInputNumber, "ADD_INFO"), "");
  EXPECT_EQ(ConflictOf(kInputNumber, "DESCRIPTOR"), "Complete and single items filled (Number) ");

  EXPECT_EQ(ConflictOf(kInputCountry, "ISO3"), "");
  EXPECT_EQ(ConflictOf(kInputCountry, "ISO2"), "");
  // Country has a rule of its own: ISO3 and ISO2 may stand together, but a second ISO3 is refused.
  // NAME may be repeated, as the last two calls show.
  EXPECT_EQ(ConflictOf(kInputCountry, "ISO3"), "Multiple items filled (Country )");
  EXPECT_EQ(ConflictOf(kInputCountry, "NAME"), "");
  EXPECT_EQ(ConflictOf(kInputCountry, "NAME"), "");
}

// The conflict check has to come before any write, otherwise a caller who catches the exception
// would be left with a half-changed entry.
TEST_F(InputElementStoreTest, ConflictLeavesTheRecordUnchanged) {
  ASSERT_EQ(Store(kInputStreet, "Main St 1", nullptr, 1), kStored);
  EXPECT_THROW(Store(kInputStreet, "Main", "PRE_DIRECTIONAL", 1), InvalidOperationException);
  EXPECT_TRUE(r.IsStreetElementListEmpty(0, 5));
  EXPECT_EQ(r.GetStreetCount(), 1u);
  // A conflict is not raised when the entry does not exist yet.
  EXPECT_EQ(Store(kInputStreet, "Main", "NAME", 3), kStored);
}

// DEPARTMENT lifts the conflict between COMPLETE and NAME when it is already in the item. Item 1
// shows the plain rule, item 2 the exception to it.
TEST_F(InputElementStoreTest, OrganizationConflictUnlessDepartmentCameFirst) {
  EXPECT_EQ(ConflictOf(kInputOrganization, "COMPLETE", 1), "");
  EXPECT_EQ(ConflictOf(kInputOrganization, "NAME", 1),
            "Complete and single items filled (Organization ) ");
  EXPECT_EQ(ConflictOf(kInputOrganization, "DEPARTMENT", 2), "");
  EXPECT_EQ(ConflictOf(kInputOrganization, "COMPLETE", 2), "");
  EXPECT_EQ(ConflictOf(kInputOrganization, "NAME", 2), "");
}

// Two separate rules apply to a contact. The test uses items 1 to 3 to keep their cases apart,
// which is every item number a contact has.
TEST_F(InputElementStoreTest, ContactRules) {
  // Rule A: COMPLETE with a single name part, unless GENDER or FUNCTION is there.
  EXPECT_EQ(ConflictOf(kInputContact, "COMPLETE", 1), "");
  EXPECT_EQ(ConflictOf(kInputContact, "FIRST_NAME", 1),
            "Complete and single items filled (Contact) ");
  // With GENDER stored first, item 2 accepts COMPLETE and then FIRST_NAME, the same pair that item
  // 1 refuses.
  EXPECT_EQ(ConflictOf(kInputContact, "GENDER", 2), "");
  EXPECT_EQ(ConflictOf(kInputContact, "COMPLETE", 2), "");
  EXPECT_EQ(ConflictOf(kInputContact, "FIRST_NAME", 2), "");
  // Rule B: NAME with LAST, FIRST or MIDDLE in either order, GENDER or not.
  EXPECT_EQ(ConflictOf(kInputContact, "GENDER", 3), "");
  EXPECT_EQ(ConflictOf(kInputContact, "NAME", 3), "");
  // GENDER does not lift rule B. The message is the same as for rule A, although no COMPLETE value
  // was stored in this item.
  EXPECT_EQ(ConflictOf(kInputContact, "LAST_NAME", 3),
            "Complete and single items filled (Contact) ");
  // A new record is needed for the opposite order, because the three contact items above are used
  // up.
  TestRegion region;
  AddressRecord record(region.get());
  InputAccess input(region.get(), record, kEncodingUtf8, kDelimiterComma);
  ASSERT_EQ(input.StoreElement(kInputContact, "M", 1, "MIDDLE_NAME", 11, 1, kCharsetUtf8, false,
                               nullptr),
            kStored);
  EXPECT_THROW(input.StoreElement(kInputContact, "N", 1, "NAME", 4, 1, kCharsetUtf8, false, nullptr),
               InvalidOperationException);
}

// Lines follow the pattern of items: a gap is filled with empty entries, and a refused line
// creates none.
TEST_F(InputElementStoreTest, LinesAndTheirRanges) {
  EXPECT_EQ(Line(kInputRecipientLine, "Mr X", 2), kStored);
  ASSERT_EQ(in.LineCount(kInputRecipientLine), 2u);
  EXPECT_EQ(r.GetRecipientLineLevelFlags(0), 0x80000000u);
  // A gap line exists and reads as empty text. Only a number beyond the line count makes
  // GetLineText throw.
  EXPECT_EQ(Text(in.GetLineText(kInputRecipientLine, 1)), u"");
  EXPECT_EQ(Text(in.GetLineText(kInputRecipientLine, 2)), u"Mr X");
  EXPECT_EQ(Line(kInputDeliveryAddressLine, "x", 7), kNumberOutOfRange);
  // Formatted address lines go up to 19, while delivery address lines stop at 6.
  EXPECT_EQ(Line(kInputFormattedAddressLine, "x", 19), kStored);
  EXPECT_EQ(Line(kInputFormattedAddressLine, "x", 20), kNumberOutOfRange);
  // An element with items is refused by StoreLine, just as StoreElement refuses an element with
  // lines.
  EXPECT_EQ(Line(kInputStreet, "x", 1), kNotThisInput);
  EXPECT_EQ(Line(kInputAddressLines, "x", 1), kNotThisInput);
  EXPECT_EQ(Line(kInputCountrySpecificLocalityLine, std::string(256, 'z'), 1), kValueTooLong);
  // The length is checked before the entry is made, so the refused line leaves the count at 0.
  EXPECT_EQ(in.LineCount(kInputCountrySpecificLocalityLine), 0u);
}

TEST_F(InputElementStoreTest, CompleteAddressIsCutAtTheDelimiter) {
  // The delimiter belongs to the accessor, not to the record, so a second accessor on the same
  // record can cut differently.
  InputAccess crlf(region_.get(), r, kEncodingUtf8, kDelimiterCrLf);
  // Cutting gives five pieces: "A", an empty one, "B", two blanks and "C". Empty and blank pieces
  // are dropped, which leaves three lines numbered without gaps.
  const std::string text = "A\r\n\r\nB\r\n  \r\nC";
  ASSERT_EQ(crlf.StoreAddressComplete(text.data(), text.size(), kCharsetUtf8, true), kStored);
  EXPECT_FALSE(crlf.TooManyLines());
  ASSERT_EQ(r.GetFormattedAddressLineCount(), 3u);
  EXPECT_EQ(Text(crlf.GetLineText(kInputFormattedAddressLine, 1)), u"A");
  EXPECT_EQ(Text(crlf.GetLineText(kInputFormattedAddressLine, 2)), u"B");
  EXPECT_EQ(Text(crlf.GetLineText(kInputFormattedAddressLine, 3)), u"C");
  // Lines made by cutting keep the flags they were created with.
  EXPECT_EQ(r.GetFormattedAddressLineLevelFlags(0), 0x80000000u);
  // The whole text is stored beside the lines, with the dropped pieces and delimiters still in it.
  EXPECT_EQ(Text(crlf.GetAddressComplete()), u"A\r\n\r\nB\r\n  \r\nC");
  EXPECT_EQ(crlf.LineCount(kInputAddressComplete), 1u);
}

// Each text holds its delimiter followed by a blank, so one table shows both where the cut falls
// and that the blank survives it.
TEST_F(InputElementStoreTest, DelimiterKinds) {
  struct Case {
    std::uint32_t delimiter;
    const char* text;
  };
  // The last case uses a number that is none of the delimiters listed here and gets the CR LF cut.
  // The space case has two blanks, and the empty piece between them is dropped.
  const Case cases[] = {{kDelimiterComma, "a, b"}, {kDelimiterLf, "a\n b"},
                        {kDelimiterCr, "a\r b"},   {kDelimiterPipe, "a| b"},
                        {kDelimiterTab, "a\t b"},  {kDelimiterSemicolon, "a; b"},
                        {kDelimiterSpace, "a  b"}, {kDelimiterCrLf, "a\r\n b"},
                        {42, "a\r\n b"}};
  for (const Case& c : cases) {
    TestRegion region;
    AddressRecord record(region.get());
    InputAccess input(region.get(), record, kEncodingUtf8, c.delimiter);
    ASSERT_EQ(input.StoreAddressComplete(c.text, std::strlen(c.text), kCharsetUtf8, true), kStored);
    ASSERT_EQ(record.GetFormattedAddressLineCount(), 2u) << c.delimiter;
    EXPECT_EQ(Text(input.GetLineText(kInputFormattedAddressLine, 1)), u"a");
    // Pieces are not trimmed (except for the space delimiter, which eats it).
    EXPECT_EQ(Text(input.GetLineText(kInputFormattedAddressLine, 2)),
              c.delimiter == kDelimiterSpace ? u"b" : u" b");
  }
}

// Too many pieces are not an error: the store still returns kStored, and TooManyLines is what
// tells the caller that lines were left out.
TEST_F(InputElementStoreTest, NineteenLinesAtMostFromACompleteAddress) {
  std::string text;
  for (int k = 1; k <= 25; ++k) text += (k > 1 ? "," : "") + std::to_string(k);
  ASSERT_EQ(Complete(text), kStored);
  EXPECT_TRUE(in.TooManyLines());
  EXPECT_EQ(r.formattedAddressLineEntries.Count(), 19u);
  EXPECT_EQ(Text(in.GetLineText(kInputFormattedAddressLine, 19)), u"19");
  // The limit applies to the lines only. The complete text keeps all 25 numbers.
  EXPECT_EQ(Text(in.GetAddressComplete()), std::u16string(text.begin(), text.end()));

  TestRegion region;
  AddressRecord record(region.get());
  InputAccess exact(region.get(), record, kEncodingUtf8, kDelimiterComma);
  std::string nineteen;
  // Builds "1,,2,,...,19,,": nineteen filled pieces, each followed by an empty one, and nothing
  // but empty pieces after the last number.
  for (int k = 1; k <= 19; ++k) nineteen += std::to_string(k) + ",,";
  ASSERT_EQ(exact.StoreAddressComplete(nineteen.data(), nineteen.size(), kCharsetUtf8, true),
            kStored);
  EXPECT_FALSE(exact.TooManyLines());  // empty pieces after the 19th do not count
  EXPECT_EQ(record.GetFormattedAddressLineCount(), 19u);
}

// A complete address and formatted address lines exclude each other in both directions. The
// complete text has its own limit of 4845 characters instead of 255.
TEST_F(InputElementStoreTest, CompleteAddressLengthAndConflicts) {
  EXPECT_EQ(Complete(std::string(4846, 'a')), kValueTooLong);
  // The refused text leaves nothing behind, so the shorter one can be stored straight afterwards.
  EXPECT_FALSE(in.HasAddressComplete());
  EXPECT_EQ(Complete(std::string(4845, 'a')), kStored);
  try {
    Line(kInputFormattedAddressLine, "x", 2);
    FAIL() << "no exception";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.GetErrorMessage(),
                 "Attempt to fill FormattedAddressLines although AddressComplete was given");
  }
  // Other lines are not affected.
  EXPECT_EQ(Line(kInputDeliveryAddressLine, "x", 1), kStored);

  // The opposite order needs a record without a complete address.
  TestRegion region;
  AddressRecord record(region.get());
  InputAccess input(region.get(), record, kEncodingUtf8, kDelimiterComma);
  ASSERT_EQ(input.StoreLine(kInputFormattedAddressLine, "L", 1, 1, kCharsetUtf8, false, nullptr),
            kStored);
  try {
    input.StoreAddressComplete("a,b", 3, kCharsetUtf8, true);
    FAIL() << "no exception";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.GetErrorMessage(),
                 "Attempt to fill AddressComplete although FormattedAddressLines were given");
  }
  // The conflict is found before the text is stored, so no complete address entry remains.
  EXPECT_EQ(record.GetAddressCompleteCount(), 0u);
}

// The record keeps the code type as a bit, while AddressCodeTypeValue returns a number from a
// different scale: the bit 8 reads as 9.
TEST_F(InputElementStoreTest, AddressCodeAndItsType) {
  EXPECT_EQ(in.AddressCodeTypeValue(), 6u);  // none stored: ZAF_NADID
  EXPECT_FALSE(in.HasAddressCodeType());
  EXPECT_EQ(in.SetAddressCodeType("GBR_UDPRN", 9), kStored);
  EXPECT_EQ(r.addressCodeType, 8u);
  EXPECT_EQ(in.AddressCodeTypeValue(), 9u);
  // A name that differs only in its last letter is refused, and the type stored before stays in
  // place.
  EXPECT_EQ(in.SetAddressCodeType("GBR_UDPRX", 9), kTypeNotFound);
  EXPECT_EQ(in.SetAddressCodeType(nullptr, 0), kTypeNotFound);
  EXPECT_EQ(r.addressCodeType, 8u);
  EXPECT_EQ(in.SetAddressCodeType("AUT_PAC_ID", 10), kStored);
  EXPECT_EQ(r.addressCodeType, 1024u);
  // Written directly into the record to reach a state with more than one bit. The getter then
  // gives the same 6 as when nothing is stored.
  r.addressCodeType = 3;  // several bits
  EXPECT_EQ(in.AddressCodeTypeValue(), 6u);

  // The seven bytes decode to "123", since &#51; is the character 3.
  EXPECT_EQ(in.StoreAddressCode("12&#51;", 7, kCharsetUtf8, true), kStored);
  EXPECT_EQ(Text(in.GetAddressCode()), u"123");
  const std::string tooLong(256, '1');
  EXPECT_EQ(in.StoreAddressCode(tooLong.data(), tooLong.size(), kCharsetUtf8, true), kValueTooLong);
  // A code that is too long does not overwrite the one already stored.
  EXPECT_EQ(Text(r.addressCode), u"123");
  // An empty code is accepted and clears the old one.
  EXPECT_EQ(in.StoreAddressCode("", 0, kCharsetUtf8, true), kStored);
  EXPECT_TRUE(r.addressCode.IsEmpty());
}

// Covers the conversion from bytes to UTF-16. Each value uses its own Residue item, so the results
// do not overwrite one another.
TEST_F(InputElementStoreTest, ConversionStopsAtNulAndReportsReplacements) {
  // The length 5 is passed with a NUL at position 2, so the text ends there despite the longer
  // length.
  const char value[] = "ab\0cd";
  ASSERT_EQ(in.StoreElement(kInputResidue, value, 5, nullptr, 0, 1, kCharsetUtf8, false, nullptr),
            kStored);
  EXPECT_EQ(ElementText(kInputResidue, 1, 1), u"ab");
  bool replaced = false;
  // The byte 0xFF cannot occur in UTF-8, so it has to be replaced. The store succeeds all the same
  // and reports this through the flag.
  ASSERT_EQ(in.StoreElement(kInputResidue, "x\xFFy", 3, nullptr, 0, 2, kCharsetUtf8, false,
                            &replaced),
            kStored);
  EXPECT_TRUE(replaced);
  ASSERT_EQ(in.StoreElement(kInputResidue, "\xE4", 1, nullptr, 0, 3, kCharsetLatin1, false,
                            &replaced),
            kStored);
  // The flag was true from the call before, so this also shows that each call sets it anew.
  EXPECT_FALSE(replaced);
  EXPECT_EQ(ElementText(kInputResidue, 1, 3), u"\u00E4");
  // Without decoding, references stay as written.
  ASSERT_EQ(in.StoreElement(kInputResidue, "&amp;", 5, nullptr, 0, 4, kCharsetUtf8, false, nullptr),
            kStored);
  EXPECT_EQ(ElementText(kInputResidue, 1, 4), u"&amp;");
}

// Separates the getters' errors: a wrong item number is out of range, a wrong element is an
// invalid parameter, and an unknown Type number gives empty text.
TEST_F(InputElementStoreTest, GetterErrors) {
  ASSERT_EQ(Store(kInputStreet, "x", nullptr, 1), kStored);
  try {
    in.GetElementText(kInputStreet, 6, 2);
    FAIL() << "no exception";
  } catch (const ParameterOutOfRangeException& e) {
    EXPECT_STREQ(e.GetParameterName(), "ulItem");
    EXPECT_STREQ(e.GetValueText(), "2");
    // The reported maximum is the number of items present, here 1, not the 6 that Street could
    // hold.
    EXPECT_STREQ(e.GetMinimumText(), "1");
    EXPECT_STREQ(e.GetMaximumText(), "1");
  }
  try {
    in.GetElementText(kInputAddressLines, 0, 1);
    FAIL() << "no exception";
  } catch (const InvalidParameterException& e) {
    EXPECT_STREQ(e.GetParameterName(), "QV_eInputDataElement");
    // The exception carries the element's name, not its number.
    EXPECT_STREQ(e.GetValueText(), "AddressLines");
  }
  EXPECT_THROW(in.GetElementText(kInputStreet, 6, 0), ParameterOutOfRangeException);
  EXPECT_THROW(in.GetLineText(kInputStreet, 1), InvalidParameterException);
  EXPECT_THROW(in.GetLineText(kInputRecipientLine, 1), ParameterOutOfRangeException);
  try {
    in.GetAddressComplete();
    FAIL() << "no exception";
  } catch (const ParameterOutOfRangeException& e) {
    EXPECT_STREQ(e.GetParameterName(), "AddressComplete");
    // A missing complete address has no valid range to report, so the exception comes without one.
    EXPECT_FALSE(e.IsRangeGiven());
  }
  EXPECT_EQ(ElementText(kInputStreet, 99, 1), u"");  // not a Type of Street
}

// The by-name calls wrap the same stores but turn refused result codes into exceptions that name
// the offending parameter. They take no charset, so the text is read in the accessor's encoding.
TEST_F(InputElementStoreTest, ByNameOperations) {
  InputAccess latin(region_.get(), r, kEncodingLatin1, kDelimiterComma);
  // Starts as true so that the check below proves the call wrote false.
  bool replaced = true;
  latin.SetElement("Locality", "M\xFCnchen", "NAME", 1, &replaced);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(Text(latin.GetElementText(kInputLocality, 3, 1)), u"M\u00FCnchen");
  latin.SetElement("Key", "&amp;", nullptr, 1, nullptr);  // no decoding here
  EXPECT_EQ(Text(latin.GetElementText(kInputKey, 1, 1)), u"&amp;");
  latin.SetAddressComplete("1 &amp; 2,Town");  // decoding here
  EXPECT_EQ(Text(latin.GetAddressComplete()), u"1 & 2,Town");
  // &#65; is the letter A, so the stored code is "A1".
  latin.SetAddressCode("&#65;1");
  EXPECT_EQ(Text(r.addressCode), u"A1");
  latin.SetLine("RecipientLine", "Mr X", 1, nullptr);
  EXPECT_EQ(Text(latin.GetLineText(kInputRecipientLine, 1)), u"Mr X");

  struct Case {
    const char* name;
    const char* type;
    std::uint32_t item;
    const char* parameter;
    const char* value;
  };
  // An unknown name and a known name that StoreElement does not take are reported alike, as a bad
  // psElementName. Only the last case has a valid element, and there the Type is blamed.
  const Case invalid[] = {
      {"Streets", nullptr, 1, "psElementName", "Streets"},
      {"AddressLines", nullptr, 1, "psElementName", "AddressLines"},
      {"AddressComplete", nullptr, 1, "psElementName", "AddressComplete"},
      {"RecipientLine", nullptr, 1, "psElementName", "RecipientLine"},
      {"Street", "NAMES", 1, "psType", "NAMES"},
  };
  for (const Case& c : invalid) {
    try {
      latin.SetElement(c.name, "v", c.type, c.item, nullptr);
      // Records a failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.name;
    } catch (const InvalidParameterException& e) {
      EXPECT_STREQ(e.GetParameterName(), c.parameter) << c.name;
      EXPECT_STREQ(e.GetValueText(), c.value) << c.name;
    }
  }
  try {
    latin.SetElement("Contact", "v", nullptr, 4, nullptr);
    FAIL() << "no exception";
  } catch (const ParameterOutOfRangeException& e) {
    EXPECT_STREQ(e.GetParameterName(), "ulItem");
    EXPECT_STREQ(e.GetValueText(), "4");
    // For a store the maximum is the fixed limit of the element, 3 for Contact, whereas the
    // getters report the present count.
    EXPECT_STREQ(e.GetMaximumText(), "3");
  }
  try {
    latin.SetElement("Street", std::string(300, 'a').c_str(), nullptr, 1, nullptr);
    FAIL() << "no exception";
  } catch (const InvalidParameterException& e) {
    // A value that is too long is reported with the name "unknown" and an empty value, so neither
    // says which argument was at fault.
    EXPECT_STREQ(e.GetParameterName(), "unknown");
    EXPECT_STREQ(e.GetValueText(), "");
  }
  try {
    latin.SetLine("Lines", "v", 1, nullptr);
    FAIL() << "no exception";
  } catch (const InvalidParameterException& e) {
    EXPECT_STREQ(e.GetParameterName(), "psAddressLineName");
  }
  try {
    latin.SetLine("Street", "v", 1, nullptr);
    FAIL() << "no exception";
  } catch (const InvalidParameterException& e) {
    // A name that exists but is no line gets the same error as one that does not exist.
    EXPECT_STREQ(e.GetParameterName(), "psAddressLineName");
    EXPECT_STREQ(e.GetValueText(), "Street");
  }
  try {
    latin.SetLine("DeliveryAddressLine", "v", 7, nullptr);
    FAIL() << "no exception";
  } catch (const ParameterOutOfRangeException& e) {
    EXPECT_STREQ(e.GetParameterName(), "ulLine");
    EXPECT_STREQ(e.GetMaximumText(), "6");
  }
  EXPECT_THROW(latin.SetAddressCode(std::string(256, '9').c_str()), InvalidParameterException);
  latin.SetElement("Street", "Main St 1", nullptr, 1, nullptr);
  // A conflict keeps its own exception type here and is not turned into a parameter error.
  EXPECT_THROW(latin.SetElement("Street", "x", "NAME", 1, nullptr), InvalidOperationException);
}

// The inner block fills a street, a street part, a complete address with its lines and a code, so
// that several kinds of storage have to be released.
TEST_F(InputElementStoreTest, EverythingGoesBackToTheAllocator) {
  {
    AddressRecord record(region_.get());
    InputAccess input(region_.get(), record, kEncodingUtf8, kDelimiterComma);
    input.SetElement("Street", "Main Street", "NAME", 2, nullptr);
    input.SetElement("Number", "12", "NUMBER", 2, nullptr);
    input.SetAddressComplete("a,b,c");
    input.SetAddressCode("X");
  }
  // The fixture's record was created on the same region and must go as well before the check. From
  // here on r and in refer to a destroyed record.
  record_.reset();
  EXPECT_FALSE(region_.IsInUse());
}

}  // namespace
