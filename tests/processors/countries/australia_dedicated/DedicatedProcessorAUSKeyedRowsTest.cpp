// Keyed reference rows of the dedicated Australian processor: key entries,
// row ids and row texts from an Australian reference fixture, the row
// parsers, and the locality key resolved through them.

#include "base/Exceptions.h"
#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

class KeyedRowsTest : public AusReferenceTest {
 protected:
  std::string LocalityKeyOf(const char* postcode, const char* state, const char* locality) {
    Match().m_usPostcode = T(postcode);
    Match().m_usState = T(state);
    Match().m_usLocality = T(locality);
    UniString key = T(locality);
    processor.ResolveLocalityKey(key);
    return Narrow(key);
  }
};

TEST_F(KeyedRowsTest, LocalityKeyFromTheOneRow) {
  for (bool preload : {false, true}) {
    Testing::AusReferenceWriter w;
    w.Add(0, "$2000SYDNEY", {"NSW;2000;SYDNEY CITY;X"});
    w.Add(0, "$2000PARRAMATTA", {"NSW;2150;PARRAMATTA", "NSW;2151;NORTH PARRAMATTA"});
    w.Add(0, "$NSW0000BONDI", {"NSW;2026;BONDI BEACH"});
    w.Add(0, "$2000TWOFIELDS", {"NSW;TWO"});
    w.AddIds(0, "$2000NOROW", {0});
    w.Add(0, "$2000EMPTYTEXT", {""});
    w.AddIds(0, "$2000NOIDS", {});
    w.Add(0, "$NSW0000NOIDS", {"NSW;2000;NOT REACHED"});
    Open(w, preload);
    EXPECT_EQ(LocalityKeyOf("2000", "NSW", "SYDNEY"), "SYDNEY CITY") << preload;
    EXPECT_EQ(LocalityKeyOf("2000", "NSW", "PARRAMATTA"), "PARRAMATTA") << "two rows";
    EXPECT_EQ(LocalityKeyOf("2026", "NSW", "BONDI"), "BONDI BEACH") << "type 19 after 18";
    EXPECT_EQ(LocalityKeyOf("2000", "NSW", "TWOFIELDS"), "TWO");
    EXPECT_EQ(LocalityKeyOf("2000", "NSW", "NOROW"), "");
    EXPECT_EQ(LocalityKeyOf("2000", "NSW", "EMPTYTEXT"), "");
    EXPECT_EQ(LocalityKeyOf("2000", "NSW", "NOIDS"), "NOIDS") << "a hit without rows stops";
    EXPECT_EQ(LocalityKeyOf("3000", "VIC", "NOWHERE"), "NOWHERE");
  }
}

// The one postcode of a locality in its state, read from the rows of its
// state, delivery-class and locality key (class 0 under a street, none
// without): several postcodes, a row of another state, no state and a key
// the index lacks give none.
TEST_F(KeyedRowsTest, SingleLocalityPostcodeOfTheStateRows) {
  Testing::AusReferenceWriter w;
  w.Add(0, "VIC0MOOROOLBARK", {"VIC;3138;MOOROOLBARK;;3138;MOOROOLBARK;3138;"});
  w.Add(0, "NSW0SYDNEY", {"NSW;2000;SYDNEY", "NSW;1001;SYDNEY"});
  w.Add(0, "TAS0CAMPANIA", {"TAS;7026;CAMPANIA", "TAS;7026;CAMPANIA", "VIC;3000;CAMPANIA"});
  w.Add(0, "QLD0NOCODE", {"QLD;;NOCODE"});
  w.Add(0, "WAYANCHEP", {"WA;6035;YANCHEP"});
  Open(w, false);
  const auto single = [this](const char* state, const char* locality, const char* street = "DORSET") {
    Match().m_usStreetName = T(street);
    Match().m_usState = T(state);
    Match().m_usLocality = T(locality);
    return Narrow(processor.SingleLocalityPostcode());
  };
  EXPECT_EQ(single("VIC", "MOOROOLBARK"), "3138");
  EXPECT_EQ(single("NSW", "SYDNEY"), "") << "two postcodes";
  EXPECT_EQ(single("TAS", "CAMPANIA"), "7026") << "one postcode twice, another state's row aside";
  EXPECT_EQ(single("QLD", "NOCODE"), "") << "a row without a postcode";
  EXPECT_EQ(single("", "MOOROOLBARK"), "") << "no state";
  EXPECT_EQ(single("WA", "MOOROOLBARK"), "") << "no key";
  EXPECT_EQ(single("WA", "YANCHEP", ""), "6035") << "a locality line without a street";
  EXPECT_EQ(single("WA", "YANCHEP"), "") << "under a street: the class-0 key, which the index lacks";
}

// A delivery address is looked up as a street named by its delivery type,
// yet its one postcode is read under its delivery's class: a locality's box
// postcode for a box, its streets' for a street (with or without a box
// beside it); a class of several postcodes gives none. A state of two
// letters keeps the class right after it.
TEST_F(KeyedRowsTest, SingleLocalityPostcodeOfADeliveryAddressTakesItsDeliveryClass) {
  Testing::AusReferenceWriter w;
  w.Add(0, "NSW0KINGSCROSS", {"NSW;2011;KINGS CROSS"});
  w.Add(0, "NSW1KINGSCROSS", {"NSW;1340;KINGS CROSS"});
  w.Add(0, "NSW2KINGSCROSS", {"NSW;2011;KINGS CROSS", "NSW;1340;KINGS CROSS"});
  w.Add(0, "NT0DARWIN", {"NT;0800;DARWIN"});
  w.Add(0, "NT1DARWIN", {"NT;0801;DARWIN"});
  Open(w, false);
  struct Case {
    const char* state;
    const char* locality;
    bool streetParsed, deliveryParsed;
    const char* street;
    const char* delivery;
    const char* want;
  };
  const Case cases[] = {
      {"NSW", "KINGS CROSS", true, false, "UNKNOWN", "", "2011"},
      {"NSW", "KINGS CROSS", false, true, "PO BOX", "PO BOX", "1340"},
      {"NSW", "KINGS CROSS", true, true, "UNKNOWN", "PO BOX", "2011"},
      {"NSW", "KINGS CROSS", false, true, "LOCKED BAG", "LOCKED BAG", ""},
      {"NT", "DARWIN", false, true, "GPO BOX", "GPO BOX", "0801"},
      {"NT", "DARWIN", true, false, "SMITH", "", "0800"},
  };
  for (const Case& c : cases) {
    AusAddressFields& in = processor.Work().m_fldInput;
    in.m_abPresent[0] = c.streetParsed ? 1 : 0;
    in.m_abPresent[1] = c.deliveryParsed ? 1 : 0;
    Match().m_usStreetName = T(c.street);
    Match().m_usPostalDeliveryType = T(c.delivery);
    Match().m_usState = T(c.state);
    Match().m_usLocality = T(c.locality);
    EXPECT_EQ(Narrow(processor.SingleLocalityPostcode()), c.want)
        << c.state << " " << c.locality << " " << c.street << "/" << c.delivery;
  }
}

// The locality and state of a postcode's one row, read from the postcode's
// own key: several localities, several states or no row give none, and the
// texts passed in stay as they were.
TEST_F(KeyedRowsTest, SinglePostcodeLocalityOfThePostcodeRows) {
  Testing::AusReferenceWriter w;
  w.Add(1, "%3138", {"VIC;3138;MOOROOLBARK"});
  w.Add(1, "%7026", {"TAS;7026;CAMPANIA", "TAS;7026;CAMPANIA"});
  w.Add(1, "%2000", {"NSW;2000;SYDNEY", "NSW;2000;BARANGAROO"});
  w.Add(1, "%2611", {"ACT;2611;WESTON", "NSW;2611;WESTON"});
  w.Add(1, "%0800", {"NT;0801;DARWIN"});
  Open(w, false);
  const auto single = [this](const char* postcode) {
    Match().m_usPostcode = T(postcode);
    UniString locality = T("KEPT"), state = T("KEPT");
    const bool found = processor.SinglePostcodeLocality(locality, state);
    return std::string(found ? "found " : "none ") + Narrow(locality) + "|" + Narrow(state);
  };
  EXPECT_EQ(single("3138"), "found MOOROOLBARK|VIC");
  EXPECT_EQ(single("7026"), "found CAMPANIA|TAS") << "one locality twice";
  EXPECT_EQ(single("2000"), "none KEPT|KEPT") << "two localities";
  EXPECT_EQ(single("2611"), "none KEPT|KEPT") << "one name in two states";
  EXPECT_EQ(single("0800"), "none KEPT|KEPT") << "a row of another postcode";
  EXPECT_EQ(single("9999"), "none KEPT|KEPT") << "no key";
  EXPECT_EQ(single(""), "none KEPT|KEPT") << "no postcode";
}

// A national file's index takes the large form, its key entries at the
// record numbers the index gives: every key still reaches its own rows,
// and a key of no entry none.
TEST_F(KeyedRowsTest, LargeIndexReachesEveryKeysRows) {
  for (bool preload : {false, true}) {
    Testing::AusReferenceWriter w;
    w.largeIndexKeys = 8;
    for (int i = 0; i < 300; ++i) {
      const std::string n = std::to_string(1000 + i);
      w.Add(0, "$" + n + "PLACE" + n, {"NSW;" + n + ";PLACE " + n});
    }
    Open(w, preload);
    for (int i : {0, 1, 150, 299}) {
      const std::string n = std::to_string(1000 + i);
      EXPECT_EQ(LocalityKeyOf(n.c_str(), "NSW", ("PLACE" + n).c_str()), "PLACE " + n) << i;
    }
    EXPECT_EQ(LocalityKeyOf("1000", "NSW", "PLACE1001"), "PLACE1001") << "another key's locality";
  }
}

TEST_F(KeyedRowsTest, KeyEntryWordsAndBounds) {
  Testing::AusReferenceWriter w;
  w.Add(1, "%2000", {"A", "B"});
  w.Add(1, "%3000", {"C"});
  Open(w, false);
  const auto entries = mainTables.database->View<RecordBytes<16>>(17);
  std::uint32_t words[4];
  DedicatedProcessorAUS::ReadKeyEntry(&cache, entries, 1, words);
  EXPECT_EQ(words[1], 2u);
  EXPECT_EQ(words[2], 0u) << "0xFFFFFFFC reads as 0";
  EXPECT_EQ(words[3], 0u);
  DedicatedProcessorAUS::ReadKeyEntry(&cache, entries, 2, words);
  EXPECT_EQ(words[1], 1u);
  EXPECT_EQ(words[2], 8u);
  EXPECT_THROW(DedicatedProcessorAUS::ReadKeyEntry(&cache, entries, 0, words),
               ZBRL::Exception::AssertException);
  EXPECT_THROW(DedicatedProcessorAUS::ReadKeyEntry(&cache, entries, 3, words),
               ZBRL::Exception::AssertException);
  // The row ids of a hit and their texts through slot table 14.
  RangeBuffer<StoredId> ids(&allocator, 1);
  const std::uint32_t hit = processor.FindKeyHit(mainTables, 1, T("%3000"));
  ASSERT_NE(hit, 0u);
  ASSERT_TRUE(processor.ReadKeyedRowIds(mainTables, 1, hit, ids));
  ASSERT_EQ(ids.Count(), 1u);
  EXPECT_EQ(Narrow(processor.ReadRowText(mainTables, 1, IdValue(ids[0]), 9)), "C");
  EXPECT_THROW(processor.ReadRowText(mainTables, 1, 4, 9), ZBRL::Exception::AssertException);
  EXPECT_EQ(processor.FindKeyHit(mainTables, 1, T("")), 0u);
}

TEST_F(KeyedRowsTest, RowParsers) {
  UniString row = T("NSW;2000;SYDNEY");
  Result().m_usDpid = T("99999999");
  Result().m_usLocalityAliasFound = T("OLD");
  EXPECT_TRUE(processor.ParseLocalityRow(row));
  EXPECT_EQ(Narrow(Result().m_usOutState), "NSW");
  EXPECT_EQ(Narrow(Result().m_usOutPostcode), "2000");
  EXPECT_EQ(Narrow(Result().m_usOutLocality), "SYDNEY");
  EXPECT_EQ(Narrow(Result().m_usDpid), "");
  EXPECT_EQ(Narrow(Result().m_usLocalityAliasFound), "");

  row = T("NSW;2000;SYDNEY;L5;L3;ALIAS;L4;ALIAS2;9;10;11;12;13;14;15;12345678;17");
  EXPECT_TRUE(processor.ParseLocalityRow(row));
  EXPECT_EQ(Narrow(Result().m_usLookupText5), "L5");
  EXPECT_EQ(Narrow(Result().m_usLookupText3), "L3");
  EXPECT_EQ(Narrow(Result().m_usLocalityAliasFound2), "ALIAS2");
  EXPECT_EQ(Narrow(Result().m_usDpid), "12345678");

  const char* unusable[] = {"NSW;2000A;SYDNEY", "NSW;;SYDNEY", "NSW;2000;", ";2000;SYDNEY"};
  for (const char* text : unusable) {
    row = T(text);
    EXPECT_FALSE(processor.ParseLocalityRow(row)) << text;
  }

  Result().m_usDpid = T("12345678");
  row = T("VIC;3000;MELBOURNE;X;3001;MELBOURNE CITY");
  EXPECT_TRUE(processor.ParsePostcodeRow(row));
  EXPECT_EQ(Narrow(Result().m_usLookupText3), "3001");
  EXPECT_EQ(Narrow(Result().m_usLocalityAliasFound), "MELBOURNE CITY");
  EXPECT_EQ(Narrow(Result().m_usDpid), "12345678") << "not a postcode row field";

  UniString name(&allocator);
  row = T("A;GEORGE;B");
  EXPECT_TRUE(processor.ParseRowStreetName(row, name));
  EXPECT_EQ(Narrow(name), "GEORGE");
  row = T("A");
  processor.ParseRowStreetName(row, name);
  EXPECT_EQ(Narrow(name), "");

  UniString f9(&allocator), type(&allocator), suffix(&allocator);
  row = T("1;2;3;4;5;6;7;8;NINE;10;11;12;KING;ST;NORTH;16");
  EXPECT_TRUE(processor.ParseStreetAliasRow(row, f9, name, type, suffix));
  EXPECT_EQ(Narrow(f9), "NINE");
  EXPECT_EQ(Narrow(name), "KING");
  EXPECT_EQ(Narrow(type), "ST");
  EXPECT_EQ(Narrow(suffix), "NORTH");
}

}  // namespace
}  // namespace QV::ProcessorTesting
