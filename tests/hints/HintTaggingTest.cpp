// Tagging the hints of an input: markers, windows and the postal-code
// scanner's two paths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

class HintTaggingTest : public HintParserTest {
 protected:
  bool Marker(std::int32_t source, std::int64_t p) {
    const ElementHintMask mask = source == HS_LINEBREAK ? X_LINEBREAK : X_JOINED;
    return hints->GetHintStore().Has(source, mask, p, 0);
  }
};

TEST_F(HintTaggingTest, LineBreakAndJoinedMarkers) {
  struct Case {
    const char* text;
    std::vector<bool> breaks;
    std::vector<bool> joined;
  } cases[] = {
      {"A, B C", {true, false, false}, {false, false, false}},
      {"A; B", {true, false}, {false, false}},
      {"12-14 MAIN", {false, false, false}, {true, false, false}},
      {"A B", {false, false}, {false, false}},
  };
  for (const Case& c : cases) {
    Tag(c.text);
    ASSERT_EQ(hints->GetHintStore().GetPositionCount(), c.breaks.size()) << c.text;
    for (std::size_t p = 0; p < c.breaks.size(); ++p) {
      EXPECT_EQ(Marker(HS_LINEBREAK, static_cast<std::int64_t>(p)), c.breaks[p]) << c.text << p;
      EXPECT_EQ(Marker(HS_JOINED, static_cast<std::int64_t>(p)), c.joined[p]) << c.text << p;
    }
  }
}

// A comma between a Brazilian highway's number and its kilometre mark ends
// no line: the mark belongs to the highway. A comma after a highway without
// a mark, or in another country, still does.
TEST_F(HintTaggingTest, ACommaBeforeAHighwaysKilometreEndsNoLine) {
  struct Case {
    const char* text;
    std::int32_t country;
    bool breakAfterNumber;
  } cases[] = {
      {"ROD. BR-116, KM 445, REGISTRO - SP", Country::kBRA, false},
      {"ROD. BR-116, REGISTRO - SP", Country::kBRA, true},
      {"ROD. BR-116, KM 445, REGISTRO", Country::kDEU, true},
  };
  for (const Case& c : cases) {
    Tag(c.text, c.country);
    EXPECT_EQ(Marker(HS_LINEBREAK, 2), c.breakAfterNumber) << c.text;
  }
  Tag("ROD. BR-116, KM 445, REGISTRO - SP", Country::kBRA);
  EXPECT_TRUE(Marker(HS_LINEBREAK, 4));
  EXPECT_TRUE(hints->GetHintStore().Has(HS_GRAMMAR, D_ST, 0, 5));
}

TEST_F(HintTaggingTest, StrictWindowsKeepJoinedPairsAndLinesWhole) {
  Tag("12-14 MAIN, BERLIN");  // 12 joined to 14; a break after MAIN
  const HintStore& store = hints->GetHintStore();
  const TokenRange& all = hints->GetRange();
  const std::uint64_t n = hints->GetTokenCount();
  ASSERT_EQ(n, 4u);
  struct Case {
    std::uint64_t start, width;
    bool strict, loose;
  } cases[] = {
      {0, 1, false, true},  // ends on the joined 12
      {1, 1, false, true},  // starts right after it
      {0, 2, true, true},   // 12-14 whole
      {1, 2, false, true},
      {2, 2, false, true},  // the break after MAIN lies inside
      {3, 1, true, true},
      {3, 2, false, false},  // past the end
      {0, 0, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!store.MakeWindow(all, c.start, c.width, n, true).IsEmpty(), c.strict)
        << c.start << "," << c.width;
    EXPECT_EQ(!store.MakeWindow(all, c.start, c.width, n, false).IsEmpty(), c.loose)
        << c.start << "," << c.width;
  }
}

// Outside DEU, NZL and CAN a code of the reference data becomes a
// reference postal code; in DEU the list is not consulted.
TEST_F(HintTaggingTest, PostalCodeFromTheReferenceListOutsideGermany) {
  Tag("1010 WIEN", Country::kAUT);
  EXPECT_TRUE(hints->GetHintStore().Has(HS_REFERENCE, C_PC, 0, 1));
  Tag("10115 BERLIN", Country::kDEU);
  EXPECT_FALSE(hints->GetHintStore().Has(HS_REFERENCE, C_PC, 0, 1));
  // Out of the header's length bounds (4 to 5): not taken from the list.
  Tag("12 WIEN", Country::kAUT);
  EXPECT_FALSE(hints->GetHintStore().Has(HS_REFERENCE, C_PC, 0, 1));
}

// The Brazilian CEP is written with a hyphen between its groups; the file
// keys it and bounds its length without one: both tokens become one
// reference postal code.
TEST_F(HintTaggingTest, HyphenatedPostalCodeFromTheReferenceList) {
  Testing::HintReference r;
  r.postalCodes = {"40020000"};
  r.shortestPostalCode = 8;
  r.longestPostalCode = 8;
  Open(r);
  Tag("RUA CHILE 10, 40020-000", Country::kBRA);
  EXPECT_TRUE(hints->GetHintStore().Has(HS_REFERENCE, C_PC, 3, 2));
  // Another code in the same form is not in the data.
  Tag("RUA CHILE 10, 40020-001", Country::kBRA);
  EXPECT_FALSE(hints->GetHintStore().Has(HS_REFERENCE, C_PC, 3, 2));
}

// A German postal code that opens a line and has its town after it in that
// line is no house number: "Chausseestraße, 10115 Berlin" read 10115 as the
// street's number. Anywhere else the code keeps its number reading too.
TEST_F(HintTaggingTest, GermanPostalCodeBeforeItsTownIsNoHouseNumber) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::int64_t code;
    bool number;
  } cases[] = {
      {"CHAUSSEESTRASSE, 10115 BERLIN", Country::kDEU, 1, false},
      {"CHAUSSEESTRASSE 5, 10115 BERLIN", Country::kDEU, 2, false},
      {"CHAUSSEESTRASSE, 10115", Country::kDEU, 1, true},        // nothing after it
      {"CHAUSSEESTRASSE 10115 BERLIN", Country::kDEU, 1, true},  // no delimiter before it
      {"CHAUSSEESTRASSE, 10115, BERLIN", Country::kDEU, 1, true},  // its line ends there
      {"HAUPTSTRASSE, 1010 WIEN", Country::kAUT, 1, true},
  };
  for (const Case& c : cases) {
    Tag(c.text, c.country);
    HintStore& store = hints->GetHintStore();
    store.ResetCorrections();  // the hints as tagged, before the correction rules
    EXPECT_TRUE(store.HasMask(C_PC, c.code)) << c.text;
    EXPECT_EQ(store.Has(HS_GRAMMAR, D_NR, c.code, 1), c.number) << c.text;
  }
}

TEST_F(HintTaggingTest, ScannersAddNothingAcrossABreakOrPastTheEnd) {
  Tag("A, B");
  const HintStore& store = hints->GetHintStore();
  // Every hint starting at 0 covers position 0 only.
  for (std::uint64_t k = 0; k < store.GetList(0).Count(); ++k) {
    EXPECT_LE(store.GetList(0)[k].GetCount(), 1) << k;
  }
  Tag("A");
  for (std::uint64_t k = 0; k < hints->GetHintStore().GetList(0).Count(); ++k) {
    EXPECT_LE(hints->GetHintStore().GetList(0)[k].GetCount(), 1) << k;
  }
}

// The street grammar reads a Brazilian highway's kilometre as a house
// number; the grammar scan still keeps the highway up to its kilometre as
// one street window, since the reference file names the stretch with it.
// Nothing else read as a street with a number becomes a street.
TEST_F(HintTaggingTest, BrazilianHighwayUpToItsKilometreIsOneStreet) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::int64_t width;
    bool street;
  } cases[] = {
      {"ROD BR-116 KM 445, REGISTRO - SP, 11900-000", Country::kBRA, 5, true},
      {"RODOVIA BR-116 KM 23, ITAITINGA - CE", Country::kBRA, 5, true},
      {"ROD BR 116 KM 440, REGISTRO - SP", Country::kBRA, 5, true},  // number apart
      {"BR-116 KM 445, REGISTRO - SP, 11900-000", Country::kBRA, 4, true},  // no type word
      {"ROD BR-116 445, REGISTRO - SP", Country::kBRA, 4, false},   // no kilometre
      {"RUA AUGUSTA KM 445, SAO PAULO - SP", Country::kBRA, 4, false},  // no highway
      {"ROD BR-116 KM 445, REGISTRO", Country::kDEU, 5, false},
  };
  for (const Case& c : cases) {
    Tag(c.text, c.country);
    EXPECT_EQ(hints->GetHintStore().Has(HS_GRAMMAR, D_ST, 0, c.width), c.street) << c.text;
  }
}

// A Brazilian street known by its name without its type word is read by
// that name where the text writes it so, and not inside the street of a
// type word written before it, which the street grammar reads whole.
TEST_F(HintTaggingTest, BrazilianStreetWordAfterATypeWordIsLeftToTheGrammar) {
  Testing::HintReference r = Reference();
  r.streetWords = {{"7DESETEMBRO", "__RUA SETE DE SETEMBRO__|__7 DE SETEMBRO__\xA4S101|S101"}};
  Open(r);
  struct Case {
    const char* text;
    std::int32_t country;
    std::int64_t first;  // the name's first position
    bool known;          // a reference street hint over its three words
  } cases[] = {
      {"7 DE SETEMBRO 100, VITORIA - ES", Country::kBRA, 0, true},
      {"RUA 7 DE SETEMBRO 100, VITORIA - ES", Country::kBRA, 1, false},
      {"AV 7 DE SETEMBRO 100, SALVADOR - BA", Country::kBRA, 1, false},
      {"CENTRO 7 DE SETEMBRO 100, VITORIA - ES", Country::kBRA, 1, true},  // no type word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Tag(c.text, c.country);
    EXPECT_EQ(hints->GetHintStore().Has(HS_REFERENCE, D_ST, c.first, 3), c.known);
  }
}

// A Brazilian street's house number with the address's complement after it
// ends its line, as where a comma stands after the number: the number
// stays the street's, the complement reads apart.
TEST_F(HintTaggingTest, BrazilianComplementAfterTheNumberStartsALine) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::int64_t number;  // the house number's position
    bool lineBreak;       // a break after it
  } cases[] = {
      {"AVENIDA PAULISTA 1000 BLOCO B APTO 101, SAO PAULO - SP", Country::kBRA, 2, true},
      {"RUA AUGUSTA 500 APTO. 12, SAO PAULO - SP", Country::kBRA, 2, true},
      {"RUA AUGUSTA 500 12, SAO PAULO - SP", Country::kBRA, 2, false},  // no complement word
      {"1000 BLOCO B, SAO PAULO - SP", Country::kBRA, 0, false},         // no name before it
      {"RUA AUGUSTA 500 APTO", Country::kBRA, 2, false},                 // nothing after it
      {"AVENIDA PAULISTA 1000 BLOCO B, SAO PAULO", Country::kPRT, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Tag(c.text, c.country);
    const HintStore& store = hints->GetHintStore();
    EXPECT_EQ(store.HasBreakInside(c.number, 2), c.lineBreak);
    // None before the number: the street's line holds the name and number.
    EXPECT_FALSE(store.HasBreakInside(0, c.number + 1));
  }
}

// A German "St." with its full stop between a name and the house number
// of its line is the street's type, Str. short of its r ("Hohe St. 10"):
// it gets the street's keyword and no floor (Stock) hint, nor does a
// window it opens ("St. 10" as a floor). After the house number, before a
// name, without its stop or across a comma it keeps its other readings.
TEST_F(HintTaggingTest, GermanStBetweenNameAndNumberIsTheStreetType) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::int64_t st;   // the position of ST
    bool streetType;   // ST is the street's type alone
    bool floorWindow;  // "ST" and the number after it are read as a floor
  } cases[] = {
      {"HOHE ST. 10, 50667 KOELN", Country::kDEU, 1, true, false},
      {"KARL-MARX ST. 10", Country::kAUT, 2, true, false},
      {"HAUPTSTRASSE 5 ST. 3", Country::kDEU, 2, false, true},
      {"HOHE ST 10", Country::kDEU, 1, false, true},
      {"ST. GEORG 5", Country::kDEU, 0, false, false},
      {"HOHE ST., 10", Country::kDEU, 1, false, false},
      {"HOHE ST. ECKE 10", Country::kDEU, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Tag(c.text, c.country);
    HintStore& store = hints->GetHintStore();
    store.ResetCorrections();
    EXPECT_TRUE(store.Has(HS_KEYWORD, D_ST, c.st, 1));
    EXPECT_EQ(store.HasMask(D_SBLDG, c.st), !c.streetType);
    EXPECT_EQ(store.HasMaskCount(D_SBLDG, c.st, 2), c.floorWindow);
  }
}

// A French dash between blanks right before a five-digit postal code and
// its commune ends the street's line; a dash elsewhere joins its words.
TEST_F(HintTaggingTest, FrenchDashBeforeThePostalCodeAndCommuneEndsTheLine) {
  struct Case {
    const char* text;
    std::int32_t country;
    bool lineBreak;  // after LILAS, position 3
    bool joined;
  } cases[] = {
      {"5 RUE DES LILAS - 92160 ANTONY", Country::kFRA, true, false},
      {"5 RUE DES LILAS -92160 ANTONY", Country::kFRA, false, true},   // no blank after it
      {"5 RUE DES LILAS - ANTONY", Country::kFRA, false, true},        // no postal code
      {"5 RUE DES LILAS - 92160", Country::kFRA, false, true},         // no commune
      {"5 RUE DES LILAS - 9216 ANTONY", Country::kFRA, false, true},   // four digits
      {"5 RUE DES LILAS - 92160 ANTONY", Country::kDEU, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Tag(c.text, c.country);
    EXPECT_EQ(Marker(HS_LINEBREAK, 3), c.lineBreak);
    EXPECT_EQ(Marker(HS_JOINED, 3), c.joined);
  }
}

// A British postcode opens with a letter, and its district alone after the
// town ends the text: "10 HIGH ST, LONDON N1" made a postcode of "10 HIGH"
// and a house number of "N 1", also with a comma before the district. The district keeps no number reading; a flat
// after its word keeps its own.
TEST_F(HintTaggingTest, BritishDistrictAfterItsTownIsThePostcode) {
  struct Case {
    const char* text;
    std::int64_t first;  // where the code's window starts
    std::int32_t width;
    bool code;
  } cases[] = {
      {"10 HIGH ST, LONDON N1", 4, 2, true},
      {"10 HIGH ST LONDON N1", 4, 2, true},
      {"10 HIGH ST, LONDON, N1", 4, 2, true},  // on a line of its own
      {"LONDON SW1A", 1, 3, true},
      {"40 BOLD ST, LIVERPOOL L1", 4, 2, true},
      {"10 HIGH ST, FLAT B2", 4, 2, false},  // the flat's number
  };
  for (const Case& c : cases) {
    Tag(c.text, Country::kGBR);
    HintStore& store = hints->GetHintStore();
    store.ResetCorrections();
    EXPECT_EQ(store.Has(HS_KEYWORD, C_PC, c.first, c.width), c.code) << c.text;
    if (!c.code) continue;
    for (std::int64_t p = c.first; p < c.first + c.width; ++p) {
      EXPECT_FALSE(store.HasMask(D_NR, p)) << c.text << " at " << p;
      EXPECT_FALSE(store.HasMask(D_ST, p)) << c.text << " at " << p;
    }
  }
  Tag("10 HIGH ST, LONDON N1", Country::kGBR);
  HintStore& store = hints->GetHintStore();
  store.ResetCorrections();
  EXPECT_FALSE(store.HasMask(C_PC, 0)) << "a number and a word";
  EXPECT_TRUE(store.HasMask(D_NR, 0));
}

}  // namespace
}  // namespace QV
