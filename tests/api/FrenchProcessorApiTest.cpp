// French addresses through the C interface on a small French reference
// file: the repetition suffix, a misspelt locality, an unknown street in a
// known commune, a CEDEX locality and a postal code without its leading
// zero.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/FrenchReference.h"

namespace QV {
namespace {

using Testing::Extended;

class FrenchProcessorApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override { Open(Testing::FrenchReference()); }
  // The engine on `file`, opened as the French batch reference.
  void Open(Testing::ReferenceDataWriter file) {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
    const std::string path = file.Write(temp, "FRA5BI.MD");
    const std::string dir = path.substr(0, path.size() - std::string("FRA5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"FRA\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // The address as one formatted line, or (with `lines`) as the lines
  // given, as the sample host passes comma-separated pieces.
  void Process(const char* line, const char* mode, const std::vector<const char*>& lines = {}) {
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    QV_ClearData(ao);
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    if (lines.empty()) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, line), 0) << Extended(ao);
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", static_cast<std::uint32_t>(k + 1),
                                       lines[k]),
                0)
          << Extended(ao);
    }
    status = QV_Process(ao);
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    summary = "count " + std::to_string(count) + " " + Result("ProcessStatus") + " mode " +
              Result("ModeUsed") + " street \"" + Element("Street") + "\" number \"" +
              Element("Number") + "\" locality \"" + Element("Locality") + "\" type " +
              Data("AddressType") + " result " + Data("ElementResultStatus");
  }
  std::string Data(const char* name, std::uint32_t result = 1) {
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, result, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Element(const char* name, std::uint32_t result = 1) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, result, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
  QV_STATUS status = -1;
  std::uint32_t count = 0;
  std::string summary;
};

// The repetition suffix in CERTIFIED: the French processor runs, the
// street is verified, the suffix is written in its short form and the
// result is a street address.
TEST_F(FrenchProcessorApiTest, CertifiedStreetWithRepetitionSuffix) {
  Process("12BIS RUE DE LA PAIX, 75002 PARIS, FRANCE", "CERTIFIED");
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ModeUsed"), "CERTIFIED");
  EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
  EXPECT_EQ(Element("Street"), "RUE DE LA PAIX") << summary;
  EXPECT_EQ(Element("Number"), "12 B") << summary;
  EXPECT_EQ(Element("Locality"), "PARIS") << summary;
  EXPECT_EQ(Element("PostalCode"), "75002") << summary;
  EXPECT_EQ(Data("AddressType"), "S") << summary;
}

// A misspelt locality in BATCH: the street is found through its postal
// code and the result takes the locality's name.
TEST_F(FrenchProcessorApiTest, MisspeltLocalityIsCorrected) {
  Process("10 RUE DE LA PAIX, 75002 PARSI, FRANCE", "BATCH");
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
  EXPECT_EQ(Result("ProcessStatus"), "C4") << summary;
  EXPECT_EQ(Element("Street"), "RUE DE LA PAIX") << summary;
  EXPECT_EQ(Element("Number"), "10") << summary;
  EXPECT_EQ(Element("Locality"), "PARIS") << summary;
  EXPECT_EQ(Data("AddressType"), "S") << summary;
}

// A street the reference does not hold, in a commune and postal code it
// does: the street stays unverified (no street position holds a code, so
// the verdict's digit is 2) while the commune and its code are verified.
TEST_F(FrenchProcessorApiTest, UnknownStreetIsUnverified) {
  for (const char* mode : {"CERTIFIED", "BATCH"}) {
    Process("10 RUE INCONNUE, 75002 PARIS, FRANCE", mode);
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(Result("ProcessStatus"), "V2") << mode << " " << summary;
    EXPECT_EQ(Element("Street"), "RUE INCONNUE") << summary;
    EXPECT_EQ(Element("Locality"), "PARIS") << summary;
    EXPECT_EQ(Element("PostalCode"), "75002") << summary;
    const std::string result = Data("ElementResultStatus");
    ASSERT_EQ(result.size(), 20u) << summary;
    EXPECT_EQ(result.substr(6, 2), "00") << summary;
  }
}

// A verified street brings its own postal code and commune: a code of
// another part of the commune, or one no commune holds, is corrected, and
// a missing code or commune is completed.
TEST_F(FrenchProcessorApiTest, TheStreetDecidesPostalCodeAndCommune) {
  struct Case {
    const char* line;
    const char* statuses;  // the first letters allowed
  };
  const Case cases[] = {
      {"10 RUE DE LA PAIX, 75008 PARIS, FRANCE", "C"},
      {"10 RUE DE LA PAIX, 75004 PARIS, FRANCE", "C"},
      {"10 RUE DE LA PAIX, PARIS, FRANCE", "VC"},
      {"10 RUE DE LA PAIX, 75002, FRANCE", "VC"},
  };
  for (const Case& c : cases) {
    Process(c.line, "BATCH");
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << c.line << ": " << summary;
    const std::string verdict = Result("ProcessStatus");
    EXPECT_TRUE(!verdict.empty() && std::string(c.statuses).find(verdict[0]) != std::string::npos)
        << c.line << ": " << summary;
    EXPECT_EQ(Element("Street"), "RUE DE LA PAIX") << c.line;
    EXPECT_EQ(Element("PostalCode"), "75002") << c.line;
    EXPECT_EQ(Element("Locality"), "PARIS") << c.line;
  }
}

// A street name misspelt in a vowel is found through its consonant key
// and corrected.
TEST_F(FrenchProcessorApiTest, AStreetMisspeltInAVowelIsCorrected) {
  for (const char* line : {"10 RUE DE LA PEIX, 75002 PARIS, FRANCE", "10 RUE DE LA PAX, 75002 PARIS, FRANCE"}) {
    Process(line, "BATCH");
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << line << ": " << summary;
    EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "C") << line << ": " << summary;
    EXPECT_EQ(Element("Street"), "RUE DE LA PAIX") << line;
    EXPECT_EQ(Element("PostalCode"), "75002") << line;
  }
}

// A street name with two letters swapped changes its whole, short and
// consonant keys; the edges of its last word still find it, and it is
// corrected in every mode.
TEST_F(FrenchProcessorApiTest, AStreetWithTwoLettersSwappedIsCorrected) {
  for (const char* mode : {"BATCH", "INTERACTIVE", "CERTIFIED"}) {
    for (const char* line : {"100 AVENUE DES CHAMSP ELYSEES, 75008 PARIS, FRANCE",
                             "100 AVENUE DES CHAMPS EYLSEES, 75008 PARIS, FRANCE"}) {
      Process(line, mode);
      EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
      ASSERT_EQ(count, 1u) << mode << " " << line << ": " << summary;
      EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "C") << mode << " " << line << ": " << summary;
      EXPECT_EQ(Element("Street"), "AVENUE DES CHAMPS ELYSEES") << mode << " " << line;
      EXPECT_EQ(Element("PostalCode"), "75008") << mode << " " << line;
      EXPECT_EQ(Element("Locality"), "PARIS") << mode << " " << line;
    }
  }
}

// "PARIS CEDEX": the CEDEX word leaves the locality term, so the street of
// 75002 PARIS is found, and the result's locality is the town's name.
TEST_F(FrenchProcessorApiTest, CedexLocalityFindsTheStreet) {
  Process("10 RUE DE LA PAIX, 75002 PARIS CEDEX, FRANCE", "BATCH");
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Element("Street"), "RUE DE LA PAIX") << summary;
  EXPECT_EQ(Result("ProcessStatus"), "C4") << summary;
  EXPECT_EQ(Element("Locality"), "PARIS") << summary;
  EXPECT_EQ(Element("PostalCode"), "75002") << summary;
}

// The repetition suffix written in front of the street name: the country
// rules move it behind the house number, the result writes it short.
TEST_F(FrenchProcessorApiTest, RepetitionSuffixInFrontOfTheStreetName) {
  Process(nullptr, "BATCH", {"BIS RUE DES LILAS 12", "92160 ANTONY", "FRANCE"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_GE(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
  EXPECT_EQ(Element("Street"), "RUE DES LILAS") << summary;
  // The suffix follows the number, in its short form.
  EXPECT_EQ(Element("Number"), "12 B") << summary;
  EXPECT_EQ(Element("Locality"), "ANTONY") << summary;
}

// A postal code written without its leading zero, as a spreadsheet leaves
// it: every French code has five digits, so "6000" is searched as "06000",
// the street is found under it and the result carries the full code.
TEST_F(FrenchProcessorApiTest, PostalCodeWithoutItsLeadingZeroIsFound) {
  Open(Testing::FrenchReference({{"NICE", "06000", "001", ""}, {"PARIS", "75002", "001", ""}},
                                {{"AVENUE", "JEAN MEDECIN", "06000", "NICE"}}));
  for (const char* code : {"6000", "06000"}) {
    const std::string line = std::string("10 AVENUE JEAN MEDECIN, ") + code + " NICE, FRANCE";
    Process(line.c_str(), "BATCH");
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(Element("PostalCode"), "06000") << code << ": " << summary;
    EXPECT_EQ(Element("Street"), "AVENUE JEAN MEDECIN") << summary;
    EXPECT_EQ(Element("Locality"), "NICE") << summary;
    EXPECT_EQ(Data("AddressType"), "S") << summary;
  }
}

// A commune given alone whose place-only search finds it as a single
// entry: the entry is an area, not a postal code, and the run ends with
// status 0 instead of a failed assertion (the commune's lookup id lies past
// the file's few postal codes).
TEST_F(FrenchProcessorApiTest, CommuneAloneIsProcessed) {
  std::vector<Testing::FrenchCommune> communes;
  for (const char* name : {"AUBE", "BRIE", "CERGY", "DOLE", "EVRY", "FOIX", "GAP", "HYERES"}) {
    communes.push_back({name, "92160", "001", ""});
  }
  Open(Testing::FrenchReference(communes, {}));
  Process("HYERES, FRANCE", "BATCH");
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Element("Locality"), "HYERES") << summary;
}

}  // namespace
}  // namespace QV
