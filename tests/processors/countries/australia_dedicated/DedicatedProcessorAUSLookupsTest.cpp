// The locality, postcode, street-alias, near-miss and variant lookups of the
// dedicated Australian processor, and the driver over them.

#include <vector>

#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

using Tuple = std::vector<std::int32_t>;

// Copies the variants out in their order, each as name length and three letter-group counts, so
// that a whole list can be compared at once.
std::vector<Tuple> Tuples(StreetSignatureVariants& v) {
  std::vector<Tuple> out;
  for (std::uint32_t i = 0; i < v.GetVariantCount(); ++i) {
    const std::int32_t* t = v.Variant(i);
    out.push_back({t[0], t[1], t[2], t[3]});
  }
  return out;
}

// The first tuple is the key's own signature. After it come one letter added, one taken away, and
// one moved between groups. The first letter M is kept, so group 2 never falls below 1 and {4, 1,
// 0, 1} is absent.
TEST(AusStreetSignatureVariants, NeighboursOfASignature) {
  TestAllocator allocator;
  StreetSignatureVariants v(&allocator);
  // Five letters beginning with M (group 2), one letter of each group.
  v.SetKey(Text(&allocator, "20005M111H00012000000"));
  EXPECT_EQ(v.GetFirstLetterGroup(), 2);
  const std::vector<Tuple> expected = {
      {5, 1, 1, 1}, {6, 1, 1, 1}, {6, 2, 1, 1}, {6, 1, 2, 1}, {6, 1, 1, 2}, {4, 1, 1, 1},
      {4, 0, 1, 1}, {4, 1, 1, 0}, {5, 0, 2, 1}, {5, 0, 1, 2}, {5, 2, 1, 0}, {5, 1, 2, 0},
  };
  EXPECT_EQ(Tuples(v), expected);
  // BuildVariantKey counts from 1, so 3 means the third tuple, {6, 2, 1, 1}; 0 and 13 lie outside
  // the twelve and give an empty text. The key after the signature is carried over unchanged.
  EXPECT_EQ(Narrow(v.BuildVariantKey(3)), "20006M211H00012000000");
  EXPECT_EQ(Narrow(v.BuildVariantKey(0)), "");
  EXPECT_EQ(Narrow(v.BuildVariantKey(13)), "");
  // The same key again keeps the tuples.
  v.SetKey(Text(&allocator, "20005M111H00012000000"));
  EXPECT_EQ(v.GetVariantCount(), 12u);

  v.SetKey(Text(&allocator, "20004A000H00012000000"));
  // With no counted letter there is nothing to take from a group or to move, so only the additions
  // and the loss of one uncounted letter remain.
  const std::vector<Tuple> vowels = {{4, 0, 0, 0}, {5, 0, 0, 0}, {5, 1, 0, 0},
                                     {5, 0, 1, 0}, {5, 0, 0, 1}, {3, 0, 0, 0}};
  EXPECT_EQ(Tuples(v), vowels);
  // A length of 35 raised by one is written as "0".
  v.SetKey(Text(&allocator, "2000ZA000H00012000000"));
  // The second tuple is {36, 0, 0, 0}. EncodeBase36Digit gives an empty text for 36, so without
  // the 0 the key would lose a character and miss its length.
  EXPECT_EQ(Narrow(v.BuildVariantKey(2)), "20000A000H00012000000");
}

using LookupsTest = AusReferenceTest;

// The street name makes type 10 use class 0, hence the NSW0 keys. The last text goes in as the
// known postcode and comes out as the one found, so a call that succeeds may have changed it.
TEST_F(LookupsTest, PostcodeFromTheLocality) {
  Testing::AusReferenceWriter w;
  w.Add(0, "NSW0SYDNEY", {"NSW;2000;SYDNEY", "NSW;2007;SYDNEY"});
  w.Add(0, "NSW0PYMBLE", {"NSW;207X;PYMBLE"});
  Open(w, false);
  Street("GEORGE", "ST", "12");
  UniString key = T("2000");
  EXPECT_TRUE(processor.LookupLocality(0, 10, key, false, false));
  EXPECT_EQ(Narrow(key), "2007") << "the row of the key's own postcode is skipped";
  key = T("");
  EXPECT_TRUE(processor.LookupLocality(0, 10, key, false, false));
  EXPECT_EQ(Narrow(key), "2000") << "an empty key takes the first usable row";
  Match().m_usLocality = T("PYMBLE");
  key = T("2000");
  // True does not promise a new postcode: 207X is not all digits, so the caller gets back the 2000
  // it passed in.
  EXPECT_TRUE(processor.LookupLocality(0, 10, key, false, false)) << "one row: taken";
  EXPECT_EQ(Narrow(key), "2000") << "an unusable row leaves the key";
  Match().m_usLocality = T("NOWHERE");
  EXPECT_FALSE(processor.LookupLocality(0, 10, key, false, false));
}

// With the last argument false the call only probes for the type 29 entry and marks a digit. With
// true it follows the postcode's rows on to the street's own row in table 2, which is where the
// DPID comes from.
TEST_F(LookupsTest, PostcodeLocalityProbeAndResolve) {
  Testing::AusReferenceWriter w;
  w.Add(1, "2000", {"NSW;2000;SYDNEY;X;2000;SYDNEY"});
  w.Add(1, "%2000", {"NSW;2000;SYDNEY;X;2001;SYDNEY", "NSW;2000;SYDNEY;X;2000;SYDNEY"});
  w.Add(2, "20006G210H00012000000", {"12345678;SYDNEY;NSW;GEORGE;ST;;12;;;;;;;;;;;;;;;"});
  Open(w, false);
  Street("GEORGE", "ST", "12");
  UniString key = T("2000");
  EXPECT_TRUE(processor.LookupPostcodeLocality(0, 29, key, false));
  EXPECT_EQ(Result().m_acDigits[0], '6');
  key = T("200");
  // Three digits build no type 29 key, so there is nothing to look up.
  EXPECT_FALSE(processor.LookupPostcodeLocality(0, 29, key, false));
  key = T("2000");
  EXPECT_TRUE(processor.LookupPostcodeLocality(0, 27, key, true));
  EXPECT_EQ(Narrow(key), "2000");
  EXPECT_EQ(Narrow(Result().m_usDpid), "12345678");
  Match().m_usLocality = T("SYDNY");  // near-equal to SYDNEY
  EXPECT_TRUE(processor.LookupPostcodeLocality(0, 27, key, true));
  // Street and tables are as before, so the locality alone decides: a misspelt name passes, a
  // different one does not.
  Match().m_usLocality = T("PARRAMATTA");
  EXPECT_FALSE(processor.LookupPostcodeLocality(0, 27, key, true));
}

// The alias key is the full street text without blanks, !STKILDARD, and fields 13 to 15 of its
// rows hold name, type and suffix of a street to try. ST KILDA ROAD has no entry in table 2 at
// number 12, so the search must go on to GEORGE ST.
TEST_F(LookupsTest, StreetAliasTakesTheConfirmedStreet) {
  Testing::AusReferenceWriter w;
  w.Add(0, "!STKILDARD", {"1;2;3;4;5;6;7;8;9;10;11;12;ST KILDA;ROAD;;16",
                          "1;2;3;4;5;6;7;8;9;10;11;12;GEORGE;ST;;16"});
  w.Add(2, "20006G210H00012000000", {"12345678;SYDNEY;NSW;GEORGE;ST;;12;;;;;;;;;;;;;;;"});
  Open(w, false);
  Street("ST KILDA", "RD", "12");
  Match().m_usStreetFull = T("ST KILDA RD");
  EXPECT_TRUE(processor.LookupStreetAlias(3, T("2000")));
  EXPECT_EQ(Narrow(Match().m_usStreetName), "GEORGE") << "the second row found its street";
  // Without a confirmed row the first alias street stays.
  Match().m_usHouseNumber1 = T("99");
  processor.Work().m_bExtraSubBuilding = 1;
  // This call still reaches the alias entry because the first one left m_usStreetFull at ST KILDA
  // RD, although the street name had become GEORGE.
  EXPECT_TRUE(processor.LookupStreetAlias(3, T("2000")));
  EXPECT_EQ(Narrow(Match().m_usStreetName), "ST KILDA");
  EXPECT_EQ(Narrow(Match().m_usStreetType), "ROAD");
  EXPECT_EQ(processor.Work().m_bSecondPass, 1);
  Match().m_usStreetFull = T("KING ST");
  EXPECT_FALSE(processor.LookupStreetAlias(3, T("2000")));
}

// The entries carry type 31 keys: COLLINS ST gives 3000C7ST, and COLLIN, one letter shorter,
// stands under 3000C6ST. The street name is the second field of a row.
TEST_F(LookupsTest, NearMissStreet) {
  Testing::AusReferenceWriter w;
  w.Add(2, "3000C7ST", {"1;COLLINS;X", "2;KING;X"});
  w.Add(2, "3000C6ST", {"3;COLLIN;X"});
  Open(w, false);
  secondTables = mainTables;
  Match().m_usStreetName = T("COLLINS");
  Match().m_usStreetType = T("ST");
  EXPECT_TRUE(processor.HasNearMissStreet(0, T("3000"), mainTables, 0));
  Match().m_usStreetName = T("KING");
  Match().m_usStreetType = T("RD");
  // KING RD gives 3000K4RD, and no entry starts with K or ends in RD. The KING row under 3000C7ST
  // does not help, since rows are reached only through their key.
  EXPECT_FALSE(processor.HasNearMissStreet(0, T("3000"), mainTables, 0));
}

TEST_F(LookupsTest, VariantLookupFindsAMisspeltStreet) {
  Testing::AusReferenceWriter w;
  // GEORGE (6, G, 2 1 0) misspelt GEORG (5, G, 2 1 0): the insertion
  // neighbour (6, 2, 1, 0) is GEORGE's own signature.
  w.Add(2, "20006G210H00012000000", {"12345678;SYDNEY;NSW;GEORGE;ST;;12;;;;;;;;;;;;;;;"});
  Open(w, false);
  Street("GEORG", "ST", "12");
  // The exact key, 20005G210H00012000000, has no entry, so the hit below can come only from a
  // neighbour.
  EXPECT_FALSE(processor.LookupReferenceRows(5, 0, T("2000"), mainTables, false));
  EXPECT_TRUE(processor.LookupStreetVariants(5, 0, T("2000"), mainTables));
  EXPECT_EQ(Narrow(Result().m_usOutStreetName), "GEORGE");
  // A type 2 key ends after the house number, as in 20006G210H00012, and the writer added none of
  // that form.
  EXPECT_FALSE(processor.LookupStreetVariants(5, 2, T("2000"), mainTables));
}

// The postcode is cleared in both the match fields and the input, so the driver has to take it
// from a locality row. NSW0SYDNEY offers 2000 first, and number 12 GEORGE has its entry under that
// postcode.
TEST_F(LookupsTest, DriverFindsTheMissingPostcode) {
  Testing::AusReferenceWriter w;
  w.Add(0, "NSW0SYDNEY", {"NSW;2000;SYDNEY", "NSW;2007;ULTIMO"});
  w.Add(2, "20006G210H00012000000", {"12345678;SYDNEY;NSW;GEORGE;ST;;12;;;;;;;;;;;;;;;"});
  Open(w, false);
  Street("GEORGE", "ST", "12");
  Match().m_usPostcode = T("");
  processor.Work().m_fldInput.m_usPostcode = T("");
  EXPECT_TRUE(processor.RunReferenceLookups());
  EXPECT_EQ(Narrow(Result().m_usDpid), "12345678");
  EXPECT_EQ(Result().m_bStreetMatched, 1);

  Match().m_usLocality = T("NOWHERE");
  EXPECT_FALSE(processor.RunReferenceLookups());
  // A failed run is reported in the status codes as well as by the return value.
  EXPECT_EQ(processor.Work().m_StatusCodes.GetDigit1(2), 5);
}

TEST_F(LookupsTest, DriverLooksADeliveryUpAsAStreet) {
  Testing::AusReferenceWriter w;
  // This is the type 13 key of state, postcode and locality. Its entry has no row ids, so it can
  // give a hit but no texts.
  w.AddIds(0, "%NSW2000SYDNEY", {});
  // "PO BOX" as a street name (6, P, 1 1 1) with house number 12.
  w.Add(2, "20006P111H00012000000", {"23456789;SYDNEY;NSW;PO BOX;;;12;;;;;;;;;;;;;;;"});
  Open(w, false);
  AusAddressFields& m = Match();
  m.m_usPostcode = T("2000");
  m.m_usState = T("NSW");
  m.m_usLocality = T("SYDNEY");
  m.m_usLocalityKey = T("SYDNEY");
  m.m_usPostalDeliveryType = T("PO BOX");
  m.m_usPostalDeliveryNumber = T("12");
  // The second flag marks a parsed delivery, and the street flag stays unset. In that case
  // delivery type and number are looked up as street name and house number.
  m.m_abPresent[1] = 1;
  EXPECT_TRUE(processor.RunReferenceLookups());
  // The match fields themselves are overwritten, so whatever reads them after the driver sees the
  // delivery type as a street.
  EXPECT_EQ(Narrow(m.m_usStreetName), "PO BOX");
  EXPECT_EQ(Narrow(m.m_usHouseNumber1), "12");
  EXPECT_EQ(Narrow(Result().m_usDpid), "23456789");
}

}  // namespace
}  // namespace QV::ProcessorTesting
