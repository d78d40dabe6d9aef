// The run, the result record, its parameters and the AMAS enrichment of the
// dedicated Australian processor.

#include <cstring>

#include "model/ResultStatusTexts.h"
#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Sets result fields and status strings by hand, calls one late step of the run and reads the
// texts it leaves in results[0]. The steps are linked by the relevance string: SetElementRelevance
// writes it, and SetResultPercentage and SetProcessStatus use it to choose which status digits
// count. The AMAS tests then check how the same result fields spread over the 22 slots of the
// enrichment record. The helpers index record 0, so a test has to append a result record before it
// uses them.
class ResultTest : public AusDedicatedTest {
 protected:
  AddressRecord& First() { return results[0]; }
  // Copies 20 digits and the terminating null. Both literals must be exactly 20 characters long,
  // because 21 bytes are read whatever their length.
  void SetStatus(const char* in, const char* res) {
    std::memcpy(First().elementInputStatus, in, 21);
    std::memcpy(First().elementResultStatus, res, 21);
  }
  void SetRelevance(const char* text) {
    First().resultTexts[kElementRelevance] = T(text);
  }
  std::string Text(int index) { return Narrow(First().resultTexts[index]); }
  // Reads the last enrichment record, so it shows the AMAS values just as long as nothing is
  // appended behind them. With no record the index would wrap around, hence the ASSERT on the
  // count before it is used.
  std::string Slot(std::uint64_t k) {
    const std::uint64_t i = First().enrichments.Count() - 1;
    return Narrow(First().GetEnrichmentValue(i, k).value);
  }
  void FoundDpid() { Result().m_usDpid = T("12345678"); }
};

TEST_F(ResultTest, PercentageWeighsTheInputDigits) {
  results.AppendNew();
  // Positions 0, 2, 4, 6 and 8 share the weight at 20 each; position 18 is set too but lies
  // outside the range counted. Four digits '2' give 80 and the '1' a quarter of its share, 5,
  // together 85.00.
  SetRelevance("10101010100000000010");
  SetStatus("20202020100000000000", "00000000000000000000");
  processor.SetResultPercentage();
  EXPECT_EQ(Text(kResultPercentage), "85.00");
  EXPECT_EQ(Result().m_i32Percent100, 8500);

  SetRelevance("11111111111111111111");  // j = 18 over positions 0-17
  // Seventeen digits '2' give 94.44 and the '4' half of its 5.56, together 97.22. The text drops
  // the fraction and shows 97.00, while the hundredths keep it as 9722.
  SetStatus("22222222222222222400", "00000000000000000000");
  processor.SetResultPercentage();
  EXPECT_EQ(Text(kResultPercentage), "97.00");
  EXPECT_EQ(Result().m_i32Percent100, 9722);
  // Three thirds sum to 99.999999 %: above 99 % the result is 100.00.
  SetRelevance("10101000000000000000");
  // A '5' carries its full share, just like a '2'.
  SetStatus("20502000000000000000", "00000000000000000000");
  processor.SetResultPercentage();
  EXPECT_EQ(Text(kResultPercentage), "100.00");
  EXPECT_EQ(Result().m_i32Percent100, 10000);

  // Nothing relevant: "0.00" and the hundredths stay.
  SetRelevance("00000000000000000010");
  // Position 18 is not counted, so there is no share to divide by. The 10000 checked below is left
  // from the call before.
  processor.SetResultPercentage();
  EXPECT_EQ(Text(kResultPercentage), "0.00");
  EXPECT_EQ(Result().m_i32Percent100, 10000);
}

// Relevance needs an identifier and a match flag together. The flag then chooses the group: a
// street match marks positions 6 and 8 for street name and house number, a postal match marks
// position 10 for the delivery. Postcode (0) and locality (2) are marked in both.
TEST_F(ResultTest, RelevanceFollowsTheMatchedFields) {
  results.AppendNew();
  Result().m_usOutPostcode = T("2000");
  Result().m_usOutLocality = T("SYDNEY");
  Result().m_usOutStreetName = T("GEORGE");
  Result().m_usOutHouseNumber1 = T("12");
  Result().m_usOutPostalDeliveryType = T("PO BOX");
  Result().m_usOutFloorLevelType = T("L");
  processor.SetElementRelevance();
  EXPECT_EQ(Text(kElementRelevance), "00000000000000000000") << "no identifier";
  FoundDpid();
  processor.SetElementRelevance();
  EXPECT_EQ(Text(kElementRelevance), "00000000000000000000") << "no match flag";
  Result().m_bStreetMatched = 1;
  processor.SetElementRelevance();
  EXPECT_EQ(Text(kElementRelevance), "10100010100000010010");
  Result().m_bStreetMatched = 0;
  Result().m_bPostalMatched = 1;
  processor.SetElementRelevance();
  EXPECT_EQ(Text(kElementRelevance), "10100000001000010010");
}

TEST_F(ResultTest, ProcessStatusAndMailability) {
  struct Case {
    const char* resultCode;
    bool dpid;
    bool street;
    bool postal;
    const char* relevance;
    const char* in;
    const char* res;
    const char* status;
    std::int32_t score;
  };
  // In the first row the last relevant digit is the '5' at position 8, hence V3; in the second it
  // is a '2', hence V2. A relevant input '1' turns the status to 'C', and the result code then
  // sets the level: the same digits give C2 with E3 and C3 with E0.
  const Case cases[] = {
      // 'V': the last relevant '5' or '2' decides the digit.
      {"E0", true, true, false, "10101010100000000010", "20502020500000000000",
       "00000000000000000000", "V3", 5},
      {"E0", true, true, false, "10101010100000000010", "50502020200000000000",
       "00000000000000000000", "V2", 4},
      {"E0", true, true, false, "10101010100000000010", "00000000000000000000",
       "00000000000000000000", "V4", 5},
      // 'C' from an input digit or a result '8'.
      {"E3", true, true, false, "10101010100000000010", "20202020100000000000",
       "00000000000000000000", "C2", 2},
      {"E0", true, true, false, "10101010100000000010", "20202020100000000000",
       "00000000000000000000", "C3", 3},
      {"E0", true, true, false, "10101010100000000010", "00000000000000000000",
       "00000000800000000000", "C4", 3},
      // 'I': no identifier, or an unconfirmed sub-building without postal match.
      {"E1", false, false, false, "00000000000000000000", "00000000000000000000",
       "00000000000000000000", "I1", 0},
      {"E0", true, true, false, "10101010100000000010", "00000000000000000000",
       "00000000000000030000", "I1", 0},
      {"E0", true, false, true, "10101010100000000010", "00000000000000000000",
       "00000000000000030000", "V4", 5},
  };
  results.AppendNew();
  for (const Case& c : cases) {
    Result().m_usResultCode = T(c.resultCode);
    // Set again for each row, because an 'I' status overwrites the identifier with zeros.
    Result().m_usDpid = T(c.dpid ? "12345678" : "00000000");
    Result().m_bStreetMatched = c.street;
    Result().m_bPostalMatched = c.postal;
    SetRelevance(c.relevance);
    SetStatus(c.in, c.res);
    // A value other than zero has to stand here before the call, or the "0.00" expected for the
    // 'I' rows would prove nothing.
    First().resultTexts[kResultPercentage] = T("85.00");
    processor.SetProcessStatus();
    EXPECT_STREQ(First().shortStatus, c.status) << c.in << " " << c.res;
    EXPECT_EQ(First().mailabilityScore, c.score) << c.status;
    if (c.status[0] == 'I') {
      EXPECT_EQ(Text(kResultPercentage), "0.00");
      EXPECT_EQ(Narrow(Result().m_usDpid), "00000000");
    }
  }
  // The last row ends as V4, so its identifier must still be there.
  EXPECT_EQ(Narrow(Result().m_usDpid), "12345678");
}

TEST_F(ResultTest, InvalidLevelFromTheLocalityChecks) {
  results.AppendNew();
  const UniString relevance = T("00000000000000000000");
  const char* in = "00000000000000000000";
  EXPECT_EQ(processor.ProcessStatusLevel('I', relevance, in), '1');
  // The conditions are added one after another and not taken back, so each step also shows that
  // the newer one outranks those before it.
  Result().m_aCheckRows[16][0] = 1;
  EXPECT_EQ(processor.ProcessStatusLevel('I', relevance, in), '2');
  Result().m_bLocalityVerified = 1;
  EXPECT_EQ(processor.ProcessStatusLevel('I', relevance, in), '3');
  Result().m_bPostalMatched = 1;
  EXPECT_EQ(processor.ProcessStatusLevel('I', relevance, in), '4');
  // A letter without levels of its own gives '0'.
  EXPECT_EQ(processor.ProcessStatusLevel('X', relevance, in), '0');
}

TEST_F(ResultTest, AmasSlotsOfAMatchedAddress) {
  results.AppendNew();
  FoundDpid();
  Result().m_usResultCode = T("E0");
  Result().m_bStreetMatched = 1;
  Result().m_usOutHouseNumber1 = T("7");
  // Six digits are more than the padded width of five; the number must come through whole.
  Result().m_usOutHouseNumber2 = T("123456");
  Result().m_usOutStreetName = T("GEORGE");
  Result().m_usOutStreetType = T("ST");
  Result().m_usOutPostalDeliveryNumber = T("12");
  Result().m_usOutLocality = T("SYDNEY");
  // The alias appears in none of the expected slots; slot 19 holds the main locality.
  Result().m_usOutLocalityAlias = T("THE ROCKS");
  Result().m_usOutPostcode = T("2000");
  Result().m_usOutState = T("NSW");
  processor.WriteAmasEnrichment();
  ASSERT_EQ(First().enrichments.Count(), 1u);
  EXPECT_EQ(First().GetEnrichmentKind(0), 32u);
  EXPECT_EQ(Text(kAmasStatus), "EAM1");
  const char* expected[22] = {"E0", "S",     "12345678", "",      "",       "",   "",
                              "",   "",      "00012",    "",      "",       "00007", "",
                              "123456",    "",          "GEORGE", "ST",     "",   "SYDNEY",
                              "2000", "NSW"};
  for (std::uint64_t k = 0; k < 22; ++k) EXPECT_EQ(Slot(k), expected[k]) << "slot " << k;

  // The result code blanks groups of slots.
  struct Case {
    const char* code;
    const char* slot9;
    const char* slot12;
    const char* slot16;
    const char* slot17;
  };
  // E3 and E6 zero the delivery number, E2 and E5 the house number; E2 also empties street name
  // and type, E4 just the name. A number is blanked to "00000", the text PadNumberLeft gives for
  // an empty one.
  const Case cases[] = {
      {"E3", "00000", "00007", "GEORGE", "ST"}, {"E6", "00000", "00007", "GEORGE", "ST"},
      {"E2", "00012", "00000", "", ""},         {"E5", "00012", "00000", "GEORGE", "ST"},
      {"E4", "00012", "00007", "", "ST"},
  };
  for (const Case& c : cases) {
    Result().m_usResultCode = T(c.code);
    processor.WriteAmasEnrichment();
    ASSERT_EQ(First().enrichments.Count(), 1u) << "no second AMAS record";
    EXPECT_EQ(Slot(9), c.slot9) << c.code;
    EXPECT_EQ(Slot(12), c.slot12) << c.code;
    EXPECT_EQ(Slot(16), c.slot16) << c.code;
    EXPECT_EQ(Slot(17), c.slot17) << c.code;
  }
}

TEST_F(ResultTest, AmasWithoutIdentifierEmptiesTheFields) {
  AddressRecord& record = results.AppendNew();
  // Puts the AMAS record at index 1, so code that takes index 0 for granted fails here.
  record.AddEnrichment(0x4);  // a record of another kind comes first
  Result().m_usResultCode = T("E1");
  Result().m_usDpid = T("00000000");
  Result().m_bPostalMatched = 1;
  Result().m_usOutLocality = T("SYDNEY");
  Result().m_usOutHouseNumber1 = T("7");
  processor.WriteAmasEnrichment();
  ASSERT_EQ(record.enrichments.Count(), 2u);
  EXPECT_EQ(record.GetEnrichmentKind(1), 32u);
  EXPECT_EQ(Text(kAmasStatus), "EAM2");
  EXPECT_EQ(Slot(0), "E1");
  EXPECT_EQ(Slot(1), "P");
  EXPECT_EQ(Slot(2), "00000000");
  // Locality and house number are set above and still must not appear. The number slots stay empty
  // too, without the "00000" padding of a matched address.
  for (std::uint64_t k = 3; k < 22; ++k) EXPECT_EQ(Slot(k), "") << "slot " << k;
  // The values went into the AMAS record only; a later record of another
  // kind does not take the next write.
  record.AddEnrichment(0x1);
  processor.WriteAmasEnrichment();
  // The second write finds its own record by kind and fills it again: three records, not four.
  EXPECT_EQ(record.enrichments.Count(), 3u);
  EXPECT_EQ(Narrow(record.GetEnrichmentValue(1, 0).value), "E1");
  EXPECT_EQ(Narrow(record.GetEnrichmentValue(2, 0).value), "");
}

TEST_F(ResultTest, PadNumberLeft) {
  EXPECT_EQ(Narrow(processor.PadNumberLeft(T("12"), 5)), "00012");
  EXPECT_EQ(Narrow(processor.PadNumberLeft(T(""), 5)), "00000");
  // The width is a minimum; a longer number is not cut.
  EXPECT_EQ(Narrow(processor.PadNumberLeft(T("123456"), 5)), "123456");
}

}  // namespace
}  // namespace QV::ProcessorTesting
