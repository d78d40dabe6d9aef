// FASTCOMPLETION through the C interface over a small Canadian completion
// file: a municipality that three provinces share (RICHMOND of British
// Columbia, Ontario and Quebec, each with one postal code, written in that
// order) and RICHMOND HILL, Ontario. Typed with its province, as elements
// or on one line, the municipality of that province is the first result,
// whatever the file's order; the others of the name follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/CanadianReference.h"
#include "support/refdb/HintWordTables.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::Extended;

struct Place {
  const char* name;
  const char* key;
  const char* province;  // its name, upper-cased
  const char* code;      // province code
  const char* postalCode;
};

// The places in file order: the British Columbia RICHMOND first, so that a
// list in file order would show it first.
constexpr Place kPlaces[] = {
    {"RICHMOND", "RICHMOND", "BRITISH COLUMBIA", "BC", "V6V1A1"},
    {"RICHMOND", "RICHMOND", "ONTARIO", "ON", "K0A2Z0"},
    {"RICHMOND", "RICHMOND", "QUEBEC", "QC", "J0B2H0"},
    {"RICHMOND HILL", "RICHMONDHILL", "ONTARIO", "ON", "L4B1A1"},
};

Testing::ByteVector RichmondCompletionFile() {
  Testing::ReferenceDataWriter w;
  Testing::SetCanadianSettings(w, 0);
  w.settings.matchOptionFlags &= ~0x200u;
  Testing::CanadianPostalLayout postal(w, true);
  Testing::HintWordTables hintWords(w, Country::kCAN);
  for (const Place& p : kPlaces) {
    const std::string item = std::string("_") + p.name + "__|_" + p.province + "_" + p.code + "_|_" +
                             p.code + "__\xA4L11111|P11111|A14111";
    const std::uint32_t locality = w.AddLookupString(0, item);
    const std::uint32_t code = w.AddLookupString(2, std::string(p.postalCode) + "\xA4" "001");
    postal.Add(locality, p.key, p.postalCode, code, "", locality,
               w.AddReferenceRecord({code}, {locality}, ""));
    hintWords.AddLocality(p.name, item);
  }
  postal.Finish();
  hintWords.Finish();
  return Testing::ByteVector(w.Build());
}

class CanadianFastCompletionApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    const std::string path = temp.Write("CAN5FC.MD", RichmondCompletionFile());
    const std::string dir = path.substr(0, path.size() - std::string("CAN5FC.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"CAN\" "
                               "Type=\"FASTCOMPLETION\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // One FASTCOMPLETION run of `elements` (Element=value pieces), or of
  // `line` as the one formatted address line when `elements` is empty.
  void Process(const std::vector<std::pair<const char*, const char*>>& elements, const char* line) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"FASTCOMPLETION\"/><Input Encoding=\"UTF-8\" "
        "DefaultCountryISO3=\"CAN\"/><Result Encoding=\"UTF-8\" MaxResultCount=\"5\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
    for (const auto& [name, value] : elements) {
      ASSERT_EQ(QV_SetInputAddressElement(ao, name, 1, nullptr, value), 0) << name;
    }
    if (elements.empty()) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, line), 0) << line;
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Element(std::uint32_t result, const char* name) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, result, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  // "LOCALITY|PROVINCE" of every result, in order.
  std::vector<std::string> Places() {
    std::uint32_t n = 0;
    EXPECT_EQ(QV_GetResultCount(ao, &n), 0);
    std::vector<std::string> places;
    for (std::uint32_t i = 1; i <= n; ++i) places.push_back(Element(i, "Locality") + "|" + Element(i, "Province"));
    return places;
  }

  Testing::TempFiles temp;
};

// The typed province's RICHMOND comes first: its province, matched
// through the code, totals 100 below the others (whose province the typed
// one contradicts), and BC comes first in the file. Every RICHMOND of the
// file is still offered.
TEST_F(CanadianFastCompletionApiTest, TypedProvincePutsItsMunicipalityFirst) {
  const struct {
    std::vector<std::pair<const char*, const char*>> elements;
    const char* line;
    const char* first;
  } cases[] = {
      {{{"Locality", "RICHMOND"}, {"Province", "QC"}}, "", "RICHMOND|QC"},
      {{{"Locality", "RICHMOND"}, {"Province", "ON"}}, "", "RICHMOND|ON"},
      {{{"Locality", "RICHMOND"}, {"Province", "BC"}}, "", "RICHMOND|BC"},
      {{}, "RICHMOND QC", "RICHMOND|QC"},
      {{}, "RICHMOND ON", "RICHMOND|ON"},
  };
  for (const auto& c : cases) {
    const std::string label = c.elements.empty() ? std::string(c.line)
                                                 : std::string("Province=") + c.elements[1].second;
    Process(c.elements, c.line);
    EXPECT_EQ(Result("ProcessStatus"), "Q3") << label;
    const std::vector<std::string> places = Places();
    ASSERT_FALSE(places.empty()) << label;
    EXPECT_EQ(places[0], c.first) << label;
    for (const char* province : {"BC", "ON", "QC"}) {
      const std::string place = std::string("RICHMOND|") + province;
      EXPECT_NE(std::find(places.begin(), places.end(), place), places.end()) << label << " " << place;
    }
  }
}

}  // namespace
}  // namespace QV
