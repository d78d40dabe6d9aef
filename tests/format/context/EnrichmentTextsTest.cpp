// Element texts for the enrichment lookup keys, and the enrichment data of
// a result by field.
#include <cstring>

#include "QV_XMLParser/ResultNameTables.h"
#include "QV_XMLParser/ResultTables.h"
#include "ResultContextFixture.h"

namespace QV {
namespace {

using ModelTesting::Text;

// The tests fill the record through the builder b and read the key texts back from context, so an
// expected text shows which element list a key is taken from.
class EnrichmentTextsTest : public ContextTesting::ResultContextFixture {
 protected:
  // The level is a bit value, so 1, 2 and 4 are the first three levels. The number hangs on a
  // street part and not on the street, so the street has to be added first to get the index that
  // StreetPart needs.
  void HouseNumber(std::uint32_t level, const char16_t* number) {
    const std::uint64_t s = b.Street(level, {{2, u"MAIN ST"}});
    b.StreetPart(s, {{0, number}});
  }
};

// The key is lists 3 and 4 joined without a blank, unless the status begins with V and list 2 has
// a text, as the V1 and I3 steps show. Prepare runs on the still empty record, so the context must
// read the record afresh at each call.
TEST_F(EnrichmentTextsTest, PostalCodeKey) {
  Prepare(Country::kGBR);
  EXPECT_EQ(Text(context.GetPostalCodeKeyText()), u"");
  const std::uint64_t e = b.PostalCode(1, {{3, u"SW1A"}, {4, u"1AA"}});
  EXPECT_EQ(Text(context.GetPostalCodeKeyText()), u"SW1A1AA");
  result.SetPostalCodeElementListText(e, 2, b.Make(u"SW1A 1AA"));
  // Three bytes are copied so that the closing null comes along with the two status characters.
  std::memcpy(result.shortStatus, "V1", 3);
  EXPECT_EQ(Text(context.GetPostalCodeKeyText()), u"SW1A 1AA");
  std::memcpy(result.shortStatus, "I3", 3);
  EXPECT_EQ(Text(context.GetPostalCodeKeyText()), u"SW1A1AA");
}

// The key form trims the blanks at both ends and puts the text in capitals, but ß stays one
// character. Widening it to SS would give a key of another length and spelling.
TEST_F(EnrichmentTextsTest, KeyFormKeepsTheSharpS) {
  b.Province(1, {{2, u" Großheide "}});
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetProvinceKeyText()), u"GROßHEIDE");
}

// Digits takes the first run of digits, so A7B gives 7. A run worth zero counts as no number, so
// 00 gives -1, yet 007 keeps its zeros. Before the hyphen, 12-14 gives 12, and a blank is dropped,
// so 123 1/2 becomes 1231/2. Without the fraction, 123 1/2 gives 123, while 12/3 is all fraction
// and leaves an empty text, not -1.
TEST_F(EnrichmentTextsTest, HouseNumberKeys) {
  struct Case {
    const char16_t* number;
    const char16_t* digits;
    const char16_t* beforeHyphen;
    const char16_t* withoutFraction;
  };
  const Case cases[] = {
      {u"12-14", u"12", u"12", u"12"},  {u"A7B", u"7", u"A7B", u"A7B"},
      {u"ABC", u"-1", u"ABC", u"ABC"},  {u"00", u"-1", u"00", u"00"},
      {u"007", u"007", u"007", u"007"}, {u"123 1/2", u"123", u"1231/2", u"123"},
      {u"12/3", u"12", u"12/3", u""},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(k);
    // Without the clearing, the streets of earlier cases would stay in the record, and the number
    // of the first case could answer for the later ones.
    result.Clear();
    HouseNumber(2, c.number);
    Prepare(Country::kDEU);
    EXPECT_EQ(Text(context.GetHouseNumberDigits()), c.digits);
    EXPECT_EQ(Text(context.GetHouseNumberBeforeHyphen()), c.beforeHyphen);
    EXPECT_EQ(Text(context.GetHouseNumberWithoutFraction()), c.withoutFraction);
    EXPECT_EQ(Text(context.GetHouseNumberKeyText()), c.number);
  }
}

// The street on level 1 has no part, and the numbered street sits on level value 4. All four
// queries then give the text -1 and not an empty text.
TEST_F(EnrichmentTextsTest, NoHouseNumberGivesMinusOne) {
  b.Street(1, {{2, u"MAIN ST"}});
  HouseNumber(4, u"12");  // level 3 does not count
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetHouseNumberKeyText()), u"-1");
  EXPECT_EQ(Text(context.GetHouseNumberDigits()), u"-1");
  EXPECT_EQ(Text(context.GetHouseNumberBeforeHyphen()), u"-1");
  EXPECT_EQ(Text(context.GetHouseNumberWithoutFraction()), u"-1");
}

// With true as second argument, a street counts when its third attribute holds kNativeCasingMark;
// with false the mark is not asked for. List 13 is taken ahead of list 2, so ALT ROAD comes out
// and not MAIN ST.
TEST_F(EnrichmentTextsTest, MarkedStreetsOnly) {
  const std::uint64_t s = b.Street(1, {{2, u"main st"}, {13, u"alt road"}});
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetStreetKeyTextAtLevel(1, true)), u"");
  EXPECT_EQ(Text(context.GetStreetKeyTextAtLevel(1, false)), u"ALT ROAD");
  result.SetStreetAttr3(s, kNativeCasingMark);
  EXPECT_EQ(Text(context.GetStreetKeyTextAtLevel(1, true)), u"ALT ROAD");
}

// The call reorders the localities in the record itself: C was entry 0 and is entry 2 afterwards.
// An index kept from before the call may then point to another locality. The capitals are made for
// the key alone, as the stored text is still a small a.
TEST_F(EnrichmentTextsTest, JoinedLocalitiesSortTheRecord) {
  b.Locality(4, {{2, u"C"}});
  b.Locality(1, {{2, u"a"}});
  b.Locality(2, {{2, u"B"}});
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetJoinedLocalitiesKeyText()), u"ABC");
  EXPECT_EQ(Text(result.GetLocalityElementList(0, 2).JoinText()), u"a");
  EXPECT_EQ(Text(result.GetLocalityElementList(2, 2).JoinText()), u"C");
}

// ---- Enrichment data: the type value names the field.

std::uint32_t TypeOf(const NameTable& table, const char* name) {
  // The position that Lookup gives is one higher than the type value that GetEnrichmentData takes.
  return table.Lookup(name, std::strlen(name)) - 1;
}

class EnrichmentDataTest : public ContextTesting::ResultContextFixture {
 protected:
  // Writing to a slot again replaces its value, which the tests use to change one part of a joined
  // text at a time.
  void Slot(std::uint64_t record, std::uint64_t slot, const char16_t* text) {
    ElementItem item(region.get());
    item.value.Assign(b.Make(text));
    result.SetEnrichmentValueAt(record, slot, item);
  }
  std::u16string GeoComplete() {
    return Text(context.GetEnrichmentData(ResultElementOf("GeoCoding"),
                                          TypeOf(kResultGeoCodingTypeNames, "COMPLETE")));
  }
};

// COMPLETE joins slots 0, 1 and 2 as "48.1, 11.5 DEG". An empty unit takes its leading blank with
// it. A first slot of two blanks loses the comma but still puts its blanks in front, giving "
// 11.5".
TEST_F(EnrichmentDataTest, GeoCodingComplete) {
  const std::uint64_t g = result.AddEnrichment(0x2);
  Prepare(Country::kDEU);
  EXPECT_EQ(GeoComplete(), u"");
  Slot(g, 0, u"48.1");
  Slot(g, 1, u"11.5");
  Slot(g, 2, u"DEG");
  EXPECT_EQ(GeoComplete(), u"48.1, 11.5 DEG");
  Slot(g, 2, u"");
  EXPECT_EQ(GeoComplete(), u"48.1, 11.5");
  Slot(g, 0, u"  ");
  EXPECT_EQ(GeoComplete(), u"  11.5");
  EXPECT_EQ(Text(context.GetEnrichmentData(ResultElementOf("GeoCoding"),
                                           TypeOf(kResultGeoCodingTypeNames, "LONGITUDE"))),
            u"11.5");
}

// The same type name can mean another slot in each field: ERRORCODE is slot 5 for CASS and slot 0
// for AMAS. AMAS data also needs its switch on, so the stored A0 reads as empty until the changed
// parameters are applied.
TEST_F(EnrichmentDataTest, FieldsReadTheirSlots) {
  Prepare(Country::kAUS);
  const std::uint32_t cassError = TypeOf(kCassTypeNames, "ERRORCODE");
  EXPECT_EQ(Text(context.GetEnrichmentData(ResultElementOf("CASS"), cassError)), u"");
  const std::uint64_t cass = result.AddEnrichment(0x4);
  Slot(cass, 5, u"E5");
  EXPECT_EQ(Text(context.GetEnrichmentData(ResultElementOf("CASS"), cassError)), u"E5");
  const std::uint64_t amas = result.AddEnrichment(0x20);
  Slot(amas, 0, u"A0");
  Slot(amas, 15, u"SFX");
  const std::uint32_t amasError = TypeOf(kAmasTypeNames, "ERRORCODE");
  const std::uint32_t suffix = TypeOf(kAmasTypeNames, "HOUSE_NBR_SFX_2");
  EXPECT_EQ(Text(context.GetEnrichmentData(ResultElementOf("AMAS"), amasError)), u"");  // OFF
  parameters.Process.EnrichmentAMAS = kSwitchOn;
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(Text(context.GetEnrichmentData(ResultElementOf("AMAS"), amasError)), u"A0");
  EXPECT_EQ(Text(context.GetEnrichmentData(ResultElementOf("AMAS"), suffix)), u"SFX");
}

}  // namespace
}  // namespace QV
