// The New Zealand search against a written "NZL5C1.MD": the candidate
// lookup, the locality check, the urban, rural-delivery and postal-delivery
// checks, and whole runs.

#include <string>
#include <vector>

#include "tests/processors/countries/nzl/NzlProcessorFixture.h"
#include "base/Exceptions.h"

namespace QV::ProcessorTesting {
namespace {

using Testing::NzlAddressText;

// Runs the search against small reference files that each test lays out itself. Keys are added to
// the writer first; UseDatabase then writes and opens the file, and only after that is a processor
// created. Some tests call a single check on a working record filled by hand and inspect its match
// flags and validity. Others describe a parsed address and call Run, which goes from the postcode
// and locality keys to the address keys and ends in a result record. The reference keys are
// spelled out literally, so they must change together with the rules that build lookup keys.
class NzlSearchTest : public NzlProcessorFixture {
 public:
  // The street address "12 WILLIS, WELLINGTON 6011" as the reference knows it.
  void WriteWellington() {
    // Two locality keys let the address through: "$6011" is the code 0 key for the postcode and
    // "6011WELLINGTON" the code 1 key for postcode and locality. A locality text has five parts
    // separated by semicolons; the fourth is the locality, the fifth the suburb, which is empty in
    // this one.
    writer.AddLocalityKey("$6011", {"6011"});
    writer.AddLocalityKey("6011WELLINGTON", {"WELLINGTON;0;0;WELLINGTON;"});
    // Code 3 and code 4 (unit number 3) keys of 12 WILLIS.
    writer.AddAddressKey(
        "60116WIIS02100012",
        {NzlAddressText(
            {{1, "DP123"}, {2, "7"}, {3, "12"}, {9, "WILLIS"}, {10, "00"}, {11, "0"}, {12, "0"}})});
    // Unit number 3 stands right after the postcode, before the length 6 of WILLIS. Fields 5 and 6
    // of the text carry the candidate's unit type and number.
    writer.AddAddressKey("601136WIIS02100012", {NzlAddressText({{1, "DP9"},
                                                                {2, "7"},
                                                                {3, "12"},
                                                                {5, "FLAT"},
                                                                {6, "3"},
                                                                {9, "WILLIS"},
                                                                {10, "00"},
                                                                {11, "0"},
                                                                {12, "0"}})});
  }
  void WillisInput() {
    // The street type is left empty, which puts the 0 after the counts 021 in the keys above.
    Street("WILLIS", "", "12");
    Postcode("6011");
    Locality("WELLINGTON");
  }
  // A processor over the written file, its working record holding
  // 12 WILLIS, 6011.
  NzlWorkingData& WillisWorking() {
    // The file has to be open before Processor() runs, because the request takes the database
    // pointer at that moment and would otherwise hold null. For the same reason all keys must be
    // in the writer by now.
    UseDatabase(writer);
    processor = Processor();
    NzlWorkingData& w = processor->Data();
    w.m_usPostcode = Text(&allocator, "6011");
    w.m_usStreetName = Text(&allocator, "WILLIS");
    w.m_usHouseNumber = Text(&allocator, "12");
    // The reference points into the processor, so it is valid only until another processor is
    // created.
    return w;
  }
  NzlProcessor& Run() {
    // Writes and opens the file again on every call, so a test may change the parsed input and run
    // once more.
    UseDatabase(writer);
    processor = Processor();
    processor->Run();
    return *processor;
  }
  // The first record, not the newest: a test that runs twice must clear the results in between.
  AddressRecord& R() { return results[0]; }
  std::string Slot(std::uint64_t k) {
    const std::uint64_t i = R().FindEnrichmentOfKind(kNzlSendRightKind);
    return i == AddressRecord::kNotFound ? "<none>" : Narrow(R().GetEnrichmentValue(i, k).value);
  }
  // An empty vector can mean a missing key or a key without texts; the optional found flag tells
  // the two apart.
  std::vector<std::string> Texts(NzlIndex index, const std::string& key, bool* found = nullptr) {
    NzlTextList texts(&allocator);
    const bool f = processor->LookUpCandidateTexts(index, Text(&allocator, key.c_str()), texts);
    if (found != nullptr) *found = f;
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < texts.Count(); ++i) out.push_back(S(texts[i]));
    return out;
  }

  Testing::NzlReferenceFileWriter writer;
  std::unique_ptr<NzlProcessor> processor;
};

TEST_F(NzlSearchTest, CandidateLookup) {
  const std::string key28(28, 'K');
  writer.AddAddressKey(key28, {"A", "", "B"});
  writer.AddAddressKey("EMPTY", {});
  // The explicit length 5 is needed to get the characters behind the NUL into the file. The lookup
  // is expected to end the text at the NUL, giving "AB".
  writer.AddAddressKey("NUL", {std::string("AB\0CD", 5)});
  writer.AddAddressKey("_KEY", {"WIDE"});
  writer.AddLocalityKey("$6011", {"ONE", "TWO"});
  UseDatabase(writer);
  processor = Processor();
  bool found = false;
  EXPECT_EQ(Texts(NzlIndex::kAddress, key28, &found), (std::vector<std::string>{"A", "", "B"}));
  EXPECT_TRUE(found);
  // A key of 29 characters is not cut to the stored 28; it is simply not found.
  EXPECT_TRUE(Texts(NzlIndex::kAddress, key28 + "K", &found).empty());
  EXPECT_FALSE(found);
  EXPECT_TRUE(Texts(NzlIndex::kAddress, "EMPTY", &found).empty());
  EXPECT_TRUE(found);
  EXPECT_EQ(Texts(NzlIndex::kAddress, "NUL"), std::vector<std::string>{"AB"});
  // The locality index answers only its own keys.
  EXPECT_EQ(Texts(NzlIndex::kLocality, "$6011"), (std::vector<std::string>{"ONE", "TWO"}));
  // The same key was just found in the locality index, so a miss shows that the index argument
  // decides where the lookup searches.
  Texts(NzlIndex::kAddress, "$6011", &found);
  EXPECT_FALSE(found);
  // A character above U+00FF is looked up as "_".
  UniString wide(&allocator);
  // U+0151 lies above U+00FF, so the key searched for becomes "_KEY".
  wide.AppendCodePoint(0x151);
  wide.AppendAscii("KEY");
  NzlTextList texts(&allocator);
  EXPECT_TRUE(processor->LookUpCandidateTexts(NzlIndex::kAddress, wide, texts));
  ASSERT_EQ(texts.Count(), 1u);
  EXPECT_EQ(S(texts[0]), "WIDE");
}

TEST_F(NzlSearchTest, LongAndUtf8Texts) {
  // 300 characters are more than a single byte can count.
  const std::string longText(300, 'L');
  writer.UseUtf8AddressTexts();
  // The second literal is split because B and E are hexadecimal digits and would otherwise be read
  // as part of the \x9C escape.
  writer.AddAddressKey("LONG", {longText,
                                "\xC3\x9C"
                                "BER"});
  UseDatabase(writer);
  processor = Processor();
  NzlTextList texts(&allocator);
  ASSERT_TRUE(processor->LookUpCandidateTexts(NzlIndex::kAddress, Text(&allocator, "LONG"), texts));
  ASSERT_EQ(texts.Count(), 2u);
  EXPECT_EQ(S(texts[0]), longText);
  // Five stored bytes become four characters: C3 9C is decoded to the single U+00DC.
  EXPECT_EQ(texts[1].GetCharLength(), 4u);
  EXPECT_EQ(texts[1].GetUnits()[0], u'\u00DC');
}

// Damaged lists raise the views' assertions instead of reading elsewhere.
TEST_F(NzlSearchTest, HostileListsRaiseAssertions) {
  writer.AddAddressKey("K", {"A"});
  // The layout must be built before the offsets are asked for, since the patches go straight into
  // the built image.
  writer.Build();
  // The key record: head, count, list position, linked list (section 1048).
  Testing::ByteVector& image = writer.data.file.Image();
  const std::uint32_t records = writer.data.file.OffsetOf(1048);
  struct Damage {
    std::uint32_t count;
    std::uint32_t position;
    const char* message;
  };
  const Damage cases[] = {
      {1000000, 0,
       "(kstStartIndex - m_kstStartIndex) + kstNumElements > (kstStartIndex - "
       "m_kstStartIndex) && kstStartIndex - m_kstStartIndex + kstNumElements <= "
       "m_kstArraySize"},
      {1, 0x7FFFFFF0u,
       "(kstStartIndex - m_kstStartIndex) + kstNumElements > (kstStartIndex - "
       "m_kstStartIndex) && kstStartIndex - m_kstStartIndex + kstNumElements "
       "<= m_kstArraySize"},
  };
  for (const Damage& d : cases) {
    // Both fields are written in every round, so the damage of the first case does not carry over:
    // the second has a valid count of 1 again and only its position is out of range. The image is
    // sealed anew because UseImage expects the file to open with status 0; the damage must show
    // only in the lookup.
    Testing::Put32(image, records + 4, d.count);
    Testing::Put32(image, records + 8, d.position);
    writer.data.file.Seal();
    UseImage(image);
    processor = Processor();
    NzlTextList texts(&allocator);
    try {
      processor->LookUpCandidateTexts(NzlIndex::kAddress, Text(&allocator, "K"), texts);
      ADD_FAILURE() << "no assertion for count " << d.count;
    } catch (const ZBRL::Exception::AssertException& e) {
      // The assertion's expression is compared as text, so rewording it in the view class breaks
      // this test.
      EXPECT_STREQ(e.GetFailedExpression(), d.message);
    }
  }
}

TEST_F(NzlSearchTest, IdAboveTheSlotCountRaisesTheLookupAssertion) {
  writer.AddAddressKey("K", {"A"});
  writer.Build();
  Testing::ByteVector& image = writer.data.file.Image();
  // The one id of the id table names slot 1; make it 2.
  Testing::Put32(image, writer.data.file.OffsetOf(1012), 2);
  writer.data.file.Seal();
  UseImage(image);
  processor = Processor();
  NzlTextList texts(&allocator);
  try {
    processor->LookUpCandidateTexts(NzlIndex::kAddress, Text(&allocator, "K"), texts);
    ADD_FAILURE() << "no assertion";
  } catch (const ZBRL::Exception::AssertException& e) {
    EXPECT_STREQ(e.GetFailedExpression(), "ulLookupID <= ratLookupSlots.GetNumberOfElements()");
  }
}

TEST_F(NzlSearchTest, LocalityCheck) {
  writer.AddLocalityKey("6011WELLINGTON", {"A;0;0;Wellington;", "", "B;007;0;WELLINGTON;KELBURN",
                                           "C;abc;1;WELLINGTON;", "D;1;1;WELLINGTON;"});
  writer.AddLocalityKey("60118THORNDON231AWELLINGT142", {"E;0;2;WELLINGTON;THORNDON"});
  UseDatabase(writer);
  processor = Processor();
  NzlWorkingData& w = processor->Data();
  w.m_usPostcode = Text(&allocator, "6011");
  w.m_usLocality = Text(&allocator, "WELLINGTON");
  // Modes 0 and 3 are refused; the checks that succeed use modes 1 and 2, which match lookup codes
  // 1 and 2.
  EXPECT_FALSE(processor->CheckLocality(0));
  EXPECT_FALSE(processor->CheckLocality(3));
  // Mode 1: case differs in A; the empty text repeats A; B's suburb differs;
  // C passes first with "abc" as locality number 0.
  w.Flag(kNzlMatchSuburb) = 1;
  EXPECT_TRUE(processor->CheckLocality(1));
  EXPECT_TRUE(w.Flag(kNzlMatchLocality));
  // The flag was set by hand before the call, so this shows that the check clears an old suburb
  // match instead of leaving it.
  EXPECT_FALSE(w.Flag(kNzlMatchSuburb));
  EXPECT_FALSE(w.m_bLocalityChanged);
  w.m_usSuburb = Text(&allocator, "KELBURN");
  // The code 1 key does not contain the suburb, so the same five texts are read again. This time B
  // passes, because its suburb is KELBURN, and its number 7 is not 0, which counts as a changed
  // locality.
  EXPECT_TRUE(processor->CheckLocality(1));
  EXPECT_TRUE(w.m_bLocalityChanged);  // B: "007"
  // Mode 2 with suburb THORNDON.
  w.m_usSuburb = Text(&allocator, "THORNDON");
  // Mode 2 puts the suburb into the key: 8, THORNDON and 231 stand before the locality part. The
  // single text E passes, and its third part, 2, is reported as a changed suburb.
  EXPECT_TRUE(processor->CheckLocality(2));
  EXPECT_TRUE(w.Flag(kNzlMatchSuburb));
  EXPECT_TRUE(w.m_bSuburbChanged);
  // A postcode of three characters gives no key.
  w.m_usPostcode = Text(&allocator, "601");
  EXPECT_FALSE(processor->CheckLocality(1));
}

TEST_F(NzlSearchTest, UrbanAddressMatchesWithIdentifier) {
  WriteWellington();
  WillisInput();
  process.EnrichmentSendRight = kSwitchOn;
  // The whole path for a street address: postcode key, locality key, then the code 3 key of 12
  // WILLIS. The candidate has an identifier, so the first pass accepts it as VALID_U, from which
  // status V4 and score 5 follow.
  NzlProcessor& p = Run();
  EXPECT_EQ(S(p.Data().m_usValidity), "VALID_U");
  ASSERT_EQ(results.Count(), 1u);
  EXPECT_STREQ(R().shortStatus, "V4");
  EXPECT_EQ(R().mailabilityScore, 5);
  EXPECT_EQ(S(R().resultTexts[kResultPercentage]), "100.00");
  EXPECT_EQ(S(R().resultTexts[kElementRelevance]), "10100010100000000010");
  EXPECT_EQ(S(R().resultTexts[kAddressType]), "URBAN");
  EXPECT_STREQ(R().elementResultStatus, "F0F000F0F00000000000");
  EXPECT_STREQ(R().elementInputStatus, "60600060600000000000");
  EXPECT_EQ(R().elementPresence, 2u);
  EXPECT_EQ(S(R().resultTexts[kSendRightStatus]), "ESR1");
  EXPECT_EQ(Slot(10), "VALID_U");
  EXPECT_EQ(Slot(0), "URBAN");
  EXPECT_EQ(Slot(2), "DP123");
  EXPECT_EQ(Slot(6), "12");
  // Slot 3 holds the delivery type, which a street address does not have.
  EXPECT_EQ(Slot(3), "");
}

// A unit number without type: the candidate's unit type is taken over, the
// percentage drops to 95.
TEST_F(NzlSearchTest, CandidateUnitTypeGivesNinetyFive) {
  WriteWellington();
  WillisInput();
  // A unit number without a type selects the code 4 key, whose candidate supplies "FLAT".
  SubBuilding("", "3", 0x0);
  Run();
  EXPECT_STREQ(R().shortStatus, "V4");
  EXPECT_EQ(S(R().resultTexts[kResultPercentage]), "95.00");
  // The relevance is the same as without a unit; only the percentage shows that something was
  // added.
  EXPECT_EQ(S(R().resultTexts[kElementRelevance]), "10100010100000000010");
  ASSERT_EQ(R().GetSubBuildingCount(), 1u);
  EXPECT_EQ(Narrow(R().GetSubBuildingElementList(0, 2).JoinText()), "FLAT");
  // The unit reads "FLAT3" on both sides, the number matched.
  EXPECT_EQ(R().elementResultStatus[14], 'F');
}

TEST_F(NzlSearchTest, UnknownPostcodeEndsInvalid) {
  WriteWellington();
  Street("WILLIS", "", "12");
  // The file has no "$6012" key, so the search fails at the postcode although street and locality
  // are known.
  Postcode("6012");
  Locality("WELLINGTON");
  process.EnrichmentSendRight = kSwitchOn;
  NzlProcessor& p = Run();
  EXPECT_FALSE(p.Data().Flag(kNzlMatchPostcode));
  // A failed search still writes a record, with status I2 instead of no result.
  EXPECT_STREQ(R().shortStatus, "I2");
  EXPECT_EQ(R().mailabilityScore, 1);
  EXPECT_EQ(S(R().resultTexts[kResultPercentage]), "0.00");
  EXPECT_EQ(S(R().resultTexts[kElementRelevance]), "");
  EXPECT_STREQ(R().elementResultStatus, "00000000000000000000");
  EXPECT_EQ(Slot(10), "INVALID");
  EXPECT_EQ(Slot(0), "");
}

// A candidate without identifier is taken over in the second pass: "VALID_B".
TEST_F(NzlSearchTest, CandidateWithoutIdentifierGivesValidB) {
  writer.AddLocalityKey("$6011", {"6011"});
  writer.AddLocalityKey("6011WELLINGTON", {"WELLINGTON;0;0;WELLINGTON;"});
  // Urban test 1 passes with an empty identifier; test 2 takes it again.
  writer.AddAddressKey(
      "60116WIIS02100012",
      {NzlAddressText(
          {{1, ""}, {2, "7"}, {3, "12"}, {9, "WILLIS"}, {10, "00"}, {11, "0"}, {12, "0"}})});
  WillisInput();
  process.EnrichmentSendRight = kSwitchOff;
  NzlProcessor& p = Run();
  // Accepted in pass 2 as "VALID_B", no identifier.
  EXPECT_EQ(S(p.Data().m_usValidity), "VALID_B");
  EXPECT_STREQ(R().shortStatus, "V2");
  // With the switch off no SendRight record is added at all, and the status text reads ESR0
  // instead of ESR1.
  EXPECT_EQ(R().FindEnrichmentOfKind(kNzlSendRightKind), AddressRecord::kNotFound);
  EXPECT_EQ(S(R().resultTexts[kSendRightStatus]), "ESR0");
}

TEST_F(NzlSearchTest, UrbanPassesAndModes) {
  WriteWellington();
  NzlWorkingData& w = WillisWorking();
  UniString validity(&allocator);
  // Modes 2 and 9 lie outside the urban range. The check still sets the validity to INVALID,
  // unlike the rural and postal checks, which leave it alone for a foreign mode.
  EXPECT_FALSE(processor->CheckUrbanAddress(2, validity));
  EXPECT_EQ(S(validity), "INVALID");
  EXPECT_FALSE(processor->CheckUrbanAddress(9, validity));
  // Mode 4 needs a suffix or a unit number.
  EXPECT_FALSE(processor->CheckUrbanAddress(4, validity));
  // Without suffix and unit the code 4 key equals the code 3 key, so the record refused a moment
  // ago is the one found now. The refusal comes from the mode's own condition, not from a missing
  // key.
  EXPECT_TRUE(processor->CheckUrbanAddress(3, validity));
  EXPECT_EQ(S(validity), "VALID_U");
  EXPECT_EQ(S(w.m_usDeliveryPointId), "DP123");
  EXPECT_TRUE(w.Flag(kNzlMatchStreet));
  EXPECT_TRUE(w.Flag(kNzlMatchHouseNumber));
  // Mode 5 finds no record: the street name stays unjoined.
  EXPECT_FALSE(processor->CheckUrbanAddress(5, validity));
  EXPECT_EQ(S(w.m_usStreetName), "WILLIS");
  // Mode 7 with a street type gives no key.
  w.m_usStreetType = Text(&allocator, "STREET");
  EXPECT_FALSE(processor->CheckUrbanAddress(7, validity));
}

TEST_F(NzlSearchTest, JoinedStreetTypeStaysAfterARecordWithoutMatch) {
  // Mode 6 and mode 5 keys of "QUEEN" + " STREET", no suffix or unit.
  writer.AddAddressKey("6011CQUET03200012",
                       {NzlAddressText({{1, "X"}, {2, "6"}, {3, "12"}, {9, "QUEEN STREET"}})});
  NzlWorkingData& w = WillisWorking();
  w.m_usStreetName = Text(&allocator, "QUEEN");
  w.m_usStreetType = Text(&allocator, "STREET");
  w.m_usInputStreetType = Text(&allocator, "Street");
  UniString validity(&allocator);
  EXPECT_EQ(S(processor->BuildLookupKey(6)), "6011CQUET03200012");
  // A type-6 candidate never passes an urban test.
  EXPECT_FALSE(processor->CheckUrbanAddress(6, validity));
  EXPECT_EQ(S(validity), "INVALID");
  // The join happens once a record is found for the joined key, and a failing candidate does not
  // undo it. A later check on this working record therefore sees the longer name and an empty
  // street type.
  EXPECT_EQ(S(w.m_usStreetName), "QUEEN STREET");
  // The input name was empty before, so the joined text comes from the working name; the spelling
  // "Street" of the input type is lost.
  EXPECT_EQ(S(w.m_usInputStreetName), "QUEEN STREET");
  EXPECT_TRUE(w.m_usStreetType.IsEmpty());
  EXPECT_TRUE(w.m_usInputStreetType.IsEmpty());
}

// Rule S1 lets a candidate's second sub-building pass when the input names
// none and only one candidate has one; rule S2 refuses it.
TEST_F(NzlSearchTest, SecondSubBuildingRules) {
  writer.AddAddressKey("60116WIIS02100012", {NzlAddressText({{1, "S1"},
                                                             {2, "7"},
                                                             {3, "12"},
                                                             {7, "SUITE 1"},
                                                             {9, "WILLIS"},
                                                             {10, "00"},
                                                             {11, "0"},
                                                             {12, "0"}})});
  writer.AddAddressKey("6011A6WIIS02100012", {NzlAddressText({{1, "S2"},
                                                              {2, "7"},
                                                              {3, "12"},
                                                              {4, "A"},
                                                              {7, "SUITE 1"},
                                                              {9, "WILLIS"},
                                                              {10, "00"},
                                                              {11, "0"},
                                                              {12, "0"}})});
  NzlWorkingData& w = WillisWorking();
  UniString validity(&allocator);
  // The candidate names "SUITE 1" and the input names no second sub-building. As the only
  // candidate that has one, it passes in the first pass and keeps its identifier.
  EXPECT_TRUE(processor->CheckUrbanAddress(3, validity));
  EXPECT_EQ(S(validity), "VALID_U");
  EXPECT_EQ(S(w.m_usDeliveryPointId), "S1");
  // Mode 4: S2 refuses the candidate in pass 1; pass 2 takes it without
  // its identifier.
  w.m_usDeliveryPointId = Text(&allocator, "");
  w.m_usHouseNumberSuffix = Text(&allocator, "A");
  // The suffix A leads to the key with A after the postcode, whose candidate differs from the
  // first one mainly in that suffix.
  EXPECT_TRUE(processor->CheckUrbanAddress(4, validity));
  EXPECT_EQ(S(validity), "VALID_B");
  // The field was emptied before the call, since S1 from the first check would otherwise still
  // stand in it and hide that pass 2 writes no identifier.
  EXPECT_EQ(S(w.m_usDeliveryPointId), "");
}

// Pass 2 takes every passing candidate over; the last one's match counts.
TEST_F(NzlSearchTest, SecondPassRecordsTheLastCandidate) {
  std::vector<std::string> texts;
  // The order matters: B3 is the building searched for and must come last. With B1 at the end, the
  // flag would report that candidate's mismatch.
  for (const char* building : {"B1", "B2", "B3"}) {
    texts.push_back(NzlAddressText({{1, "ID"},
                                    {2, "7"},
                                    {3, "12"},
                                    {5, "FLAT"},
                                    {8, building},
                                    {9, "WILLIS"},
                                    {10, "00"},
                                    {11, "0"},
                                    {12, "0"}}));
  }
  writer.AddAddressKey("60116WIIS02100012", texts);
  NzlWorkingData& w = WillisWorking();
  w.m_usBuildingName = Text(&allocator, "B3");
  UniString validity(&allocator);
  EXPECT_TRUE(processor->CheckUrbanAddress(3, validity));
  EXPECT_EQ(S(validity), "VALID_B");
  EXPECT_TRUE(w.Flag(kNzlMatchBuilding));
  // The unit type is taken over from the candidate although the identifier is not.
  EXPECT_EQ(S(w.m_usResultUnitType), "FLAT");
  EXPECT_TRUE(w.m_usDeliveryPointId.IsEmpty());
}

// A rural record without candidates: the joined street type leaves a blank
// behind the street name, and the check fails.
TEST_F(NzlSearchTest, RuralJoinWithoutCandidates) {
  // The key exists but has no texts. That is enough for the join: the empty type adds only its
  // blank, so "WILLIS " has length 7 and ends in "S ". The urban test of mode 5 shows the other
  // case, where no record is found and the name stays as it was.
  writer.AddAddressKey("60117WIS 0210002", {});
  NzlWorkingData& w = WillisWorking();
  w.m_usRuralDeliveryNumber = Text(&allocator, "2");
  UniString validity(&allocator);
  EXPECT_EQ(S(processor->BuildLookupKey(11)), "60117WIS 0210002");
  EXPECT_FALSE(processor->CheckRuralDeliveryAddress(11, validity));
  EXPECT_EQ(S(validity), "INVALID");
  EXPECT_EQ(S(w.m_usStreetName), "WILLIS ");
  EXPECT_EQ(S(w.m_usInputStreetName), "WILLIS ");
}

TEST_F(NzlSearchTest, RuralDeliveryAddress) {
  writer.AddLocalityKey("$6011", {"6011"});
  writer.AddLocalityKey("6011WELLINGTON", {"WELLINGTON;0;0;WELLINGTON;"});
  // Mode 10: P + sig(WILLIS) + "00" + "0" + first(R, 3) + N.
  writer.AddAddressKey("60116WIIS021000212", {NzlAddressText({{1, "RD77"},
                                                              {2, "6"},
                                                              {3, "12"},
                                                              {9, "WILLIS"},
                                                              {10, "00"},
                                                              {11, "0"},
                                                              {12, "1"},
                                                              {21, "2"}})});
  WillisInput();
  // The level 0x200000 marks this delivery entry as rural; the postal test uses the default level.
  Delivery("RD", "2", 0x200000);
  process.EnrichmentSendRight = kSwitchOn;
  NzlProcessor& p = Run();
  EXPECT_EQ(S(p.Data().m_usValidity), "VALID_U");
  EXPECT_EQ(S(p.Data().m_usDeliveryKind), "RURAL");
  EXPECT_TRUE(p.Data().Flag(kNzlMatchRuralDelivery));
  EXPECT_TRUE(p.Data().Flag(kNzlMatchStreet, kNzlMark));
  EXPECT_TRUE(p.Data().m_bStreetChanged);
  // Street and rural delivery together give 10, as in the table of address kinds.
  EXPECT_EQ(R().elementPresence, 10u);
  EXPECT_EQ(S(R().resultTexts[kElementRelevance]), "10100010101000000010");
  EXPECT_EQ(Slot(8), "2");
  EXPECT_EQ(Slot(0), "RURAL");
  // Position 10 compares the rural numbers.
  EXPECT_EQ(R().elementResultStatus[10], 'F');
  EXPECT_EQ(R().elementResultStatus[11], '0');
}

TEST_F(NzlSearchTest, RuralModesOutsideTheirRangeChangeNothing) {
  UseDatabase(writer);
  processor = Processor();
  UniString validity = Text(&allocator, "UNTOUCHED");
  // Modes 8 and 13 lie just outside the rural modes, and 14 is not a postal mode. The preset text
  // shows that validity is not written at all, so a caller cannot read INVALID as the outcome of
  // such a call.
  EXPECT_FALSE(processor->CheckRuralDeliveryAddress(8, validity));
  EXPECT_FALSE(processor->CheckRuralDeliveryAddress(13, validity));
  EXPECT_FALSE(processor->CheckPostalDelivery(14, validity));
  EXPECT_EQ(S(validity), "UNTOUCHED");
}

TEST_F(NzlSearchTest, PostalDeliveryThroughTheTownList) {
  writer.AddLocalityKey("$6011", {"6011"});
  writer.AddLocalityKey("6011WELLINGTON", {"WELLINGTON;0;0;WELLINGTON;"});
  // The list for town key T1 is stored under "$TCT1", and its text must start with "$TC;". The one
  // for T2 starts with "$TX;" and so names no towns, although WELLINGTON stands in it.
  writer.AddLocalityKey("$TCT1", {"$TC;AUCKLAND|WELLINGTON"});
  writer.AddLocalityKey("$TCT2", {"$TX;WELLINGTON"});
  // Neither candidate's own town is WELLINGTON, so both depend on their town list. BX0 comes first
  // and would win if the T2 list counted; the expected BX1 shows that it does not. The key is
  // 6011, 3 for PO BOX, and number 12.
  writer.AddAddressKey(
      "6011312",
      {NzlAddressText({{1, "BX0"}, {2, "2"}, {13, "3"}, {14, "12"}, {18, "NAPIER"}, {19, "T2"}}),
       NzlAddressText(
           {{1, "BX1"}, {2, "2"}, {13, "3"}, {14, "12"}, {18, "AUCKLAND"}, {19, "T1"}})});
  Postcode("6011");
  Locality("WELLINGTON");
  Delivery("PO BOX", "12");
  process.EnrichmentSendRight = kSwitchOn;
  NzlProcessor& p = Run();
  EXPECT_EQ(S(p.Data().m_usValidity), "VALID_U");
  EXPECT_EQ(S(p.Data().m_usDeliveryPointId), "BX1");
  EXPECT_TRUE(p.Data().Flag(kNzlMatchDeliveryType));
  EXPECT_TRUE(p.Data().Flag(kNzlMatchDeliveryNumber));
  EXPECT_EQ(R().elementPresence, 1u);
  EXPECT_EQ(S(R().resultTexts[kElementRelevance]), "10100000001000000010");
  EXPECT_EQ(Slot(0), "BOX");
  EXPECT_EQ(Slot(3), "PO BOX");
  EXPECT_EQ(Slot(4), "12");
}

// A listed suburb the mode 2 check refuses, on a postal address whose suburb
// is also a delivery office: the office becomes the suburb and the postal
// search runs with it. (The preconditions refuse a postal address with a
// suburb, so only the driver itself reaches this path.)
TEST_F(NzlSearchTest, DeliveryOfficeFallback) {
  writer.AddLocalityKey("$1024", {"1024"});
  writer.AddLocalityKey("1024AUCKLAND", {"AUCKLAND;0;0;AUCKLAND;"});
  writer.AddAddressKey(
      "102437AMOUNEDEN131",
      {NzlAddressText(
          {{1, "BX7"}, {2, "2"}, {13, "3"}, {14, "7"}, {15, "MOUNT EDEN"}, {18, "AUCKLAND"}})});
  UseDatabase(writer);
  processor = Processor();
  NzlWorkingData& w = processor->Data();
  w.m_usPostcode = Text(&allocator, "1024");
  w.m_usLocality = Text(&allocator, "AUCKLAND");
  w.m_usSuburb = Text(&allocator, "MOUNT EDEN");
  w.m_usDeliveryType = Text(&allocator, "PO BOX");
  w.m_usDeliveryNumber = Text(&allocator, "7");
  w.m_bHasPostalDelivery = 1;
  EXPECT_TRUE(processor->IsListedSuburb(w.m_usSuburb));
  EXPECT_TRUE(processor->IsListedDeliveryOffice(w.m_usSuburb));
  // The file has no mode 2 key for this suburb, so the locality check refuses it and the fallback
  // has to supply the office for the postal key.
  EXPECT_TRUE(processor->SearchAddress());
  EXPECT_EQ(S(w.m_usDeliveryOffice), "MOUNT EDEN");
  EXPECT_EQ(S(w.m_usValidity), "VALID_U");
  EXPECT_TRUE(w.Flag(kNzlMatchDeliveryOffice));
  // The name has been used as an office, so it must not count as a confirmed suburb too.
  EXPECT_FALSE(w.Flag(kNzlMatchSuburb));
  // Without the postal delivery the refused suburb ends the search.
  w.m_bHasPostalDelivery = 0;
  // The first search filled the office; it is emptied so that the last expectation shows whether
  // the fallback ran again.
  w.m_usDeliveryOffice = Text(&allocator, "");
  EXPECT_FALSE(processor->SearchAddress());
  EXPECT_EQ(S(w.m_usValidity), "INVALID");
  EXPECT_EQ(S(w.m_usDeliveryOffice), "");
}

TEST_F(NzlSearchTest, TownLists) {
  writer.AddLocalityKey("$TCT1", {"$TC;AUCKLAND|WELLINGTON|X"});
  writer.AddLocalityKey("$TCT3", {"", "$TC;NAPIER"});
  UseDatabase(writer);
  processor = Processor();
  auto in = [&](const char* locality, const char* key) {
    return processor->IsLocalityInTownList(Text(&allocator, locality), Text(&allocator, key));
  };
  // The lookup puts "$TC" before the given key and returns the text without its "$TC;" prefix.
  EXPECT_EQ(S(processor->LookUpTownList(Text(&allocator, "T1"))), "AUCKLAND|WELLINGTON|X");
  EXPECT_TRUE(in("AUCKLAND", "T1"));
  EXPECT_TRUE(in("WELLINGTON", "T1"));
  // A last piece of one character is never compared.
  EXPECT_FALSE(in("X", "T1"));
  // Only the first text counts, and an empty one names no towns.
  EXPECT_FALSE(in("NAPIER", "T3"));
  EXPECT_FALSE(in("AUCKLAND", ""));
  // An empty key and a key without a record both mean "not in the list" instead of raising an
  // error.
  EXPECT_FALSE(in("AUCKLAND", "T9"));
}

TEST_F(NzlSearchTest, RefusedInputStillWritesItsResult) {
  WriteWellington();
  Street("WILLIS", "", "12");
  Postcode("601");
  Locality("WELLINGTON");
  Delivery("POSTE RESTANTE", "");
  process.EnrichmentSendRight = kSwitchOn;
  // The short postcode is joined by a delivery entry that is ignored, which slot 1 reports as "Y".
  // In this combination the status code stays all zeros.
  Run();
  EXPECT_STREQ(R().statusCodes.GetText1(), "00000000000000000000");
  EXPECT_STREQ(R().shortStatus, "I2");
  EXPECT_EQ(Slot(1), "Y");
  EXPECT_EQ(Slot(10), "INVALID");
  // Both lists must be emptied: R() reads record 0, and the entry helpers add to parse candidate
  // 0, which would still hold the first address. AppendNew restores the one candidate that the
  // fixture's constructor normally provides.
  results.Clear();
  parseCandidates.Clear();
  parseCandidates.AppendNew();
  Street("WILLIS", "", "12");
  Postcode("601");
  Locality("WELLINGTON");
  Run();
  // Without the delivery entry the refused postcode shows up as 6 in the first digit, and the
  // input is still graded field by field.
  EXPECT_STREQ(R().statusCodes.GetText1(), "60000000000000000000");
  EXPECT_STREQ(R().elementInputStatus, "30300030200000000000");
  // Street and locality without postcode: the code of the missing postcode.
  results.Clear();
  parseCandidates.Clear();
  parseCandidates.AppendNew();
  Street("WILLIS", "", "12");
  Locality("WELLINGTON");
  Run();
  // The first digit tells the two refusals apart: 6 for the postcode "601", 2 when there is none.
  EXPECT_STREQ(R().statusCodes.GetText1(), "20000000000000000000");
  EXPECT_STREQ(R().statusCodes.GetText2(), "00000000000000000000");
}

// Without a parsed input, or with a full result list, nothing is written and
// nothing else is touched.
TEST_F(NzlSearchTest, NoRecordWithoutRoom) {
  UseDatabase(writer);
  parseCandidates.Clear();
  processor = Processor();
  // The parse candidate list is empty, so there is no address to work on: Run returns 0 before any
  // record is appended.
  EXPECT_EQ(processor->Run(), 0);
  EXPECT_EQ(results.Count(), 0u);
  parseCandidates.AppendNew();
  // A candidate exists again, so the full result list is the only thing left that can stop the
  // second run. The unchanged count and the empty status of record 0 show that no existing record
  // is reused.
  for (std::uint64_t i = 0; i < AddressRecordList::kCapacity; ++i) results.AppendNew();
  processor = Processor();
  EXPECT_EQ(processor->Run(), 0);
  EXPECT_EQ(results.Count(), AddressRecordList::kCapacity);
  EXPECT_STREQ(results[0].shortStatus, "");
}

}  // namespace
}  // namespace QV::ProcessorTesting
