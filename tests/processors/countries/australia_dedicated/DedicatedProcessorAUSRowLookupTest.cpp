// The street and delivery row lookup of the dedicated Australian processor
// over Australian reference fixtures.

#include "model/ResultStatusTexts.h"
#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Writes a small reference file, opens it, fills the match set and lets LookupReferenceRows look
// for the row. A key built from the match set finds the candidate rows, their fields are then
// compared, and a single fitting row hands its identifier and texts to the result set. The keys
// written must agree with the keys the lookup builds, and the file has to be opened before the
// first lookup. The second fixture sends parse candidates through the whole run over the same kind
// of file.
class RowLookupTest : public AusReferenceTest {
 protected:
  void GeorgeStreet() { Street("GEORGE", "ST", "12"); }
  // Key type 0 looks for street rows and 4 for delivery rows; 30 is used below to ask whether a
  // street key exists.
  bool Lookup(std::uint32_t keyType = 0) {
    return processor.LookupReferenceRows(0, keyType, T("2000"), mainTables, false);
  }
};

// Fields are told apart by position alone, so empty ones keep their semicolon: identifier,
// locality, state, street name, street type, and the house number in the seventh field.
constexpr const char* kGeorgeRow = "12345678;SYDNEY;NSW;GEORGE;ST;;12;;;;;;;;;;;;;;;";

TEST_F(RowLookupTest, ExactStreetRow) {
  Testing::AusReferenceWriter w;
  // The key starts with the postcode and holds the house number as five digits, 00012. That is why
  // number 14 finds nothing below.
  w.Add(2, "20006G210H00012000000", {kGeorgeRow});
  // This key includes the street type, so changing ST to RD is enough to miss it.
  w.AddIds(2, "#2000SYGEORGE ST", {});
  Open(w, false);
  GeorgeStreet();
  ASSERT_TRUE(Lookup());
  const AusResultFields& r = Result();
  EXPECT_EQ(Narrow(r.m_usDpid), "12345678");
  EXPECT_EQ(Narrow(r.m_usOutStreetName), "GEORGE");
  EXPECT_EQ(Narrow(r.m_usOutHouseNumber1), "12");
  EXPECT_EQ(Narrow(r.m_usOutPostcode), "2000");
  EXPECT_EQ(r.m_bStreetMatched, 1);
  // Position 8 is the house number and position 6 the street name, the same places as in the
  // relevance string.
  EXPECT_EQ(r.m_acDigits[8], '6');
  EXPECT_EQ(r.m_acDigits[6], '6');
  EXPECT_TRUE(Lookup(30)) << "the key exists";
  Match().m_usStreetType = T("RD");
  EXPECT_FALSE(Lookup(30));
  // The type is put back first, so the next miss can come from the house number alone.
  Match().m_usStreetType = T("ST");
  Match().m_usHouseNumber1 = T("14");
  EXPECT_FALSE(Lookup()) << "no key for 14";
}

TEST_F(RowLookupTest, TwoExactRowsChooseNone) {
  Testing::AusReferenceWriter w;
  // The key leads to two fitting rows with different identifiers, the first of them stored twice.
  // Neither may be preferred, so the lookup fails and the identifier stays at its zero form.
  w.Add(2, "20006G210H00012000000",
        {kGeorgeRow, "87654321;SYDNEY;NSW;GEORGE;ST;;12;;;;;;;;;;;;;;;", kGeorgeRow});
  Open(w, true);
  GeorgeStreet();
  Match().m_usLocality2 = T("THE ROCKS");
  EXPECT_FALSE(Lookup());
  EXPECT_EQ(Result().m_ai32LookupCounts[0], 1);
  EXPECT_EQ(Narrow(Result().m_usDpid), "00000000");
}

TEST_F(RowLookupTest, RowsWithoutTheStreetAreSkipped) {
  Testing::AusReferenceWriter w;
  // Both rows lie under one key and the KING row comes first. A hit on the key is therefore not
  // enough; the street name in the row has to agree as well.
  w.Add(2, "20006G210H00012000000",
        {"11111111;SYDNEY;NSW;KING;ST;;12;;;;;;;;;;;;;;;", kGeorgeRow});
  Open(w, false);
  GeorgeStreet();
  ASSERT_TRUE(Lookup());
  EXPECT_EQ(Narrow(Result().m_usDpid), "12345678");
}

TEST_F(RowLookupTest, UnitWordKeptForTheCodeU) {
  Testing::AusReferenceWriter w;
  // The key ends in 003 for unit 3, where the rows without a unit have 000.
  w.Add(2, "20006G210H00012000003",
        {"12345678;SYDNEY;NSW;GEORGE;ST;;12;;;;;U;3;;;;;;;;;"});
  Open(w, false);
  GeorgeStreet();
  Match().m_usFlatUnitType = T("FLAT");
  Match().m_usFlatUnitNumber = T("3");
  ASSERT_TRUE(Lookup());
  EXPECT_EQ(Result().m_aCheckRows[0][6], 1);
  // The row holds the code U, yet the result keeps the word FLAT from the address; the unit number
  // agrees with the row.
  EXPECT_EQ(Narrow(Result().m_usOutFlatUnitType), "FLAT");
  EXPECT_EQ(Narrow(Result().m_usOutFlatUnitNumber), "3");
}

TEST_F(RowLookupTest, DeliveryRowOnItsKey) {
  Testing::AusReferenceWriter w;
  // Delivery rows have keys of their own, here the postcode followed by digits ending in the
  // number padded to 00123. The type stands in the eleventh field and the number in the
  // eighteenth.
  w.Add(2, "2000100123", {"23456789;SYDNEY;NSW;;;;;;;;PO BOX;;;;;;;123;;;;"});
  Open(w, false);
  AusAddressFields& m = Match();
  m.m_usPostcode = T("2000");
  m.m_usLocality = T("SYDNEY");
  m.m_usLocalityKey = T("SYDNEY");
  m.m_usState = T("NSW");
  m.m_usPostalDeliveryType = T("PO BOX");
  m.m_usPostalDeliveryNumber = T("123");
  // ParseElements, which otherwise sets this mark for a delivery address, does not run here.
  m.m_abPresent[1] = 1;
  ASSERT_TRUE(Lookup(4));
  EXPECT_EQ(Narrow(Result().m_usDpid), "23456789");
  EXPECT_EQ(Result().m_bPostalMatched, 1);
  EXPECT_EQ(Result().m_bStreetMatched, 0);
  EXPECT_EQ(Result().m_acDigits[10], '6');
}

}  // namespace
}  // namespace QV::ProcessorTesting

namespace QV::ProcessorTesting {
namespace {

// The whole run over a parse candidate: 12 GEORGE ST, SYDNEY, NSW, 2000.
class FullRunTest : public AusReferenceTest {
 protected:
  // The reference file, and the candidate with the given house number.
  void Prepare(bool preload, const char* number) {
    Testing::AusReferenceWriter w;
    // Locality key made of state, postcode and name; the values agree with those Parse() puts into
    // the candidate.
    w.AddIds(0, "%NSW2000SYDNEY", {});
    w.Add(2, "20006G210H00012000000", {"12345678;SYDNEY;NSW;GEORGE;ST;;12;;;;;;;;;;;;;;;"});
    Open(w, preload);
    Parse(number);
    // Without the switch no enrichment record is written, and the slots read in
    // MatchedStreetAddress would not exist.
    process.EnrichmentAMAS = kSwitchOn;
  }
  // Each call appends a new candidate. It is separate from Prepare() so that a test can bring its
  // own reference file.
  void Parse(const char* number) {
    AddressRecord& p = parseResults.AppendNew();
    const std::uint64_t s = p.AddStreetEntry(1, 0, 0);
    p.SetStreetElementListText(s, 2, T("GEORGE"));
    p.SetStreetElementListText(s, 4, T("ST"));
    p.SetStreetPartElementListText(s, p.AddStreetPart(s, 0, 0), 0, T(number));
    p.SetLocalityElementListText(p.AddLocalityEntry(1), 1, T("SYDNEY"));
    p.SetProvinceElementListText(p.AddProvinceEntry(1), 2, T("NSW"));
    p.SetPostalCodeElementListText(p.AddPostalCodeEntry(1), 3, T("2000"));
  }
};

TEST_F(FullRunTest, MatchedStreetAddress) {
  Prepare(false, "12");
  EXPECT_EQ(processor.Run(), 0);
  ASSERT_EQ(results.Count(), 1u);
  const AddressRecord& out = results[0];
  EXPECT_EQ(Narrow(Result().m_usResultCode), "E0");
  EXPECT_EQ(Narrow(out.resultTexts[kAddressType]), "S");
  // Positions 0, 2, 4, 6 and 8 carry an F; with no relevant digit to lower it, the status is V4,
  // the best level with the top score.
  EXPECT_STREQ(out.elementResultStatus, "F0F0F0F0F00000000000");
  EXPECT_STREQ(out.shortStatus, "V4");
  EXPECT_EQ(out.mailabilityScore, 5);
  EXPECT_EQ(Narrow(out.resultTexts[kResultPercentage]), "100.00");
  EXPECT_EQ(Narrow(out.resultTexts[kAmasStatus]), "EAM1");
  EXPECT_EQ(Narrow(out.GetEnrichmentValue(0, 12).value), "00012");
  EXPECT_EQ(Narrow(out.GetEnrichmentValue(0, 2).value), "12345678");
  // The house number is written back as part 0 of the street entry, the place it was read from.
  EXPECT_EQ(Narrow(out.GetStreetPartElementList(0, 0, 0).JoinText()), "12");
}

TEST_F(FullRunTest, UnknownHouseNumberIsNotMatched) {
  // The file has a key for number 12 alone, so 99 finds no row: the identifier stays zero and the
  // status falls to 'I' with 0.00 percent.
  Prepare(true, "99");
  EXPECT_EQ(processor.Run(), 0);
  ASSERT_EQ(results.Count(), 1u);
  const AddressRecord& out = results[0];
  EXPECT_EQ(Narrow(out.resultTexts[kAmasStatus]), "EAM2");
  EXPECT_EQ(out.shortStatus[0], 'I');
  EXPECT_EQ(Narrow(out.resultTexts[kResultPercentage]), "0.00");
  EXPECT_EQ(Narrow(Result().m_usDpid), "00000000");
}

TEST_F(FullRunTest, SecondPassWithoutTheExtraUnit) {
  Testing::AusReferenceWriter w;
  w.AddIds(0, "%NSW2000SYDNEY", {});
  // The row exists for unit 3 alone. In the first pass unit 4 holds the flat field, so the match
  // has to come from the second pass, which reads unit 3 again.
  w.Add(2, "20006G210H00012000003",
        {"12345678;SYDNEY;NSW;GEORGE;ST;;12;;;;;UNIT;3;;;;;;;;;"});
  Open(w, false);
  Parse("12");
  AddressRecord& p = parseResults[0];
  for (const char* number : {"3", "4"}) {
    const std::uint64_t b = p.AddSubBuildingEntry(0x100, 0, 0);
    p.SetSubBuildingElementListText(b, 2, T("UNIT"));
    p.SetSubBuildingElementListText(b, 4, T(number));
  }
  EXPECT_EQ(processor.Run(), 0);
  EXPECT_EQ(processor.Work().m_bSecondPass, 1);
  EXPECT_EQ(Narrow(Match().m_usFlatUnitNumber), "3") << "the first unit, read again";
  EXPECT_EQ(Narrow(processor.Work().m_usUnplacedText), "UNIT 4");
  ASSERT_EQ(results.Count(), 1u);
  const AddressRecord& out = results[0];
  EXPECT_EQ(Narrow(Result().m_usDpid), "12345678");
  EXPECT_EQ(Narrow(out.resultTexts[kAddressType]), "S");
  ASSERT_GE(out.residueEntries.Count(), 1u);
  // The unit that found no place is not lost: it is written to the last residue entry.
  EXPECT_EQ(Narrow(out.GetResidueElementList(out.residueEntries.Count() - 1, 1).JoinText()),
            "UNIT 4");
}

}  // namespace
}  // namespace QV::ProcessorTesting
