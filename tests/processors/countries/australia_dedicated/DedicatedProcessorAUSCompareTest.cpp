// Street rows of the dedicated Australian processor and their comparison
// with the input.

#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

using CompareTest = AusDedicatedTest;

// Follows a reference row from its raw text to the marks that say how well it fits the input.
// ParseStreetRow splits the row into the result's output fields, and CompareCandidate sets those
// against the match fields, leaving its findings in check rows and counters. Each check row
// belongs to one address field and each of its bytes to one kind of outcome. The comparison tests
// fill the output fields by hand, so they do not depend on the parsing.
TEST_F(CompareTest, StreetRowFieldsFromTheEnd) {
  // A full row has 22 fields separated by semicolons, and empty fields keep their place. Dropping
  // one of the empty ones would shift the texts before it, since fields are assigned from the end.
  UniString row = T("12345678;SYDNEY;NSW;GEORGE;ST;;12;A;14;;;UNIT;3;L;2;;;;;P;TOWER$ONE@TWO;ALIAS");
  // Flags and counters are raised beforehand so that the checks below can tell a reset from a
  // value that was zero anyway.
  Result().m_aCheckRows[4][0] = 1;
  Result().m_aCheckRows[4][6] = 1;
  Result().m_aCheckRows[19][0] = 1;
  Result().m_ai32LookupCounts[1] = 3;
  Result().m_ai32LookupCounts[6] = 3;
  // The postcode is not part of the row: it comes from the first four characters of the key,
  // "2000" out of "2000GEORGE".
  ASSERT_TRUE(processor.ParseStreetRow(row, T("2000GEORGE")));
  const AusResultFields& r = Result();
  EXPECT_EQ(Narrow(r.m_usDpid), "12345678");
  EXPECT_EQ(Narrow(r.m_usOutLocality), "SYDNEY");
  EXPECT_EQ(Narrow(r.m_usOutState), "NSW");
  EXPECT_EQ(Narrow(r.m_usOutStreetName), "GEORGE");
  EXPECT_EQ(Narrow(r.m_usOutStreetType), "ST");
  EXPECT_EQ(Narrow(r.m_usOutHouseNumber1), "12");
  EXPECT_EQ(Narrow(r.m_usOutHouseNumber1Suffix), "A");
  EXPECT_EQ(Narrow(r.m_usOutHouseNumber2), "14");
  EXPECT_EQ(Narrow(r.m_usOutFlatUnitType), "UNIT");
  EXPECT_EQ(Narrow(r.m_usOutFlatUnitNumber), "3");
  EXPECT_EQ(Narrow(r.m_usOutFloorLevelType), "L");
  EXPECT_EQ(Narrow(r.m_usOutFloorLevelNumber), "2");
  EXPECT_EQ(Narrow(r.m_usLookupText2), "P");
  EXPECT_EQ(Narrow(r.m_usLookupText1), "ALIAS");
  // The building field as its two cuts give it: name 1 is the text before
  // '$', then name 2 the part of name 1 after its last '@' (all of it when
  // there is none, name 1 emptied).
  EXPECT_EQ(Narrow(r.m_usOutBuildingName1), "");
  EXPECT_EQ(Narrow(r.m_usOutBuildingName2), "TOWER");
  EXPECT_EQ(Narrow(r.m_usOutPostcode), "2000");
  // Bytes [0]-[5] of rows 0-18 and counters 1-5, 7-11 start again; bytes [6],
  // [7], row 19 and counter 6 stay.
  EXPECT_EQ(r.m_aCheckRows[4][0], 0);
  EXPECT_EQ(r.m_aCheckRows[4][6], 1);
  EXPECT_EQ(r.m_aCheckRows[19][0], 1);
  EXPECT_EQ(r.m_ai32LookupCounts[1], 0);
  EXPECT_EQ(r.m_ai32LookupCounts[6], 3);
}

TEST_F(CompareTest, ShortRowsFillFromTheLastField) {
  // With two fields, ALIAS lands in the last one and B in the building field before it, which has
  // no '@' and so ends up as name 2. Fields further to the front stay empty, and an empty key is
  // accepted.
  UniString row = T("B;ALIAS");
  ASSERT_TRUE(processor.ParseStreetRow(row, T("")));
  EXPECT_EQ(Narrow(Result().m_usLookupText1), "ALIAS");
  EXPECT_EQ(Narrow(Result().m_usOutBuildingName2), "B");
  EXPECT_EQ(Narrow(Result().m_usLookupText2), "");
  EXPECT_EQ(Narrow(Result().m_usDpid), "");
  row = T("1;2");
  // A two-field row was accepted above, so it is the letter within the first four characters of
  // the key that makes this fail.
  EXPECT_FALSE(processor.ParseStreetRow(row, T("20A0")));
  row = T("");
  EXPECT_FALSE(processor.ParseStreetRow(row, T("2000")));
}

TEST_F(CompareTest, StreetFragment) {
  struct Case {
    const char* fragment;
    const char* row;
    bool withSeparator;
    bool found;
  };
  // With the separator, only a piece of the fragment next to a semicolon is sought, and its length
  // depends on the fragment: four letters for GEORGE, two for KING, one for ST. So ";GEO" is too
  // short for GEORGE. A fragment of ";" looks for ";;", and an empty one for any semicolon.
  // Without the separator the whole fragment may stand anywhere in the row.
  const Case cases[] = {
      {"GEORGE", "1;SYDNEY;NSW;GEOR", true, true},   // head ";GEOR"
      {"GEORGE", "1;SYDNEY;NSW;ORGE;", true, true},  // tail "ORGE;"
      {"GEORGE", "1;SYDNEY;NSW;GEO", true, false},
      {"KING", "1;X;KI", true, true},                // 4: ";KI"
      {"ST", "1;X;S", true, true},                   // 1 to 3: ";S"
      {";", "A;;B", true, true},                     // an empty field
      {";", "A;B", true, false},
      {"", "AB", true, false},
      {"", "A;B", true, true},
      {"GEORGE", "XGEORGE", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DedicatedProcessorAUS::ContainsStreetFragment(T(c.fragment), T(c.row),
                                                            c.withSeparator),
              c.found)
        << c.fragment << " in " << c.row;
  }
}

TEST_F(CompareTest, NearEquality) {
  struct Case {
    const char* a;
    const char* b;
    bool near;
  };
  // Equal texts are not near, so callers must test equality separately. One replaced letter
  // (SMITH, SMYTH) or one more letter at the end, on either side, counts as near. Two replaced
  // letters (SXYTH) or three added ones (SMITHERS) do not.
  const Case cases[] = {
      {"SMITH", "SMYTH", true},  {"SMITH", "SMITHE", true}, {"SMITHE", "SMITH", true},
      {"A.B", "AB", false},      {"SMITH", "SMITH", false}, {"SMITH", "JONES", false},
      {"SMITH", "SMITHERS", false}, {"SMITH", "SXYTH", false}, {"", "A", false},
      {"ST-KILDA", "ST KILDA", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DedicatedProcessorAUS::IsNearEqual(T(c.a), T(c.b)), c.near) << c.a << "/" << c.b;
  }
}

TEST_F(CompareTest, FieldComparisonCountsAndFlags) {
  struct Case {
    const char* input;
    const char* reference;
    bool equal;
    int byte;     // -1 none
    int counter;  // -1 none
  };
  // Byte 0 means equal, 2 different, 3 near, 4 only in the reference and 5 only in the input.
  // Every outcome but equality also raises a counter. Two empty texts count as equal yet leave no
  // mark at all.
  const Case cases[] = {
      {"", "", true, -1, -1},          {"12", "12", true, 0, -1},  {"", "12", false, 4, 1},
      {"12", "", false, 5, 2},         {"SMITH", "SMYTH", false, 3, 3},
      {"SMITH", "JONES", false, 2, 4},
  };
  for (const Case& c : cases) {
    AusResultFields& r = Result();
    // The processor is shared by all cases, so marks of the previous case have to go before the
    // checks for exactly one raised byte and counter.
    for (auto& row : r.m_aCheckRows) for (auto& b : row) b = 0;
    for (auto& n : r.m_ai32LookupCounts) n = 0;
    EXPECT_EQ(processor.CompareField(T(c.input), T(c.reference), DedicatedProcessorAUS::kStreetCounters, 9),
              c.equal);
    for (int b = 0; b < 9; ++b) EXPECT_EQ(r.m_aCheckRows[9][b], b == c.byte ? 1 : 0) << c.input << b;
    for (int n = 0; n < 12; ++n) {
      EXPECT_EQ(r.m_ai32LookupCounts[n], n == c.counter ? 1 : 0) << c.input << "/" << c.reference;
    }
  }
}

TEST_F(CompareTest, CandidateComparison) {
  AusAddressFields& m = Match();
  AusResultFields& r = Result();
  m.m_usFlatUnitType = T("FLAT");
  m.m_usFlatUnitNumber = T("3");
  m.m_usHouseNumber1 = T("20");
  m.m_usStreetName = T("GEORGE");
  m.m_usStreetType = T("ST");
  m.m_usLocality = T("SYDNEY");
  r.m_usOutFlatUnitType = T("U");
  r.m_usOutFlatUnitNumber = T("3");
  r.m_usOutHouseNumber1 = T("12");
  // The input's 20 differs from house number 1, which is 12, but equals the end of the range.
  // Counter 4, for different texts, therefore stays at 0.
  r.m_usOutHouseNumber2 = T("20");
  r.m_usOutStreetName = T("GEORGE");
  r.m_usOutStreetType = T("ST");
  r.m_usOutLocality = T("SYDNEY");
  r.m_usOutPostcode = T("2000");
  // The postcode is taken from the input fields, not from the match fields. 2001 against 2000
  // differs in one character, so byte 3 for near is expected.
  processor.Work().m_fldInput.m_usPostcode = T("2001");
  processor.CompareCandidate(true);
  // FLAT and U share their type code.
  EXPECT_EQ(r.m_aCheckRows[0][0], 1);
  EXPECT_EQ(r.m_aCheckRows[0][6], 1);
  // 20 is the end of the reference's range 12-20.
  EXPECT_EQ(r.m_aCheckRows[9][2], 0);
  EXPECT_EQ(r.m_aCheckRows[11][0], 1);
  EXPECT_EQ(r.m_aCheckRows[11][4], 1);
  EXPECT_EQ(r.m_ai32LookupCounts[1], 1) << "house number 2 only in the reference";
  EXPECT_EQ(r.m_ai32LookupCounts[4], 0);
  EXPECT_EQ(r.m_aCheckRows[13][0], 1);
  EXPECT_EQ(r.m_aCheckRows[16][0], 1);
  // The postcode is compared but not counted.
  EXPECT_EQ(r.m_aCheckRows[17][2], 0);
  EXPECT_EQ(r.m_aCheckRows[17][3], 1);
  EXPECT_EQ(r.m_ai32LookupCounts[3], 0);
}

TEST_F(CompareTest, LocalityThroughTheKeyAndTheSecondLocality) {
  AusAddressFields& m = Match();
  AusResultFields& r = Result();
  m.m_usLocalityKey = T("PYMBLE");
  // PYMBLE alone would differ from SYDNEY. The second locality equals the output, so row 16 must
  // show equality and no trace of the failed first comparison.
  m.m_usLocality2 = T("SYDNEY");
  processor.Work().m_fldInput.m_usLocality = T("PYMBLE");
  r.m_usOutLocality = T("SYDNEY");
  processor.CompareCandidate(false);
  EXPECT_EQ(r.m_aCheckRows[16][0], 1) << "the second locality matched";
  EXPECT_EQ(r.m_aCheckRows[16][2], 0);
  EXPECT_EQ(r.m_ai32LookupCounts[10], 0);
}

TEST_F(CompareTest, MatchLevelDigits) {
  struct Case {
    std::uint32_t type;
    int variant;
    const char* digits;  // positions 0-15, '.' unwritten
  };
  const Case cases[] = {
      {0, 0, "......6.6.....6."}, {2, 1, "......6..6....6."}, {4, 0, "..........6....."},
      {7, 1, "6..66..........."}, {13, 0, "5.5.5..........."}, {21, 1, "...5............"},
      {22, 0, "......5........."}, {29, 0, "6..............."}, {30, 0, "................"},
      {18, 0, "................"}, {27, 0, "5..............."},
  };
  for (const Case& c : cases) {
    // The call writes only the positions that its type concerns, so digits of the previous case
    // would otherwise remain.
    for (char& d : Result().m_acDigits) d = 0;
    processor.SetMatchLevelDigits(c.type, c.variant);
    std::string got;
    // Unwritten positions hold a zero byte and are shown as '.', so one string checks both the
    // digits and the untouched places. Type 0 writes positions 6, 8 and 14, while types 18 and 30
    // write nothing.
    for (int i = 0; i < 16; ++i) got += Result().m_acDigits[i] == 0 ? '.' : Result().m_acDigits[i];
    EXPECT_EQ(got, c.digits) << c.type;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
