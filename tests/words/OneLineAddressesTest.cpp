#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/OneLineAddresses.h"

namespace QV {
namespace {

using namespace ModelTesting;

class OneLineAddressesTest : public RecordFixture {};

// Where the last line starts; an empty `last` means the line has no cut.
TEST_F(OneLineAddressesTest, CutBeforeTheLastLine) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    const char16_t* last;
  } cases[] = {
      {u"350 Fifth Avenue New York NY 10118", Country::kUSA, u"New York NY 10118"},
      {u"1600 Amphitheatre Pkwy Mountain View CA 94043", Country::kUSA, u"Mountain View CA 94043"},
      {u"200 S Main St Apt 4 Salt Lake City UT 84101", Country::kUSA, u"Salt Lake City UT 84101"},
      {u"45 Pine St Apt #12 Portland OR 97204", Country::kUSA, u"Portland OR 97204"},
      // Floors, rooms, mailboxes after the street.
      {u"200 Main St 3rd Floor Boise ID 83702", Country::kUSA, u"Boise ID 83702"},
      {u"200 Main St Floor 3 Boise ID 83702", Country::kUSA, u"Boise ID 83702"},
      {u"200 Main St Mailbox 12 Boise ID 83702", Country::kUSA, u"Boise ID 83702"},
      {u"200 Main St Condo 5 Boise ID 83702", Country::kUSA, u"Boise ID 83702"},
      {u"200 Main St Mail Stop 5 Boise ID 83702", Country::kUSA, u"Boise ID 83702"},
      {u"Suite 300 200 Main St Boise ID 83702", Country::kUSA, u"Boise ID 83702"},
      {u"#12 200 Main St Boise ID 83702", Country::kUSA, u"Boise ID 83702"},
      {u"456 Fulton St # 1200 Peoria IL 61602", Country::kUSA, u"Peoria IL 61602"},
      {u"75 Washington Blvd NW Detroit MI 48226", Country::kUSA, u"Detroit MI 48226"},
      {u"10 Lake Shore Dr Chicago IL", Country::kUSA, u"Chicago IL"},
      {u"123 Main St West Palm Beach FL 33401", Country::kUSA, u"West Palm Beach FL 33401"},
      {u"PO Box 1234 Springfield IL 62705", Country::kUSA, u"Springfield IL 62705"},
      {u"General Delivery Chicago IL 60613", Country::kUSA, u"Chicago IL 60613"},
      {u"GENERAL DELIVERY SPRINGFIELD IL", Country::kUSA, u"SPRINGFIELD IL"},
      {u"12 George St Sydney NSW 2000", Country::kAUS, u"Sydney NSW 2000"},
      {u"100 Queen St W Toronto ON M5H 2N2", Country::kCAN, u"Toronto ON M5H 2N2"},
      {u"14 King Street Manchester M2 4LQ", Country::kGBR, u"Manchester M2 4LQ"},
      {u"59 Marvin Meadows New Quay B79 5GA", Country::kGBR, u"New Quay B79 5GA"},
      {u"The Red Lion 10 High Street London SW1A 2AA", Country::kGBR, u"London SW1A 2AA"},
      {u"205 Queen Street Auckland 1010", Country::kNZL, u"Auckland 1010"},
      {u"96 Devon Street West New Plymouth 4310", Country::kNZL, u"New Plymouth 4310"},
      {u"10 Customs Street East Auckland 1010", Country::kNZL, u"Auckland 1010"},
      // A written directional after a Canadian street type opens the
      // locality, unless only the words after it name a known place.
      {u"100 Queen Street East Toronto ON M5C 1S1", Country::kCAN, u"Toronto ON M5C 1S1"},
      {u"40 Jordane Extension North Anikamouth NB A0P 6X7", Country::kCAN,
       u"North Anikamouth NB A0P 6X7"},
      {u"25 Douglas Points South Geovanyberg MB J6E 8X4", Country::kCAN,
       u"South Geovanyberg MB J6E 8X4"},
      {u"300 Main Street West North Bay ON P1B 2T6", Country::kCAN, u"North Bay ON P1B 2T6"},
      // A known place after a word that opens locality names.
      {u"1331 Corwin Fall New Duncan AB C7K 8A2", Country::kCAN, u"New Duncan AB C7K 8A2"},
      {u"Calle Mayor 5 28013 Madrid", Country::kESP, u"28013 Madrid"},
      // A numbered road keeps its number, a unit after it stays with it, a
      // road numbered by its type alone ends after the number.
      {u"52022 Range Road 232 Sherwood Park AB T8B 1A1", Country::kCAN,
       u"Sherwood Park AB T8B 1A1"},
      {u"9000 Farm to Market Road 1960 Humble TX 77338", Country::kUSA, u"Humble TX 77338"},
      {u"300 County Road 12 Apt 4 Midland TX 79701", Country::kUSA, u"Midland TX 79701"},
      {u"23 Sideroad 10 Tecumseth ON L0G 1A0", Country::kCAN, u"Tecumseth ON L0G 1A0"},
      {u"3500 Rang 5 Saint-Ours QC J0G 1P0", Country::kCAN, u"Saint-Ours QC J0G 1P0"},
      {u"1200 Hwy 2 Belleville ON K8N 1A1", Country::kCAN, u"Belleville ON K8N 1A1"},
      {u"1917 Regional Rd 2 East Juana SK X6J 3W3", Country::kCAN, u"East Juana SK X6J 3W3"},
      // A street of a name of its own keeps a bare unit after it.
      {u"1000 Market St 1400 Denver CO 80202", Country::kUSA, u"Denver CO 80202"},
      {u"10 Rue de Rivoli 75001 Paris", Country::kFRA, u"75001 Paris"},
      {u"Via del Corso 12 00186 Roma RM", Country::kITA, u"00186 Roma RM"},
      {u"Kalverstraat 92 1012 PH Amsterdam", Country::kNLD, u"1012 PH Amsterdam"},
      // No postal code: after the house number when a known locality
      // follows it.
      {u"Calle Alcalá 50 Madrid", Country::kESP, u"Madrid"},
      {u"Via Roma 10 Milano", Country::kITA, u"Milano"},
      {u"Calle Mayor 5 Foo", Country::kESP, u""},
      {u"Madrid 50 Calle", Country::kESP, u""},
      // Codes of a dash or of two words are not cut in half.
      {u"Rua Garrett 10 1200-203 Lisboa", Country::kPRT, u"1200-203 Lisboa"},
      {u"ul. Floriańska 14 31-019 Kraków", Country::kPOL, u"31-019 Kraków"},
      {u"Nádražní 5 702 00 Ostrava", Country::kCZE, u"702 00 Ostrava"},
      {u"Drottninggatan 53 111 21 Stockholm", Country::kSWE, u"111 21 Stockholm"},
      {u"Storgata 7 9008 Tromsø", Country::kNOR, u"9008 Tromsø"},
      {u"Vestergade 9 8000 Aarhus C", Country::kDNK, u"8000 Aarhus C"},
      {u"Getreidegasse 9 5020 Salzburg", Country::kAUT, u"5020 Salzburg"},
      {u"Strada Lipscani 10 030031 Bucuresti", Country::kROU, u"030031 Bucuresti"},
      // Korea: after the road word and a number written after it.
      {u"152 Teheran-ro Gangnam-gu Seoul 06236", Country::kKOR, u"Gangnam-gu Seoul 06236"},
      {u"Teheran-ro 152 Gangnam-gu Seoul", Country::kKOR, u"Gangnam-gu Seoul"},
      {u"175 Sejong daero Jongno-gu Seoul 03172", Country::kKOR, u"Jongno-gu Seoul 03172"},
      {u"175 Sejong-daero Jongno-gu Seoul 03172 Korea", Country::kKOR,
       u"Jongno-gu Seoul 03172 Korea"},
      // The country's name after the last line stays with it.
      {u"10 Downing Street London SW1A 2AA United Kingdom", Country::kGBR,
       u"London SW1A 2AA United Kingdom"},
      {u"10 Downing Street London SW1A 2AA Great Britain", Country::kGBR,
       u"London SW1A 2AA Great Britain"},
      {u"350 Fifth Avenue New York NY 10118 USA", Country::kUSA, u"New York NY 10118 USA"},
      {u"12 George St Sydney NSW 2000 Australia", Country::kAUS, u"Sydney NSW 2000 Australia"},
      {u"152 Teheran-ro Gangnam-gu Seoul-si 06236", Country::kKOR, u"Gangnam-gu Seoul-si 06236"},
      // No street type: the last line starts at the longest known place.
      {u"400 Broadway Bismarck ND 58501", Country::kUSA, u"Bismarck ND 58501"},
      // The other types of the US list, when no common type and no known
      // place end the delivery part; a common type keeps the cut.
      {u"226 Lowe Neck Aurelialand MO 63101", Country::kUSA, u"Aurelialand MO 63101"},
      {u"1644 Brett Locks Fort Smallton WV 26513", Country::kUSA, u"Fort Smallton WV 26513"},
      {u"259 Bayer Glens Dickensworth NS B3H 1A1", Country::kCAN, u"Dickensworth NS B3H 1A1"},
      {u"123 Main St Glen Burnie MD 21061", Country::kUSA, u"Glen Burnie MD 21061"},
      {u"226 Lowe Neck Aurelialand", Country::kUSA, u""},
      {u"55 Alana Junction Lucaberg VIC 3576", Country::kAUS, u"Lucaberg VIC 3576"},
      {u"1577 Billie Gate Newton Predovic T5 0AA", Country::kGBR, u"Newton Predovic T5 0AA"},
      // A unit's number alone after the street, in the United States and
      // Canada only; a number alone with nothing after it is no unit.
      {u"1000 Market St 1400 Denver CO 80202", Country::kUSA, u"Denver CO 80202"},
      {u"100 Queen St W 1400 Toronto ON M5H 2N2", Country::kCAN, u"Toronto ON M5H 2N2"},
      {u"1000 Market St 14B Denver CO", Country::kUSA, u"Denver CO"},
      {u"12 George St 1400 Sydney NSW 2000", Country::kAUS, u""},
      // An organisation's name before the street stays with it.
      {u"Acme Corp 250 Main St Boise ID 83702", Country::kUSA, u"Boise ID 83702"},
      {u"Blue Bottle Coffee 66 Mint St San Francisco CA 94103", Country::kUSA,
       u"San Francisco CA 94103"},
      {u"20 N Last Chance Gulch Helena MT 59601", Country::kUSA, u"Helena MT 59601"},
      {u"5 Broadway Palmerston North 4414", Country::kNZL, u"Palmerston North 4414"},
      // A second street type opens the locality only when a known place
      // starts with it.
      {u"180 Water Street St. John's NL A1C 1A9", Country::kCAN, u"St. John's NL A1C 1A9"},
      {u"12 Court St Boston MA 02108", Country::kUSA, u"Boston MA 02108"},
      // No last line, or no street type and no known place to end the
      // delivery part.
      {u"350 Fifth Avenue", Country::kUSA, u""},
      {u"400 Broadway Xyzzy ND 58501", Country::kUSA, u""},
      {u"400 Broadway Bismarck", Country::kUSA, u""},
      {u"12 Main St 4 NY 10118", Country::kUSA, u""},
      {u"Hauptstraße 5 69117", Country::kDEU, u""},
      {u"Hauptstraße 5 69117 Heidelberg", Country::kBEL, u""},
      {u"310 Riccarton Road", Country::kNZL, u""},
      {u"100 High Street EH1 1SR", Country::kGBR, u""},
      // A directional alone is no locality.
      {u"100 King St W M5V 2T6", Country::kCAN, u""},
      {u"FOO 10115 BAR BERLIN BAZ DEUTSCHLAND", Country::kDEU, u""},
      // A country's name alone is no last line, nor is another country's.
      {u"10 Downing Street United Kingdom", Country::kGBR, u""},
      {u"10 Downing Street London SW1A 2AA France", Country::kGBR, u""},
      // Korea: a road word without its name, a number inside the last line,
      // a last line without an area or code.
      {u"RO 152 Gangnam-gu Seoul 06236", Country::kKOR, u""},
      {u"152 Teheran-ro Gangnam-gu 12 Seoul 06236", Country::kKOR, u""},
      {u"152 Teheran-ro Gangnam-gu", Country::kKOR, u""},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t cut = 0;
    const bool found = FindOneLineAddressCut(region_.get(), Make(line, region_.get()), c.country, cut);
    const std::u16string last(c.last);
    EXPECT_EQ(found, !last.empty());
    if (found && !last.empty()) {
      EXPECT_EQ(line.substr(cut), last);
    }
  }
}

TEST_F(OneLineAddressesTest, LoneStreetLine) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    bool street;
  } cases[] = {
      {u"310 Riccarton Road", Country::kNZL, true},
      {u"516 Old Taupo Road", Country::kNZL, true},
      {u"88 Queen St", Country::kAUS, true},
      {u"Rua Augusta 100", Country::kPRT, true},
      {u"Avenida Paulista 1000", Country::kBRA, true},
      {u"Calçada Rafael Valente 737", Country::kPRT, true},
      {u"azinhaga dinis campos 26", Country::kPRT, true},
      {u"Ladeira Romeu Reis 2160", Country::kPRT, true},
      {u"praça roberto paiva 1491", Country::kPRT, true},
      {u"Quinta do Conde 2", Country::kPRT, false},
      // Czech streets without a type word; places with a district number
      // stay places.
      {u"Karlova 5", Country::kCZE, true},
      {u"Na Příkopě 12", Country::kCZE, true},
      {u"Václavské náměstí 1", Country::kCZE, true},
      {u"Palackého 1024/5", Country::kCZE, true},
      {u"Praha 5", Country::kCZE, false},
      {u"Kutná Hora 2", Country::kCZE, false},
      {u"Karlova", Country::kCZE, false},
      {u"Karlova 5 12", Country::kCZE, false},
      {u"Karlova 5", Country::kHUN, false},
      // Streets told by their type or ending, numbers that look like postal
      // codes among them; a locality and its code are no street.
      {u"Weiherstr. 1276", Country::kDEU, true},
      {u"Am Markt 1", Country::kDEU, true},
      {u"Feldgasse 2166", Country::kAUT, true},
      {u"Uraniastrasse 64", Country::kCHE, true},
      {u"Skolegade 1339", Country::kDNK, true},
      {u"Matsgata 1164", Country::kNOR, true},
      {u"Jacobadijk 2436", Country::kNLD, true},
      {u"Mikaelas Väg 2051", Country::kSWE, true},
      {u"Räsänenkatu 2867", Country::kFIN, true},
      {u"ul. Floriańska 14", Country::kPOL, true},
      {u"Piazza Nicla 2542", Country::kITA, true},
      {u"Avenida Adriana, 1457", Country::kESP, true},
      {u"Intrarea Siret 64", Country::kROU, true},
      {u"Mikovíniho 2083", Country::kSVK, true},
      {u"Súťažná 896", Country::kSVK, true},
      {u"Betliarska 2809", Country::kSVK, true},
      {u"Hurbanovho 12", Country::kSVK, true},
      {u"Bratislava 4", Country::kSVK, false},
      {u"2842 Impasse de Caumartin", Country::kFRA, true},
      {u"Berlin 10115", Country::kDEU, false},
      {u"8001 Zürich", Country::kCHE, false},
      {u"Oslo 1", Country::kNOR, false},
      {u"Via 12", Country::kITA, false},
      {u"75001 Paris", Country::kFRA, false},
      // A last line, a street without number, two numbers, another country.
      {u"3015 Rotorua", Country::kNZL, false},
      {u"Riccarton Road", Country::kNZL, false},
      {u"12 310 Riccarton Road", Country::kNZL, false},
      {u"1100-053 Lisboa", Country::kPRT, false},
      {u"310 Riccarton Road", Country::kUSA, false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsLoneStreetLine(Make(line, region_.get()), c.country), c.street);
  }
}

// A last comma piece that opens with the postal code of a country that
// writes it before the locality ("Hohe Straße 10, 50667 Köln"); digits after
// the locality or a postal code alone make no last line.
TEST_F(OneLineAddressesTest, PostalCodeFirstPieceEndsTheLine) {
  const struct {
    const char16_t* piece;
    std::int32_t country;
    bool last;
  } cases[] = {
      {u"50667 K\u00F6ln", Country::kDEU, true},
      {u"10719 Berlin", Country::kDEU, true},
      {u"92160 ANTONY", Country::kFRA, true},
      {u"1012 AB Amsterdam", Country::kNLD, true},
      {u"1012AB Amsterdam", Country::kNLD, true},
      {u"Hohe Stra\u00DFe 10", Country::kDEU, false},
      {u"50667", Country::kDEU, false},
      {u"50667 K\u00F6ln 5", Country::kDEU, false},
      {u"5066 K\u00F6ln", Country::kDEU, false},
      {u"50667 K\u00F6ln", Country::kBRA, false},
  };
  for (const auto& c : cases) {
    const std::u16string piece(c.piece);
    SCOPED_TRACE(std::string(piece.begin(), piece.end()));
    EXPECT_EQ(EndsInLastLineOf(region_.get(), Make(piece, region_.get()), c.country), c.last);
  }
}

// The last comma piece of a Hong Kong or Macau line that makes the line's
// pieces its lines: an area as a whole, never a street, a district of
// Kowloon or the area of the other territory.
TEST_F(OneLineAddressesTest, HongKongAndMacauAreaEndsTheLine) {
  const struct {
    const char16_t* piece;
    std::int32_t country;
    bool last;
  } cases[] = {
      {u"Kowloon", Country::kHKG, true},
      {u" New Territories", Country::kHKG, true},
      {u"Hong Kong Island", Country::kHKG, true},
      {u"Hong Kong", Country::kHKG, true},
      {u"Macau", Country::kMAC, true},
      {u"TAIPA", Country::kMAC, true},
      {u"Coloane", Country::kMAC, true},
      {u"Mong Kok", Country::kHKG, false},
      {u"100 Nathan Road", Country::kHKG, false},
      {u"Kowloon 999077", Country::kHKG, false},
      {u"Taipa", Country::kHKG, false},
      {u"Kowloon", Country::kMAC, false},
      {u"Avenida de Almeida Ribeiro", Country::kMAC, false},
      {u"Macau 12", Country::kMAC, false},
  };
  for (const auto& c : cases) {
    const std::u16string piece(c.piece);
    SCOPED_TRACE(std::string(piece.begin(), piece.end()));
    EXPECT_EQ(EndsInLastLineOf(region_.get(), Make(piece, region_.get()), c.country), c.last);
  }
}

// The last comma piece of a Korean line in Latin letters that makes the
// pieces its lines: a first-level area with or without its five-digit code,
// or the code alone; never a district, a road or a code of another length.
TEST_F(OneLineAddressesTest, KoreanAreaOrCodeEndsTheLine) {
  const struct {
    const char16_t* piece;
    bool last;
  } cases[] = {
      {u"Seoul 06236", true},
      {u"Busan", true},
      {u" Gyeonggi 16490", true},
      {u"06236", true},
      {u"Korea", true},
      {u" Republic of Korea ", true},
      {u"North Korea", false},
      {u"\uC11C\uC6B8\uD2B9\uBCC4\uC2DC 06236", false},  // Hangul: the CJK block's
      {u"Gangnam-gu", false},
      {u"152 Teheran-ro", false},
      {u"Seoul 0623", false},
      {u"Seoul 135-080", false},
      {u"Gangnam-gu 06236", false},
      {u"Seoul-si 06236", true},
      {u"Suwon-si 16490", false},
  };
  for (const auto& c : cases) {
    const std::u16string piece(c.piece);
    SCOPED_TRACE(std::string(piece.begin(), piece.end()));
    EXPECT_EQ(EndsInLastLineOf(region_.get(), Make(piece, region_.get()), Country::kKOR), c.last);
  }
}

// The last comma piece of a line of a country whose last line ends in its
// postal code: that last line, or the country's name after it.
TEST_F(OneLineAddressesTest, LastLineOrCountryNameEndsTheLine) {
  const struct {
    const char16_t* piece;
    std::int32_t country;
    bool last;
  } cases[] = {
      {u"London SW1A 2AA", Country::kGBR, true},
      {u"United Kingdom", Country::kGBR, true},
      {u" GB ", Country::kGBR, true},
      {u"Great Britain", Country::kGBR, true},
      {u"USA", Country::kUSA, true},
      {u" US", Country::kUSA, true},
      {u"Canada", Country::kCAN, true},
      {u"UK", Country::kUSA, false},
      {u"UX", Country::kUSA, false},
      {u"France", Country::kGBR, false},
      {u"United Kingdom", Country::kUSA, false},
      {u"Downing Street", Country::kGBR, false},
      // Where the postal code leads the last line: that code and locality
      // words, or the country's name.
      {u"50667 Köln", Country::kDEU, true},
      {u"1200-203 Lisboa", Country::kPRT, true},
      {u"702 00 Ostrava", Country::kCZE, true},
      {u"Deutschland", Country::kDEU, true},
      {u"Hohe Straße 10", Country::kDEU, false},
      {u"50667", Country::kDEU, false},
      {u"50667 Köln 2", Country::kDEU, false},
      {u"1200 Lisboa", Country::kPRT, false},
  };
  for (const auto& c : cases) {
    const std::u16string piece(c.piece);
    SCOPED_TRACE(std::string(piece.begin(), piece.end()));
    EXPECT_EQ(EndsInLastLineOf(region_.get(), Make(piece, region_.get()), c.country), c.last);
  }
}

// A locality alone above its province and postal code is one last line; a
// street, a post box, a number or a line with more than the codes is not.
TEST_F(OneLineAddressesTest, LocalityAboveItsCodes) {
  const struct {
    const char16_t* first;
    const char16_t* second;
    std::int32_t country;
    bool joined;
  } cases[] = {
      {u"TOMBSTONE", u"AZ 85638", Country::kUSA, true},
      {u"Burlington", u"Vermont 05401-1234", Country::kUSA, true},
      {u"Salt Lake City", u"UT", Country::kUSA, true},
      {u"MOOROOLBARK", u"VIC 3138", Country::kAUS, true},
      {u"Smallville", u"ON M5V 2T6", Country::kCAN, true},
      {u"Riccarton", u"8011", Country::kNZL, true},
      // Wellington and Auckland are regions as well: the line above is a
      // place's, unless its last word is a street type misspelt (a letter
      // missing, two letters swapped); a letter written for another, or one
      // more, is a place's word all the same (BAY, VALLEY).
      {u"Te Aro", u"Wellington", Country::kNZL, true},
      {u"Mission Bay", u"Auckland", Country::kNZL, true},
      {u"Happy Valley", u"Wellington", Country::kNZL, true},
      {u"Cuba Stret", u"Wellington", Country::kNZL, false},
      {u"Karori Raod", u"Wellington", Country::kNZL, false},
      {u"Lambton Quy", u"Wellington", Country::kNZL, false},
      {u"Queen Avnue", u"Auckland", Country::kNZL, false},
      {u"Stret", u"Wellington", Country::kNZL, true},
      {u"Customs Stret East", u"Auckland", Country::kNZL, false},
      {u"Victoria Stret West", u"Auckland", Country::kNZL, false},
      {u"Stret East", u"Auckland", Country::kNZL, true},
      {u"412 ALLEN ST", u"AZ 85638", Country::kUSA, false},
      {u"MAIN ST", u"AZ 85638", Country::kUSA, false},
      {u"PO BOX", u"AZ 85638", Country::kUSA, false},
      {u"GENERAL DELIVERY", u"AZ 85638", Country::kUSA, false},
      {u"SUITE", u"AZ 85638", Country::kUSA, false},
      {u"TOMBSTONE", u"TOMBSTONE AZ 85638", Country::kUSA, false},
      {u"TOMBSTONE", u"85638 AZ 12", Country::kUSA, false},
      {u"A B C D E", u"AZ 85638", Country::kUSA, false},
      {u"Smallville", u"SW1A 2AA", Country::kGBR, false},
      {u"Köln", u"50667", Country::kDEU, false},
  };
  for (const auto& c : cases) {
    const std::u16string first(c.first), second(c.second);
    SCOPED_TRACE(std::string(first.begin(), first.end()) + " / " +
                 std::string(second.begin(), second.end()));
    EXPECT_EQ(IsLocalityAboveItsCodes(region_.get(), Make(first, region_.get()),
                                      Make(second, region_.get()), c.country),
              c.joined);
  }
}

// A street type of four letters or more with one letter missing or two
// neighbouring letters swapped is a misspelt type; the type itself, a
// letter more, a letter for another and short types are not.
TEST_F(OneLineAddressesTest, MisspeltEnglishStreetType) {
  const struct {
    const char16_t* word;
    bool misspelt;
  } cases[] = {{u"STRET", true},  {u"Stret.", true}, {u"raod", true},   {u"AVNUE", true},
               {u"QUY", true},    {u"PALCE", true},  {u"STREET", false}, {u"STREETS", false},
               {u"STREEX", false}, {u"BAY", false},  {u"VALLEY", false}, {u"R", false},
               {u"", false}};
  for (const auto& c : cases) {
    const std::u16string word(c.word);
    EXPECT_EQ(IsMisspeltEnglishStreetType(Make(word, region_.get())), c.misspelt)
        << std::string(word.begin(), word.end());
  }
}

// The comma pieces of a line that a comma puts in the wrong place: a
// locality before its codes, a unit before the locality, a name before the
// street.
TEST_F(OneLineAddressesTest, PiecesOfAMisplacedComma) {
  const auto make = [&](const char16_t* t) { return Make(std::u16string(t), region_.get()); };
  std::uint32_t cut = 0;
  EXPECT_TRUE(FindLocalityInDeliveryPiece(region_.get(), make(u"45 Oak St Burlington"),
                                          make(u"VT 05401"), Country::kUSA, cut));
  EXPECT_EQ(cut, 10u);
  EXPECT_TRUE(FindLocalityInDeliveryPiece(region_.get(), make(u"200 Main St Boise"),
                                          make(u"Idaho 83702"), Country::kUSA, cut));
  EXPECT_EQ(cut, 12u);
  // The locality is in its piece already, or the piece has no delivery part.
  EXPECT_FALSE(FindLocalityInDeliveryPiece(region_.get(), make(u"45 Oak St"),
                                           make(u"Burlington VT 05401"), Country::kUSA, cut));
  EXPECT_FALSE(FindLocalityInDeliveryPiece(region_.get(), make(u"Burlington"), make(u"VT 05401"),
                                           Country::kUSA, cut));
  EXPECT_FALSE(FindLocalityInDeliveryPiece(region_.get(), make(u"Hohe Straße 10 Köln"),
                                           make(u"50667"), Country::kDEU, cut));

  EXPECT_TRUE(FindUnitAtEnd(make(u"Boise ID 83702 3rd Floor"), Country::kUSA, cut));
  EXPECT_EQ(cut, 15u);
  EXPECT_TRUE(FindUnitAtEnd(make(u"Suite 300"), Country::kUSA, cut));
  EXPECT_EQ(cut, 0u);
  EXPECT_TRUE(FindUnitAtEnd(make(u"Boise ID 83702 #12"), Country::kUSA, cut));
  EXPECT_EQ(cut, 15u);
  EXPECT_FALSE(FindUnitAtEnd(make(u"Boise ID 83702"), Country::kUSA, cut));
  EXPECT_FALSE(FindUnitAtEnd(make(u"Hauptstraße 5 Etage 3"), Country::kDEU, cut));
  EXPECT_TRUE(FindUnitBeforeLastLine(region_.get(), make(u"Suite 300 Boise ID 83702"),
                                     Country::kUSA, cut));
  EXPECT_EQ(cut, 10u);
  EXPECT_TRUE(FindUnitBeforeLastLine(region_.get(), make(u"#12 Boise ID"), Country::kUSA, cut));
  EXPECT_EQ(cut, 4u);
  EXPECT_FALSE(FindUnitBeforeLastLine(region_.get(), make(u"Suite 300 ID 83702"), Country::kUSA,
                                      cut));
  EXPECT_FALSE(FindUnitBeforeLastLine(region_.get(), make(u"Boise ID 83702"), Country::kUSA, cut));

  EXPECT_TRUE(FindNameBeforeStreet(make(u"Acme Corp 250 Main St"), Country::kUSA, cut));
  EXPECT_EQ(cut, 10u);
  EXPECT_TRUE(FindNameBeforeStreet(make(u"Smith & Sons Ltd 10 High Street"), Country::kGBR, cut));
  // Without a legal form the words may be the street's own ("Old Mill 5").
  EXPECT_FALSE(FindNameBeforeStreet(make(u"Acme 250 Main St"), Country::kUSA, cut));
  EXPECT_FALSE(FindNameBeforeStreet(make(u"Acme Corp 250"), Country::kUSA, cut));
  EXPECT_FALSE(FindNameBeforeStreet(make(u"Acme GmbH 5 Hauptstraße"), Country::kDEU, cut));
  // A British house's or venue's name of several words before the number
  // of a street line; not a unit, not a name of one word, not without the
  // street's type.
  EXPECT_TRUE(FindNameBeforeStreet(make(u"The Red Lion 10 High Street"), Country::kGBR, cut));
  EXPECT_EQ(cut, 13u);
  EXPECT_TRUE(FindNameBeforeStreet(make(u"Rose Cottage 10 Church Lane"), Country::kGBR, cut));
  EXPECT_FALSE(FindNameBeforeStreet(make(u"Flat A 10 High Street"), Country::kGBR, cut));
  EXPECT_FALSE(FindNameBeforeStreet(make(u"Rose 10 Church Lane"), Country::kGBR, cut));
  EXPECT_FALSE(FindNameBeforeStreet(make(u"The Red Lion 10 Highgate"), Country::kGBR, cut));
  EXPECT_FALSE(FindNameBeforeStreet(make(u"The Red Lion 10 High Street"), Country::kUSA, cut));
  // Where the postal code leads the last line: the street's name, then its
  // number (in France the number first).
  EXPECT_TRUE(FindNameBeforeStreet(make(u"Acme GmbH Hauptstraße 5"), Country::kDEU, cut));
  EXPECT_EQ(cut, 10u);
  EXPECT_TRUE(FindNameBeforeStreet(make(u"Baron SARL 1 Passage de Vaugirard"), Country::kFRA, cut));
  EXPECT_EQ(cut, 11u);
  EXPECT_FALSE(FindNameBeforeStreet(make(u"Acme Hauptstraße 5"), Country::kDEU, cut));
  EXPECT_FALSE(FindNameBeforeStreet(make(u"Acme GmbH 5"), Country::kDEU, cut));
}

// Where the street line starts after a name without a legal form; an
// empty `street` means the piece is not cut.
TEST_F(OneLineAddressesTest, OrganisationBeforeStreet) {
  const struct {
    const char16_t* piece;
    std::int32_t country;
    const char16_t* street;
  } cases[] = {
      {u"Blue Bottle Coffee 66 Mint St", Country::kUSA, u"66 Mint St"},
      {u"Maple Leaf Books 100 Queen St W", Country::kCAN, u"100 Queen St W"},
      {u"Turner Coffee 1910 W Walnut Street", Country::kUSA, u"1910 W Walnut Street"},
      {u"Kelburn Books 112 Cuba Street", Country::kNZL, u"112 Cuba Street"},
      {u"Smith and Jones 10 High Street", Country::kGBR, u"10 High Street"},
      {u"Keller Bakery 10 Mill Lane", Country::kGBR, u"10 Mill Lane"},
      {u"Ullrich Florist 29 The Glebe", Country::kGBR, u"29 The Glebe"},
      {u"Boulangerie Dupont 8 rue des Lilas", Country::kFRA, u"8 rue des Lilas"},
      {u"Pharmacie Garcia 39 allée du Bac", Country::kFRA, u"39 allée du Bac"},
      {u"Praxis Dr. Müller Hauptstraße 5", Country::kDEU, u"Hauptstraße 5"},
      {u"Bäckerei Huber Mariahilfer Straße 77", Country::kAUT, u"Mariahilfer Straße 77"},
      {u"Apotheke Keller Am Markt 1", Country::kDEU, u"Am Markt 1"},
      {u"Apotheke Keller Bahnhofstrasse 21", Country::kCHE, u"Bahnhofstrasse 21"},
      {u"Rath-Breu Benzstr. 90", Country::kDEU, u"Benzstr. 90"},
      // A given name before a surname joined to the street word is the
      // street's; after a title it is the person's.
      {u"Kanzlei Aigner Thomas Koschat-Gasse 2113", Country::kAUT, u"Thomas Koschat-Gasse 2113"},
      {u"Praxis Dr. Müller Mozart-Straße 5", Country::kDEU, u"Mozart-Straße 5"},
      {u"Friseur Moedl Hans-Arp-Str. 7", Country::kDEU, u"Hans-Arp-Str. 7"},
      // A British house's name stays the building's; one word may be the
      // street's own; a unit, a post box, a number or no street type make
      // no name.
      {u"Rose Cottage 10 Church Lane", Country::kGBR, u""},
      {u"Acme 250 Main St", Country::kUSA, u""},
      {u"Suite 300 200 Main St", Country::kUSA, u""},
      {u"PO Box 12 Main St", Country::kUSA, u""},
      {u"Blue Bottle 66 Mint", Country::kUSA, u""},
      {u"Blue Bottle 66 Mint St 12", Country::kUSA, u""},
      {u"Route 66 Diner 5 Main St", Country::kUSA, u""},
      // A German street's adjective is the street's, and a name of one word
      // may be a part of the street's.
      {u"Alte Landstraße 5", Country::kDEU, u""},
      {u"Neue Weg 5", Country::kDEU, u""},
      {u"Müller Hauptstraße 5", Country::kDEU, u""},
      {u"Hauptstraße 5", Country::kDEU, u""},
      {u"8 rue des Lilas", Country::kFRA, u""},
      {u"Dupont 8 rue des Lilas", Country::kFRA, u""},
      {u"Boulangerie Dupont 8 Lilas", Country::kFRA, u""},
      {u"Boulangerie Dupont 8 rue des Lilas", Country::kITA, u""},
  };
  for (const auto& c : cases) {
    const std::u16string piece(c.piece);
    SCOPED_TRACE(std::string(piece.begin(), piece.end()));
    std::uint32_t cut = 0;
    const bool found = FindOrganisationBeforeStreet(Make(piece, region_.get()), c.country, cut);
    const std::u16string street(c.street);
    EXPECT_EQ(found, !street.empty());
    if (found && !street.empty()) {
      EXPECT_EQ(piece.substr(cut), street);
    }
  }
}

// Where the street's name starts after a house number written as a word;
// an empty `street` means the line holds none.
TEST_F(OneLineAddressesTest, NumberWordBeforeStreet) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    const char16_t* street;
  } cases[] = {
      {u"Two George St", Country::kAUS, u"George St"},
      {u"One Canada Square", Country::kGBR, u"Canada Square"},
      {u"twenty queen street", Country::kNZL, u"queen street"},
      {u"Five Elgin Street", Country::kCAN, u"Elgin Street"},
      {u"Sixteen Maximilian Drove", Country::kGBR, u"Maximilian Drove"},
      {u"Three Princes Street", Country::kNZL, u"Princes Street"},
      {u"Four West End", Country::kNZL, u"West End"},
      // The street's own words: a number of things, MILE.
      {u"Seven Sisters Road", Country::kGBR, u""},
      {u"Nine Elms Lane", Country::kGBR, u""},
      {u"Ten Mile Road", Country::kCAN, u""},
      // No street type, a number, a unit, no word for a number, the number
      // alone before the type.
      {u"Two George", Country::kAUS, u""},
      {u"Two George St 5", Country::kAUS, u""},
      {u"Two George St Unit", Country::kAUS, u""},
      {u"Thirty George St", Country::kAUS, u""},
      {u"Two St", Country::kAUS, u""},
      {u"Three Embarcadero Center", Country::kUSA, u"Embarcadero Center"},
      {u"Fourteen N Front Street", Country::kUSA, u"N Front Street"},
      {u"Five Points Rd", Country::kUSA, u""},
      {u"One Mile Rd", Country::kUSA, u""},
      // END is a street's type only in Britain and New Zealand; elsewhere
      // no number words.
      {u"Four West End", Country::kAUS, u""},
      {u"Drei Hauptstraße", Country::kDEU, u""},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t start = 0;
    const bool found = FindNumberWordBeforeStreet(Make(line, region_.get()), c.country, start);
    const std::u16string street(c.street);
    EXPECT_EQ(found, !street.empty());
    if (found && !street.empty()) {
      EXPECT_EQ(line.substr(start), street);
    }
  }
}

TEST_F(OneLineAddressesTest, BareUnitAfterStreet) {
  const auto unitOf = [this](const char16_t* line, std::int32_t country) {
    std::uint32_t start = 0;
    const std::u16string text(line);
    return FindBareUnitAfterStreet(Make(text, region_.get()), country, start)
               ? text.substr(start)
               : std::u16string();
  };
  EXPECT_EQ(unitOf(u"2007 Kathy Street 570", Country::kCAN), u"570");
  EXPECT_EQ(unitOf(u"100 Queen St W 1400", Country::kCAN), u"1400");
  EXPECT_EQ(unitOf(u"15 Robel Ridge 557B", Country::kCAN), u"557B");
  // No street type before it, a number in the name, no house number, no
  // name, a unit's word before it, or another country.
  EXPECT_EQ(unitOf(u"2007 Kathy 570", Country::kCAN), u"");
  EXPECT_EQ(unitOf(u"2007 Route 66 Street 570", Country::kCAN), u"");
  EXPECT_EQ(unitOf(u"Kathy Street 570", Country::kCAN), u"");
  EXPECT_EQ(unitOf(u"2007 Street 570", Country::kCAN), u"");
  EXPECT_EQ(unitOf(u"2007 Kathy Street Suite 570", Country::kCAN), u"");
  EXPECT_EQ(unitOf(u"2007 Kathy Street 570", Country::kAUS), u"");
  // A road named by its class ends in its own number.
  for (const char16_t* road :
       {u"52022 Range Road 232", u"52022 Rge Rd 232", u"4 Township Road 530", u"4 Twp Rd 530",
        u"2100 County Road 12", u"12 Regional Road 25", u"12 Concession Road 5",
        u"9000 Farm to Market Road 1960", u"100 N County Rd 12"}) {
    const std::u16string text(road);
    EXPECT_EQ(unitOf(road, Country::kCAN), u"") << std::string(text.begin(), text.end());
  }
  // TO alone is no class, nor is a name beside a class word.
  EXPECT_EQ(unitOf(u"12 To Road 5", Country::kCAN), u"5");
  EXPECT_EQ(unitOf(u"12 Green County Road 5", Country::kCAN), u"5");
}

// A house's, a building's or an estate's name before the street on a line
// without commas: the last line starts after the street, or after the name
// where no street follows it; the name comes off the delivery part, and a
// unit before an estate's name off the name.
TEST_F(OneLineAddressesTest, NameBeforeTheStreetWithoutCommas) {
  const auto make = [&](const char16_t* t) { return Make(std::u16string(t), region_.get()); };
  const auto tail = [](const std::u16string& text, std::uint32_t from) { return text.substr(from); };
  const struct {
    const char16_t* line;
    std::int32_t country;
    const char16_t* last;
  } cuts[] = {
      {u"Rose Cottage Mill Lane Ashford TN24 8AB", Country::kGBR, u"Ashford TN24 8AB"},
      {u"The Old Rectory Church Lane Little Gaddesden HP4 1NX", Country::kGBR,
       u"Little Gaddesden HP4 1NX"},
      {u"Unit 5 Riverside Industrial Estate Manchester M17 1AB", Country::kGBR,
       u"Manchester M17 1AB"},
      {u"Brighton Pavilion Esplanade Brighton VIC 3186", Country::kAUS, u"Brighton VIC 3186"},
      {u"Rialto Towers 525 Collins Street Melbourne VIC 3000", Country::kAUS,
       u"Melbourne VIC 3000"},
      {u"Harbour Chambers 12 Lambton Quay Wellington 6011", Country::kNZL, u"Wellington 6011"},
      {u"Collier Centre Customs Street East Auckland 1010", Country::kNZL, u"Auckland 1010"},
      // No building word ends the first words, the street is a type alone, a
      // unit opens the line without a name, no postal code: no cut.
      {u"Church Hall Lane Ashford TN24 8AB", Country::kGBR, u""},
      {u"Rose Cottage Lane Ashford TN24 8AB", Country::kGBR, u""},
      {u"Unit 5 Ashford TN24 8AB", Country::kGBR, u""},
      {u"Rose Cottage Mill Lane Ashford", Country::kGBR, u""},
      // A US line is cut by the US rules, before its city, state and ZIP
      // code, whatever name opens it.
      {u"Wrigley Building 410 N Michigan Ave Chicago IL 60611", Country::kUSA, u"Chicago IL 60611"},
  };
  for (const auto& c : cuts) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t cut = 0;
    const bool found = FindOneLineAddressCut(region_.get(), make(c.line), c.country, cut);
    const std::u16string last(c.last);
    EXPECT_EQ(found, !last.empty());
    if (found) {
      EXPECT_EQ(tail(line, cut), last);
    }
  }
  const struct {
    const char16_t* piece;
    std::int32_t country;
    const char16_t* street;  // empty: no name comes off
  } names[] = {
      {u"Rose Cottage Mill Lane", Country::kGBR, u"Mill Lane"},
      {u"Brighton Pavilion Esplanade", Country::kAUS, u"Esplanade"},
      {u"Rialto Towers 525 Collins Street", Country::kAUS, u"525 Collins Street"},
      {u"Harbour Chambers 12 Lambton Quay", Country::kNZL, u"12 Lambton Quay"},
      {u"Collier Centre Customs Street East", Country::kNZL, u"Customs Street East"},
      {u"Church Hall Lane", Country::kGBR, u""},
      {u"Rialto Towers 525 Collins Street", Country::kUSA, u""},
  };
  for (const auto& c : names) {
    const std::u16string piece(c.piece);
    SCOPED_TRACE(std::string(piece.begin(), piece.end()));
    std::uint32_t cut = 0;
    const std::u16string street(c.street);
    EXPECT_EQ(FindNameBeforeStreet(make(c.piece), c.country, cut), !street.empty());
    if (!street.empty()) {
      EXPECT_EQ(tail(piece, cut), street);
    }
  }
  std::uint32_t cut = 0;
  EXPECT_TRUE(FindUnitBeforeBritishName(make(u"Unit 5 Riverside Industrial Estate"),
                                        Country::kGBR, cut));
  EXPECT_EQ(cut, 7u);
  EXPECT_TRUE(FindUnitBeforeBritishName(make(u"Unit 5 Riverside Industrial Estate Mill Lane"),
                                        Country::kGBR, cut));
  EXPECT_FALSE(FindUnitBeforeBritishName(make(u"Unit 5 Riverside"), Country::kGBR, cut));
}

TEST_F(OneLineAddressesTest, LocalityAndProvinceLine) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    const char16_t* province;  // empty: not such a line
  } cases[] = {
      {u"MOOROOLBARK VIC", Country::kAUS, u"VIC"},
      {u"South Yarra Victoria", Country::kAUS, u"Victoria"},
      {u"Smallville ON", Country::kCAN, u"ON"},
      {u"VIC", Country::kAUS, u""},
      {u"12 Main St VIC", Country::kAUS, u""},
      {u"MOOROOLBARK VIC 3138", Country::kAUS, u""},
      {u"George St NSW", Country::kAUS, u""},
      // A place the lists hold whole, a street type among its words.
      {u"ST KILDA VIC", Country::kAUS, u"VIC"},
      {u"Raymond Terrace NSW", Country::kAUS, u"NSW"},
      {u"Beach Rd NSW", Country::kAUS, u""},
      // A town the lists lack, a street type written out or a unit word
      // without its value at its end; a shortened type or a number keeps
      // the line a street.
      {u"ALBION HEIGHTS TAS", Country::kAUS, u"TAS"},
      {u"Angus Place NSW", Country::kAUS, u"NSW"},
      {u"MOONAN FLAT NSW", Country::kAUS, u"NSW"},
      {u"ALBION HTS TAS", Country::kAUS, u""},
      {u"12 Angus Place NSW", Country::kAUS, u""},
      {u"FLAT 3 ANGUS PLACE NSW", Country::kAUS, u""},
      {u"ST IVES NSW", Country::kAUS, u"NSW"},
      {u"AVENUE RANGE SA", Country::kAUS, u"SA"},
      {u"Angus St NSW", Country::kAUS, u""},
      // A US city and its state code, the code a street type or not; a
      // comma, a state's name or a number leaves the line to the US parser.
      {u"TOMBSTONE AZ", Country::kUSA, u"AZ"},
      {u"HAWLEYVILLE CT", Country::kUSA, u"CT"},
      {u"TOMBSTONE, AZ", Country::kUSA, u""},
      {u"Boise Idaho", Country::kUSA, u""},
      {u"12 Elm CT", Country::kUSA, u""},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t start = 0;
    const std::u16string province(c.province);
    const bool found =
        IsLocalityProvinceLine(region_.get(), Make(line, region_.get()), c.country, start);
    EXPECT_EQ(found, !province.empty());
    if (found) {
      EXPECT_EQ(line.substr(start), province);
    }
  }
}

// An English street line: number, name, type, and a unit after it or not.
TEST_F(OneLineAddressesTest, EnglishStreetLine) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    bool street;
  } cases[] = {
      {u"50 Cuba Street", Country::kUSA, true},
      {u"40 Jordane Street Apt 314", Country::kCAN, true},
      {u"12 high st flat 2", Country::kGBR, true},
      {u"Flat 5 1 Canada Square", Country::kGBR, true},
      {u"Flat 5 Canada Square", Country::kGBR, false},
      {u"50 Cuba Street", Country::kFRA, false},
      {u"Cuba Street", Country::kUSA, false},
      {u"50 Cuba", Country::kUSA, false},
      {u"50 Main Street Havana Cuba", Country::kUSA, false},
      {u"50 Main Street Apt", Country::kUSA, false},
      {u"50 Main Street 7 Boise", Country::kUSA, false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsEnglishStreetLine(Make(line, region_.get()), c.country), c.street);
  }
}

// The two comma pieces of a French complete text whose commune no list
// knows as written ("DIJOM"): a street line alone and a commune's words.
TEST_F(OneLineAddressesTest, FrenchStreetLineAndCommune) {
  const struct {
    const char16_t* street;
    const char16_t* commune;
    std::int32_t country;
    bool lines;
  } cases[] = {
      {u"1 RUE DES ECOLES", u"DIJOM", Country::kFRA, true},
      {u"5 rue Inconnue", u"Antoni", Country::kFRA, true},
      {u"12 AVENUE FOCH", u"SAINT DENIX", Country::kFRA, true},
      // The second piece is another street, a unit or a code.
      {u"1 RUE DES ECOLES", u"RUE DU MOULIN", Country::kFRA, false},
      {u"1 RUE DES ECOLES", u"APT 4", Country::kFRA, false},
      {u"1 RUE DES ECOLES", u"21000", Country::kFRA, false},
      {u"1 RUE DES ECOLES", u"BP 12", Country::kFRA, false},
      // A street line without its house number is a street line too.
      {u"RUE DES ECOLES", u"DIJOM", Country::kFRA, true},
      {u"Rue Sainte Catherine", u"Bordaux", Country::kFRA, true},
      {u"Place du Capitole", u"Toulouze", Country::kFRA, true},
      {u"RUE SAINTE CATHERINE", u"RUE DU MOULIN", Country::kFRA, false},
      // A date in the street's name, with or without its house number and
      // year; other digits in the name are no French street line.
      {u"Rue du 11 Novembre", u"Dijom", Country::kFRA, true},
      {u"PLACE DU 1ER MAI", u"DIJOM", Country::kFRA, true},
      {u"5 AVENUE DU 8 MAI 1945", u"LYONN", Country::kFRA, true},
      {u"RUE DU 32 NOVEMBRE", u"DIJOM", Country::kFRA, false},
      {u"RUE DU 11 BIS", u"DIJOM", Country::kFRA, false},
      {u"RUE DE LA PAIX 75002", u"PARIS", Country::kFRA, false},
      {u"RUE DU MAI 1945", u"DIJOM", Country::kFRA, false},
      // The first piece is no street line: no street type first, or the type
      // alone.
      {u"RESIDENCE LES PINS", u"DIJOM", Country::kFRA, false},
      {u"SAINTE CATHERINE RUE", u"DIJOM", Country::kFRA, false},
      {u"RUE", u"DIJOM", Country::kFRA, false},
      {u"1 RUE DES ECOLES", u"DIJOM", Country::kESP, false},
  };
  for (const auto& c : cases) {
    const std::u16string street(c.street), commune(c.commune);
    SCOPED_TRACE(std::string(street.begin(), street.end()) + " | " +
                 std::string(commune.begin(), commune.end()));
    EXPECT_EQ(IsFrenchStreetAndCommune(Make(street, region_.get()), Make(commune, region_.get()),
                                       c.country),
              c.lines);
  }
}

TEST_F(OneLineAddressesTest, YearOfADateEndingAFrenchStreet) {
  const struct {
    const char16_t* text;
    bool year;
  } cases[] = {
      {u"RUE DU 11 NOVEMBRE 1918", true},
      {u"avenue du 8 mai 1945", true},
      {u"PLACE DU 1ER MAI 1945", true},
      {u"DU 14 JUILLET 1789", true},
      // No day before the month, a day past 31, a year not of four digits,
      // no month, or the date not at the end.
      {u"RUE DU MAI 1945", false},
      {u"RUE DU 32 MAI 1945", false},
      {u"RUE DU 11 NOVEMBRE 18", false},
      {u"RUE VICTOR HUGO 1918", false},
      {u"RUE DU 11 NOVEMBRE", false},
      {u"RUE DU 11 NOVEMBRE 1918 12", false},
      {u"", false},
  };
  for (const auto& c : cases) {
    const std::u16string text(c.text);
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    EXPECT_EQ(EndsInFrenchDateYear(Make(text, region_.get())), c.year);
  }
}

TEST_F(OneLineAddressesTest, NewZealandStreetLineAndTown) {
  const struct {
    const char16_t* street;
    const char16_t* town;
    std::int32_t country;
    bool lines;
  } cases[] = {
      {u"5 Unknown Street", u"Gore", Country::kNZL, true},
      {u"5 Unknown Street", u"Napier", Country::kNZL, true},
      {u"12 Elm Road", u"Palmerston North", Country::kNZL, true},
      // The second piece is another street, a unit, a postcode or a box.
      {u"5 Unknown Street", u"Cuba Street", Country::kNZL, false},
      {u"5 Unknown Street", u"Flat 2", Country::kNZL, false},
      {u"5 Unknown Street", u"Gore 9710", Country::kNZL, false},
      {u"5 Unknown Street", u"PO Box 12", Country::kNZL, false},
      // The first piece is no street line, or the country is another.
      {u"Unknown Street", u"Gore", Country::kNZL, false},
      {u"PO Box 1234", u"Wellington", Country::kNZL, false},
      {u"5 Unknown Street", u"Gore", Country::kAUS, false},
  };
  for (const auto& c : cases) {
    const std::u16string street(c.street), town(c.town);
    SCOPED_TRACE(std::string(street.begin(), street.end()) + " | " +
                 std::string(town.begin(), town.end()));
    EXPECT_EQ(IsNewZealandStreetAndTown(Make(street, region_.get()), Make(town, region_.get()),
                                        c.country),
              c.lines);
  }
}

// A street's name alone: words without a number ending in a street type.
TEST_F(OneLineAddressesTest, EnglishStreetNameLine) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    bool street;
  } cases[] = {
      {u"Cuba Street", Country::kNZL, true},
      {u"cuba quay", Country::kNZL, true},
      {u"Jamaica Rd", Country::kAUS, true},
      {u"Cuba Street", Country::kFRA, false},
      {u"Street", Country::kNZL, false},
      {u"50 Cuba Street", Country::kNZL, false},
      {u"Havana Cuba", Country::kNZL, false},
      {u"Cuba Street Wellington", Country::kNZL, false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsEnglishStreetNameLine(Make(line, region_.get()), c.country), c.street);
  }
}

// A lone word is a town's name unless a street word marks it.
TEST_F(OneLineAddressesTest, LoneLocalityWord) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    bool locality;
  } cases[] = {
      {u"Kendall", Country::kGBR, true},
      {u" Ambelside ", Country::kGBR, true},
      {u"Stratford-upon-Avon", Country::kGBR, true},
      {u"Hannovr", Country::kDEU, true},
      {u"Göttngen", Country::kDEU, true},
      {u"Aiguilles", Country::kFRA, true},
      {u"Prévessin-Moëns", Country::kFRA, true},
      {u"Cloverlea", Country::kNZL, true},
      {u"Mooroolbark", Country::kAUS, true},
      {u"Hawleyville", Country::kUSA, true},
      {u"Smallville", Country::kCAN, true},
      // Street names of one word, street types, numbers, provinces, the
      // country's own name, two words, other countries.
      {u"Kingsway", Country::kGBR, false},
      {u"Street", Country::kGBR, false},
      {u"Hauptstraße", Country::kDEU, false},
      {u"Hauptstrasse", Country::kDEU, false},
      {u"Lindenallee", Country::kDEU, false},
      {u"Kendall5", Country::kGBR, false},
      {u"Bayern", Country::kDEU, false},
      {u"Deutschland", Country::kDEU, false},
      {u"Kendall Cumbria", Country::kGBR, false},
      {u"Rue", Country::kFRA, false},
      {u"Chemin", Country::kCAN, false},
      {u"Broadway", Country::kUSA, false},
      {u"Esplanade", Country::kNZL, false},
      {u"Ontario", Country::kCAN, false},
      {u"Smallville", Country::kITA, false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsLoneLocalityWord(region_.get(), Make(line, region_.get()), c.country),
              c.locality);
  }
}

// Places of several words alone: a suburb or town of the country's place
// lists is a locality line, a street type among its words or not; a street
// name, a place the lists do not hold, the country's name and another
// country's place are not.
TEST_F(OneLineAddressesTest, LonePlaceLine) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    bool place;
  } cases[] = {
      {u"Owhiro Bay", Country::kNZL, true},
      {u"THREE KINGS", Country::kNZL, true},
      {u" Palmerston North ", Country::kNZL, true},
      {u"Lambton Quay", Country::kNZL, false},
      {u"The Terrace", Country::kNZL, false},
      {u"Queen Street", Country::kNZL, false},
      {u"Cuba Mall", Country::kNZL, false},
      {u"Owhiro Bay 3846", Country::kNZL, false},
      {u"Kings Owhiro", Country::kNZL, false},
      {u"New Zealand", Country::kNZL, false},
      {u"Owhiro", Country::kNZL, false},
      {u"Surry Hills", Country::kAUS, true},
      {u"BONDI BEACH", Country::kAUS, true},
      {u"Box Hill", Country::kAUS, true},
      {u"Beach Road", Country::kAUS, false},
      {u"Kings Cross", Country::kAUS, false},
      {u"Owhiro Bay", Country::kAUS, false},
      {u"Beverly Hills", Country::kUSA, true},
      {u"Hasbrouck Heights", Country::kUSA, true},
      {u"St Kilda", Country::kAUS, true},
      {u"Main Street", Country::kUSA, false},
      {u"New Kingsway", Country::kGBR, false},
      {u"Surry Hills", Country::kDEU, false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsLonePlaceLine(region_.get(), Make(line, region_.get()), c.country), c.place);
  }
}

// A US street's name that opens with its shortened compass word is no
// place: not where the built-in lists know the line, as written or with the
// compass word written out, nor for a state or a last word naming one, a
// street type or unit word, a digit, or a compass word that does not open
// the line.
TEST_F(OneLineAddressesTest, UsCompassStreetNameLine) {
  const struct {
    const char16_t* line;
    bool street;
  } cases[] = {
      {u"SW BROADWAY", true},
      {u"n Broadway", true},
      {u"NE MARTIN LUTHER KING", true},
      {u"W HOLLYWOOD", false},      // WEST HOLLYWOOD
      {u"N LAS VEGAS", false},      // NORTH LAS VEGAS
      {u"W VIRGINIA", false},       // a state
      {u"W HOLLYWOOD CA", false},   // a city and its state
      {u"N PORTLAND OR", false},
      {u"N MAIN ST", false},        // its type makes it a street line already
      {u"N APT", false},
      {u"N 5TH", false},
      {u"BROADWAY N", false},
      {u"SW", false},
      {u"N S BROADWAY", false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsUsCompassStreetNameLine(region_.get(), Make(line, region_.get())), c.street);
  }
}

TEST_F(OneLineAddressesTest, BrazilianLocalityAndStateLine) {
  const struct {
    const char16_t* line;
    const char16_t* state;  // empty: not such a line
  } cases[] = {
      {u"Braga do Sul - MT", u"MT"},
      {u"maria luiza do descoberto - rn", u"rn"},
      {u"Salvador \u2013 BA", u"BA"},
      {u"Braga do Sul MT", u""},         // no dash: left to the parsers
      {u"Rua Augusta - SP", u""},        // a street's line
      {u"Rua Franco 259 - MT", u""},     // a number
      {u"Braga do Sul - XX", u""},       // no state code
      {u"Centro, Braga - MT", u""},      // a comma: more than the locality
      {u"- MT", u""},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t dash = 0, state = 0;
    const std::u16string expected(c.state);
    const bool found = IsBrazilianLocalityStateLine(Make(line, region_.get()), dash, state);
    EXPECT_EQ(found, !expected.empty());
    if (found) {
      EXPECT_EQ(line.substr(state), expected);
      EXPECT_EQ(line[dash] == u'-' || line[dash] == u'\u2013', true);
    }
  }
}

TEST_F(OneLineAddressesTest, BrazilianDistrictLine) {
  const struct {
    const char16_t* line;
    bool district;
  } cases[] = {
      {u"Bela Vista", true},
      {u"Centro Hist\u00F3rico", true},
      {u"COPACABANA", true},
      {u"Bloco B", false},           // the complement of the address
      {u"Apto. 101", false},
      {u"Loja", false},
      {u"Rua Augusta", false},       // a street's line
      {u"Av. Paulista", false},
      {u"Jardim 2", false},          // a number
      {u"S/N", false},
      {u"Centro, Salvador", false},  // a separator: more than the district
      {u"Salvador - BA", false},     // the city's line
      {u"Vila Nova da Barra do Sul Alto", false},  // six words
      {u"", false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsBrazilianDistrictLine(Make(line, region_.get())), c.district);
  }
}

TEST_F(OneLineAddressesTest, BrazilianComplementAfterTheHouseNumber) {
  const struct {
    const char16_t* line;
    const char16_t* complement;  // empty: no cut
  } cases[] = {
      {u"Avenida Paulista 1000 Bloco B Apto 101", u"Bloco B Apto 101"},
      {u"Rua Augusta 500 apto 12", u"apto 12"},
      {u"Rua do Ouvidor 50 Casa 2", u"Casa 2"},
      {u"Rua Augusta 500 Ap. 12", u"Ap. 12"},
      {u"Rua Augusta 500 Bloco", u""},          // nothing after the complement word
      {u"Rua Augusta Bloco B", u""},            // no house number before it
      {u"500 Bloco B", u""},                    // no name before the number
      {u"Quadra 5 Lote 10", u""},               // a planned city's block and lot
      {u"Rua Augusta 500", u""},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t cut = 0;
    const std::u16string expected(c.complement);
    const bool found = FindBrazilianComplementCut(Make(line, region_.get()), cut);
    EXPECT_EQ(found, !expected.empty());
    if (found) {
      EXPECT_EQ(line.substr(cut), expected);
    }
  }
}

// A house number on the piece after its street's joins that street, in
// Brazil also after its sign; a street piece that already holds a number
// keeps the next piece apart, except the day of a date the street is named
// after.
TEST_F(OneLineAddressesTest, NumberPieceAfterABrazilianStreet) {
  const struct {
    const char16_t* street;
    const char16_t* number;
    bool joins;
  } cases[] = {
      {u"Avenida Paulista", u"1000", true},
      {u"Rua 25 de Março", u"100", true},
      {u"RUA 25 DE MARCO", u"100A", true},
      {u"Rua 7 de Setembro", u"100", true},
      {u"Avenida 15 de Novembro", u"700", true},
      {u"Rua Augusta 500", u"12", false},          // the street's number is written
      {u"Rua 32 de Março", u"100", false},         // no day of a month
      {u"Rua 25 de Outubro 10", u"100", false},    // the date and a number after it
      {u"Rua 25 de Flores", u"100", false},        // no month after DE
      {u"Rua 25 de Março", u"Apto 12", false},     // no house number
      // The number after its sign.
      {u"Avenida Paulista", u"nº 1000", true},
      {u"Avenida Paulista", u"n. 1000", true},
      {u"Rua Chile", u"N°10", true},
      {u"Rua 25 de Março", u"nº 100", true},
      {u"Avenida Paulista", u"nº", false},
      {u"Avenida Paulista", u"nº casa", false},
      {u"Avenida Paulista", u"nº 1000 fundos", false},
  };
  for (const auto& c : cases) {
    const std::u16string street(c.street);
    SCOPED_TRACE(std::string(street.begin(), street.end()));
    EXPECT_EQ(IsNumberPieceOfStreet(Make(street, region_.get()), Make(c.number, region_.get()),
                                    Country::kBRA),
              c.joins);
  }
  // The date's day is no word of a name elsewhere, nor the sign before the
  // number.
  EXPECT_FALSE(IsNumberPieceOfStreet(Make(u"Calle 2 de Mayo", region_.get()),
                                     Make(u"5", region_.get()), Country::kESP));
  EXPECT_FALSE(IsNumberPieceOfStreet(Make(u"Calle Mayor", region_.get()),
                                     Make(u"nº 5", region_.get()), Country::kESP));
}

// A Brazilian street's name alone, without its number: a street type that
// opens the name before it, no digit; a town's name or a street line with
// its number is none.
TEST_F(OneLineAddressesTest, BrazilianStreetNameAlone) {
  const struct {
    const char16_t* line;
    bool street;
  } cases[] = {
      {u"Rua Augusta", true},
      {u"avenida paulista", true},
      {u"Rua Sete de Setembro", true},
      {u"Praça da Sé", true},
      {u"Porto Alegre", false},        // a town
      {u"Rua", false},                 // the type alone
      {u"Rua Augusta 500", false},     // the number written
      {u"Rua 25 de Março", false},     // a digit in the name
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsLoneStreetNameLine(Make(line, region_.get()), Country::kBRA), c.street);
  }
  EXPECT_FALSE(IsLoneStreetNameLine(Make(u"Rua Augusta", region_.get()), Country::kPRT));
}

// A Brazilian street line with its number and a place behind a dash: where
// the street line ends and the place starts.
TEST_F(OneLineAddressesTest, BrazilianPlaceAfterTheStreetNumber) {
  const struct {
    const char16_t* line;
    const char16_t* street;  // empty: no cut
    const char16_t* place;
  } cases[] = {
      {u"Avenida Paulista 1000 - Bela Vista", u"Avenida Paulista 1000", u"Bela Vista"},
      {u"Rua Chile 10 – Centro", u"Rua Chile 10", u"Centro"},
      {u"Rua Augusta 500 - apto 12", u"", u""},      // the complement
      {u"Avenida Paulista - Bela Vista", u"", u""},  // no number before the dash
      {u"Rua 25 - Centro", u"Rua 25", u"Centro"},    // a street named by its number, as written
      {u"Rua 7 Lote 2 10 - Centro", u"", u""},       // digits in the name
      {u"Avenida Paulista 1000-Bela Vista", u"", u""},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t cut = 0, placeStart = 0;
    const std::u16string street(c.street);
    const bool found = FindBrazilianPlaceAfterStreetNumber(Make(line, region_.get()), cut, placeStart);
    EXPECT_EQ(found, !street.empty());
    if (found) {
      EXPECT_EQ(line.substr(0, cut), street);
      EXPECT_EQ(line.substr(placeStart), std::u16string(c.place));
    }
  }
}

// The complement alone, as a host cuts it off at its comma.
TEST_F(OneLineAddressesTest, BrazilianComplementLine) {
  const struct {
    const char16_t* line;
    bool complement;
  } cases[] = {
      {u"apto 12", true},
      {u"Bloco B Apto 101", true},
      {u"Ap. 12", true},
      {u"Apto", false},                        // the word alone
      {u"Bela Vista", false},                  // a district
      {u"Rua Augusta 500 apto 12", false},     // the street line with it
      {u"Casa 1 Casa 2 Casa 3 Casa 4", false}, // more words than a complement
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsBrazilianComplementLine(Make(line, region_.get())), c.complement);
  }
}

// A Brazilian house number with the place after it behind a dash: where the
// number ends and the place starts.
TEST_F(OneLineAddressesTest, BrazilianNumberBeforeADash) {
  const struct {
    const char16_t* piece;
    const char16_t* number;  // empty: no cut
    const char16_t* place;
  } cases[] = {
      {u"1000 - Bela Vista", u"1000", u"Bela Vista"},
      {u" 10 – Centro", u"10", u"Centro"},
      {u"100A - Salvador - BA", u"100A", u"Salvador - BA"},
      {u"10-12 Centro", u"", u""},          // a number of its own
      {u"10 - 12", u"", u""},               // no place after the dash
      {u"1000 Bela Vista", u"", u""},       // no dash
      {u"Apto 10 - Bloco B", u"", u""},     // no number first
      {u"123456 - Centro", u"", u""},       // too long for a house number
  };
  for (const auto& c : cases) {
    const std::u16string piece(c.piece);
    SCOPED_TRACE(std::string(piece.begin(), piece.end()));
    std::uint32_t numberEnd = 0, restStart = 0;
    const std::u16string number(c.number);
    const bool found = FindBrazilianNumberBeforeDash(Make(piece, region_.get()), numberEnd, restStart);
    EXPECT_EQ(found, !number.empty());
    if (found) {
      const std::size_t start = piece.find_first_not_of(u' ');
      EXPECT_EQ(piece.substr(start, numberEnd - start), number);
      EXPECT_EQ(piece.substr(restStart), std::u16string(c.place));
    }
  }
}

TEST_F(OneLineAddressesTest, BrazilianCepAndKilometreMarkLines) {
  const struct {
    const char16_t* line;
    bool cep, kilometre;
  } cases[] = {
      {u"11900-000", true, false},
      {u"11900000", true, false},
      {u" 01310-100 ", true, false},
      {u"1190-0000", false, false},   // the dash in the wrong place
      {u"11900-00", false, false},    // a digit short
      {u"11900-000 Registro", false, false},
      {u"KM 445", false, true},
      {u"km 12,5", false, true},
      {u"Km. 30", false, true},
      {u"KM", false, false},          // no mark
      {u"KM 445 Norte", false, false},
      {u"KM A5", false, false},
      {u"Kmart 5", false, false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsBrazilianPostalCodeLine(Make(line, region_.get())), c.cep);
    EXPECT_EQ(IsKilometreMarkLine(Make(line, region_.get())), c.kilometre);
  }
}

TEST_F(OneLineAddressesTest, PortuguesePostalCodeAndLocalityLine) {
  const struct {
    const char16_t* line;
    const char16_t* locality;  // empty: not such a line
  } cases[] = {
      {u"1075-005 Gouveia", u"Gouveia"},
      {u"6848-682 oliveira do bairro", u"oliveira do bairro"},
      {u"1075-005", u""},                // no locality
      {u"1075 Gouveia", u""},            // no full code
      {u"1075-005 Gouveia 2", u""},      // a number after it
      {u"Gouveia 1075-005", u""},        // the code after the locality
      {u"1075-005 Gouveia, Portugal", u""},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t start = 0;
    const std::u16string expected(c.locality);
    const bool found = IsPortuguesePostalLocalityLine(Make(line, region_.get()), start);
    EXPECT_EQ(found, !expected.empty());
    if (found) {
      EXPECT_EQ(line.substr(start), expected);
    }
  }
}

TEST_F(OneLineAddressesTest, PublicLimitedCompanyLine) {
  const struct {
    const char16_t* line;
    bool company;
  } cases[] = {
      {u"Rippin PLC", true},
      {u"Marks and Spencer plc", true},
      {u"Acme P.L.C.", true},
      {u"PLC", false},                 // the legal form alone
      {u"12 Rippin Plc", false},       // a number: a street line
      {u"Rippin Plc, Leeds", false},   // more than the name
      {u"Rippin Ltd", false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsPublicLimitedCompanyLine(Make(line, region_.get())), c.company);
  }
}

TEST_F(OneLineAddressesTest, CompanyLineOfTheCountry) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    bool company;
  } cases[] = {
      {u"Baron SARL", Country::kFRA, true},
      {u"Dupont et Fils S.A.S.", Country::kFRA, true},
      {u"Rippin PLC", Country::kGBR, true},
      {u"SARL", Country::kFRA, false},
      {u"12 Baron SARL", Country::kFRA, false},
      {u"Baron SARL, Paris", Country::kFRA, false},
      {u"Rippin PLC", Country::kFRA, false},
      {u"Baron SARL", Country::kDEU, false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_EQ(IsCompanyLine(Make(line, region_.get()), c.country), c.company);
  }
}

TEST_F(OneLineAddressesTest, BuildingNameLines) {
  const struct {
    const char16_t* line;
    std::int32_t country;
    bool gbrName, usName;
  } cases[] = {
      {u"Beech Cottage", Country::kGBR, true, false},
      {u"The Old Rectory", Country::kGBR, true, false},
      {u"Schulist Business Park", Country::kGBR, true, false},
      {u"Riverside Industrial Estate", Country::kAUS, true, false},
      {u"Rialto Towers", Country::kNZL, true, false},
      {u"Beech Cottage", Country::kDEU, false, false},
      {u"Church Hall Lane", Country::kGBR, false, false},
      {u"Victoria Park", Country::kGBR, false, false},
      {u"12 Rose Cottage", Country::kGBR, false, false},
      {u"Flat 3 Rose House", Country::kGBR, false, false},
      {u"Rose Cottage, Mill Lane", Country::kGBR, false, false},
      {u"Cottage", Country::kGBR, false, false},
      {u"Wrigley Building", Country::kUSA, false, true},
      {u"Park Plaza", Country::kUSA, false, true},
      {u"Harbor Center", Country::kUSA, false, true},
      {u"Building 5", Country::kUSA, false, false},
      {u"Plaza", Country::kUSA, false, false},
      {u"Lakeview Dental Group", Country::kUSA, false, false},
      {u"Park Plaza, Boston", Country::kUSA, false, false},
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    const UniString text = Make(line, region_.get());
    EXPECT_EQ(IsBuildingNameLine(text, c.country), c.gbrName);
    EXPECT_EQ(IsUsBuildingNamePiece(text), c.usName);
  }
}

TEST_F(OneLineAddressesTest, UsLocalityStateAndZipLine) {
  const struct {
    const char16_t* line;
    const char16_t* state;  // empty: not such a line
  } cases[] = {
      {u"ELLIOTTTON MT 59360", u"MT 59360"},
      {u"North Derrickmouth LA 70634-1234", u"LA 70634-1234"},
      {u"MT 59360", u""},                 // no locality
      {u"ELLIOTTTON MT", u""},            // no ZIP code
      {u"12 MAIN ST MT 59360", u""},      // a street line
      {u"ELLIOTTTON, MT 59360", u""},     // left to the comma pieces
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t province = 0, postal = 0;
    const std::u16string expected(c.state);
    const bool found =
        IsUsLocalityStateZipLine(region_.get(), Make(line, region_.get()), province, postal);
    EXPECT_EQ(found, !expected.empty());
    if (found) {
      EXPECT_EQ(line.substr(province), expected);
    }
  }
}

// An Australian town, its state if any and its postcode alone on a line: a
// state's name inside or at the end of the town is the town's, not the
// state (the line parser read "MOUNT VICTORIA 2786" as MOUNT in Victoria and
// "EAST VICTORIA PARK WA 6101" as PARK in two states).
TEST_F(OneLineAddressesTest, AustralianTownStateAndPostcodeLine) {
  const struct {
    const char16_t* line;
    const char16_t* town;   // empty: not such a line
    const char16_t* state;  // the state's words (empty: none)
  } cases[] = {
      {u"EAST VICTORIA PARK WA 6101", u"EAST VICTORIA PARK", u"WA"},
      {u"EAST VICTORIA PARK 3803", u"EAST VICTORIA PARK", u""},
      {u"MOUNT VICTORIA 2786", u"MOUNT VICTORIA", u""},
      {u"QUEEN VICTORIA BUILDING NSW 1230", u"QUEEN VICTORIA BUILDING", u"NSW"},
      {u"SEVEN HILLS NSW 2147", u"SEVEN HILLS", u"NSW"},
      {u"Darwin NT 0800", u"Darwin", u"NT"},
      {u"VICTORIA 3803", u"", u""},          // a state and a postcode, no town
      {u"VICTORIA ST 3803", u"", u""},       // a street, its type shortened
      {u"12 PITT ST 2000", u"", u""},        // a street line
      {u"EAST VICTORIA PARK WA", u"", u""},  // no postcode
      {u"EAST VICTORIA PARK, WA 6101", u"", u""},  // left to the comma pieces
  };
  for (const auto& c : cases) {
    const std::u16string line(c.line);
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    std::uint32_t province = 0, postal = 0;
    const std::u16string town(c.town);
    const bool found =
        IsAustralianTownCodeLine(region_.get(), Make(line, region_.get()), province, postal);
    EXPECT_EQ(found, !town.empty());
    if (found) {
      std::u16string before = line.substr(0, province);
      while (!before.empty() && before.back() == u' ') before.pop_back();
      std::u16string state = line.substr(province, postal - province);
      while (!state.empty() && state.back() == u' ') state.pop_back();
      EXPECT_EQ(before, town);
      EXPECT_EQ(state, std::u16string(c.state));
      EXPECT_EQ(line.substr(postal), line.substr(line.size() - 4));
    }
  }
}

// The street types a country writes before the name (a closing dot
// dropped) or, in the English-speaking countries, after it; the German
// prepositions that open some street names are no types in any country.
TEST(StreetTypeWords, LeadingAndTrailingTypesOfACountry) {
  const struct {
    std::u16string_view word;
    std::int32_t country;
    bool leading;
    bool trailing;
  } cases[] = {
      {u"RUA", Country::kBRA, true, false},
      {u"R.", Country::kBRA, true, false},
      {u"AVENIDA", Country::kPRT, true, false},
      {u"RUE", Country::kFRA, true, false},
      {u"CALLE", Country::kESP, true, false},
      {u"AVDA", Country::kESP, true, false},
      {u"RUE", Country::kCHE, true, false},
      {u"IN", Country::kCHE, false, false},
      {u"AM", Country::kDEU, false, false},
      {u"RUE", Country::kBRA, false, false},
      {u"STREET", Country::kGBR, false, true},
      {u"ST", Country::kUSA, false, true},
      {u"STREET", Country::kBRA, false, false},
      {u"", Country::kBRA, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word.begin(), c.word.end()) + " " + std::to_string(c.country));
    EXPECT_EQ(IsLeadingStreetType(c.word, c.country), c.leading);
    EXPECT_EQ(IsTrailingStreetType(c.word, c.country), c.trailing);
  }
}

}  // namespace
}  // namespace QV
