// New Zealand input loading and search preconditions.

#include <functional>
#include <string>

#include "tests/processors/countries/nzl/NzlProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Parsed address entries are built by hand, LoadInput turns them into the working data, and
// CheckSearchPreconditions decides from that data whether a search can run. Most input is held
// twice, once as written for output and once in a normalised form for searching. Loading therefore
// has to come after the entries are complete and before the check. The table tests put a fresh
// candidate in place for each row, so entries of one case do not reach the next.
class NzlInputTest : public NzlProcessorFixture {
 protected:
  // A new processor replaces the previous one on each call. The returned reference comes from the
  // current processor, so it must be fetched again after another Load.
  NzlWorkingData& Load() {
    processor = Processor();
    processor->LoadInput();
    return processor->Data();
  }
  // Kept after Load so that a test can run the precondition check on the data just loaded.
  std::unique_ptr<NzlProcessor> processor;
};

TEST(NzlHouseNumberTest, SplitsDigitsAndLetters) {
  const struct {
    const char* text;
    const char* number;
    const char* suffix;
  } cases[] = {{"12A", "12", "A"}, {"7 b", "7", "b"}, {"A12", "", ""},
               {"12/3", "12", ""}, {"   ", "", ""},   {" 5c", "5", "c"}};
  TestAllocator a;
  for (const auto& c : cases) {
    UniString number(&a);
    UniString suffix(&a);
    SplitNzlHouseNumber(Text(&a, c.text), number, suffix);
    EXPECT_EQ(Narrow(number), c.number) << c.text;
    EXPECT_EQ(Narrow(suffix), c.suffix) << c.text;
  }
}

TEST_F(NzlInputTest, BuildingNameJoinsItsListsWithoutDoubleBlanks) {
  const std::uint64_t b = Parsed().AddBuildingEntry(0x1, 0, 0);
  Parsed().SetBuildingElementList(b, 1, List("Rose"));
  // Lists 1 and 6 are joined by a single blank although the lists between them are empty. Here the
  // input field is upper-cased as well, unlike the input fields of streets and units.
  Parsed().SetBuildingElementList(b, 6, List("Court"));
  const NzlWorkingData& w = Load();
  EXPECT_EQ(S(w.m_usBuildingName), "ROSE COURT");
  EXPECT_EQ(S(w.m_usInputBuildingName), "ROSE COURT");
}

TEST_F(NzlInputTest, SubBuildingSlots) {
  SubBuilding("UNIT", "1", 0x100);
  SubBuilding("Flat", "3b", 0x100);
  // The kind 0x400 selects the second slot, so the suite does not compete with the two 0x100
  // entries.
  SubBuilding("Suite", "b", 0x400);
  const NzlWorkingData& w = Load();
  // The later first-slot entry wins; its number is upper-cased.
  EXPECT_EQ(S(w.m_usInputUnitType), "Flat");
  EXPECT_EQ(S(w.m_usUnitNumber), "3B");
  EXPECT_EQ(S(w.m_usInputUnitNumber), "3b");
  EXPECT_EQ(S(w.m_usSubBuilding2Type), "Suite");
  EXPECT_EQ(S(w.m_usSubBuilding2Number), "B");
  EXPECT_EQ(S(w.m_usInputSubBuilding2Number), "b");
}

TEST_F(NzlInputTest, PlainFirstSlotStaysAsWritten) {
  // With kind 0x0 the entry still lands in the unit fields, but the number is not upper-cased as
  // it is for 0x100.
  SubBuilding("flat", "3b", 0x0);
  const NzlWorkingData& w = Load();
  EXPECT_EQ(S(w.m_usUnitType), "flat");
  EXPECT_EQ(S(w.m_usUnitNumber), "3b");
}

TEST_F(NzlInputTest, StreetTypeFromListThreeIsStandardised) {
  const std::uint64_t s = Parsed().AddStreetEntry(0x1, 0, 0);
  Parsed().SetStreetElementList(s, 2, List("Queen"));
  Parsed().SetStreetElementList(s, 3, List("Rd"));
  // The part text " 5c" is split into 5 and c. The working suffix becomes C and the input suffix
  // stays c, just as "Rd" is kept beside its standard form ROAD.
  Parsed().SetStreetPartElementList(s, Parsed().AddStreetPart(s, 0, 0), 0, List(" 5c"));
  const NzlWorkingData& w = Load();
  EXPECT_EQ(S(w.m_usStreetName), "QUEEN");
  EXPECT_EQ(S(w.m_usInputStreetName), "Queen");
  EXPECT_EQ(S(w.m_usInputStreetType), "Rd");
  EXPECT_EQ(S(w.m_usStreetType), "ROAD");
  EXPECT_EQ(S(w.m_usHouseNumber), "5");
  EXPECT_EQ(S(w.m_usHouseNumberSuffix), "C");
  EXPECT_EQ(S(w.m_usInputHouseNumberSuffix), "c");
  EXPECT_TRUE(w.m_bHasStreet);
  EXPECT_EQ(w.m_ulStreetCount, 1u);
}

TEST_F(NzlInputTest, HouseNumberRangeIsKeptOnlyAsInput) {
  Street("QUEEN", "", "12-14");
  const NzlWorkingData& w = Load();
  // The range survives only in the input field. No working number is taken from it, not even the
  // leading 12.
  EXPECT_EQ(S(w.m_usInputHouseNumber), "12-14");
  EXPECT_EQ(S(w.m_usHouseNumber), "");
  EXPECT_EQ(S(w.m_usHouseNumberSuffix), "");
}

TEST_F(NzlInputTest, Postcodes) {
  const struct {
    const char* text;
    const char* working;
  } cases[] = {{"6 011", "6011"}, {"ABC", ""}, {"6011", "6011"}};
  for (const auto& c : cases) {
    parseCandidates.Clear();
    parseCandidates.AppendNew();
    Postcode(c.text);
    const NzlWorkingData& w = Load();
    EXPECT_EQ(S(w.m_usPostcode), c.working) << c.text;
    EXPECT_EQ(S(w.m_usInputPostcode), c.text);
  }
}

TEST_F(NzlInputTest, FurtherLocalitiesAndResidueGoToTheExtraText) {
  Locality("Wellington");
  Locality("Lower Hutt");
  Locality("Upper Hutt");
  // The kind 0x2 makes this the suburb, so it stays out of the extra text, yet it counts among the
  // four localities.
  Locality("Thorndon", 0x2);
  Parsed().AddResidueEntry(0x1, 0);
  const NzlWorkingData& w = Load();
  EXPECT_EQ(S(w.m_usLocality), "WELLINGTON");
  EXPECT_EQ(S(w.m_usSuburb), "THORNDON");
  // An empty residue list 2 leaves the blank that separates it.
  EXPECT_EQ(S(w.m_usExtraText), "Lower Hutt Upper Hutt ");
  EXPECT_EQ(w.m_ulLocalityCount, 4u);
}

TEST_F(NzlInputTest, RuralDelivery) {
  // The kind 0x200000 marks a rural delivery. "R D" is standardised to RD in the working type, and
  // the postal delivery flag stays off.
  Delivery("R D", "123", 0x200000);
  const NzlWorkingData& w = Load();
  EXPECT_EQ(S(w.m_usRuralDeliveryNumber), "123");
  EXPECT_EQ(S(w.m_usRuralDeliveryType), "RD");
  EXPECT_EQ(S(w.m_usInputRuralDeliveryType), "R D");
  EXPECT_TRUE(w.m_bHasRuralDelivery);
  EXPECT_FALSE(w.m_bHasPostalDelivery);
}

// The precondition check over variations of a searchable street address.
TEST_F(NzlInputTest, SearchPreconditions) {
  // `change` alters the searchable base address before it is loaded. `codes` is the full status
  // text expected afterwards, which can stay all zeros even when the address is refused.
  struct Case {
    const char* name;
    std::function<void(NzlInputTest&)> change;
    bool searchable;
    const char* codes;
    bool ignored;
  };
  // A postcode of the wrong length sets the first code to 6 and a missing one sets it to 2, while
  // a missing locality puts a 2 in the third position. Rural words are judged as written apart
  // from outer blanks: " RD" passes, but "R D" is refused although loading standardises it.
  const Case cases[] = {
      {"street address", [](NzlInputTest&) {}, true, "00000000000000000000", false},
      {"postcode 601",
       [](NzlInputTest& t) {
         t.Parsed().postalCodeEntries.Clear();
         t.Postcode("601");
       },
       false, "60000000000000000000", false},
      {"no postcode", [](NzlInputTest& t) { t.Parsed().postalCodeEntries.Clear(); }, false,
       "20000000000000000000", false},
      {"no locality", [](NzlInputTest& t) { t.Parsed().localityEntries.Clear(); }, false,
       "00200000000000000000", false},
      {"three localities",
       [](NzlInputTest& t) {
         // Together with Wellington from the base address these two suburbs make three localities,
         // one more than a search accepts.
         t.Locality("Thorndon", 0x2);
         t.Locality("Kelburn", 0x2);
       },
       false, "00000000000000000000", false},
      {"province",
       [](NzlInputTest& t) {
         t.Parsed().SetProvinceElementList(t.Parsed().AddProvinceEntry(1), 3, t.List("Wellington"));
       },
       false, "00000000000000000000", false},
      {"street and PO box", [](NzlInputTest& t) { t.Delivery("PO Box", "12"); }, false,
       "00000000000000000000", false},
      {"street, rural delivery and suburb",
       [](NzlInputTest& t) {
         t.Delivery("RD", "2", 0x200000);
         t.Locality("Thorndon", 0x2);
       },
       false, "00000000000000000000", false},
      {"street and rural delivery", [](NzlInputTest& t) { t.Delivery("RD", "2", 0x200000); }, true,
       "00000000000000000000", false},
      {"spaced rural word", [](NzlInputTest& t) { t.Delivery("R D", "2", 0x200000); }, false,
       "00000000000000000000", false},
      {"rural word after a blank", [](NzlInputTest& t) { t.Delivery(" RD", "2", 0x200000); }, true,
       "00000000000000000000", false},
      {"unit type without number", [](NzlInputTest& t) { t.SubBuilding("FLAT", "", 0x100); }, false,
       "00000000000000000000", false},
      {"street without house number",
       [](NzlInputTest& t) {
         // The base street is removed first, otherwise the new one would be a second street beside
         // it.
         t.Parsed().streetEntries.Clear();
         t.Street("QUEEN", "", nullptr);
       },
       false, "00000000000000000000", false},
      {"unknown street type",
       [](NzlInputTest& t) {
         t.Parsed().streetEntries.Clear();
         t.Street("QUEEN", "ZZZQ", "12");
       },
       false, "00000000000000000000", false},
      {"accepted street type",
       [](NzlInputTest& t) {
         t.Parsed().streetEntries.Clear();
         t.Street("QUEEN", "Street", "12");
       },
       true, "00000000000000000000", false},
      {"poste restante", [](NzlInputTest& t) { t.Delivery("Poste  Restante", ""); }, false,
       "00000000000000000000", true},
      {"private bag without number", [](NzlInputTest& t) { t.Delivery("PRIVATE BAG", ""); }, false,
       "00000000000000000000", true},
      {"extra locality text",
       [](NzlInputTest& t) {
         t.Parsed().SetResidueElementList(t.Parsed().AddResidueEntry(0x1, 0), 2, t.List("LEFT"));
       },
       false, "00000000000000000000", false},
  };
  for (const Case& c : cases) {
    parseCandidates.Clear();
    parseCandidates.AppendNew();
    Street("QUEEN", "", "12");
    Postcode("6011");
    Locality("Wellington");
    // The change must run before Load, because the check reads the working data and not the parsed
    // entries.
    c.change(*this);
    Load();
    EXPECT_EQ(processor->CheckSearchPreconditions(), c.searchable) << c.name;
    EXPECT_STREQ(processor->Data().m_statusCodes.GetText1(), c.codes) << c.name;
    EXPECT_EQ(processor->Data().m_bDeliveryRecordIgnored != 0, c.ignored) << c.name;
  }
}

// Postal and rural deliveries without a street.
TEST_F(NzlInputTest, DeliveryPreconditions) {
  struct Case {
    const char* name;
    std::function<void(NzlInputTest&)> build;
    bool searchable;
  };
  // These cases have no street, so the delivery alone must carry the search. A box or a rural
  // delivery is enough by itself, but a box combined with a unit or with a rural delivery is
  // refused.
  const Case cases[] = {
      {"PO box", [](NzlInputTest& t) { t.Delivery("PO BOX", "12"); }, true},
      {"private bag with number", [](NzlInputTest& t) { t.Delivery("PRIVATE BAG", "12"); }, true},
      {"PO box with a unit",
       [](NzlInputTest& t) {
         t.Delivery("PO BOX", "12");
         t.SubBuilding("FLAT", "1", 0x100);
       },
       false},
      {"rural delivery with a PO box",
       [](NzlInputTest& t) {
         t.Delivery("RD", "2", 0x200000);
         t.Delivery("PO BOX", "12");
       },
       false},
      {"rural delivery alone", [](NzlInputTest& t) { t.Delivery("RD", "2", 0x200000); }, true},
  };
  for (const Case& c : cases) {
    parseCandidates.Clear();
    parseCandidates.AppendNew();
    Postcode("6011");
    Locality("Wellington");
    c.build(*this);
    Load();
    EXPECT_EQ(processor->CheckSearchPreconditions(), c.searchable) << c.name;
  }
}

TEST_F(NzlInputTest, SuburbEqualToTheLocalityMustBeADeliveryOffice) {
  // Both names are given as locality and suburb at once. Takapuna is accepted and recorded in
  // upper case as the delivery office; Wellington is refused and leaves that field empty.
  for (const char* suburb : {"Takapuna", "Wellington"}) {
    parseCandidates.Clear();
    parseCandidates.AppendNew();
    Postcode("0622");
    Locality(suburb);
    Locality(suburb, 0x2);
    Load();
    const bool listed = std::string(suburb) == "Takapuna";
    EXPECT_EQ(processor->CheckSearchPreconditions(), listed) << suburb;
    EXPECT_EQ(S(processor->Data().m_usDeliveryOffice), listed ? "TAKAPUNA" : "") << suburb;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
