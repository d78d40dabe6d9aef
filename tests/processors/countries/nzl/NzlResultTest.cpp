// The New Zealand result: the result record, its parameters, the status
// texts and the SendRight enrichment, on working records set up directly.

#include <cstring>
#include <string>

#include "tests/processors/countries/nzl/NzlProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Checks how a finished working record turns into a result record, without a search or a database.
// A test sets working fields, match flags and a validity by hand, calls Write to append the
// record, and then calls the writer under test, which fills in that latest record. The
// m_usInput... fields supply the values of the result, while their counterparts without "Input"
// hold what the status codes compare them with. The working record lives as long as the processor,
// so rounds of a loop must set again whatever an earlier round may have changed.
class NzlResultTest : public NzlProcessorFixture {
 protected:
  void SetUp() override { processor = Processor(); }
  NzlWorkingData& W() { return processor->Data(); }
  void Set(UniString& field, const char* text) { field = Text(&allocator, text); }
  // CopyToResult and WriteResultRecord; the appended record.
  AddressRecord& Write() {
    // The copy comes first because WriteResultRecord builds its entries from the copied values.
    // Each call appends another record, so the last one is the record just written.
    processor->CopyToResult();
    processor->WriteResultRecord();
    return results[results.Count() - 1];
  }
  // Hides the fixture's List, which builds a list from text; this one reads a list back as text. A
  // test that needs the builder has to name the fixture class.
  static std::string List(const ElementItemList& list) { return Narrow(list.JoinText()); }
  std::string Slot(const AddressRecord& r, std::uint64_t k) {
    const std::uint64_t i = r.FindEnrichmentOfKind(kNzlSendRightKind);
    return i == AddressRecord::kNotFound ? "<none>" : Narrow(r.GetEnrichmentValue(i, k).value);
  }

  std::unique_ptr<NzlProcessor> processor;
};

TEST_F(NzlResultTest, FreshWorkingRecord) {
  EXPECT_TRUE(W().m_usValidity.IsEmpty());
  EXPECT_TRUE(W().m_usStreetName.IsEmpty());
  EXPECT_STREQ(W().m_statusCodes.GetText1(), "00000000000000000000");
  EXPECT_STREQ(W().m_statusCodes.GetText2(), "00000000000000000000");
}

TEST_F(NzlResultTest, AddressKindCodes) {
  const struct {
    bool u, p, r;
    std::uint32_t code;
  } cases[] = {{false, false, false, 2}, {false, false, true, 2}, {false, true, false, 1},
               {false, true, true, 9},   {true, false, false, 2}, {true, false, true, 10},
               {true, true, false, 3},   {true, true, true, 9}};
  // All eight combinations are covered. Postal and rural together give 9 with or without a street;
  // a street adds to postal alone (3 instead of 1) and to rural alone (10 instead of 2). Rural
  // alone shares code 2 with a plain street and with no part at all.
  for (const auto& c : cases) {
    W().m_bHasStreet = c.u;
    W().m_bHasPostalDelivery = c.p;
    W().m_bHasRuralDelivery = c.r;
    EXPECT_EQ(Write().elementPresence, c.code) << c.u << c.p << c.r;
  }
}

TEST_F(NzlResultTest, ResultEntries) {
  Set(W().m_usInputHouseNumber, "12");
  Set(W().m_usInputHouseNumberSuffix, "A");
  Set(W().m_usInputStreetType, "ROAD");
  Set(W().m_usInputDeliveryNumber, "123");
  Set(W().m_usInputSubBuilding2Type, "SUITE");
  Set(W().m_usInputSuburb, "Thorndon");
  Set(W().m_usExtraText, "LEFT OVER");
  Set(W().m_usDeliveryKind, "URBAN");
  Set(W().m_usValidity, kNzlValidB);
  Set(W().m_usInputPostcode, "6011");
  const std::uint64_t key = inputRecord.AddKeyEntry(0x1);
  // The qualified name reaches the fixture's list builder, which the List of this class hides. The
  // key is put into the input record, not the working record, and must turn up in the result.
  inputRecord.SetKeyElementList(key, 0, this->NzlProcessorFixture::List("K1"));
  W().m_statusCodes.SetDigit1(0, 6);
  const AddressRecord& r = Write();
  EXPECT_EQ(Narrow(r.resultTexts[kAddressType]), "URBAN");
  EXPECT_EQ(r.secondWord, 4u);
  ASSERT_EQ(r.GetKeyCount(), 1u);
  EXPECT_EQ(List(r.GetKeyElementList(0, 0)), "K1");
  // Street: name and qualifier empty, the type, the number with its suffix.
  ASSERT_EQ(r.GetStreetCount(), 1u);
  EXPECT_EQ(List(r.GetStreetElementList(0, 4)), "ROAD");
  // Number and suffix are joined without a blank into one part entry.
  EXPECT_EQ(List(r.GetStreetPartElementList(0, 0, 0)), "12A");
  EXPECT_EQ(r.GetStreetAttr2(0), 1u);
  // A delivery number without type: an empty list-1 item.
  ASSERT_EQ(r.GetDeliveryServiceCount(), 1u);
  EXPECT_EQ(r.GetDeliveryServiceElementList(0, 1).Count(), 1u);
  EXPECT_EQ(List(r.GetDeliveryServiceElementList(0, 1)), "");
  EXPECT_EQ(List(r.GetDeliveryServiceElementList(0, 5)), "123");
  // The number is stored twice, in the service's own list 5 and in its first part.
  EXPECT_EQ(List(r.GetDeliveryServicePartElementList(0, 0, 0)), "123");
  // Only a second sub-building: an empty first entry precedes it.
  ASSERT_EQ(r.GetSubBuildingCount(), 2u);
  EXPECT_EQ(r.GetSubBuildingLevelFlags(0), 1u);
  EXPECT_EQ(r.GetSubBuildingLevelFlags(1), 2u);
  EXPECT_EQ(List(r.GetSubBuildingElementList(1, 2)), "SUITE");
  // A suburb without locality is the only Locality entry, level 2.
  ASSERT_EQ(r.GetLocalityCount(), 1u);
  EXPECT_EQ(r.GetLocalityLevelFlags(0), 2u);
  EXPECT_EQ(List(r.GetLocalityElementList(0, 1)), "Thorndon");
  ASSERT_EQ(r.GetResidueCount(), 1u);
  EXPECT_EQ(List(r.GetResidueElementList(0, 1)), "LEFT OVER");
  // The digit set at position 0 of the working status codes is carried over to the result.
  EXPECT_STREQ(r.statusCodes.GetText1(), "60000000000000000000");
}

TEST_F(NzlResultTest, UnitTypeOfTheCandidateStaysOnlyForUrbanIdentifiers) {
  // The candidate's unit type "FLAT" reaches the result under VALID_U and costs five points,
  // giving 95.00. Under VALID_B the type is dropped, and with nothing taken over the percentage
  // stays at 100.00. The type is set again in each round so that the second does not depend on
  // what the first left behind.
  for (const char* validity : {kNzlValidU, kNzlValidB}) {
    Set(W().m_usValidity, validity);
    Set(W().m_usResultUnitType, "FLAT");
    Set(W().m_usInputUnitNumber, "3");
    W().m_bHasStreet = 1;
    const AddressRecord& r = Write();
    const bool kept = std::strcmp(validity, kNzlValidU) == 0;
    ASSERT_EQ(r.GetSubBuildingCount(), 1u) << validity;
    EXPECT_EQ(List(r.GetSubBuildingElementList(0, 2)), kept ? "FLAT" : "") << validity;
    processor->WriteResultPercentage();
    EXPECT_EQ(Narrow(r.resultTexts[kResultPercentage]), kept ? "95.00" : "100.00");
  }
}

TEST_F(NzlResultTest, ElementRelevance) {
  const struct {
    bool u, p, r;
    const char* office;
    const char* relevance;
  } cases[] = {
      {true, false, false, "", "10100010100000000010"},
      {false, true, false, "LAMBTON QUAY", "10100000001100000010"},
      {false, true, false, "", "10100000001000000010"},
      {false, false, true, "", "10100010101000000010"},
      {true, true, false, "", "10100000000000000010"},
      {false, true, true, "", "10100010101100000010"},
  };
  // Positions count from 0, and 0, 2 and 18 are set in every row. A street alone adds 6 and 8,
  // rural delivery alone adds 6, 8 and 10, and postal delivery alone adds 10, plus 11 when there
  // is an office. Street with postal delivery adds nothing, while postal with rural adds 6, 8, 10
  // and 11 even without an office.
  for (const auto& c : cases) {
    Set(W().m_usValidity, kNzlValidU);
    W().m_bHasStreet = c.u;
    W().m_bHasPostalDelivery = c.p;
    W().m_bHasRuralDelivery = c.r;
    Set(W().m_usInputDeliveryOffice, c.office);
    const AddressRecord& r = Write();
    processor->WriteElementRelevance();
    EXPECT_EQ(Narrow(r.resultTexts[kElementRelevance]), c.relevance) << c.u << c.p << c.r;
  }
  // An invalid result leaves the relevance as constructed.
  Set(W().m_usValidity, kNzlInvalid);
  const AddressRecord& r = Write();
  processor->WriteElementRelevance();
  // The three delivery flags still hold the values of the last round, so the empty text is due to
  // the validity alone.
  EXPECT_EQ(Narrow(r.resultTexts[kElementRelevance]), "");
}

TEST_F(NzlResultTest, ProcessStatusAndScore) {
  const struct {
    const char* validity;
    const char* status;
    std::int32_t score;
    const char* percentage;
  } cases[] = {{kNzlValidU, "V4", 5, "100.00"},
               {kNzlValidB, "V2", 4, "100.00"},
               {kNzlInvalid, "I2", 1, "0.00"}};
  // The validity alone drives all three outputs: the other working fields stay empty throughout.
  for (const auto& c : cases) {
    Set(W().m_usValidity, c.validity);
    const AddressRecord& r = Write();
    processor->WriteResultPercentage();
    processor->WriteProcessStatus();
    EXPECT_STREQ(r.shortStatus, c.status);
    EXPECT_EQ(r.mailabilityScore, c.score);
    EXPECT_EQ(Narrow(r.resultTexts[kResultPercentage]), c.percentage);
  }
  const struct {
    const char* status;
    std::int32_t score;
  } scores[] = {{"V3", 5}, {"V1", 4}, {"C4", 3}, {"C0", 2}, {"I3", 2},
                {"I2", 1}, {"I1", 0}, {"X4", 0}, {"", 0}};
  // The score is derived from the status text alone, without a processor. V3 scores 5 like V4, V1
  // scores 4 like V2, and an unknown letter or an empty text gives 0 instead of failing.
  for (const auto& s : scores) {
    EXPECT_EQ(NzlProcessor::DeriveMailabilityScore(s.status), s.score) << s.status;
  }
}

TEST_F(NzlResultTest, StatusCodesOfAMatchedStreetAddress) {
  NzlWorkingData& w = W();
  Set(w.m_usValidity, kNzlValidU);
  // Only the first item spells out std::tuple; the other braces take their type from it. Pointers
  // are used so that the loop can write to both fields, making the working value and the result
  // value equal.
  for (auto [working, input, value] : {std::tuple{&w.m_usPostcode, &w.m_usInputPostcode, "6011"},
                                       {&w.m_usLocality, &w.m_usInputLocality, "WELLINGTON"},
                                       {&w.m_usStreetName, &w.m_usInputStreetName, "WILLIS"},
                                       {&w.m_usHouseNumber, &w.m_usInputHouseNumber, "12"}}) {
    Set(*working, value);
    Set(*input, value);
  }
  // Equal texts alone would give 3 on both sides, as the next test shows; the match flags raise
  // them to F and 6.
  for (NzlMatchRecord m :
       {kNzlMatchPostcode, kNzlMatchLocality, kNzlMatchStreet, kNzlMatchHouseNumber}) {
    w.Flag(m) = 1;
  }
  const AddressRecord& r = Write();
  processor->WriteStatusCodes();
  EXPECT_STREQ(r.elementResultStatus, "F0F000F0F00000000000");
  EXPECT_STREQ(r.elementInputStatus, "60600060600000000000");
}

TEST_F(NzlResultTest, StatusCharacters) {
  NzlWorkingData& w = W();
  struct Case {
    const char* validity;
    const char* locality;       // working
    const char* inputLocality;  // becomes the result locality
    bool confirmed;
    bool changed;
    char result;
    char input;
  };
  const Case cases[] = {
      {kNzlValidU, "WELLINGTON", "Wellington", false, false, 'E', '5'},
      {kNzlValidU, "WELLINGTON", "Wellington", false, true, 'D', '5'},
      {kNzlValidU, "WELLINGTN", "WELLINGTON", false, false, '7', '4'},
      {kNzlValidU, "WELLINGTON", "WELLINGTON", true, false, 'F', '6'},
      {kNzlValidU, "WELLINGTON", "WELLINGTON", false, false, '3', '3'},
      {kNzlValidU, "", "WELLINGTON", false, false, '8', '0'},
      {kNzlValidU, "WELLINGTON", "", false, false, '6', '3'},
      {kNzlInvalid, "WELLINGTON", "WELLINGTON", true, false, '0', '3'},
  };
  // The rows vary the locality, which is position 2. A difference in case only gives E, or D when
  // the change flag is set; a difference in letters gives 7. Equal texts give F when confirmed and
  // 3 when not. An empty working value gives 8 and an empty result value 6. The last row has
  // equal, confirmed texts, yet the invalid validity forces 0 and lowers the input character from
  // 6 to 3.
  for (const Case& c : cases) {
    Set(w.m_usValidity, c.validity);
    Set(w.m_usLocality, c.locality);
    Set(w.m_usInputLocality, c.inputLocality);
    w.Flag(kNzlMatchLocality) = c.confirmed;
    w.m_bLocalityChanged = c.changed;
    const AddressRecord& r = Write();
    processor->WriteStatusCodes();
    EXPECT_EQ(r.elementResultStatus[2], c.result) << c.locality << "/" << c.inputLocality;
    EXPECT_EQ(r.elementInputStatus[2], c.input) << c.locality << "/" << c.inputLocality;
  }
}

TEST_F(NzlResultTest, StatusOfAnInvalidAddressGradesTheInput) {
  NzlWorkingData& w = W();
  Set(w.m_usValidity, kNzlInvalid);
  Set(w.m_usPostcode, "6011");
  Set(w.m_usLocality, "WELLINGTON");
  Set(w.m_usStreetName, "WILLIS");
  Set(w.m_usHouseNumber, "12");
  Set(w.m_usBuildingName, "ROSE COURT");
  const AddressRecord& r = Write();
  processor->WriteStatusCodes();
  EXPECT_STREQ(r.elementResultStatus, "00000000000000000000");
  // The result side is all zeros, but the input side still grades each filled field: 3 for
  // postcode, locality and street name at positions 0, 2 and 6, and 2 for house number and
  // building name at positions 8 and 12.
  EXPECT_STREQ(r.elementInputStatus, "30300030200020000000");
}

TEST_F(NzlResultTest, HouseNumberSuffixConfirmedByAValidBuildingResult) {
  NzlWorkingData& w = W();
  // The working number is 12A, the result number only 12. The number's match flag is set and its
  // suffix flag cleared in each round, so the validity is the only difference: VALID_B reports the
  // suffix missing from the result with 9 and 4, VALID_U treats the position as fully matched with
  // F and 6.
  for (const char* validity : {kNzlValidB, kNzlValidU}) {
    Set(w.m_usValidity, validity);
    Set(w.m_usHouseNumber, "12");
    Set(w.m_usHouseNumberSuffix, "A");
    Set(w.m_usInputHouseNumber, "12");
    w.Flag(kNzlMatchHouseNumber) = 1;
    w.Flag(kNzlMatchHouseNumber, kNzlSuffixConfirmed) = 0;
    const AddressRecord& r = Write();
    processor->WriteStatusCodes();
    const bool b = std::strcmp(validity, kNzlValidB) == 0;
    EXPECT_EQ(r.elementResultStatus[8], b ? '9' : 'F') << validity;
    EXPECT_EQ(r.elementInputStatus[8], b ? '4' : '6') << validity;
  }
}

TEST_F(NzlResultTest, UnitStatusWithACandidateUnitType) {
  NzlWorkingData& w = W();
  Set(w.m_usValidity, kNzlValidU);
  Set(w.m_usUnitNumber, "3");
  const struct {
    const char* resultNumber;
    bool matched;
    char status;
  } cases[] = {{"3", true, 'F'}, {"3", false, '3'}, {"4", true, 'E'}, {"4", false, '3'}};
  // The input has a unit number but no type, and the type comes from the candidate. Without the
  // match flag the status is 3 whether the numbers agree or not; with it, 3 against 3 gives F and
  // 3 against 4 gives E.
  for (const auto& c : cases) {
    Set(w.m_usResultUnitType, "FLAT");
    Set(w.m_usInputUnitNumber, c.resultNumber);
    w.Flag(kNzlMatchUnit) = c.matched;
    const AddressRecord& r = Write();
    processor->WriteStatusCodes();
    EXPECT_EQ(r.elementResultStatus[14], c.status) << c.resultNumber << c.matched;
  }
}

TEST_F(NzlResultTest, DeliveryPositionsByDeliveryKind) {
  NzlWorkingData& w = W();
  Set(w.m_usValidity, kNzlValidU);
  Set(w.m_usRuralDeliveryNumber, "2");
  Set(w.m_usInputRuralDeliveryNumber, "2");
  Set(w.m_usDeliveryType, "CMB");
  Set(w.m_usInputDeliveryType, "CMB");
  Set(w.m_usDeliveryOffice, "TE AWAMUTU");
  Set(w.m_usInputDeliveryOffice, "TE AWAMUTU");
  const struct {
    const char* kind;
    char ten;
    char eleven;
  } cases[] = {{"RURAL", '3', '0'}, {"CMB RURAL", '3', '3'}, {"BOX", '3', '3'}, {"", '3', '3'}};
  // The delivery kind selects what positions 10 and 11 compare. For RURAL, position 11 stays 0
  // although the delivery offices are equal. In the BOX row the rural numbers differ, 2 against 9,
  // and position 10 still gives 3, so they play no part in it.
  for (const auto& c : cases) {
    Set(w.m_usDeliveryKind, c.kind);
    // RURAL compares the rural numbers at 10; CMB RURAL at 11.
    Set(w.m_usInputRuralDeliveryNumber, std::strcmp(c.kind, "BOX") == 0 ? "9" : "2");
    const AddressRecord& r = Write();
    processor->WriteStatusCodes();
    EXPECT_EQ(r.elementResultStatus[10], c.ten) << c.kind;
    EXPECT_EQ(r.elementResultStatus[11], c.eleven) << c.kind;
  }
}

TEST_F(NzlResultTest, SendRightEnrichment) {
  NzlWorkingData& w = W();
  Set(w.m_usValidity, kNzlValidU);
  Set(w.m_usDeliveryKind, "BOX");
  Set(w.m_usDeliveryPointId, "1234567");
  Set(w.m_usInputDeliveryType, "PO BOX");
  Set(w.m_usInputDeliveryNumber, "12");
  Set(w.m_usInputDeliveryOffice, "LAMBTON QUAY");
  AddressRecord& r = Write();
  // Called directly, outside Run, so the slots come only from the fields set above.
  processor->WriteSendRightEnrichment();
  EXPECT_EQ(Narrow(r.resultTexts[kSendRightStatus]), "ESR1");
  EXPECT_EQ(Slot(r, 10), "VALID_U");
  EXPECT_EQ(Slot(r, 0), "BOX");
  EXPECT_EQ(Slot(r, 2), "1234567");
  EXPECT_EQ(Slot(r, 3), "PO BOX");
  EXPECT_EQ(Slot(r, 4), "12");
  EXPECT_EQ(Slot(r, 5), "LAMBTON QUAY");
  // Slot 1 stays empty because no delivery record was ignored; the next test sets that flag and
  // expects "Y".
  EXPECT_EQ(Slot(r, 1), "");
  EXPECT_EQ(Slot(r, 9), "");
  // A second call writes the same record, not a new one.
  processor->WriteSendRightEnrichment();
  EXPECT_EQ(r.CountEnrichmentsOfKind(kNzlSendRightKind), 1u);
}

// The values go into the SendRight record even when another enrichment
// record comes after it.
TEST_F(NzlResultTest, SendRightWritesItsOwnRecord) {
  NzlWorkingData& w = W();
  Set(w.m_usValidity, kNzlInvalid);
  w.m_bDeliveryRecordIgnored = 1;
  AddressRecord& r = Write();
  r.AddEnrichment(kNzlSendRightKind);
  // The other kind is added last, so code that wrote to the newest record instead of searching by
  // kind would fill index 1.
  r.AddEnrichment(0x4);
  processor->WriteSendRightEnrichment();
  EXPECT_EQ(Narrow(r.GetEnrichmentValue(0, 10).value), "INVALID");
  EXPECT_EQ(Narrow(r.GetEnrichmentValue(0, 1).value), "Y");
  // The delivery kind is empty in an invalid result, while slot 10 still states the validity.
  EXPECT_EQ(Narrow(r.GetEnrichmentValue(0, 0).value), "");
  EXPECT_TRUE(r.GetEnrichmentValue(1, 10).value.IsEmpty());
}

}  // namespace
}  // namespace QV::ProcessorTesting
