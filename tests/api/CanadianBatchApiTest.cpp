// A Canadian address through the C interface in BATCH, over the Canadian
// test file: a locality with the postal code the file lists for it comes
// back corrected at the area level, with the address type the Canadian
// result writer gives a result without a delivery line ("S") and the
// element codes of the matched locality, province and postal code.
// The Canadian rewrite rules run in a BATCH run only when the file's
// candidate-rule word is set.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/CanadianReference.h"

namespace QV {
namespace {

using Testing::Extended;

class CanadianBatchApiTest : public Testing::CountryFileBatchFixture {};

TEST_F(CanadianBatchApiTest, LocalityWithItsPostalCodeIsCorrectedAtTheAreaLevel) {
  StartWithFile("CAN", Testing::CanadianReference().Build());
  ProcessLines("CAN", {"TORONTO ON M5V 2T6"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus"), "C2") << summary;
  EXPECT_EQ(Data("MailabilityScore"), "2");
  // The province code is typed as the file has it: an exact match.
  EXPECT_EQ(Data("ResultPercentage"), "100.00");
  EXPECT_EQ(Data("ElementInputStatus"), "60606000000000000060");
  EXPECT_EQ(Data("ElementResultStatus"), "F0F0F000000000000040");
  EXPECT_EQ(Data("AddressType"), "S");
  EXPECT_EQ(Element("Locality"), "TORONTO");
  EXPECT_EQ(Element("Province"), "ON");
  EXPECT_EQ(Element("PostalCode"), "M5V 2T6");
}

// A municipality alone, with its province: it is validated at the locality
// level from the postal codes the file lists under it. Where it has exactly
// one, the result takes that code; where it has several, none is chosen.
TEST_F(CanadianBatchApiTest, MunicipalityAloneIsValidatedAtTheLocalityLevel) {
  struct Case {
    const char* line;
    const char* locality;
    const char* postalCode;
  } cases[] = {
      {"TORONTO ON", "TORONTO", ""},
      {"BRANT ON", "BRANT", "N0E 1K0"},
      {"OTTAWA ON", "OTTAWA", "K1A 0A9"},
  };
  for (const Case& c : cases) {
    StartWithFile("CAN", Testing::CanadianReference().Build());
    ProcessLines("CAN", {c.line});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << c.line << " " << summary;
    const std::string verdict = Result("ProcessStatus");
    EXPECT_TRUE(verdict == "V2" || verdict == "C2") << c.line << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << c.line;
    EXPECT_EQ(Element("Province"), "ON") << c.line;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << c.line << " " << summary;
  }
}

// A street the file lacks: the municipality is still validated at the
// locality level and the street stays as written, whether the municipality
// has one postal code (OTTAWA) or several (TORONTO, where none of them is
// chosen); a code typed with the line is kept. (Whether the one code of
// OTTAWA is written is the added-code rule's matter, not checked here.)
TEST_F(CanadianBatchApiTest, StreetTheFileLacksLeavesItsMunicipalityValidated) {
  struct Case {
    std::vector<const char*> lines;
    const char* locality;
    const char* postalCode;
  } cases[] = {
      {{"123 ELM ST", "TORONTO ON"}, "TORONTO", ""},
      {{"123 ELM ST, TORONTO ON"}, "TORONTO", ""},
      {{"123 ELM ST", "OTTAWA ON"}, "OTTAWA", nullptr},
      {{"123 ELM ST", "TORONTO ON M5V 2T6"}, "TORONTO", "M5V 2T6"},
  };
  for (const Case& c : cases) {
    const std::string input =
        std::string(c.lines[0]) + (c.lines.size() > 1 ? std::string(" / ") + c.lines[1] : "");
    StartWithFile("CAN", Testing::CanadianReference().Build());
    ProcessLines("CAN", c.lines);
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << input << " " << summary;
    const std::string verdict = Result("ProcessStatus");
    EXPECT_TRUE(verdict == "V2" || verdict == "C2") << input << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << input;
    EXPECT_EQ(Element("Province"), "ON") << input;
    EXPECT_EQ(Element("Street"), "ELM ST") << input;
    if (c.postalCode != nullptr) {
      EXPECT_EQ(Element("PostalCode"), c.postalCode) << input << " " << summary;
    }
  }
}

// A postal code typed alone: the code's own entry is matched and the
// municipality it serves is added, validated at the locality level.
TEST_F(CanadianBatchApiTest, PostalCodeAloneIsValidatedWithItsMunicipality) {
  const char* lines[] = {"M5V 2T6", "M5V2T6", "K1A 0A9"};
  const char* localities[] = {"TORONTO", "TORONTO", "OTTAWA"};
  for (std::size_t i = 0; i < 3; ++i) {
    StartWithFile("CAN", Testing::CanadianReference().Build());
    ProcessLines("CAN", {lines[i]});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << lines[i] << " " << summary;
    const std::string verdict = Result("ProcessStatus");
    EXPECT_TRUE(verdict == "V2" || verdict == "C2") << lines[i] << " " << summary;
    EXPECT_EQ(Element("Locality"), localities[i]) << lines[i] << " " << summary;
    EXPECT_EQ(Element("Province"), "ON") << lines[i];
  }
}

// A street address whose postal code lists one street segment: the group
// read of that code is a single reference entry, so the input street with
// its house number is scored against the segment (whose term carries no
// number) instead of being passed over; its input status digit is then a
// match kind of a linked street, not the unmatched 2 of the input.
TEST_F(CanadianBatchApiTest, StreetOfTheSingleSegmentOfItsPostalCodeIsScored) {
  StartWithFile("CAN", Testing::CanadianReference().Build());
  ProcessLines("CAN", {"100 KING ST W", "TORONTO ON M5V 2T6"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  const std::string input = Data("ElementInputStatus");
  ASSERT_EQ(input.size(), 20u) << summary;
  EXPECT_GE(input[6], '4') << input << " " << summary;
  EXPECT_EQ(input.substr(0, 4), "6060") << summary;
  EXPECT_EQ(Element("Locality"), "TORONTO");
  EXPECT_EQ(Element("PostalCode"), "M5V 2T6");
}

// A street address without its postal code, or with one of another
// segment: the result takes the postal code of the street segment matched,
// never the input's.
TEST_F(CanadianBatchApiTest, StreetAddressTakesThePostalCodeOfItsSegment) {
  struct Case {
    std::vector<const char*> lines;
    const char* postalCode;
  } cases[] = {
      {{"101 KING ST W", "TORONTO ON"}, "M5V 2T6"},
      {{"111 WELLINGTON ST", "OTTAWA ON"}, "K1A 0A9"},
      {{"950 RUE SAINTE-CATHERINE O", "MONTREAL QC H2X 1K4"}, "H3B 1A7"},
  };
  for (const Case& c : cases) {
    // Option byte 0: the file holds no unit data, so an address without a
    // unit is not sent to review for one.
    StartWithFile("CAN", Testing::CanadianReference(0).Build());
    ProcessLines("CAN", c.lines);
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << c.lines[0] << " " << summary;
  }
}

// SAINT-JEROME (QC, one postal code J7Z 1A1), keyed SAINTJEROME and, when
// `shortKey` is set, also STJEROME, as the demonstration files key it.
// With `watrous` the file also lists WATROUS (SK), DISRAELI (QC) and FORT
// SASKATCHEWAN (AB) as municipalities of no postal code, as the demonstration files list the places that no forward
// sortation area names.
Testing::ByteVector SaintJerome(bool shortKey, bool watrous = false) {
  Testing::ReferenceDataWriter w;
  Testing::SetCanadianSettings(w, 0);
  const std::uint32_t town =
      w.AddLookupString(0, "_SAINT-JEROME__|_QUEBEC__QC|_QUE__\xA4L11111|P11111|A14111");
  const std::uint32_t code = w.AddLookupString(2, "J7Z1A1\xA4" "001");
  Testing::CanadianPostalLayout postal(w);
  postal.Add(town, "SAINTJEROME", "J7Z1A1", code, "", town,
             w.AddReferenceRecord({code}, {town}, ""));
  if (shortKey) postal.AddLocalityKey(town, "STJEROME");
  if (watrous) {
    postal.AddLocality(
        w.AddLookupString(0, "_WATROUS__|_SASKATCHEWAN__SK|_SASK__\xA4L11111|P11111|A14111"), "WATROUS");
    postal.AddLocality(
        w.AddLookupString(0, "_DISRAELI__|_QUEBEC__QC|_QUE__\xA4L11111|P11111|A14111"), "DISRAELI");
    postal.AddLocality(
        w.AddLookupString(0, "_FORT SASKATCHEWAN__|_ALBERTA__AB|_ALTA__\xA4L11111|P11111|A14111"),
        "FORTSASKATCHEWAN");
  }
  postal.Finish();
  return Testing::ByteVector(w.Build());
}

// A municipality written with the short form of its saint word is found
// under the second key the file lists it by, and validated with the
// file's spelling; without that key it is not found, whatever the saint
// word's readings of the input. The short form joined by a hyphen
// ("ST-JEROME QC") is read as the municipality too, not as a street.
TEST_F(CanadianBatchApiTest, ShortSaintWordFindsTheMunicipalityUnderItsSecondKey) {
  for (const char* line : {"ST JEROME QC", "ST-JEROME QC", "SAINT-JEROME QC"}) {
    StartWithFile("CAN", SaintJerome(true));
    ProcessLines("CAN", {line});
    ASSERT_EQ(count, 1u) << line << " " << summary;
    const std::string verdict = Result("ProcessStatus");
    EXPECT_TRUE(verdict == "V2" || verdict == "C2") << line << " " << summary;
    EXPECT_EQ(Element("Locality"), "SAINT-JEROME") << line << " " << summary;
  }
  StartWithFile("CAN", SaintJerome(false));
  ProcessLines("CAN", {"ST JEROME QC"});
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I") << summary;
}

// A municipality the file holds without a postal code is verified at the
// locality level, named alone, misspelt or without its province, and under
// a street the file lacks; no postal code is invented for it.
TEST_F(CanadianBatchApiTest, MunicipalityWithoutAPostalCodeIsVerifiedAtTheLocalityLevel) {
  struct Case {
    std::vector<const char*> lines;
    const char* street;
  } cases[] = {
      {{"WATROUS SK"}, ""},
      {{"WATRUS SK"}, ""},
      {{"WATROUS"}, ""},
      {{"123 ELM ST", "WATROUS SK"}, "ELM ST"},
  };
  for (const Case& c : cases) {
    StartWithFile("CAN", SaintJerome(false, true));
    ProcessLines("CAN", c.lines);
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << c.lines[0] << " " << summary;
    const std::string verdict = Result("ProcessStatus");
    EXPECT_TRUE(verdict == "V2" || verdict == "C2") << c.lines[0] << " " << summary;
    EXPECT_EQ(Element("Locality"), "WATROUS") << c.lines[0] << " " << summary;
    EXPECT_EQ(Element("Province"), "SK") << c.lines[0] << " " << summary;
    EXPECT_EQ(Element("PostalCode"), "") << c.lines[0] << " " << summary;
    EXPECT_EQ(Element("Street"), c.street) << c.lines[0] << " " << summary;
  }
}

// A lone word the country names take for another country's (DISRAELI,
// read as ISRAEL) is a municipality of the default country when the file
// holds it, in every validating mode; that country's name alone still
// names it.
TEST_F(CanadianBatchApiTest, LoneMunicipalitySpeltNearAnotherCountrysName) {
  const struct {
    const char* mode;
    const char* line;
    const char* country;
    const char* locality;
  } cases[] = {
      {"BATCH", "DISRAELI", "CAN", "DISRAELI"},
      {"INTERACTIVE", "Disraeli", "CAN", "DISRAELI"},
      {"BATCH", "ISRAEL", "ISR", ""},
  };
  for (const auto& c : cases) {
    StartWithFile("CAN", SaintJerome(false, true));
    mode = c.mode;
    ProcessLines("CAN", {c.line});
    const std::string label = std::string(c.mode) + " " + c.line;
    ASSERT_GE(count, 1u) << label << " " << summary;
    EXPECT_EQ(Result("CountryISO3"), c.country) << label << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << label << " " << summary;
    if (c.locality[0] != '\0') {
      EXPECT_EQ(Result("ProcessStatus").substr(1), "2") << label << " " << summary;
      EXPECT_EQ(Element("Province"), "QC") << label << " " << summary;
      EXPECT_EQ(Element("Street"), "") << label << " " << summary;
    }
  }
}

// The same word as the last line after a street line is the default
// country's municipality too; the country's name as written still names it.
TEST_F(CanadianBatchApiTest, MunicipalitySpeltNearAnotherCountrysNameAfterAStreetLine) {
  const struct {
    const char* last;
    const char* country;
    const char* locality;
  } cases[] = {
      {"DISRAELI", "CAN", "DISRAELI"},
      {"Disraeli", "CAN", "DISRAELI"},
      {"ISRAEL", "ISR", ""},
  };
  for (const auto& c : cases) {
    StartWithFile("CAN", SaintJerome(false, true));
    mode = "BATCH";
    ProcessLines("CAN", {"10 RUE PRINCIPALE", c.last});
    ASSERT_GE(count, 1u) << c.last << " " << summary;
    EXPECT_EQ(Result("CountryISO3"), c.country) << c.last << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << c.last << " " << summary;
    if (c.locality[0] != '\0') {
      EXPECT_EQ(Result("ProcessStatus").substr(1), "2") << c.last << " " << summary;
      EXPECT_EQ(Element("Province"), "QC") << c.last << " " << summary;
      EXPECT_EQ(Element("Street"), "RUE PRINCIPALE") << c.last << " " << summary;
    }
  }
}

// A lone municipality whose name ends in another province's name is that
// municipality, not the first words as a locality of that province; a
// locality the file lacks before a province's name stays unverified.
TEST_F(CanadianBatchApiTest, LoneMunicipalityEndingInAProvincesName) {
  const struct {
    const char* mode;
    const char* line;
    const char* locality;
    const char* province;
    char verdict;
  } cases[] = {
      {"BATCH", "FORT SASKATCHEWAN", "FORT SASKATCHEWAN", "AB", 'C'},
      {"INTERACTIVE", "Fort Saskatchewan", "FORT SASKATCHEWAN", "AB", 'C'},
      {"BATCH", "FORT QUEBEC", "FORT", "QUEBEC", 'I'},
  };
  for (const auto& c : cases) {
    StartWithFile("CAN", SaintJerome(false, true));
    mode = c.mode;
    ProcessLines("CAN", {c.line});
    const std::string label = std::string(c.mode) + " " + c.line;
    ASSERT_EQ(count, 1u) << label << " " << summary;
    EXPECT_EQ(Result("ProcessStatus")[0], c.verdict) << label << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << label << " " << summary;
    EXPECT_EQ(Element("Province"), c.province) << label << " " << summary;
  }
}

// A lone municipality typed with one letter twice or in excess, missing or
// written for another is the municipality the file corrects it to (C2),
// where nothing else of the line is found; two letters off it stays
// unverified.
TEST_F(CanadianBatchApiTest, LoneMunicipalityWithOneLetterOff) {
  const struct {
    const char* line;
    bool corrected;
  } cases[] = {
      {"FORT SASKATCHEWANN", true},
      {"FORT SASKATCHWAN", true},
      {"FORT SASKATCHEWEN", true},
      {"FORT SASKATCHEWANNN", false},
      {"FORT SASKACHEWEN", false},
  };
  for (const auto& c : cases) {
    StartWithFile("CAN", SaintJerome(false, true));
    mode = "BATCH";
    ProcessLines("CAN", {c.line});
    ASSERT_GE(count, 1u) << c.line << " " << summary;
    if (c.corrected) {
      EXPECT_EQ(Result("ProcessStatus"), "C2") << c.line << " " << summary;
      EXPECT_EQ(Element("Locality"), "FORT SASKATCHEWAN") << c.line << " " << summary;
      EXPECT_EQ(Element("Province"), "AB") << c.line << " " << summary;
    } else {
      EXPECT_EQ(Result("ProcessStatus")[0], 'I') << c.line << " " << summary;
    }
  }
}

// Toronto with two segments of one street name, KING ST W (1-399, M5V 2T6)
// and KING ST E (1-199, M5H 3T9), both under the key KING of the city.
Testing::ByteVector TwoKingSegments() {
  Testing::ReferenceDataWriter w;
  Testing::SetCanadianSettings(w, 0);
  const std::uint32_t toronto =
      w.AddLookupString(0, "_TORONTO__|_ONTARIO__ON|_ONT__\xA4L11111|P11111|A14111");
  const std::uint32_t west = w.AddLookupString(0, "__KING_W_ST|_TORONTO__\xA4S101|L11111");
  const std::uint32_t east = w.AddLookupString(0, "__KING_E_ST|_TORONTO__\xA4S101|L11111");
  const std::uint32_t westCode = w.AddLookupString(2, "M5V2T6\xA4" "001");
  const std::uint32_t eastCode = w.AddLookupString(2, "M5H3T9\xA4" "001");
  Testing::CanadianPostalLayout postal(w);
  postal.Add(toronto, "TORONTO", "M5V2T6", westCode, "KING", west,
             w.AddReferenceRecord({westCode}, {toronto}, "1~399|"));
  postal.Add(toronto, "TORONTO", "M5H3T9", eastCode, "KING", east,
             w.AddReferenceRecord({eastCode}, {toronto}, "1~199|"));
  postal.Finish();
  return Testing::ByteVector(w.Build());
}

// A numbered street without its postal code whose name leads to two
// segments of the city: each segment is the only entry of its id in the
// key's group, so the street is compared by name (it was passed over for
// want of the number in the segment's term, and the address was not
// validated); the result is the segment named, with its postal code.
TEST_F(CanadianBatchApiTest, StreetOfTwoSegmentsIsFoundByItsNameWithoutAPostalCode) {
  struct Case {
    const char* line;
    const char* street;
    const char* postalCode;
  } cases[] = {
      {"100 KING ST W", "KING ST W", "M5V 2T6"},
      {"100 KING ST E", "KING ST E", "M5H 3T9"},
  };
  for (const Case& c : cases) {
    StartWithFile("CAN", TwoKingSegments());
    ProcessLines("CAN", {c.line, "TORONTO ON"});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_GE(count, 1u) << summary;
    const std::string verdict = Result("ProcessStatus");
    EXPECT_TRUE(!verdict.empty() && (verdict[0] == 'V' || verdict[0] == 'C')) << c.line << " " << summary;
    EXPECT_EQ(Element("Street"), c.street) << summary;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << summary;
  }
}

// A street one letter off, with the postal code of its segment: the code's
// pair group reads the segment as its id's only entry, so the street is
// compared by name and corrected (it was passed over, and the address came
// back verified at the locality level keeping the misspelling).
TEST_F(CanadianBatchApiTest, MisspeltStreetOfItsPostalCodeIsCorrected) {
  struct Case {
    const char* line;
    const char* cityLine;
    const char* street;
  } cases[] = {
      {"100 KNIG ST W", "TORONTO ON M5V 2T6", "KING ST W"},
      {"25 KIGN ST E", "TORONTO ON M5H 3T9", "KING ST E"},
  };
  for (const Case& c : cases) {
    StartWithFile("CAN", TwoKingSegments());
    ProcessLines("CAN", {c.line, c.cityLine});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "C") << c.line << " " << summary;
    EXPECT_EQ(Element("Street"), c.street) << summary;
  }
}

// The delivery-service items of the first result, in order.
std::vector<std::string> DeliveryItems(QV_HANDLE ao) {
  std::vector<std::string> items;
  std::uint32_t n = 0;
  if (QV_GetResultAddressElementItemCount(ao, 1, "DeliveryService", &n) != 0) return items;
  for (std::uint32_t i = 1; i <= n; ++i) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, 1, "DeliveryService", i, nullptr, buffer, sizeof buffer);
    items.emplace_back(buffer);
  }
  return items;
}

// A Quebec box at a named station: the parse leaves the station's type and
// its name as two delivery services; the Canadian rule that joins a third
// delivery service to the one before it makes them one, but only where the
// file lets the candidate rules run. Without the rules the box record still
// wins and writes its station, and the input's lone station name is not
// repeated after it.
TEST_F(CanadianBatchApiTest, StationOfABoxIsWrittenOnceWithOrWithoutTheCandidateRules) {
  struct Case {
    std::uint16_t candidateRules;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {0, {"CP 6010", "SUCC CENTRE-VILLE"}},
      {1, {"CP 6010", "SUCC CENTRE-VILLE"}},
  };
  for (const Case& c : cases) {
    Testing::ReferenceDataWriter file = Testing::CanadianReference();
    file.settings.candidateRules = c.candidateRules;
    StartWithFile("CAN", file.Build());
    ProcessLines("CAN", {"CP 6010 SUCC CENTRE-VILLE", "MONTREAL QC H3C 3A8"});
    EXPECT_EQ(status, 0) << Extended(ao);
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(DeliveryItems(ao), c.items) << "candidate rules " << c.candidateRules;
  }
}

// A box written before its station: the parse gives the station the first
// level, the file holds the box there; the box keeps its number in the
// result, with or without the postal code.
TEST_F(CanadianBatchApiTest, BoxBeforeItsStationKeepsItsNumber) {
  for (const char* cityLine : {"TORONTO ON M5W 1A1", "TORONTO ON"}) {
    SCOPED_TRACE(cityLine);
    StartWithFile("CAN", Testing::CanadianReference().Build());
    ProcessLines("CAN", {"PO BOX 1234 STN ADELAIDE", cityLine});
    EXPECT_EQ(status, 0) << Extended(ao);
    ASSERT_EQ(count, 1u) << summary;
    const std::vector<std::string> items = DeliveryItems(ao);
    ASSERT_EQ(items.size(), 2u) << summary;
    EXPECT_EQ(items[0], "PO BOX 1234") << summary;
    EXPECT_EQ(items[1], "STN ADELAIDE") << summary;
    EXPECT_EQ(Element("PostalCode"), "M5W 1A1") << summary;
  }
}

// A box record written from the reference reads its box word, one blank and
// the number: the record holds the word as its name, with no type word in
// front of an empty name.
TEST_F(CanadianBatchApiTest, BoxOfTheReferenceReadsItsWordAndNumber) {
  struct Case {
    std::vector<const char*> lines;
    const char* box;
    const char* postalCode;
  };
  const Case cases[] = {
      {{"PO BOX 1234 STN ADELAIDE", "TORONTO ON"}, "PO BOX 1234", "M5W 1A1"},
      {{"CP 6010 SUCC CENTRE-VILLE", "MONTREAL QC"}, "CP 6010", "H3C 3A8"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lines[0]);
    StartWithFile("CAN", Testing::CanadianReference().Build());
    ProcessLines("CAN", k.lines);
    EXPECT_EQ(status, 0) << Extended(ao);
    ASSERT_EQ(count, 1u) << summary;
    const std::vector<std::string> items = DeliveryItems(ao);
    ASSERT_FALSE(items.empty()) << summary;
    EXPECT_EQ(items[0], k.box) << summary;
    EXPECT_EQ(Element("PostalCode"), k.postalCode) << summary;
  }
}

}  // namespace
}  // namespace QV
