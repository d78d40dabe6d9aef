// An address whose street the reference does not hold, in a locality and
// postal code it does: the run verifies it at the locality level. The
// result takes the reference's locality and postal code (a misspelt
// locality corrected, a missing one completed from the postal code, a code
// written without its leading zero in full), the street stays as written,
// and the verdict is V2 when locality and code were right as given, C2
// when one of them was corrected: the "2" says that no street position
// holds a verified code.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/AusNzlReferenceWriter.h"
#include "support/refdb/BrazilianReferenceWriter.h"
#include "support/refdb/BritishReferenceWriter.h"
#include "support/refdb/FrenchReference.h"
#include "support/refdb/GermanReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

struct Case {
  std::vector<const char*> lines;
  const char* status;
  const char* locality;
  const char* postalCode;
};

class LocalityLevelVerdictApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void Check(const char* iso3, const Case& c) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines(iso3, c.lines);
    const std::string label = std::string(c.lines[0]) + ", " + c.lines[1];
    EXPECT_EQ(status, 0) << label << " " << Extended(ao);
    ASSERT_EQ(count, 1u) << label << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), c.status) << label << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << label << " " << summary;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << label << " " << summary;
    // The street is the input's, and no street position is verified.
    EXPECT_EQ(Element("Street").empty(), false) << label << " " << summary;
    const std::string result = Data("ElementResultStatus");
    ASSERT_EQ(result.size(), 20u) << label;
    EXPECT_EQ(result.substr(6, 2), "00") << label << " " << result;
  }
};

TEST_F(LocalityLevelVerdictApiTest, GermanLocalityUnderAnUnknownStreet) {
  Testing::GermanReferenceWriter w;
  const std::size_t berlin = w.AddLocality("Berlin", "Berlin");
  w.AddStreet(berlin, "Torstra\xDF" "e", "10119", "1-230");
  w.AddStreet(berlin, "Chausseestra\xDF" "e", "10115", "1-130");
  StartWithFile("DEU", w.Build());
  const Case cases[] = {
      {{"Unbekanntestra\xC3\x9F" "e 3", "10119 Berlin"}, "V2", "Berlin", "10119"},
      {{"Unbekanntestra\xC3\x9F" "e 3", "10119 Berlinn"}, "C2", "Berlin", "10119"},
  };
  for (const Case& c : cases) Check("DEU", c);
}

// A town written right under the postal code of another town: the town
// the input names is the address's place. A town of one code takes it in
// place of the other's (a correction); a town of several codes is verified
// with none of them, the other town's code dropped (a correction too) and
// no part of the result.
TEST_F(LocalityLevelVerdictApiTest, GermanTownUnderTheCodeOfAnotherTown) {
  Testing::GermanReferenceWriter w;
  const std::size_t berlin = w.AddLocality("Berlin", "Berlin");
  w.AddStreet(berlin, "Torstra\xDF" "e", "10119", "1-230");
  w.AddStreet(berlin, "Chausseestra\xDF" "e", "10115", "1-130");
  const std::size_t hannover = w.AddLocality("Hannover", "Niedersachsen");
  w.AddStreet(hannover, "Georgstra\xDF" "e", "30159", "1-80");
  StartWithFile("DEU", w.Build());
  Check("DEU", {{"Unbekanntestra\xC3\x9F" "e 5", "10119 Hannover"}, "C2", "Hannover", "30159"});
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("DEU", {"Unbekanntestra\xC3\x9F" "e 5", "30159 Berlin"});
  EXPECT_EQ(status, 0) << Extended(ao);
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus"), "C2") << summary;
  EXPECT_EQ(Element("Locality"), "Berlin") << summary;
  EXPECT_EQ(Element("PostalCode"), "") << summary;
}

// A town written under an official alternative name of it: the state
// reached through that name is the town's own, so the result carries the
// official name and the town's one postal code, corrected from what was
// typed (never verified with the alternative's text and no code).
TEST_F(LocalityLevelVerdictApiTest, GermanTownUnderItsAlternativeName) {
  Testing::GermanReferenceWriter w;
  const std::size_t oder = w.AddLocality("Frankfurt (Oder)", "Brandenburg");
  w.AddAlternativeName(oder, "Frankfurt/Oder");
  w.AddStreet(oder, "Bahnhofstra\xDF" "e", "15230", "1-80");
  const std::size_t main = w.AddLocality("Frankfurt am Main", "Hessen");
  w.AddAlternativeName(main, "Frankfurt a. M.");
  w.AddAlternativeName(main, "Frankfurt (Main)");
  w.AddStreet(main, "Zeil", "60313", "1-120");
  StartWithFile("DEU", w.Build());
  const Case cases[] = {
      {{"Unbekanntestra\xC3\x9F" "e 5", "Frankfurt/Oder"}, "C2", "Frankfurt (Oder)", "15230"},
      {{"Unbekanntestra\xC3\x9F" "e 5", "Frankfurt (Main)"}, "C2", "Frankfurt am Main", "60313"},
      {{"Unbekanntestra\xC3\x9F" "e 5", "15230 Frankfurt/Oder"}, "C2", "Frankfurt (Oder)", "15230"},
  };
  for (const Case& c : cases) Check("DEU", c);
}

TEST_F(LocalityLevelVerdictApiTest, FrenchCommuneUnderAnUnknownStreet) {
  StartWithFile("FRA", Testing::FrenchReference(
                           {{"ANTONY", "92160", "001", ""},
                            {"PARIS", "75002", "001", ""},
                            {"CANNES", "06400", "001", ""},
                            {"AUXON", "70000", "001", ""},
                            {"VESOUL", "70000", "001", ""}},
                           {{"RUE", "DES LILAS", "92160", "ANTONY"}})
                           .Build());
  const Case cases[] = {
      {{"10 RUE INCONNUE", "92160 ANTONY"}, "V2", "ANTONY", "92160"},
      {{"10 RUE INCONNUE", "92160 ANTONI"}, "C2", "ANTONY", "92160"},
      {{"10 RUE INCONNUE", "92160"}, "C2", "ANTONY", "92160"},
      {{"1 RUE DES ECOLES", "6400 CANNES"}, "C2", "CANNES", "06400"},
      // The commune of one postal code completes the code the input lacks.
      {{"10 RUE INCONNUE", "ANTONY"}, "C2", "ANTONY", "92160"},
      {{"10 RUE INCONNUE", "VESOUL"}, "C2", "VESOUL", "70000"},
      // A postal code the file does not hold is the commune's own code.
      {{"10 RUE INCONNUE", "92161 ANTONY"}, "C2", "ANTONY", "92160"},
  };
  for (const Case& c : cases) Check("FRA", c);
  // The certified run corrects a commune's code as the batch run does: a
  // code the file does not hold, or another commune's, gives way to the
  // commune's one code.
  mode = "CERTIFIED";
  const Case certified[] = {
      {{"10 RUE INCONNUE", "92160 ANTONY"}, "V2", "ANTONY", "92160"},
      {{"10 RUE INCONNUE", "92161 ANTONY"}, "C2", "ANTONY", "92160"},
      {{"10 RUE INCONNUE", "06400 ANTONY"}, "C2", "ANTONY", "92160"},
  };
  for (const Case& c : certified) Check("FRA", c);
  mode = "BATCH";
  // A commune of several codes without one is verified on its own, with
  // none of its codes chosen.
  StartWithFile("FRA", Testing::FrenchReference(
                           {{"ANTONY", "92160", "001", ""},
                            {"PARIS", "75002", "001", ""},
                            {"PARIS", "75008", "001", ""}},
                           {{"RUE", "DES LILAS", "92160", "ANTONY"}})
                           .Build());
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("FRA", {"10 RUE INCONNUE", "PARIS"});
  EXPECT_EQ(status, 0) << Extended(ao);
  const std::string verdict = Result("ProcessStatus");
  EXPECT_TRUE(verdict == "V2" || verdict == "C2") << summary;
  EXPECT_EQ(Element("Locality"), "PARIS") << summary;
  EXPECT_EQ(Element("PostalCode"), "") << summary;
  EXPECT_EQ(Element("Street"), "RUE INCONNUE") << summary;
  // A commune named as written under a code of another commune is the
  // address's place: its one code replaces the other's, a correction. A
  // commune of several codes under another's code is verified at the
  // locality level, and the other commune's code is no part of the result.
  Check("FRA", {{"10 RUE INCONNUE", "75002 ANTONY"}, "C2", "ANTONY", "92160"});
  Check("FRA", {{"10 RUE INCONNUE", "75008 ANTONY"}, "C2", "ANTONY", "92160"});
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("FRA", {"10 RUE INCONNUE", "92160 PARIS"});
  EXPECT_EQ(status, 0) << Extended(ao);
  EXPECT_EQ(Result("ProcessStatus"), "C2") << summary;
  EXPECT_EQ(Element("Locality"), "PARIS") << summary;
  EXPECT_EQ(Element("PostalCode"), "") << summary;
  // A code of two communes without a commune names no locality: the
  // address is not verified, and no commune is chosen for it.
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("FRA", {"3 GRANDE RUE", "70000"});
  EXPECT_EQ(status, 0) << Extended(ao);
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I") << summary;
  EXPECT_EQ(Element("Locality"), "") << summary;
}

// A place name of which only a part is a commune of the file: the commune
// found is not the place typed, and nothing is verified; the commune
// itself, or with a particle more, is.
TEST_F(LocalityLevelVerdictApiTest, CommuneThatIsAPartOfTheNameTyped) {
  StartWithFile("FRA", Testing::FrenchReference(
                           {{"SAINT MARTIN", "64640", "001", ""}, {"ANTONY", "92160", "002", ""}},
                           {{"RUE", "DES LILAS", "92160", "ANTONY"}})
                           .Build());
  const std::vector<std::vector<const char*>> unverified = {{"SAINT-MARTIN-LYON"},
                                                            {"10 RUE INCONNUE", "SAINT-MARTIN-LYON"}};
  for (const std::vector<const char*>& lines : unverified) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("FRA", lines);
    EXPECT_EQ(status, 0) << Extended(ao);
    EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I") << lines.back() << " " << summary;
    EXPECT_EQ(Element("PostalCode"), "") << lines.back() << " " << summary;
  }
  Check("FRA", {{"10 RUE INCONNUE", "SAINT MARTIN"}, "C2", "SAINT MARTIN", "64640"});
  Check("FRA", {{"10 RUE INCONNUE", "ST MARTIN"}, "C2", "SAINT MARTIN", "64640"});
}

// A letter of a short word of the commune typed twice is a misspelling of
// that word, not a word the commune lacks: the commune is corrected. A word
// of four letters or more the commune does not hold still names another
// place.
TEST_F(LocalityLevelVerdictApiTest, ShortWordOfTheCommuneTypedWithALetterTwice) {
  StartWithFile("FRA", Testing::FrenchReference(
                           {{"LE PIN", "39210", "001", ""}, {"ANTONY", "92160", "002", ""}},
                           {{"RUE", "DES LILAS", "92160", "ANTONY"}})
                           .Build());
  for (const char* commune : {"LE PPIN", "LE PINN", "LLE PIN"}) {
    Check("FRA", {{"10 RUE INCONNUE", commune}, "C2", "LE PIN", "39210"});
  }
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("FRA", {"10 RUE INCONNUE", "LE PIN-LYON"});
  EXPECT_EQ(status, 0) << Extended(ao);
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I") << summary;
  EXPECT_EQ(Element("PostalCode"), "") << summary;
}

// A town name typed with a short word before or after it that the town's
// name lacks (NEU BERLIN, XYZ BERLIN) names another place, not the town:
// nothing is verified, whether the name comes as the locality or as a
// line. A misspelt town, a particle between the words
// of a name and an abbreviation of a word of it still reach the town.
TEST_F(LocalityLevelVerdictApiTest, GermanTownTypedWithAShortWordItLacks) {
  Testing::GermanReferenceWriter w;
  const std::size_t berlin = w.AddLocality("Berlin", "Berlin");
  w.AddStreet(berlin, "Chausseestra\xDF" "e", "10115", "1-130");
  const std::size_t koeln = w.AddLocality("K\xF6ln", "Nordrhein-Westfalen");
  w.AddStreet(koeln, "Hohe Stra\xDF" "e", "50667", "1-80");
  // The two Frankfurts as the demonstration file has them: each is found
  // by the name people write for both.
  const std::size_t oder = w.AddLocality("Frankfurt (Oder)", "Brandenburg");
  w.AddAlternativeName(oder, "Frankfurt");
  w.AddStreet(oder, "Bahnhofstra\xDF" "e", "15230", "1-80");
  const std::size_t main = w.AddLocality("Frankfurt am Main", "Hessen");
  w.AddAlternativeName(main, "Frankfurt");
  w.AddStreet(main, "Zeil", "60313", "1-120");
  StartWithFile("DEU", w.Build());
  const struct {
    const char* typed;
    const char* status;  // the letter only where the town is not verified
    const char* locality;
    bool asLine;  // also as a line (the line reader cuts a name at its full stops)
  } cases[] = {
      {"Neu Berlin", "I", "", true},
      {"Alt Berlin", "I", "", true},
      {"Neu K\xC3\xB6ln", "I", "", true},
      {"Xyz Berlin", "I", "", true},
      {"Berlin Xyz", "I", "", true},
      {"Berln", "C2", "Berlin", true},
      {"Frankfurt an der Oder", "C2", "Frankfurt (Oder)", true},
      {"Frankfurt a. d. O.", "C2", "Frankfurt (Oder)", false},
  };
  const char* xml =
      "<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"DEU\"/>"
      "<Result Encoding=\"UTF-8\"/></Parameters>";
  for (const auto& c : cases) {
    for (const bool element : {true, false}) {
      if (!element && !c.asLine) continue;
      ASSERT_EQ(QV_ClearData(ao), 0);
      ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
      if (element) {
        ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, c.typed), 0);
      } else {
        ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, c.typed), 0);
      }
      ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
      const std::string label = std::string(c.typed) + (element ? " as the locality" : " as a line");
      const std::string status = Result("ProcessStatus");
      if (c.locality[0] == '\0') {
        EXPECT_EQ(status.substr(0, 1), c.status) << label << " " << status << " " << Element("Locality");
        EXPECT_EQ(Element("PostalCode"), "") << label;
      } else {
        EXPECT_EQ(status, c.status) << label;
        EXPECT_EQ(Element("Locality"), c.locality) << label;
      }
    }
  }
}

// A misspelt commune that is also the exact name of a commune elsewhere:
// the postal code names the commune meant. The other commune, reached by its
// name alone, holds none of the input's code and must not stand with it.
TEST_F(LocalityLevelVerdictApiTest, MisspeltCommuneNamedByItsPostalCode) {
  StartWithFile("FRA", Testing::FrenchReference(
                           {{"BEAUNE", "21200", "001", ""},
                            {"BLIGNY LES BEAUNE", "21200", "002", ""},
                            {"BEAUME", "02500", "003", ""}},
                           {{"RUE", "DES LILAS", "21200", "BEAUNE"}})
                           .Build());
  const Case cases[] = {
      {{"5 RUE INCONNUE", "21200 BEAUME"}, "C2", "BEAUNE", "21200"},
      {{"5 RUE INCONNUE", "21200 BEAUNE"}, "V2", "BEAUNE", "21200"},
      {{"5 RUE INCONNUE", "02500 BEAUME"}, "V2", "BEAUME", "02500"},
      {{"5 RUE INCONNUE", "02500 BEAUNE"}, "C2", "BEAUME", "02500"},
  };
  for (const Case& c : cases) Check("FRA", c);
}

// A place of the file none of whose streets it holds: its one postcode
// completes the locality alone, and the postcode alone names the place
// (its area record), so that both verify the place at the locality level.
TEST_F(LocalityLevelVerdictApiTest, PlaceWithoutStreetsUnderAnUnknownStreet) {
  Testing::AusNzlReferenceWriter w(true);
  const std::size_t wellington = w.AddLocality("WELLINGTON", "", "6011");
  w.AddStreet(wellington, "WILLIS STREET", "6011", "1-300");
  w.AddLocality("GORE", "", "9710");
  w.AddLocality("TAUPO", "", "3330");
  StartWithFile("NZL", w.Build());
  Check("NZL", {{"5 UNKNOWN STREET", "GORE 9710"}, "V2", "GORE", "9710"});
  Check("NZL", {{"5 UNKNOWN STREET", "GORE"}, "C2", "GORE", "9710"});
  // Another place's postcode under the place: its one postcode replaces it.
  Check("NZL", {{"5 UNKNOWN STREET", "GORE 6011"}, "C2", "GORE", "9710"});
  Check("NZL", {{"5 UNKNOWN STREET", "TAUPO 9710"}, "C2", "TAUPO", "3330"});
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("NZL", {"5 UNKNOWN STREET", "3330"});
  EXPECT_EQ(status, 0) << Extended(ao);
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "C") << summary;
  EXPECT_EQ(Element("Locality"), "TAUPO") << summary;
  EXPECT_EQ(Element("PostalCode"), "3330") << summary;
}

// New Zealand places of one name under two postcodes are two places: the
// name alone verifies neither, the name and a postcode verify that place.
TEST_F(LocalityLevelVerdictApiTest, NewZealandPlacesOfOneName) {
  Testing::AusNzlReferenceWriter w(true);
  w.AddLocality("RICHMOND", "", "7020");
  w.AddLocality("RICHMOND", "", "2719");
  w.AddLocality("GORE", "", "9710");
  StartWithFile("NZL", w.Build());
  Check("NZL", {{"5 UNKNOWN STREET", "RICHMOND 7020"}, "V2", "RICHMOND", "7020"});
  Check("NZL", {{"5 UNKNOWN STREET", "RICHMOND 2719"}, "V2", "RICHMOND", "2719"});
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("NZL", {"5 UNKNOWN STREET", "RICHMOND"});
  EXPECT_EQ(Result("ProcessStatus"), "I3") << summary;
  EXPECT_EQ(Element("PostalCode"), "") << summary;
  mode = "INTERACTIVE";
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("NZL", {"5 UNKNOWN STREET", "RICHMOND"});
  EXPECT_EQ(Result("ProcessStatus"), "I3") << summary;
  ASSERT_EQ(count, 2u) << summary;
  EXPECT_NE(Element("PostalCode", 1), Element("PostalCode", 2)) << summary;
}

// An Australian locality and state written right beside the postcode of
// another locality: the two elements name the place, whose one postcode
// replaces the input's; its streetless postcode alone names it too.
TEST_F(LocalityLevelVerdictApiTest, LocalityAndStateOutweighTheCodeOfAnotherPlace) {
  Testing::AusNzlReferenceWriter w(false);
  const std::size_t sydney = w.AddLocality("SYDNEY", "NSW", "2000");
  w.AddStreet(sydney, "GEORGE ST", "2000", "1-600");
  w.AddLocality("MOOROOLBARK", "VIC", "3138");
  w.AddLocality("KILSYTH", "VIC", "3137");
  w.AddLocality("BAYSWATER", "VIC", "3153");
  StartWithFile("AUS", w.Build());
  Check("AUS", {{"12 DORSET RD", "MOOROOLBARK VIC 3138"}, "V2", "MOOROOLBARK", "3138"});
  Check("AUS", {{"12 DORSET RD", "MOOROOLBARK VIC 3137"}, "C2", "MOOROOLBARK", "3138"});
  Check("AUS", {{"12 DORSET RD", "MOOROOLBARK VIC"}, "C2", "MOOROOLBARK", "3138"});
  Check("AUS", {{"12 DORSET RD", "MOOROOLBARK VIC 3153"}, "C2", "MOOROOLBARK", "3138"});
}

// A locality with a postcode of its post office boxes beside the one its
// addresses are delivered under: a street or the locality alone takes the
// delivery postcode, a post office box the box postcode; a locality of a
// box postcode alone still completes with it.
TEST_F(LocalityLevelVerdictApiTest, BoxPostcodeServesPostOfficeBoxesOnly) {
  Testing::AusNzlReferenceWriter w(false);
  const std::size_t sydney = w.AddLocality("SYDNEY", "NSW", "2000");
  w.AddStreet(sydney, "GEORGE ST", "2000", "1-600");
  w.AddLocality("KINGS CROSS", "NSW", "1340", true);
  w.AddLocality("KINGS CROSS", "NSW", "2011");
  w.AddLocality("HAYMARKET", "NSW", "1240", true);
  StartWithFile("AUS", w.Build());
  Check("AUS", {{"5 UNKNOWN ST", "KINGS CROSS NSW"}, "C2", "KINGS CROSS", "2011"});
  Check("AUS", {{"5 UNKNOWN ST", "KINGS CROSS NSW 2011"}, "V2", "KINGS CROSS", "2011"});
  struct Expected {
    std::vector<const char*> lines;
    const char* verdict;
    const char* locality;
    const char* postalCode;
  };
  const Expected cases[] = {
      {{"KINGS CROSS NSW"}, "V", "KINGS CROSS", "2011"},
      {{"PO BOX 12", "KINGS CROSS NSW"}, "V", "KINGS CROSS", "1340"},
      {{"PO BOX 12", "HAYMARKET NSW"}, "V", "HAYMARKET", "1240"},
  };
  for (const Expected& c : cases) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("AUS", c.lines);
    EXPECT_EQ(status, 0) << c.lines.back() << " " << Extended(ao);
    EXPECT_EQ(Result("ProcessStatus").substr(0, 1), c.verdict) << c.lines[0] << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << c.lines[0] << " " << summary;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << c.lines[0] << " " << summary;
  }
}

// A British town that the file lists without any postcode is verified as
// written, with no code made up for it; a misspelt one is corrected.
TEST_F(LocalityLevelVerdictApiTest, TownOfNoPostcodeUnderAnUnknownStreet) {
  Testing::BritishReferenceWriter w(6, 7);
  const std::size_t manchester = w.AddLocality("MANCHESTER", 1, "GREATER MANCHESTER", SIZE_MAX);
  w.AddStreet(manchester, "HIGH STREET", "M1 1AE", "1~60");
  w.AddLocality("KENDAL", 1, "", SIZE_MAX);
  StartWithFile("GBR", w.Build());
  Check("GBR", {{"5 UNKNOWN STREET", "KENDAL"}, "V2", "KENDAL", ""});
  Check("GBR", {{"5 UNKNOWN STREET", "KENDALL"}, "C2", "KENDAL", ""});
}

// A British postcode with a street the file lacks and no town: the
// postcode's area entry names its town, which is added.
TEST_F(LocalityLevelVerdictApiTest, PostcodeUnderAnUnknownStreetAddsItsTown) {
  Testing::BritishReferenceWriter w(6, 7);
  const std::size_t manchester = w.AddLocality("MANCHESTER", 1, "GREATER MANCHESTER", SIZE_MAX);
  w.AddStreet(manchester, "HIGH STREET", "M1 1AE", "1~60");
  const std::size_t york = w.AddLocality("YORK", 1, "", SIZE_MAX);
  w.AddStreet(york, "GOODRAMGATE", "YO1 7LJ", "1~120");
  StartWithFile("GBR", w.Build());
  Check("GBR", {{"5 UNKNOWN STREET", "YO1 7LJ"}, "C2", "YORK", "YO1 7LJ"});
  Check("GBR", {{"5 UNKNOWN STREET", "M1 1AE"}, "C2", "MANCHESTER", "M1 1AE"});
  // The same address in four lines takes the postcode-entry path first.
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("GBR", {"12 HIGH STREET", "MANCHESTER", "GREATER MANCHESTER", "M1 1AE"});
  EXPECT_EQ(status, 0) << Extended(ao);
  const std::string verdict = Result("ProcessStatus");
  EXPECT_TRUE(verdict == "V4" || verdict == "C4") << summary;
  EXPECT_EQ(Element("Street"), "HIGH STREET") << summary;
  EXPECT_EQ(Element("Locality"), "MANCHESTER") << summary;
}

// A British town named alone is found at the locality level, whether the
// file lists it with postcodes of its streets or without any postcode.
TEST_F(LocalityLevelVerdictApiTest, TownAloneWithOrWithoutPostcodes) {
  Testing::BritishReferenceWriter w(6, 7);
  const std::size_t manchester = w.AddLocality("MANCHESTER", 1, "GREATER MANCHESTER", SIZE_MAX);
  w.AddStreet(manchester, "HIGH STREET", "M1 1AE", "1~60");
  w.AddLocality("KENDAL", 1, "", SIZE_MAX);
  StartWithFile("GBR", w.Build());
  const struct {
    const char* line;
    const char* status;
    const char* locality;
    const char* postalCode;
  } cases[] = {
      {"KENDAL", "V2", "KENDAL", ""},
      {"MANCHESTER", "V2", "MANCHESTER", "M1 1AE"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("GBR", {c.line});
    EXPECT_EQ(status, 0) << c.line << " " << Extended(ao);
    ASSERT_EQ(count, 1u) << c.line << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), c.status) << c.line << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << c.line << " " << summary;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << c.line << " " << summary;
    EXPECT_EQ(Element("Street"), "") << c.line << " " << summary;
  }
}

// A Brazilian street that lies in a bairro is read with the bairro's area
// record (the city at level 1, the bairro at level 2). An unknown street
// with a number under that street's city and CEP reaches the street, which
// is refused: the city and its CEP are still verified, and the bairro that
// came with the refused street is not added.
TEST_F(LocalityLevelVerdictApiTest, CityAndCepOfAStreetInABairro) {
  Testing::BrazilianReferenceWriter w;
  w.national.WriteEdgeKeys(true);
  const std::size_t vitoria = w.AddCity("VIT\xD3RIA", "ES");
  w.AddStreet(vitoria, "RUA SETE DE SETEMBRO", "29015000", "1-500");
  w.national.AddDistrictName(vitoria, "CENTRO");
  w.national.SetStreetDistrict(vitoria, "RUA SETE DE SETEMBRO", "CENTRO");
  StartWithFile("BRA", w.Build());
  const Case cases[] = {
      {{"RUA DESCONHECIDA 100", "VIT\xC3\x93RIA - ES", "29015-000"}, "V2", "VIT\xC3\x93RIA", "29015-000"},
      {{"RUA DESCONHECIDA", "VIT\xC3\x93RIA - ES", "29015-000"}, "V2", "VIT\xC3\x93RIA", "29015-000"},
      {{"RUA DESCONHECIDA 100", "VIT\xC3\x93RIA - ES"}, "C2", "VIT\xC3\x93RIA", "29015-000"},
  };
  for (const Case& c : cases) {
    Check("BRA", c);
    char bairro[64] = {};
    QV_GetResultAddressElement(ao, 1, "Locality", 2, nullptr, bairro, sizeof bairro);
    EXPECT_STREQ(bairro, "") << c.lines[0] << ", " << c.lines[1] << " " << summary;
    // The second locality level's digit: nothing added there.
    EXPECT_EQ(Data("ElementResultStatus").substr(3, 1), "0") << c.lines[0] << " " << Data("ElementResultStatus");
  }
}

// A street of two CEPs, its house numbers split between them: an unknown
// street under the town and one of those CEPs reaches it, and a number of
// the other CEP's part would move the state there. The refused street
// takes that move with it: the input's CEP stands.
TEST_F(LocalityLevelVerdictApiTest, CepOfAStreetOfTwoCepsUnderAnUnknownStreet) {
  Testing::BrazilianReferenceWriter w;
  w.national.WriteEdgeKeys(true);
  const std::size_t sp = w.AddCity("S\xC3O PAULO", "SP");
  w.AddStreet(sp, "RUA AUGUSTA", "01305000", "1-1500");
  w.AddStreet(sp, "RUA AUGUSTA", "01412000", "1501-3000");
  StartWithFile("BRA", w.Build());
  Check("BRA", {{"RUA DESCONHECIDA 100", "S\xC3\x83O PAULO - SP", "01412-000"}, "V2", "S\xC3\x83O PAULO",
                "01412-000"});
  Check("BRA", {{"RUA DESCONHECIDA 2000", "S\xC3\x83O PAULO - SP", "01412-000"}, "V2", "S\xC3\x83O PAULO",
                "01412-000"});
  // Without the town line the CEP's town is added.
  Check("BRA", {{"RUA DESCONHECIDA 100", "01412-000"}, "C2", "S\xC3\x83O PAULO", "01412-000"});
}

// A city of two CEPs whose street the input writes so that the search
// reaches it but the link refuses it (the day of a date-name street in
// digits, without the type word): the state holds only the street's record
// and the CEP that record brought. With no CEP in the input that code goes
// with the refused street, and the city is verified on its own, as under a
// street the file lacks altogether; it is not rejected.
TEST_F(LocalityLevelVerdictApiTest, CityOfTwoCepsUnderARefusedStreet) {
  Testing::BrazilianReferenceWriter w;
  w.national.WriteEdgeKeys(true);
  w.national.KeyNamesWithoutLeadingTypes({"AVENIDA", "RUA"});
  w.national.KeyNameWordsAlsoAs({{"SETE", "7"}, {"QUINZE", "15"}});
  const std::size_t curitiba = w.AddCity("CURITIBA", "PR");
  w.AddStreet(curitiba, "RUA QUINZE DE NOVEMBRO", "80020310", "1-1500");
  w.AddStreet(curitiba, "AVENIDA SETE DE SETEMBRO", "80230000", "1-6000");
  StartWithFile("BRA", w.Build());
  // The verdict is the locality level's (V2 or C2 as for a street the
  // file lacks, "16 DE NOVEMBRO"), never a rejection (I1).
  for (const char* street : {"15 DE NOVEMBRO 700", "SETE DE SETEMBRO 100", "16 DE NOVEMBRO 700"}) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("BRA", {street, "CURITIBA - PR"});
    ASSERT_EQ(count, 1u) << street << " " << summary;
    const std::string verdict = Result("ProcessStatus");
    EXPECT_TRUE(verdict == "V2" || verdict == "C2") << street << " " << summary;
    EXPECT_EQ(Element("Locality"), "CURITIBA") << street << " " << summary;
    EXPECT_EQ(Element("PostalCode"), "") << street << " " << summary;
    EXPECT_EQ(Data("ElementResultStatus").substr(0, 8), "00F0F000") << street << " " << summary;
  }
}

// Two places of one name in two states: the state the input names picks
// its place, and the namesake of the other state is no candidate.
TEST_F(LocalityLevelVerdictApiTest, NamesakeOfAnotherStateIsNoCandidate) {
  Testing::BrazilianReferenceWriter w;
  const std::size_t sp = w.AddCity("CAMPINAS", "SP");
  w.AddStreet(sp, "RUA AUGUSTA", "13010000", "1-2000");
  w.AddStreet(sp, "RUA BARAO DE JAGUARA", "13015001", "1-1500");
  w.national.AddLocalityPostalCode(w.AddCity("CAMPINAS", "SC"), "89622000");
  StartWithFile("BRA", w.Build());
  for (const char* state : {"SP", "SC"}) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string line = std::string("CAMPINAS - ") + state;
    ProcessLines("BRA", {"RUA DESCONHECIDA 5", line.c_str()});
    EXPECT_EQ(status, 0) << Extended(ao);
    EXPECT_NE(Result("ProcessStatus").substr(0, 1), "I") << line << " " << summary;
    EXPECT_EQ(Element("Locality"), "CAMPINAS") << line << " " << summary;
    EXPECT_EQ(Element("Province"), state) << line << " " << summary;
    // Campinas (SP) has two codes and none is chosen; Campinas (SC) one.
    EXPECT_EQ(Element("PostalCode").empty(), std::string(state) == "SP") << line << " " << summary;
  }
}

// Communes of one routing name are places of their own when the file keys
// them apart (their commune codes): a lone name verifies none of them, in
// INTERACTIVE each is listed with its postal code and in BATCH the answer
// is one of several candidates; the name with a postal code picks its
// commune, and one commune of two postal codes stays one place.
TEST_F(LocalityLevelVerdictApiTest, CommunesOfOneNameAreSeveralPlaces) {
  StartWithFile("FRA", Testing::FrenchReference({{"VILLENEUVE", "33710", "001", "", "33551"},
                                                 {"VILLENEUVE", "01480", "001", "", "01446"},
                                                 {"AIX VILLEMAUR PALIS", "10160", "001", "", "10003"},
                                                 {"AIX VILLEMAUR PALIS", "10190", "001", "", "10003"},
                                                 {"PARIS", "75002", "001", ""}},
                                                {{"RUE", "DE LA PAIX", "75002", "PARIS"}})
                           .Build());
  struct NameCase {
    const char* mode;
    std::vector<const char*> lines;
    const char* status;
    const char* postalCode;  // of the first result
  };
  const NameCase cases[] = {
      {"BATCH", {"VILLENEUVE"}, "I3", ""},
      {"CERTIFIED", {"10 RUE INCONNUE", "VILLENEUVE"}, "I3", ""},
      {"BATCH", {"10 RUE INCONNUE", "33710 VILLENEUVE"}, "V2", "33710"},
      {"INTERACTIVE", {"01480 VILLENEUVE"}, "V2", "01480"},
      {"BATCH", {"AIX VILLEMAUR PALIS"}, "V2", ""},
      {"INTERACTIVE", {"AIX VILLEMAUR PALIS"}, "V2", ""},
  };
  for (const NameCase& c : cases) {
    mode = c.mode;
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("FRA", c.lines);
    const std::string label = std::string(c.mode) + " " + c.lines.back();
    EXPECT_EQ(status, 0) << label << " " << Extended(ao);
    ASSERT_EQ(count, 1u) << label << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), c.status) << label << " " << summary;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << label << " " << summary;
  }
  // INTERACTIVE lists both communes, each with its own code.
  mode = "INTERACTIVE";
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("FRA", {"10 RUE INCONNUE", "VILLENEUVE"});
  EXPECT_EQ(Result("ProcessStatus"), "I3") << summary;
  ASSERT_EQ(count, 2u) << summary;
  std::vector<std::string> codes = {Element("PostalCode", 1), Element("PostalCode", 2)};
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, (std::vector<std::string>{"01480", "33710"})) << summary;
}

// A commune of a shared name that the file lists under several postal
// codes writes none of them on its own, yet is a place of its own: in
// INTERACTIVE it is listed once under each of its codes, beside its
// namesakes, so that whichever the user picks is a mailable address;
// outside INTERACTIVE none is verified, also where every namesake holds
// several codes (the two CAMON) and no code tells them apart.
TEST_F(LocalityLevelVerdictApiTest, CommunesOfSeveralCodesAmongNamesakesAreListedUnderEach) {
  StartWithFile("FRA", Testing::FrenchReference({{"AUBIN", "64230", "001", "", "64073"},
                                                 {"AUBIN", "12110", "001", "", "12013"},
                                                 {"AUBIN", "12300", "001", "", "12013"},
                                                 {"CAMON", "80450", "001", "", "80164"},
                                                 {"CAMON", "80451", "001", "", "80164"},
                                                 {"CAMON", "09500", "001", "", "09074"},
                                                 {"CAMON", "09600", "001", "", "09074"},
                                                 {"PARIS", "75002", "001", ""}},
                                                {{"RUE", "DE LA PAIX", "75002", "PARIS"}})
                           .Build());
  struct NameCase {
    const char* mode;
    std::vector<const char*> lines;
    const char* locality;            // of every result
    std::vector<std::string> codes;  // of every result, sorted
  };
  const NameCase cases[] = {
      {"INTERACTIVE", {"AUBIN"}, "AUBIN", {"12110", "12300", "64230"}},
      {"INTERACTIVE", {"10 RUE INCONNUE", "AUBIN"}, "AUBIN", {"12110", "12300", "64230"}},
      {"BATCH", {"AUBIN"}, "AUBIN", {""}},
      {"CERTIFIED", {"10 RUE INCONNUE", "AUBIN"}, "AUBIN", {""}},
      {"INTERACTIVE", {"CAMON"}, "CAMON", {"09500", "09600", "80450", "80451"}},
      {"BATCH", {"CAMON"}, "CAMON", {""}},
      {"CERTIFIED", {"10 RUE INCONNUE", "CAMON"}, "CAMON", {""}},
  };
  for (const NameCase& c : cases) {
    mode = c.mode;
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("FRA", c.lines);
    const std::string label = std::string(c.mode) + " " + c.lines.back();
    EXPECT_EQ(status, 0) << label << " " << Extended(ao);
    EXPECT_EQ(Result("ProcessStatus"), "I3") << label << " " << summary;
    std::vector<std::string> codes;
    for (std::uint32_t r = 1; r <= count; ++r) {
      EXPECT_EQ(Element("Locality", r), c.locality) << label << " " << summary;
      codes.push_back(Element("PostalCode", r));
    }
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, c.codes) << label << " " << summary;
  }
  // The commune of two codes named with one of them is that commune.
  mode = "INTERACTIVE";
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("FRA", {"12300 AUBIN"});
  EXPECT_EQ(Result("ProcessStatus"), "V2") << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Element("PostalCode"), "12300") << summary;
}

}  // namespace
}  // namespace QV
