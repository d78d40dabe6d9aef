// The element parse pass of the dedicated Australian processor: the parse
// result's elements into the input and working field sets.

#include "model/ResultStatusTexts.h"
#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Builds parse candidates by hand, runs ParseElements over them and checks what lands in the two
// field sets. The match set takes the normalised values (upper case, short forms, split numbers),
// while the input set keeps the texts as they were read. The helpers fill record 0 of parseResults
// and so have to run before ParseElements. Beside the fields, the tests watch the counters in
// m_abFlags, the presence marks, the status digits and the text that found no place. Two table
// tests build a new processor for each row, so a row cannot see values left by the one before.
class ParseTest : public AusDedicatedTest {
 protected:
  // The record is created on first use. A test that calls no helper therefore keeps an empty parse
  // list, and several helper calls in one test add to the same record 0.
  AddressRecord& Parsed() {
    if (parseResults.Count() == 0) parseResults.AppendNew();
    return parseResults[0];
  }
  // A null number adds no street part at all, which differs from a part holding an empty text.
  void AddStreet(const char* name, const char* type, const char* number) {
    AddressRecord& r = Parsed();
    const std::uint64_t s = r.AddStreetEntry(1, 0, 0);
    r.SetStreetElementListText(s, 2, T(name));
    r.SetStreetElementListText(s, 4, T(type));
    if (number != nullptr) {
      const std::uint64_t p = r.AddStreetPart(s, 0, 0);
      r.SetStreetPartElementListText(s, p, 0, T(number));
    }
  }
  // The level picks the field that is filled: 0x100 is the flat or unit, 0x400 the floor and
  // 0x20000 the lot, as SubBuildingNumbersAndDigits shows.
  void AddSubBuilding(std::uint32_t level, const char* type, const char* number) {
    AddressRecord& r = Parsed();
    const std::uint64_t i = r.AddSubBuildingEntry(level, 0, 0);
    r.SetSubBuildingElementListText(i, 2, T(type));
    r.SetSubBuildingElementListText(i, 4, T(number));
  }
  void AddDelivery(const char* type, const char* number) {
    AddressRecord& r = Parsed();
    const std::uint64_t d = r.AddDeliveryServiceEntry(1);
    r.SetDeliveryServiceElementListText(d, 1, T(type));
    r.SetDeliveryServiceElementListText(d, 5, T(number));
  }
  // The state goes into province list 2 here; StateWrittenAsCodeOrName fills list 3 instead, where
  // the text may also be a full name.
  void AddArea(const char* postcode, const char* state, const char* locality) {
    AddressRecord& r = Parsed();
    r.SetPostalCodeElementListText(r.AddPostalCodeEntry(1), 3, T(postcode));
    r.SetProvinceElementListText(r.AddProvinceEntry(1), 2, T(state));
    r.SetLocalityElementListText(r.AddLocalityEntry(1), 1, T(locality));
  }
  AusAddressFields& Input() { return processor.Work().m_fldInput; }
};

TEST_F(ParseTest, EmptyParseListChangesNothing) {
  // The 5 is a marker value. With no parse record the pass has to return before it resets or
  // counts anything, or this value would change.
  Match().m_abFlags[0] = 5;
  processor.ParseElements(false);
  EXPECT_EQ(Match().m_abFlags[0], 5);
}

TEST_F(ParseTest, StreetAddressFields) {
  // The number splits at the hyphen and then into digits and letter: "12a" gives 12 and A, "14B"
  // gives 14 and B. The mixed case shows that the match set is put in upper case.
  AddStreet("George", "Street", "12a-14B");
  AddArea("2000", "NSW", "Sydney");
  processor.ParseElements(false);
  const AusAddressFields& m = Match();
  EXPECT_EQ(Narrow(m.m_usStreetName), "GEORGE");
  EXPECT_EQ(Narrow(m.m_usStreetType), "ST");
  // The full street keeps the type as written, in upper case but not shortened, while the type
  // field beside it holds ST.
  EXPECT_EQ(Narrow(m.m_usStreetFull), "GEORGE STREET");
  EXPECT_EQ(Narrow(m.m_usHouseNumber1), "12");
  EXPECT_EQ(Narrow(m.m_usHouseNumber1Suffix), "A");
  EXPECT_EQ(Narrow(m.m_usHouseNumber2), "14");
  EXPECT_EQ(Narrow(m.m_usHouseNumber2Suffix), "B");
  EXPECT_EQ(Narrow(m.m_usLocality), "SYDNEY");
  EXPECT_EQ(Narrow(m.m_usLocalityKey), "SYDNEY");
  EXPECT_EQ(Narrow(m.m_usPostcode), "2000");
  EXPECT_EQ(Narrow(m.m_usState), "NSW");
  EXPECT_EQ(m.m_abFlags[0], 3);
  // Postcode, state and locality add one each. The postcode alone gives 1 in DeliveryAndPostcode.
  EXPECT_EQ(m.m_abFlags[1], 3);
  EXPECT_EQ(m.m_abFlags[4], 1) << "the lexicon changed the street type";
  EXPECT_EQ(m.m_abPresent[0], 1);
  // The input set keeps the texts as read.
  EXPECT_EQ(Narrow(Input().m_usStreetType), "Street");
  EXPECT_EQ(Narrow(Input().m_usLocality), "Sydney");
  EXPECT_EQ(Narrow(Input().m_usHouseNumber1Suffix), "a");
  EXPECT_EQ(Input().m_abPresent[0], 1);
}

// A state read only as written text (list 3), as a code or as a name: a
// code stays (it was lost when only names were recognised, and the
// lookups did not run without a postcode), a name becomes its code, a
// text that names no state empties it.
TEST_F(ParseTest, StateWrittenAsCodeOrName) {
  struct Case {
    const char* written;
    const char* state;
  } cases[] = {{"NSW", "NSW"}, {"nsw", "NSW"}, {"VIC", "VIC"}, {"Victoria", "VIC"},
               {"New South Wales", "NSW"}, {"Nowhere", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // The processor is shared by all rows, so the list is emptied and Parsed() appends a fresh
    // record; otherwise the province entries of earlier rows would still be there.
    parseResults.Clear();
    AddressRecord& r = Parsed();
    r.SetProvinceElementListText(r.AddProvinceEntry(1), 3, T(c.written));
    r.SetLocalityElementListText(r.AddLocalityEntry(1), 1, T("Sydney"));
    // The state of the row before is wiped first. Without this, the NSW left by "New South Wales"
    // could be mistaken for a result of "Nowhere".
    Match().m_usState = T("");
    processor.ParseElements(false);
    EXPECT_EQ(Narrow(Match().m_usState), c.state);
    EXPECT_EQ(Narrow(Input().m_usState), c.written);
    // "Nowhere" leaves the state empty, so the locality alone counts and gives 1. Since one
    // processor runs all rows, a steady 2 for the others also shows that the counter starts afresh
    // in each pass.
    EXPECT_EQ(Match().m_abFlags[1], c.state[0] != 0 ? 2 : 1) << "state and locality counted";
  }
}

TEST_F(ParseTest, StreetNameForms) {
  struct Case {
    const char* name;
    const char* type;
    const char* streetName;
    const char* variant;
    std::uint8_t flag4;
  };
  // The variant is the name without its last word: "SMITH RD" gives SMITH. "MAIN - EAST" closes up
  // to one word and so has no variant, but with doubled blanks one blank stays behind the hyphen,
  // EAST counts as a word of its own and the variant becomes "MAIN-".
  const Case cases[] = {
      {"SMITH RD", "", "SMITH RD", "SMITH", 0},
      {"1ST", "AVENUE", "FIRST", "", 1},
      {"MAIN - EAST", "", "MAIN-EAST", "", 0},
      {"MAIN  -  EAST", "", "MAIN- EAST", "MAIN-", 0},
  };
  for (const Case& c : cases) {
    AddressRecordList parsed(&allocator);
    AddressRecordList out(&allocator);
    AddressRecord& r = parsed.AppendNew();
    const std::uint64_t s = r.AddStreetEntry(1, 0, 0);
    r.SetStreetElementListText(s, 2, T(c.name));
    r.SetStreetElementListText(s, 4, T(c.type));
    // A new processor for each row keeps the variant of one row from showing up where the next
    // expects none.
    DedicatedProcessorAUS run(&allocator, mainTables, secondTables, process, result, inputRecord,
                              parsed, out);
    run.ParseElements(false);
    EXPECT_EQ(Narrow(run.Work().m_fldMatch.m_usStreetName), c.streetName) << c.name;
    EXPECT_EQ(Narrow(run.Work().m_fldMatch.m_usStreetNameVariant), c.variant) << c.name;
    EXPECT_EQ(run.Work().m_fldMatch.m_abFlags[4], c.flag4) << c.name;
  }
}

// There is one flat field, so the later entry takes it and the earlier one moves to the unplaced
// text. The second pass swaps the two, which lets a reference row for the first unit be found;
// SecondPassWithoutTheExtraUnit follows that through a whole run.
TEST_F(ParseTest, SecondFlatGoesUnplaced) {
  processor.Work().m_usInputLine1 = T("UNIT 3 UNIT 4 12 GEORGE ST");
  AddSubBuilding(0x100, "UNIT", "3");
  AddSubBuilding(0x100, "UNIT", "4");
  processor.ParseElements(false);
  EXPECT_EQ(Narrow(Match().m_usFlatUnitNumber), "4");
  EXPECT_EQ(Narrow(processor.Work().m_usUnplacedText), "UNIT 3");
  EXPECT_EQ(processor.Work().m_bExtraSubBuilding, 1);
  EXPECT_EQ(processor.Work().m_StatusCodes.GetDigit2(14), 7);
  // The second pass carries the second entry over and reads the first again.
  processor.ParseElements(true);
  EXPECT_EQ(Narrow(processor.Work().m_usUnplacedText), "UNIT 4");
  EXPECT_EQ(Narrow(Match().m_usFlatUnitNumber), "3");
}

TEST_F(ParseTest, SubBuildingNumbersAndDigits) {
  struct Case {
    std::uint32_t level;
    const char* type;
    const char* number;
    const char* expected;
    std::uint8_t changed;
    int digit14;
    int digit15;
  };
  // Ordinals are reduced to plain numbers, but not all count as a change: FIRST becomes 1 and sets
  // the flag, while 3RD becomes 3, leaves the flag at 0 and sets digit 14 to 4. Digit 15 is the
  // counterpart of digit 14 for the floor.
  const Case cases[] = {
      {0x100, "UNIT", "FIRST", "1", 1, 0, 0},
      {0x100, "UNIT", "3RD", "3", 0, 4, 0},
      {0x400, "LEVEL", "2ND", "2", 1, 0, 3},  // the lexicon writes LVL
      {0x20000, "LOT", "7", "7", 0, 0, 0},
  };
  for (const Case& c : cases) {
    AddressRecordList parsed(&allocator);
    AddressRecordList out(&allocator);
    AddressRecord& r = parsed.AppendNew();
    const std::uint64_t i = r.AddSubBuildingEntry(c.level, 0, 0);
    r.SetSubBuildingElementListText(i, 2, T(c.type));
    r.SetSubBuildingElementListText(i, 4, T(c.number));
    DedicatedProcessorAUS run(&allocator, mainTables, secondTables, process, result, inputRecord,
                              parsed, out);
    // The line contains 3RD and 2ND but not FIRST; the two rows whose ordinal stands in it are the
    // ones that expect a status digit.
    run.Work().m_usInputLine1 = T("UNIT3RD LEVEL2ND");
    run.ParseElements(false);
    const AusAddressFields& m = run.Work().m_fldMatch;
    const UniString& number = c.level == 0x400   ? m.m_usFloorLevelNumber
                              : c.level == 0x20000 ? m.m_usLotNumber
                                                   : m.m_usFlatUnitNumber;
    EXPECT_EQ(Narrow(number), c.expected) << c.number;
    // Counter 2 belongs to the floor, counter 3 to the flat; the lot row is checked against
    // counter 3 as well and must leave it at 0.
    EXPECT_EQ(c.level == 0x400 ? m.m_abFlags[2] : m.m_abFlags[3], c.changed) << c.number;
    EXPECT_EQ(run.Work().m_StatusCodes.GetDigit2(14), c.digit14) << c.number;
    EXPECT_EQ(run.Work().m_StatusCodes.GetDigit2(15), c.digit15) << c.number;
  }
}

TEST_F(ParseTest, DeliveryAndPostcode) {
  AddDelivery("Post Office Box", "a123b");
  // One delivery fits into the fields. This second one is joined to "LOCKED BAG 9" in the residue
  // and counted in m_abFlags[11].
  AddDelivery("LOCKED BAG", "9");
  // The blank inside the postcode is removed, giving 4000.
  Parsed().SetPostalCodeElementListText(Parsed().AddPostalCodeEntry(1), 3, T("40 00"));
  processor.ParseElements(false);
  const AusAddressFields& m = Match();
  EXPECT_EQ(Narrow(m.m_usPostalDeliveryPrefix), "A");
  EXPECT_EQ(Narrow(m.m_usPostalDeliveryNumber), "123");
  EXPECT_EQ(Narrow(m.m_usPostalDeliverySuffix), "B");
  EXPECT_EQ(Narrow(Input().m_usPostalDeliveryType), "Post Office Box");
  EXPECT_EQ(Narrow(m.m_usPostalDeliveryType), "PO BOX") << "the Australian short form";
  EXPECT_EQ(m.m_abFlags[5], 1);
  EXPECT_EQ(m.m_abFlags[0], 3);
  EXPECT_EQ(m.m_abFlags[11], 1);
  EXPECT_EQ(Narrow(m.m_usResidue), "LOCKED BAG 9");
  EXPECT_EQ(Narrow(m.m_usPostcode), "4000");
  EXPECT_EQ(m.m_abFlags[1], 1);
  // Presence mark 1 stands for a delivery address, mark 0 for a street address.
  EXPECT_EQ(m.m_abPresent[1], 1);
}

TEST_F(ParseTest, PostcodeWithoutDigitsIsDropped) {
  Parsed().SetPostalCodeElementListText(Parsed().AddPostalCodeEntry(1), 3, T("ABC"));
  processor.ParseElements(false);
  EXPECT_EQ(Narrow(Match().m_usPostcode), "");
  EXPECT_EQ(Narrow(Input().m_usPostcode), "ABC");
  // A dropped postcode must not count as an area field, since CheckCompleteness uses this counter
  // when it decides about the lookups.
  EXPECT_EQ(Match().m_abFlags[1], 0);
}

TEST_F(ParseTest, LocalityOnlyRun) {
  Parsed().SetLocalityElementListText(Parsed().AddLocalityEntry(1), 1, T("SYDNEY"));
  // With the switch on, the run adds the enrichment record that is read at index 0 below; switched
  // off, there would be none and the status would be EAM0.
  process.EnrichmentAMAS = kSwitchOn;
  EXPECT_EQ(processor.Run(), 0);
  ASSERT_EQ(results.Count(), 1u);
  const AddressRecord& out = results[0];
  EXPECT_STREQ(out.shortStatus, "I1");
  EXPECT_EQ(out.mailabilityScore, 0);
  EXPECT_EQ(Narrow(out.resultTexts[kResultPercentage]), "0.00");
  EXPECT_EQ(Narrow(out.resultTexts[kAddressType]), "U");
  EXPECT_EQ(Narrow(out.resultTexts[kAmasStatus]), "EAM2");
  EXPECT_EQ(Narrow(out.GetEnrichmentValue(0, 0).value), "EX");
  EXPECT_EQ(Narrow(out.GetEnrichmentValue(0, 2).value), "00000000");
  // Position 2 is the locality: 7 because it was read. The 2 at position 0 reports the missing
  // postcode. The first row of CompletenessDigits expects the same string.
  EXPECT_EQ(std::string(out.statusCodes.GetText1()), "20702020202000000000");
  EXPECT_STREQ(out.elementInputStatus, "00600000000000000000");
  EXPECT_STREQ(out.elementResultStatus, "00000000000000000000");
}

}  // namespace
}  // namespace QV::ProcessorTesting
