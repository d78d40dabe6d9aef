// CassProcessor::LoadInput: which input lines and element lists fill which
// field of the processor's input record.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"
#include "usa/CassProcessor.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;

// Fills an AddressRecord entry by entry, lets a processor copy it into its Input record, and
// compares the byte strings that arrive there. A test first writes the record through r() or the
// small adders, then calls Load, which builds the processor, runs LoadInput and hands back the
// filled fields. Record and processor take their memory from one test region, so the teardown can
// tell from the region whether both gave everything back. The assertions read fields through this
// helper, which turns an empty byte string into an empty std::string without reading its buffer.
std::string Text(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

class CassInputTest : public ::testing::Test {
 protected:
  // Processor and record both live in m_region, so both must be gone before the in-use check. The
  // record is reset by hand because the member itself would be destroyed only after this method.
  void TearDown() override {
    if (m_processor != nullptr) CassProcessor::Destruct({m_region.get(), m_processor});
    m_record.reset();
    EXPECT_FALSE(m_region.get()->IsInUse());
  }
  // Builds the processor in raw region memory, so it is ended by Destruct and not by delete. The
  // returned reference points into the processor and dies with it. A second call overwrites
  // m_processor, so a test that loads twice must destroy the first one itself.
  CassInputFields& Load() {
    void* storage = ZBRL::Allocate(m_region.get(), sizeof(CassProcessor));
    m_processor = CassProcessor::Construct(storage, m_region.get(), 1);
    m_processor->LoadInput(*m_record);
    return m_processor->Input;
  }
  static void Add(ElementItemList& list, const std::u16string& text) {
    list.AppendValue(Make(text), 0, 0);
  }
  void Recipient(const std::u16string& text) {
    Add(r().GetRecipientLineElementList(r().AddRecipientLineEntry(0, 0), 0), text);
  }
  // An empty text adds a line entry that has no element at all, which is how a test makes a blank
  // delivery line.
  void Delivery(const std::u16string& text) {
    const std::uint64_t i = r().AddDeliveryAddressLineEntry(0, 0);
    if (!text.empty()) Add(r().GetDeliveryAddressLineElementList(i, 0), text);
  }
  AddressRecord& r() { return *m_record; }

  TestRegion m_region;
  std::unique_ptr<AddressRecord> m_record = std::make_unique<AddressRecord>(m_region.get());
  CassProcessor* m_processor = nullptr;
};

TEST_F(CassInputTest, RecipientLinesWithoutLetterOrDigitLeaveTheirSlotEmpty) {
  Recipient(u"JOHN DOE");
  Recipient(u"--");
  Recipient(u"ACME");
  const CassInputFields& in = Load();
  EXPECT_EQ(Text(in.Lines.Lines[1]), "JOHN DOE");
  // The "--" line still uses up slot 2: ACME stays in slot 3 and does not move up.
  EXPECT_EQ(in.Lines.Lines[2].GetLength(), 0u);
  EXPECT_EQ(Text(in.Lines.Lines[3]), "ACME");
  // Recipient lines start at slot 1. Filling slots does not raise LineCount either.
  EXPECT_EQ(in.Lines.Lines[0].GetLength(), 0u);
  EXPECT_EQ(in.LineCount, 0u);
}

TEST_F(CassInputTest, TwoDeliveryLinesAreMerged) {
  Delivery(u"123 MAIN ST");
  // Three entries, but one has no text, so the record counts as having two delivery lines: they go
  // to the two delivery fields and the slots stay empty.
  Delivery(u"");
  Delivery(u"APT 4");
  const CassInputFields& in = Load();
  EXPECT_EQ(Text(in.DeliveryLine), "123 MAIN ST");
  EXPECT_EQ(Text(in.DeliveryLine2), "APT 4");
  for (int s = 0; s < UsInputLines::kCount; ++s) EXPECT_EQ(in.Lines.Lines[s].GetLength(), 0u);
}

TEST_F(CassInputTest, ThreeDeliveryLinesGoToTheSlots) {
  Recipient(u"JOHN DOE");
  Delivery(u"ACME INC");
  Delivery(u"123 MAIN ST");
  Delivery(u"APT 4");
  const CassInputFields& in = Load();
  // With three filled lines the delivery fields are not used. The lines follow the recipient in
  // the slots: the recipient takes 1, the delivery lines take 2 to 4.
  EXPECT_EQ(in.DeliveryLine.GetLength(), 0u);
  EXPECT_EQ(Text(in.Lines.Lines[1]), "JOHN DOE");
  EXPECT_EQ(Text(in.Lines.Lines[2]), "ACME INC");
  EXPECT_EQ(Text(in.Lines.Lines[3]), "123 MAIN ST");
  EXPECT_EQ(Text(in.Lines.Lines[4]), "APT 4");
}

TEST_F(CassInputTest, FormattedLinesStopAtSlotNine) {
  // Twelve lines, A to L. Line i goes to slot i + 1, so i = 8 gives "LINE I" in slot 9, and J to L
  // find no slot.
  for (int i = 0; i < 12; ++i) {
    const std::uint64_t e = r().AddFormattedAddressLineEntry(0, 0);
    Add(r().GetFormattedAddressLineElementList(e, 0), u"LINE " + std::u16string(1, u'A' + i));
  }
  const CassInputFields& in = Load();
  EXPECT_EQ(Text(in.Lines.Lines[1]), "LINE A");
  EXPECT_EQ(Text(in.Lines.Lines[9]), "LINE I");
}

TEST_F(CassInputTest, OnlyTheFirstLocalityLineIsRead) {
  // The first entry stays without text and the second holds a full last line. An empty LastLine
  // shows that the second is no fallback for the first.
  r().AddCountrySpecificLocalityLineEntry(0, 0);
  Add(r().GetCountrySpecificLocalityLineElementList(r().AddCountrySpecificLocalityLineEntry(0, 0),
                                                    0),
      u"SPRINGFIELD IL 62701");
  EXPECT_EQ(Load().LastLine.GetLength(), 0u);
}

TEST_F(CassInputTest, HouseNumberFromTheNumberParts) {
  const std::uint64_t s = r().AddStreetEntry(0, 0, 0);
  r().SetStreetElementListText(s, 2, Make(u"MAIN"));
  // No complete number (element 7) is set, so the house number comes from the street part: its
  // texts 0 and 4 are joined without a blank, "12" and "B" to "12B".
  r().AddStreetPart(s, 0, 0);
  r().SetStreetPartElementListText(s, 0, 0, Make(u"12"));
  r().SetStreetPartElementListText(s, 0, 4, Make(u"B"));
  const CassInputFields& in = Load();
  EXPECT_EQ(Text(in.HouseNumber), "12B");
  EXPECT_EQ(in.HouseNumberDescriptor.GetLength(), 0u);
  EXPECT_EQ(Text(in.Parts.StreetName.Get()), "MAIN");
}

TEST_F(CassInputTest, CompleteNumberThenTheSecondaryFromTheParts) {
  const std::uint64_t s = r().AddStreetEntry(0, 0, 0);
  // With a complete number present, HouseNumber is taken from it, and the part's "4" and "APT"
  // become the secondary number and its descriptor.
  r().SetStreetElementListText(s, 7, Make(u"12"));
  // Elements 3 and 4 both end up in the suffix, joined without a blank: "AVENUEEXT".
  r().SetStreetElementListText(s, 3, Make(u"AVENUE"));
  r().SetStreetElementListText(s, 4, Make(u"EXT"));
  r().AddStreetPart(s, 0, 0);
  r().SetStreetPartElementListText(s, 0, 0, Make(u"4"));
  r().SetStreetPartElementListText(s, 0, 2, Make(u"APT"));
  // The second street entry supplies WholeStreet. The third must leave no trace there.
  const std::uint64_t s2 = r().AddStreetEntry(0, 0, 0);
  r().SetStreetElementListText(s2, 0, Make(u"OAK LANE"));
  const std::uint64_t s3 = r().AddStreetEntry(0, 0, 0);
  r().SetStreetElementListText(s3, 0, Make(u"IGNORED"));
  const CassInputFields& in = Load();
  EXPECT_EQ(Text(in.HouseNumber), "12");
  EXPECT_EQ(Text(in.SecondaryNumber), "4");
  EXPECT_EQ(Text(in.SecondaryDescriptor), "APT");
  EXPECT_EQ(Text(in.Parts.StreetSuffix.Get()), "AVENUEEXT");
  EXPECT_EQ(Text(in.Parts.WholeStreet.Get()), "OAK LANE");
}

TEST_F(CassInputTest, SubBuildingTexts) {
  // In the first entry "APT 4" splits at the blank, a lone "PH" is a type, a lone letter is a
  // number, and "4 REAR" stays whole as the type. The same "4 REAR" in the second entry is split
  // at the blank.
  const struct {
    std::uint64_t entry;
    const char16_t* text;
    const char* type;
    const char* number;
  } cases[] = {{0, u"APT 4", "APT", "4"},      {0, u"PH", "PH", ""},
               {0, u"B", "", "B"},             {0, u"4 REAR", "4 REAR", ""},
               {1, u"4 REAR", "4", "REAR"}};
  for (const auto& c : cases) {
    m_record = std::make_unique<AddressRecord>(m_region.get());
    // Load would overwrite the pointer, and the old processor's memory would then still be in use
    // at the teardown check.
    if (m_processor != nullptr) CassProcessor::Destruct({m_region.get(), m_processor});
    m_processor = nullptr;
    // Entries before the tested one are added empty, so that index 1 exists.
    for (std::uint64_t i = 0; i <= c.entry; ++i) r().AddSubBuildingEntry(0, 0, 0);
    r().SetSubBuildingElementListText(c.entry, 0, Make(c.text));
    const CassInputFields& in = Load();
    const ByteString& type = c.entry == 0 ? in.UnitType1 : in.UnitType2;
    const ByteString& number = c.entry == 0 ? in.UnitNumber1 : in.UnitNumber2;
    EXPECT_EQ(Text(type), c.type) << c.entry;
    EXPECT_EQ(Text(number), c.number) << c.entry;
  }
}

TEST_F(CassInputTest, DeliveryServiceByItemCount) {
  const std::uint64_t d = r().AddDeliveryServiceEntry(0);
  // One item goes whole into the number field, even though it also names the type.
  Add(r().GetDeliveryServiceElementList(d, 0), u"PO BOX 12");
  EXPECT_EQ(Text(Load().DeliveryServiceNumber), "PO BOX 12");
}

TEST_F(CassInputTest, DeliveryServiceWithTwoItemsIsTheType) {
  const std::uint64_t d = r().AddDeliveryServiceEntry(0);
  Add(r().GetDeliveryServiceElementList(d, 0), u"PO BOX");
  // Two items switch the target to the type field. They are joined without a separator; the blank
  // in "PO BOX 12" is the one that leads the second item.
  Add(r().GetDeliveryServiceElementList(d, 0), u" 12");
  const CassInputFields& in = Load();
  EXPECT_EQ(Text(in.DeliveryServiceType), "PO BOX 12");
  EXPECT_EQ(in.DeliveryServiceNumber.GetLength(), 0u);
}

TEST_F(CassInputTest, PostalCodesProvinceAndCountry) {
  r().SetPostalCodeElementListText(r().AddPostalCodeEntry(0), 0, Make(u"12345"));
  r().SetPostalCodeElementListText(r().AddPostalCodeEntry(0), 0, Make(u"6789"));
  const std::uint64_t p = r().AddProvinceEntry(0);
  r().SetProvinceElementListText(p, 2, Make(u"IL"));
  // Element 2 wins over element 0 although element 0 is written later: the choice goes by index,
  // not by the order of the calls.
  r().SetProvinceElementListText(p, 0, Make(u"ILLINOIS"));
  const std::uint64_t c = r().AddCountryEntry(0, 0);
  r().SetCountryElementListText(c, 0, Make(u"United States"));
  r().SetCountryElementListText(c, 2, Make(u"US"));
  const CassInputFields& in = Load();
  // Each postal code is put behind a blank, hence the one at the front.
  EXPECT_EQ(Text(in.Zip), " 12345 6789");
  EXPECT_EQ(Text(in.State), "IL");
  EXPECT_EQ(Text(in.Country), "United StatesUS");
}

TEST_F(CassInputTest, ProvinceOnlyAsIsoLeavesTheStateEmpty) {
  // A province given just as element 4 is not turned into a state.
  r().SetProvinceElementListText(r().AddProvinceEntry(0), 4, Make(u"US-IL"));
  EXPECT_EQ(Load().State.GetLength(), 0u);
}

TEST_F(CassInputTest, OrganisationsLocalitiesAndWideCharacters) {
  const std::uint64_t o = r().AddOrganizationEntry(0, 0);
  // Elements 1 and 3 are joined with a blank, unlike the street suffix or the country texts.
  r().SetOrganizationElementListText(o, 1, Make(u"ACME"));
  r().SetOrganizationElementListText(o, 3, Make(u"INC"));
  r().SetOrganizationElementListText(r().AddOrganizationEntry(0, 0), 0, Make(u"SALES"));
  const std::uint64_t l = r().AddLocalityEntry(0);
  // U+00FC fits into one byte and becomes FC. U+4E2D does not fit and becomes a blank, so the
  // expected city ends in one.
  r().SetLocalityElementListText(l, 0, Make(u"Z\u00FCrich\u4E2D"));
  r().SetLocalityElementListText(r().AddLocalityEntry(0), 0, Make(u"URB LAS LOMAS"));
  const CassInputFields& in = Load();
  EXPECT_EQ(Text(in.Organization), "ACME INC");
  EXPECT_EQ(Text(in.Organization2), "SALES");
  EXPECT_EQ(Text(in.City), "Z\xFCrich ");
  EXPECT_EQ(Text(in.Urbanization), "URB LAS LOMAS");
}

}  // namespace
}  // namespace QV
