// The run sequence of the dedicated Australian processor: input lines,
// completeness digits, output assembly and the one result record.

#include "model/RecordConstants.h"
#include "model/ResultStatusTexts.h"
#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Checks the steps of a run one by one and then Run() as a whole. LoadInputLines and
// CheckCompleteness prepare the lookups. AssembleOutputFields settles the result code and fills
// the output fields from the matched row or from the input, and WriteResultRecord then turns those
// fields into the elements of the result record, so the two are called in that order. The tests
// write straight into the work record and can therefore check one step without a reference file.
class RunTest : public AusDedicatedTest {
 protected:
  std::string Digits1() { return processor.Work().m_StatusCodes.GetText1(); }
  std::string List(const ElementItemList& list) { return Narrow(list.JoinText()); }
};

TEST_F(RunTest, EmptyParseListWritesNothing) {
  process.EnrichmentAMAS = kSwitchOn;
  EXPECT_EQ(processor.Run(), 0);
  // No candidate means no result record, even with the enrichment switched on; the result code EX
  // is set all the same.
  EXPECT_EQ(results.Count(), 0u);
  EXPECT_EQ(Narrow(Result().m_usResultCode), "EX");
}

TEST_F(RunTest, UnmatchedAddressResultParameters) {
  struct Case {
    std::int32_t amas;
    const char* status;
    std::uint64_t enrichments;
  };
  // Just the plain "on" value writes the enrichment; the other settings give EAM0 and no record.
  const Case cases[] = {
      {kSwitchOn, "EAM2", 1},
      {kSwitchOff, "EAM0", 0},
      {2, "EAM0", 0},  // ALL
      {3, "EAM0", 0},  // NONE
  };
  for (const Case& c : cases) {
    AddressRecordList parsed(&allocator);
    AddressRecordList out(&allocator);
    // An empty candidate is enough to get a result record; without it Run() would write nothing.
    parsed.AppendNew();
    process.EnrichmentAMAS = c.amas;
    DedicatedProcessorAUS run(&allocator, mainTables, secondTables, process, result, inputRecord,
                              parsed, out);
    // The candidate has no elements, so this text must survive the parse pass. It reaches the
    // record because an unmatched address is output as its input.
    run.Work().m_fldInput.m_usLocality = T("SYDNEY");
    EXPECT_EQ(run.Run(), 0);
    ASSERT_EQ(out.Count(), 1u);
    const AddressRecord& record = out[0];
    EXPECT_STREQ(record.shortStatus, "I1");
    EXPECT_EQ(record.mailabilityScore, 0);
    EXPECT_EQ(Narrow(record.resultTexts[kResultPercentage]), "0.00");
    EXPECT_EQ(Narrow(record.resultTexts[kAddressType]), "U");
    EXPECT_EQ(Narrow(record.resultTexts[kAmasStatus]), c.status);
    EXPECT_EQ(record.enrichments.Count(), c.enrichments);
    if (c.enrichments != 0) {
      EXPECT_EQ(Narrow(record.GetEnrichmentValue(0, 0).value), "EX");
      EXPECT_EQ(Narrow(record.GetEnrichmentValue(0, 2).value), "00000000");
    }
    ASSERT_EQ(record.localityEntries.Count(), 1u);
    EXPECT_EQ(List(record.GetLocalityElementList(0, 1)), "SYDNEY");
    EXPECT_EQ(record.elementPresence, 2u);
    EXPECT_EQ(record.secondWord, 4u);
  }
}

TEST_F(RunTest, CompletenessDigits) {
  struct Case {
    const char* postcode;
    const char* locality;
    const char* street;
    const char* house;
    const char* delivery;
    std::uint8_t counters;
    const char* digits;
    bool lookups;
  };
  // A 7 marks a part that is there, a 2 one that is missing: position 0 postcode, 2 locality, 6
  // street, 8 house number, 10 delivery. With a delivery type the street positions stay 0, as no
  // street is needed. When lookups are to run, parts that are present stay 0 instead of 7.
  const Case cases[] = {
      {"", "SYDNEY", "", "", "", 0, "20702020202000000000", false},
      {"2000", "SYDNEY", "GEORGE", "12", "", 0, "70702070700000000000", false},
      {"", "", "", "", "PO BOX", 0, "20202000007000000000", false},
      {"2000", "", "GEORGE", "", "", 2, "00202000200000000000", true},
      {"2000", "", "GEORGE", "", "", 1, "70202070200000000000", false},
  };
  for (const Case& c : cases) {
    AddressRecordList parsed(&allocator);
    AddressRecordList out(&allocator);
    DedicatedProcessorAUS run(&allocator, mainTables, secondTables, process, result, inputRecord,
                              parsed, out);
    AusAddressFields& m = run.Work().m_fldMatch;
    m.m_usPostcode = T(c.postcode);
    m.m_usLocality = T(c.locality);
    m.m_usStreetName = T(c.street);
    m.m_usHouseNumber1 = T(c.house);
    m.m_usPostalDeliveryType = T(c.delivery);
    m.m_abFlags[0] = 2;
    // The counter decides about the lookups, not the texts: the second row has postcode, locality,
    // street and number but a counter of 0, and gets none.
    m.m_abFlags[1] = c.counters;
    EXPECT_EQ(run.CheckCompleteness(), c.lookups) << c.digits;
    EXPECT_EQ(std::string(run.Work().m_StatusCodes.GetText1()), c.digits);
  }
}

TEST_F(RunTest, InputLinesNeedALetterOrDigit) {
  // The second line has no letter or digit and is left empty, but the third keeps its place and
  // does not move up.
  const char* lines[] = {"12 GEORGE ST", " - , ", "SYDNEY NSW 2000", "AUSTRALIA"};
  for (const char* line : lines) {
    const std::uint64_t i = inputRecord.AddFormattedAddressLineEntry(1, 0);
    inputRecord.SetFormattedAddressLineElementList(
        i, 0, ElementItemList(&allocator, T(line), 0, 0, DefaultSeparatorSet()));
  }
  processor.LoadInputLines();
  EXPECT_EQ(Narrow(processor.Work().m_usInputLine1), "12 GEORGE ST");
  EXPECT_EQ(Narrow(processor.Work().m_usInputLine2), "");
  EXPECT_EQ(Narrow(processor.Work().m_usInputLine3), "SYDNEY NSW 2000");
}

TEST_F(RunTest, MatchedStreetAddressRecord) {
  parseResults.AppendNew();
  AusResultFields& r = Result();
  r.m_usDpid = T("12345678");
  r.m_usResultCode = T("E1");
  r.m_bStreetMatched = 1;
  r.m_usOutStreetName = T("GEORGE");
  r.m_usOutStreetType = T("ST");
  r.m_usOutHouseNumber1 = T("12");
  r.m_usOutHouseNumber1Suffix = T("A");
  r.m_usOutHouseNumber2 = T("14");
  r.m_usOutHouseNumber2Suffix = T("B");
  r.m_usOutFloorLevelType = T("L");
  r.m_usOutFloorLevelNumber = T("3");
  r.m_usOutLocality = T("SYDNEY");
  r.m_usOutPostcode = T("2000");
  r.m_usOutState = T("NSW");
  // Marks the input as a street address, as ParseElements would have done.
  processor.Work().m_fldInput.m_abPresent[0] = 1;
  // Has to come before WriteResultRecord, which writes the output fields as they stand.
  processor.AssembleOutputFields();
  EXPECT_EQ(Narrow(r.m_usResultCode), "E0") << "E1 with an identifier becomes E0";
  processor.WriteResultRecord();
  ASSERT_EQ(results.Count(), 1u);
  AddressRecord& out = results[0];
  EXPECT_EQ(Narrow(out.resultTexts[kAddressType]), "S");
  ASSERT_EQ(out.streetEntries.Count(), 1u);
  EXPECT_EQ(List(out.GetStreetElementList(0, 2)), "GEORGE");
  EXPECT_EQ(List(out.GetStreetElementList(0, 4)), "ST");
  // Four fields are joined again, the reverse of the split that ParseTest checks for "12a-14B".
  EXPECT_EQ(List(out.GetStreetPartElementList(0, 0, 0)), "12A-14B");
  // The floor goes into the second sub-building behind an empty first one.
  ASSERT_EQ(out.subBuildingEntries.Count(), 2u);
  EXPECT_EQ(List(out.GetSubBuildingElementList(0, 2)), "");
  EXPECT_EQ(List(out.GetSubBuildingElementList(1, 2)), "L");
  EXPECT_EQ(List(out.GetSubBuildingElementList(1, 4)), "3");
  EXPECT_EQ(List(out.GetLocalityElementList(0, 1)), "SYDNEY");
  // The locality is written to list 1 and to list 2.
  EXPECT_EQ(List(out.GetLocalityElementList(0, 2)), "SYDNEY");
  EXPECT_EQ(List(out.GetPostalCodeElementList(0, 3)), "2000");
  EXPECT_EQ(List(out.GetProvinceElementList(0, 2)), "NSW");
  EXPECT_EQ(out.elementPresence, 2u);
}

TEST_F(RunTest, LotReplacesTheHouseNumberAndDeliveryJoinsItsNumber) {
  parseResults.AppendNew();
  AusResultFields& r = Result();
  r.m_usOutHouseNumber1 = T("12");
  // The lot takes over part 0 of the street, with the word LOT in list 2 and 7 in list 0. House
  // number 12 does not appear in the output.
  r.m_usOutLotNumber = T("7");
  r.m_usOutPostalDeliveryType = T("PO BOX");
  r.m_usOutPostalDeliveryPrefix = T("A");
  r.m_usOutPostalDeliveryNumber = T("123");
  r.m_bPostalMatched = 1;
  r.m_bStreetMatched = 1;
  processor.WriteResultRecord();
  AddressRecord& out = results[0];
  EXPECT_EQ(List(out.GetStreetPartElementList(0, 0, 2)), "LOT");
  EXPECT_EQ(List(out.GetStreetPartElementList(0, 0, 0)), "7");
  EXPECT_EQ(List(out.GetDeliveryServiceElementList(0, 1)), "PO BOX");
  // Prefix and number are joined without a blank, and the delivery part repeats the same text.
  EXPECT_EQ(List(out.GetDeliveryServiceElementList(0, 5)), "A123");
  EXPECT_EQ(List(out.GetDeliveryServicePartElementList(0, 0, 0)), "A123");
  // Both match flags are set, yet without an identifier the address type stays U.
  EXPECT_EQ(Narrow(out.resultTexts[kAddressType]), "U") << "no identifier";
  // The delivery adds 1 to the 2 seen in the records without one.
  EXPECT_EQ(out.elementPresence, 3u);
}

TEST_F(RunTest, UnmatchedOutputIsTheInput) {
  AusAddressFields& in = processor.Work().m_fldInput;
  in.m_usStreetName = T("GEORGE");
  in.m_usStreetExtra = T("NORTH");
  in.m_usHouseNumber1 = T("12");
  in.m_usLocality = T("SYDNEY");
  in.m_usLocality2 = T("PYMBLE");
  in.m_usResidue = T("REAR");
  in.m_abPresent[0] = 1;
  processor.AssembleOutputFields();
  const AusResultFields& r = Result();
  EXPECT_EQ(Narrow(r.m_usDpid), "00000000");
  // The extra street text is appended to the name with a blank.
  EXPECT_EQ(Narrow(r.m_usOutStreetName), "GEORGE NORTH");
  EXPECT_EQ(Narrow(r.m_usOutHouseNumber1), "12");
  EXPECT_EQ(Narrow(r.m_usOutLocalityAlias), "SYDNEY");
  EXPECT_EQ(Narrow(r.m_usUnmatchedText), "PYMBLE") << "the second locality replaces the residue";
  // The flag follows the presence mark of the input although no row was found. It gives the kind
  // of address here, so it has to be read together with the identifier.
  EXPECT_EQ(r.m_bStreetMatched, 1);
  EXPECT_EQ(r.m_bPostalMatched, 0);
}

TEST_F(RunTest, UnconfirmedHouseNumberComesFromTheParse) {
  AusWorkRecord& w = processor.Work();
  w.m_Result.m_usDpid = T("12345678");
  w.m_Result.m_usResultCode = T("E0");
  w.m_Result.m_bStreetMatched = 1;
  w.m_Result.m_usOutStreetName = T("GEORGE");
  w.m_fldInput.m_abPresent[0] = 1;
  w.m_fldMatch.m_abPresent[0] = 1;
  w.m_fldMatch.m_usHouseNumber1 = T("12");
  processor.AssembleOutputFields();
  // The row gave no house number but the address had one, so E0 becomes E5 and the 12 is taken
  // from the match set. WriteAmasEnrichment blanks the house number slot for E5.
  EXPECT_EQ(Narrow(w.m_Result.m_usResultCode), "E5");
  EXPECT_EQ(Narrow(w.m_Result.m_usOutHouseNumber1), "12");
}

}  // namespace
}  // namespace QV::ProcessorTesting
