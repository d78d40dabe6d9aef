// The lookup keys of the dedicated Australian processor and the readers of
// its delivery, sub-building and signature tables.

#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

using KeysTest = AusDedicatedTest;

// A type 0 key has 21 characters: postcode 2000, name length 6, first letter G, letter-group
// counts 210, H for a house number, 00012 padded to five, one place for the house suffix, the flat
// type code, and the flat number padded to four. GEORGE counts G twice and R once; its vowels are
// not counted.
TEST_F(KeysTest, StreetKeysCarryTheSignatureAndTheNumber) {
  Match().m_usStreetName = T("GEORGE");
  Match().m_usHouseNumber1 = T("12");
  Match().m_usFlatUnitType = T("UNIT");
  Match().m_usFlatUnitNumber = T("3");
  EXPECT_EQ(Key(0, "2000"), "20006G210H00012000003");
  EXPECT_EQ(Key(1, "2000"), "20006G210H0001200003");
  // Type 2 ends after the house number, so one key covers all flats of a house.
  EXPECT_EQ(Key(2, "2000"), "20006G210H00012");
  // A flat type in another row changes the type code.
  Match().m_usFlatUnitType = T("SHOP");
  // SHOP has the code D where UNIT has 0, so the tail 000003 becomes 0D0003.
  EXPECT_EQ(Key(0, "2000"), "20006G210H000120D0003");
}

// Without a house number the lot number fills the same five places, and L instead of H keeps lot 7
// apart from house 7.
TEST_F(KeysTest, LotReplacesAnEmptyHouseNumber) {
  Match().m_usStreetName = T("GEORGE");
  Match().m_usLotNumber = T("7");
  Match().m_usFlatUnitType = T("UNIT");
  Match().m_usFlatUnitNumber = T("3");
  EXPECT_EQ(Key(0, "2000"), "20006G210L00007000003");
  EXPECT_EQ(Key(1, "2000"), "20006G210L0000700003");
  EXPECT_EQ(Key(2, "2000"), "20006G210L00007");
}

// A key that misses the length its type expects comes back empty instead of being cut. The
// two-letter suffix takes two places where type 0 has one.
TEST_F(KeysTest, WrongLengthGivesNoKey) {
  Match().m_usStreetName = T("GEORGE");
  Match().m_usHouseNumber1 = T("12");
  Match().m_usHouseNumber1Suffix = T("AB");  // 22 characters
  EXPECT_EQ(Key(0, "2000"), "");
  EXPECT_EQ(Key(29, "2000"), "2000");
  // Type 29 is the bare postcode, so three digits miss its length of four.
  EXPECT_EQ(Key(29, "200"), "");
  EXPECT_EQ(Key(27, "2000"), "%2000");
  EXPECT_EQ(Key(28, "2000"), "$2000");
  EXPECT_EQ(Key(24, "2000"), "");
  EXPECT_EQ(Key(25, "2000"), "");
  EXPECT_EQ(Key(40, "2000"), "");
}

// Type 3 is the postcode, the delivery type code, the number padded to five and one place for the
// prefix, which goes last and reads 0 when empty. Type 4 stops after the number.
TEST_F(KeysTest, DeliveryKeys) {
  Match().m_usPostalDeliveryType = T("PO BOX");
  Match().m_usPostalDeliveryNumber = T("123");
  EXPECT_EQ(Key(3, "2000"), "20001001230");
  EXPECT_EQ(Key(4, "2000"), "2000100123");
  Match().m_usPostalDeliveryPrefix = T("A");
  EXPECT_EQ(Key(3, "2000"), "2000100123A");
}

// Type 10 joins state, class and locality. With a street name the class is 0, a delivery type
// alone takes its own class, and with neither the digit is left out. The class is not always the
// DeliveryTypeCode digit: POSTE RESTANTE is 3 here and 2 there.
TEST_F(KeysTest, DeliveryClassKey) {
  Match().m_usState = T("NSW");
  Match().m_usLocality = T("SYDNEY");
  struct Case {
    const char* deliveryType;
    const char* streetName;
    const char* key;
  };
  const Case cases[] = {
      {"PO BOX", "", "NSW1SYDNEY"},
      {"PO BOX", "GEORGE", "NSW0SYDNEY"},
      {"", "", "NSWSYDNEY"},
      {"CMB", "", "NSW4SYDNEY"},
      {"POSTE RESTANTE", "", "NSW3SYDNEY"},
  };
  for (const Case& c : cases) {
    Match().m_usPostalDeliveryType = T(c.deliveryType);
    Match().m_usStreetName = T(c.streetName);
    EXPECT_EQ(Key(10, "2000"), c.key) << c.deliveryType << "/" << c.streetName;
  }
  // The second variant reads the table even with a street name.
  Match().m_usPostalDeliveryType = T("PO BOX");
  // The true argument below takes the locality from this field, so the key ends in PYMBLE while
  // m_usLocality still holds SYDNEY.
  Match().m_usLocality2 = T("PYMBLE");
  EXPECT_EQ(Narrow(processor.BuildLookupKey(10, T("2000"), true, 0)), "NSW1PYMBLE");
}

// Type 16 keeps the blank of PORT MACQUARIE, while types 7, 13, 18 and 19 close it up. The leading
// mark separates forms that would otherwise be equal: types 7 and 13 differ only by the %.
TEST_F(KeysTest, LocalityAndStreetKeys) {
  Match().m_usState = T("VIC");
  Match().m_usLocality = T("PORT MACQUARIE");
  Match().m_usStreetFull = T("ST KILDA ROAD");
  Match().m_usStreetName = T("ST KILDA");
  EXPECT_EQ(Key(16, "2444"), "%PORT MACQUARIE");
  EXPECT_EQ(Key(13, "2444"), "%VIC2444PORTMACQUARIE");
  EXPECT_EQ(Key(7, "2444"), "VIC2444PORTMACQUARIE");
  EXPECT_EQ(Key(18, "2444"), "$2444PORTMACQUARIE");
  // 0000 takes the place of the postcode, so this key reaches a locality by its state alone.
  EXPECT_EQ(Key(19, "2444"), "$VIC0000PORTMACQUARIE");
  EXPECT_EQ(Key(12, "2444"), "VIC2444P");
  EXPECT_EQ(Key(22, "3004"), "!STKILDAROAD");
  // The full text carries the type: it is not appended a second time.
  Match().m_usStreetType = T("ROAD");
  EXPECT_EQ(Key(22, "3004"), "!STKILDAROAD");
  // Without a full text the key is put together from name and type, which here gives the same
  // letters.
  Match().m_usStreetFull = T("");
  EXPECT_EQ(Key(22, "3004"), "!STKILDAROAD");
  Match().m_usStreetType = T("");
  EXPECT_EQ(Key(23, "3004"), "!!STKILDA");
  EXPECT_EQ(Key(26, "3004"), "#");
  Match().m_usLocality = T("ST-KILDA-WEST-AND-A-VERY-LONG-TAIL-OF-WORDS");
  EXPECT_EQ(Key(11, "3004"), "STKILDAWESTANDAVERYLONGTAILOFWORDS") << "type 11 is not cut";
  // Type 8 is cut to 28 characters: four of postcode and the first 24 of the locality, counted
  // after its hyphens are dropped.
  EXPECT_EQ(Key(8, "3004"), "3004STKILDAWESTANDAVERYLONGT");
}

// Type 30 is #, the postcode, the first two letters of the locality, then name, type and suffix
// with a blank between them.
TEST_F(KeysTest, Type30KeepsTheStreetWordsWhole) {
  Match().m_usLocality = T("SYDNEY");
  Match().m_usStreetName = T("GEORGE");
  Match().m_usStreetType = T("ST");
  EXPECT_EQ(Key(30, "2000"), "#2000SYGEORGE ST");
  Match().m_usStreetName = T("A VERY LONG STREET NAME THAT RUNS ON");
  Match().m_usStreetSuffix = T("NORTH");
  const std::string key = Key(30, "2000");
  EXPECT_EQ(key.size(), 28u);
  // Only the name gives way to the limit of 28. The front takes 7 characters and " ST NORTH" takes
  // 9, which leaves 12 for the name: "A VERY LONG " with its own trailing blank, hence two blanks
  // before ST.
  EXPECT_EQ(key, "#2000SYA VERY LONG  ST NORTH");
}

// Type 31 leaves the letter groups out, so names that share first letter, length and street type
// share a key. A length of 40 is past the last digit, Z for 35, and is written as 0.
TEST_F(KeysTest, Type31PutsTheFirstLetterBeforeTheLength) {
  Match().m_usStreetName = T("GEORGE");
  Match().m_usStreetType = T("ST");
  EXPECT_EQ(Key(31, "2000"), "2000G6ST");
  Match().m_usStreetName = T("ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ");  // 40
  EXPECT_EQ(Key(31, "2000"), "2000A0ST");
  EXPECT_EQ(Key(2, "2000").substr(4, 2), "0A");
}

// The length counts blanks and marks too. The three digits count capital consonants by group: B,
// C, D, F, G, H and J are in the first, K in the second, Z in the third. Vowels and lower-case
// letters are in none, so "st kilda-1'" has length 11, written B, and counts 000.
TEST_F(KeysTest, SignatureDigits) {
  struct Case {
    const char* text;
    const char* length;
    const char* groups;
  };
  const Case cases[] = {
      {"", "0", "000"},
      {"ABCDEFGHI", "9", "600"},
      {"ABCDEFGHIJ", "A", "700"},
      {"BCDFGHJBCDFG", "C", "C00"},
      {"AEIOU", "5", "000"},
      {"st kilda-1'", "B", "000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Narrow(processor.EncodeNameLength(T(c.text))), c.length) << c.text;
    EXPECT_EQ(Narrow(processor.EncodeLetterGroupCounts(T(c.text))), c.groups) << c.text;
  }
  const std::string z35(35, 'Z');
  EXPECT_EQ(Narrow(processor.EncodeNameLength(T(z35.c_str()))), "Z");
  EXPECT_EQ(Narrow(processor.EncodeLetterGroupCounts(T(z35.c_str()))), "00Z");
  // A count of 36 or more writes no digit.
  const std::string b36 = std::string(36, 'B') + "K";
  // Only the 1 for K and the 0 of the third group remain, so the result is two characters long and
  // a key built on it would be short.
  EXPECT_EQ(Narrow(processor.EncodeLetterGroupCounts(T(b36.c_str()))), "10");
}

// The two differ in which end they cut: five places keep the last digits, 1234567 becoming 34567,
// while four places keep the first, 12345 becoming 1234.
TEST_F(KeysTest, NumberPadding) {
  struct Case {
    const char* text;
    const char* five;
    const char* four;
  };
  const Case cases[] = {
      {"", "00000", "0000"},   {"7", "00007", "0007"},       {"123", "00123", "0123"},
      {"1234", "01234", "1234"}, {"12345", "12345", "1234"}, {"1234567", "34567", "1234"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Narrow(processor.PadNumberToFive(T(c.text))), c.five) << c.text;
    EXPECT_EQ(Narrow(processor.PadNumberToFour(T(c.text))), c.four) << c.text;
  }
}

// Each word goes through both tables, and one that a table lacks gives 0, the same digit UNIT has.
// Case matters: "po box" gives 0, not the 1 that PO BOX puts into a type 3 key.
TEST_F(KeysTest, TableCodes) {
  struct Case {
    const char* word;
    const char* subBuilding;
    const char* deliveryType;
  };
  const Case cases[] = {
      {"UNIT", "0", "0"},           {"APARTMENT", "0", "0"},       {"L", "1", "0"},
      {"FLOOR", "1", "0"},          {"SUITE", "H", "0"},           {"SHOP", "D", "0"},
      {"GROUND FLOOR", "N", "0"},   {"unit", "0", "0"},            {"", "0", "0"},
      {"POSTE RESTANTE", "0", "2"}, {"ROADSIDE MAIL BOX", "0", "A"}, {"RMB", "0", "A"},
      {"MAIL SERVICE", "0", "6"},   {"MS", "0", "6"},              {"CMB", "0", "4"},
      {"po box", "0", "0"},         {"CPA", "0", "D"},             {"UG", "Q", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Narrow(processor.SubBuildingTypeCode(T(c.word))), c.subBuilding) << c.word;
    EXPECT_EQ(Narrow(processor.DeliveryTypeCode(T(c.word))), c.deliveryType) << c.word;
  }
}

// PO BOX and RMS need a number, CPA must not have one, and CMB may go with or without. An empty
// type is consistent either way.
TEST(AusDeliveryConsistency, NumberedAndUnnumberedTypes) {
  struct Case {
    const char* type;
    const char* number;
    bool consistent;
  };
  const Case cases[] = {
      {"PO BOX", "", false}, {"CPA", "12", false},    {"PO BOX", "12", true},
      {"CARE PO", "", true}, {"CMB", "", true},       {"CMB", "3", true},
      {"", "", true},        {"", "5", true},         {"RMS", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DedicatedProcessorAUS::IsDeliveryTypeConsistent(Text(c.type), Text(c.number)),
              c.consistent)
        << c.type << "/" << c.number;
  }
}

TEST(AusStreetSignature, Base36Digits) {
  TestAllocator allocator;
  StreetSignatureVariants variants(&allocator);
  struct Case {
    std::int32_t value;
    const char* digit;
  };
  // Outside 0 to 35 the encoder returns an empty text, so a caller that needs a fixed width has to
  // fill the place itself.
  const Case cases[] = {{0, "0"}, {9, "9"}, {10, "A"}, {35, "Z"}, {36, ""}, {-1, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(Narrow(variants.EncodeBase36Digit(c.value)), c.digit) << c.value;
  }
  EXPECT_EQ(StreetSignatureVariants::DecodeBase36Digit('0'), 0);
  EXPECT_EQ(StreetSignatureVariants::DecodeBase36Digit('7'), 7);
  EXPECT_EQ(StreetSignatureVariants::DecodeBase36Digit('A'), 10);
  EXPECT_EQ(StreetSignatureVariants::DecodeBase36Digit('Z'), 35);
  // Lower case is not decoded, and the result cannot be told from a real digit 0.
  EXPECT_EQ(StreetSignatureVariants::DecodeBase36Digit('a'), 0);
}

}  // namespace
}  // namespace QV::ProcessorTesting
